#include "model/settings/deployment.h"

#include "base/enum_from.h"
#include "base/json_fields.h"
#include "platform/http_transport.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace mj {
namespace {

constexpr int kHighestPort = 65535;
constexpr int kFirstGatePort = 7046;
constexpr int kFirstDevGatePort = 6001;

std::vector<Gate> localGates(int firstPort, int count) {
    std::vector<Gate> gates;
    for (int port = firstPort; port < firstPort + count; ++port) gates.push_back({"127.0.0.1", port});
    return gates;
}

std::string withoutFinalSlash(std::string_view url) {
    return std::string(url.substr(0, url.find_last_not_of('/') + 1));
}

/// A row takes the columns that it names; a flag that is true is present.
bool readPayCodes(std::vector<PayCodeRow>& rows, const Json& value) {
    if (!value.isArray()) return false;
    rows.clear();
    for (const Json& item : value.items()) {
        PayCodeRow& row = rows.emplace_back();
        row.pamount = item["pamount"].asString();
        if (!row.price()) return false;
        for (std::size_t column = 0; column < kPayCodeColumns; ++column) {
            const Json& code = item[payCodeName(static_cast<PayCode>(column))];
            if (code.isBool()) {
                if (code.asBool()) row.codes[column] = "";
            } else if (code.exists()) {
                row.codes[column] = code.asString();
            }
        }
    }
    return true;
}

/// Tells whether `name` is a setting and `value` fits it.
bool applySetting(Deployment& deployment, std::string_view name, const Json& value) {
    const std::map<std::string_view, std::string*> addresses{{"assetHost", &deployment.assetHost},
                                                             {"kPhpCommonUrl", &deployment.kPhpCommonUrl},
                                                             {"kPhpActivityNormal", &deployment.kPhpActivityNormal},
                                                             {"kPHPActivityURLTest", &deployment.kPHPActivityURLTest},
                                                             {"feedbackUrl", &deployment.feedbackUrl},
                                                             {"weChatTokenUrl", &deployment.weChatTokenUrl},
                                                             {"crashReportUrl", &deployment.crashReportUrl}};
    const std::map<std::string_view, std::string*> texts{{"hotline", &deployment.hotline},
                                                         {"qqGroupNumber", &deployment.qqGroupNumber},
                                                         {"qqGroupKey", &deployment.qqGroupKey}};
    const std::map<std::string_view, Endpoints*> endpoints{
        {"normal", &deployment.normal}, {"test", &deployment.test}, {"dev", &deployment.dev}};

    if (addresses.contains(name)) return isWebUrl(*addresses.at(name) = value.asString());
    if (texts.contains(name)) return !(*texts.at(name) = value.asString()).empty();
    if (endpoints.contains(name)) {
        const Endpoints& set = *endpoints.at(name) = Endpoints::usable(fromJson<Endpoints::Listed>(value));
        return !set.gates.empty() && !set.domains.empty();
    }
    if (name == "ForceSuggestGameType") {
        const auto type = knownEnum<GameType>(value.asInt());
        if (type) deployment.ForceSuggestGameType = type;
        return type.has_value();
    }
    if (name == "PlatformPayCode") return readPayCodes(deployment.PlatformPayCode, value);
    if (name == "jidiSecret") return isJidiSecret(deployment.jidiSecret = value.asString());
    return name == "startValues" && value.isObject();
}

} // namespace

bool Gate::valid() const {
    return !ip.empty() && port > 0 && port <= kHighestPort;
}

Endpoints Endpoints::usable(const Listed& listed) {
    Endpoints endpoints;
    for (const Gate& gate : listed.hall) {
        if (gate.valid()) endpoints.gates.push_back(gate);
    }
    for (const Listed::Domain& domain : listed.php) {
        if (isWebUrl(domain.url)) endpoints.domains.push_back(domain.url);
    }
    return endpoints;
}

Deployment::Deployment(std::string_view server) : assetHost(withoutFinalSlash(server)) {
    if (!isWebUrl(server)) throw std::invalid_argument("the server must be an http or https address");
    kPhpCommonUrl = assetHost + "/duvurer_e5/";
    normal = test = {localGates(kFirstGatePort, 5), {kPhpCommonUrl}};
    dev = {localGates(kFirstDevGatePort, 3), {kPhpCommonUrl}};
    kPhpActivityNormal = kPHPActivityURLTest = assetHost + "/activity/";
    feedbackUrl = assetHost + "/api/api.php";
    weChatTokenUrl = assetHost + "/sns/oauth2/access_token";
    crashReportUrl = assetHost + "/crash/report3.php";
}

void Deployment::apply(std::string_view configuration) {
    const Json config = Json::decode(configuration);
    if (!config.isObject()) throw std::invalid_argument("the configuration must be a JSON object");
    for (const std::string& name : config.keys()) {
        if (!applySetting(*this, name, config[name])) {
            throw std::invalid_argument(fmt::format("the setting \"{}\" is unknown or has an unusable value", name));
        }
    }
    assetHost = withoutFinalSlash(assetHost);
    for (PayCodeRow& row : PlatformPayCode)
        if (auto& code = row[PayCode::JIDICODE]) code = withJidiSecret(*code, jidiSecret);
}

} // namespace mj
