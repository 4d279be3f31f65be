/*
 * Sends web requests through `HttpManager` with a signed form body and puts each result on the
 * bus. `execute` hands the command to the manager, which calls back into `postDataOrganizer` while
 * it builds the request; the outcome returns through `onHttpResponse`. The loading shade is shared
 * with the rest of the program: a request may raise it, and each result or forgotten request calls
 * `stopCommand`. The rows live both here and in the manager, and the two copies have to be changed
 * together.
 */
#include "net/http_module.h"

#include "base/digest.h"
#include "base/log.h"
#include "engine/event_dispatcher.h"
#include "engine/game_string.h"
#include "engine/web_values.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/settings/deployment.h"
#include "model/settings/hall_config.h"
#include "net/php_manager.h"
#include "ui/overlays/toast_shade.h"

#include <fmt/format.h>

#include <cctype>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("HttpModule");

std::string upper(std::string text) {
    // The cast to `unsigned char` is needed because `toupper` is undefined for negative values
    // other than `EOF`.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string errorTextOf(HttpErrorType code) {
    switch (code) {
    case HttpErrorType::NETWORKERROR: return GameString::get("netWorkError");
    case HttpErrorType::TIMEOUT: return GameString::get("netWorkTimeout");
    case HttpErrorType::JSONERROR: return GameString::get("netWorkJsonError");
    // Success has no text and falls through to the empty string. With no default case, a compiler
    // that checks enum switches can point out a code added later.
    case HttpErrorType::SUCCESSED: break;
    }
    return {};
}

} // namespace

HttpModule::HttpModule()
    : m_httpManager({}, [this](int command, std::string_view method, const Json& data) {
          return postDataOrganizer(static_cast<HttpCommand>(command), method, data);
      }) {
    m_httpManager.s_event.connect(*this, [this](const HttpManager::Result& result) { onHttpResponse(result); });
    // A request that is dropped unanswered still gives back its share of the shade.
    m_httpManager.forgotten.connect(*this, [](int) { ToastShade::getInstance().stopCommand(); });
    // The manager starts with an empty table and refuses each command until this has run.
    initUrlConfig();
    // A new domain starts the rows afresh, and forgets what was asked of the former one.
    HallConfig::getInstance().domainChanged.connect(*this, [this] { initUrlConfig(); });
}

void HttpModule::initUrlConfig() {
    const Deployment& deployment = Deployment::getInstance();
    const auto row = [](std::string url, std::string method) {
        return HttpManager::Row{.url = std::move(url), .method = std::move(method)};
    };
    // Names such as "Feedback.sendFeedback" have no "#", so they travel in the signed record and
    // not in the address. An empty method still passes the manager's check. An address given
    // earlier by `setUrl` is overwritten here and has to be set again.
    m_config = {
        {static_cast<int>(HttpCommand::GetServerSite),
         row(deployment.assetHost + "/mahjong/site/site.mobile.json?v=20140901", "")},
        {static_cast<int>(HttpCommand::GetFeedbackList), row(deployment.feedbackUrl, "Feedback.mGetFeedback")},
        {static_cast<int>(HttpCommand::SendFeedback), row(deployment.feedbackUrl, "Feedback.sendFeedback")},
        {static_cast<int>(HttpCommand::SolveFeedback), row(deployment.feedbackUrl, "Feedback.mCloseTicket")},
        {static_cast<int>(HttpCommand::VoteFeedback), row(deployment.feedbackUrl, "Feedback.mPostScore")},
        {static_cast<int>(HttpCommand::WeChatAccessToken), row(deployment.weChatTokenUrl, "")},
    };
    m_httpManager.setConfigMap(m_config);
}

void HttpModule::setUrl(HttpCommand command, std::string url) {
    // `at` throws for a command that has no row, so a new `HttpCommand` needs one in
    // `initUrlConfig`.
    HttpManager::Row& row = m_config.at(static_cast<int>(command));
    row.url = std::move(url);
    // Updates the manager's copy of this row alone; pending requests are not forgotten, as
    // `setConfigMap` would do.
    m_httpManager.appendConfigs({{static_cast<int>(command), row}});
}

std::uint64_t HttpModule::execute(HttpCommand command, Json data, bool isShowLoading, bool continueLast) {
    const std::uint64_t request = m_httpManager.execute(static_cast<int>(command), data, continueLast);
    // Raised after the manager's `execute`, which may first forget an earlier request and so call
    // `stopCommand`. With id 0 no result will come to release the shade, so it is not raised.
    if (request != 0 && isShowLoading) ToastShade::getInstance().play();
    return request;
}

std::string HttpModule::postDataOrganizer(HttpCommand command, std::string_view method, const Json& data) const {
    // The token service belongs to someone else: it learns nothing of our channel, session or device.
    if (command == HttpCommand::WeChatAccessToken) return {};
    logger.printInfo("signed request for {}", method);
    // Only the record is encoded; the "=" after "api" must stay plain to separate name from value.
    return "api=" + dataEncode(signedRecord(method, data).encode());
}

Json HttpModule::signedRecord(std::string_view method, const Json& data) {
    const PhpManager& php = PhpManager::getInstance();
    // Before there is user data, the record is signed with user id 0 and an empty session key.
    const int userId = MyUserData ? MyUserData->id->value : 0;
    const std::string sessionKey = MyUserData ? MyUserData->sessionId.get() : std::string();
    Json record = Json::object({
        {"api", php.api},
        {"appid", php.appid},
        {"appkey", php.appkey},
    });
    // A method with "#" is already in the address.
    if (method.find('#') == std::string_view::npos) record.set("method", method);
    record.set("mid", userId);
    record.set("mtkey", sessionKey);
    if (data.exists()) record.set("param", data);
    record.set("time", modelHost().now());
    record.set("username", fmt::format("user_{}", userId));
    record.set("usertype", static_cast<int>(php.getUserType()));
    record.set("vkey", php.device_id);
    // Must stay the last field: the digest is taken from the record as it stands here, so a field
    // set later would not be covered by it.
    record.set("sig", upper(md5(Joins(record, sessionKey))));
    return record;
}

void HttpModule::onHttpResponse(const HttpManager::Result& result) {
    const bool success = result.code == HttpErrorType::SUCCESSED;
    if (!success) ToastShade::getInstance().stopTimer();
    dispatch(HttpResult{.command = static_cast<HttpCommand>(result.command),
                        .request = result.request,
                        .success = success,
                        .data = result.data,
                        .errorText = errorTextOf(result.code),
                        .text = result.text});
    // Comes after the dispatch, so a request that a listener sends during it has already raised
    // the shade.
    ToastShade::getInstance().stopCommand();
}

// The text {"a":1} becomes %7B%22a%22%3A1%7D, and "a b" becomes "a+b". Signs that other encoders
// may leave alone, such as "-" and "_", are encoded too.
std::string dataEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Unsigned, so that a UTF-8 byte such as 0xE4 gives "%E4" and `isalnum` gets a value in
        // its range. The test against 0x80 keeps such bytes encoded in any locale.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            encoded += "%0D%0A";
        } else if (c == ' ') {
            encoded += '+';
        } else if (std::isalnum(byte) && byte < 0x80) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

} // namespace mj
