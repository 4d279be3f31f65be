#include "standin/web/site.h"

#include "base/files.h"
#include "base/json.h"

namespace mj::standin {
namespace {

constexpr std::string_view kPackPath = "/mahjong/download/v1/";

SiteReply siteList(const SiteAddresses& addresses) {
    const Json gate = Json::object({{"ip", addresses.gateHost}, {"port", addresses.gatePort}});
    const Json domain = Json::object({{"url", addresses.webHost + "/duvurer_e5/"}});
    const Json list = Json::object({{"hall", Json::array({gate})}, {"php", Json::array({domain})}});
    return {200, "application/json", list.encode()};
}

/// `name` holds no "/", so it cannot lead out of the folder.
SiteReply pack(const std::string& directory, const std::string& name) {
    if (!name.ends_with(".zip") || name.find('\0') != std::string::npos) return {};
    auto content = readFile(directory + "/" + name);
    return content ? SiteReply{200, "application/zip", std::move(*content)} : SiteReply{};
}

} // namespace

Site::Site(const SiteAddresses& addresses) : m_addresses(addresses) {
    on("/mahjong/site/site.mobile.json", [addresses](const SiteRequest&) { return siteList(addresses); });
    on(std::string(kPackPath), [directory = addresses.packDirectory](const SiteRequest& request) {
        return pack(directory.empty() ? assetDirectory() + "/packs" : directory, request.path.substr(kPackPath.size()));
    });
}

void Site::on(std::string path, Handler handler) {
    m_handlers[std::move(path)] = std::move(handler);
}

SiteReply Site::answer(const SiteRequest& request) const {
    auto found = m_handlers.find(request.path);
    if (found == m_handlers.end()) found = m_handlers.find(request.path.substr(0, request.path.rfind('/') + 1));
    return found == m_handlers.end() ? SiteReply{} : found->second(request);
}

} // namespace mj::standin
