// The few requests that go to web services over plain HTTP: the feedback service and the WeChat token step. Each is
// a signed POST, and each result is published on the bus as an `HttpResult`.
#pragma once

#include "base/global.h"
#include "base/json.h"
#include "net/http_manager.h"

namespace mj {

enum class HttpCommand {
    GetServerSite = 1,
    GetFeedbackList = 2,
    SendFeedback = 3,
    SolveFeedback = 4,
    VoteFeedback = 5,
    WeChatAccessToken = 6,
};

/// On the bus after every HTTP result. `errorText` is that of the string table for a failure.
struct HttpResult {
    HttpCommand command{};
    /// The request, as `HttpModule::execute` gave it.
    std::uint64_t request = 0;
    bool success = false;
    Json data;
    std::string errorText;
    /// The answer as it came, when there was one.
    std::optional<std::string> text;
};

/// The body is "api=" and the form-encoded JSON of the signed record: the channel, the session, the time and "sig".
/// The WeChat token request goes to the outside service with none of that, as a bare POST to its address.
class HttpModule : public Owner, public Singleton<HttpModule> {
public:
    HttpModule();

    /// The rows of every command, anew, also whenever the domain changes; pending requests are forgotten and their
    /// shade released.
    void initUrlConfig();
    /// Replaces the address of a command's row; the WeChat login sets the token request's so.
    void setUrl(HttpCommand command, std::string url);

    /// Shows the shared shade unless `isShowLoading` is false. `continueLast` keeps an earlier request of the command.
    /// Gives the id that the request's `HttpResult` carries, or 0 when nothing was sent.
    std::uint64_t execute(HttpCommand command, Json data = {}, bool isShowLoading = true, bool continueLast = false);

    /// The signed body of a request.
    std::string postDataOrganizer(HttpCommand command, std::string_view method, const Json& data) const;
    /// The signed record itself, for a request that the device sends, as the feedback picture's upload.
    static Json signedRecord(std::string_view method, const Json& param);

private:
    void onHttpResponse(const HttpManager::Result& result);

    HttpManager m_httpManager;
    HttpManager::ConfigMap m_config;
};

/// Every byte but ASCII letters, digits and the space as "%XX", then spaces as "+"; a line feed goes as CR LF.
std::string dataEncode(std::string_view text);

} // namespace mj
