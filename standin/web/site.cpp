#include "standin/web/site.h"

#include "base/files.h"
#include "base/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace mj::standin {
namespace {

constexpr std::string_view kPackPath = "/mahjong/download/v1/";
constexpr std::string_view kCrashReportPath = "/crash/report3.php";
constexpr std::size_t kMaxDump = std::size_t{4} << 20;
constexpr std::size_t kMaxAppIdLength = 9;
constexpr int kMaxDumps = 1000;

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

/// Keeps the file "dump" that a client posts with its "appid", under a name of the stand-in's own: nothing that the
/// client sends has a say in where it goes.
SiteReply keepDump(const std::string& directory, const SiteRequest& request) {
    if (directory.empty()) return {};
    const auto appId = request.params.find("appid");
    const auto dump = request.files.find("dump");
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && text.size() <= kMaxAppIdLength &&
               std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (appId == request.params.end() || !isNumber(appId->second) || dump == request.files.end())
        return {400, "text/plain", "an appid and a dump are wanted"};
    if (dump->second.size() > kMaxDump) return {413, "text/plain", "the dump is too large"};
    for (int number = 1; number <= kMaxDumps; ++number) {
        const std::string path = fmt::format("{}/{}-{}.dump", directory, appId->second, number);
        std::error_code error;
        if (std::filesystem::exists(path, error) || error) continue;
        return writeFile(path, dump->second) ? SiteReply{200, "text/plain", "ok"} : SiteReply{500};
    }
    return {507, "text/plain", "no room for more dumps"};
}

} // namespace

Site::Site(const SiteAddresses& addresses) : m_addresses(addresses) {
    on("/mahjong/site/site.mobile.json", [addresses](const SiteRequest&) { return siteList(addresses); });
    on(std::string(kPackPath), [directory = addresses.packDirectory](const SiteRequest& request) {
        return pack(directory.empty() ? assetDirectory() + "/packs" : directory, request.path.substr(kPackPath.size()));
    });
    on(std::string(kCrashReportPath),
       [directory = addresses.dumpDirectory](const SiteRequest& request) { return keepDump(directory, request); });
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
