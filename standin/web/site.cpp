/*
 * Answers HTTP requests from a table of handlers by path, which the constructor fills: the list of
 * gate and domain, the pack files, the terms pages and the intake of crash dumps. `answer` looks
 * up the whole path first and its folder second, then hands the request to the handler found. A
 * handler that has nothing to give returns a default reply, which is a 404. The handlers hold
 * copies of the addresses they need, so the table does not depend on the constructor's argument
 * living on.
 */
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
// 4 shifted left by 20 bits is 4,194,304 bytes. A dump of exactly that size is still kept.
constexpr std::size_t kMaxDump = std::size_t{4} << 20;
constexpr std::size_t kMaxAppIdLength = 9;
// Counted for each appid, not for the whole folder.
constexpr int kMaxDumps = 1000;
constexpr std::string_view kWebBase = "/duvurer_e5/";

/// The two terms pages, fixed texts of the house's own; a page is chosen by name from this list only.
struct TermsPage {
    std::string_view file;
    std::string_view title;
    std::string_view body;
};
constexpr TermsPage kTermsPages[] = {
    {"privacy_policy", "用户条款",
     "<p>我们只保存游戏所需的资料：账号、昵称、头像、金币和对局记录。</p>"
     "<p>手机号只用于登录和找回密码；密码只以加盐的摘要保存。</p>"
     "<p>实名认证只记录是否已经通过，不保存姓名和身份证号码。</p>"},
    {"terms_of_service", "服务条款",
     "<p>本游戏的金币只用于娱乐，不能兑换现金，也不能转让。</p>"
     "<p>请勿利用外挂、漏洞或多个账号牟利；违者将被封停账号。</p>"
     "<p>未成年玩家请在家长的陪同下游戏，合理安排时间。</p>"},
};

/// "?m=html&p=load&file=NAME" under the web base.
SiteReply termsPage(const SiteRequest& request) {
    const auto asked = [&request](const char* key) {
        const auto found = request.params.find(key);
        return found == request.params.end() ? std::string() : found->second;
    };
    // A missing parameter reads as an empty string, so it fails these tests, or matches no page
    // below, and ends in the same 404 as a wrong one.
    if (asked("m") != "html" || asked("p") != "load") return {};
    const std::string file = asked("file");
    for (const TermsPage& page : kTermsPages) {
        if (page.file != file) continue;
        return {200, "text/html; charset=utf-8",
                fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                            "<body><h1>{0}</h1>{1}</body></html>",
                            page.title, page.body)};
    }
    return {};
}

SiteReply siteList(const SiteAddresses& addresses) {
    const Json gate = Json::object({{"ip", addresses.gateHost}, {"port", addresses.gatePort}});
    const Json domain = Json::object({{"url", addresses.webHost + std::string(kWebBase)}});
    const Json list = Json::object({{"hall", Json::array({gate})}, {"php", Json::array({domain})}});
    return {200, "application/json", list.encode()};
}

/// `name` holds no "/", so it cannot lead out of the folder.
SiteReply pack(const std::string& directory, const std::string& name) {
    // A system call reads a path only up to its first NUL, so a name such as "a", NUL, ".zip"
    // would pass the suffix test and yet open "a".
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
    // The appid becomes part of a file name, so it must be one to nine plain digits: "42" passes,
    // while "", "-1" and "4/2" get a 400.
    if (appId == request.params.end() || !isNumber(appId->second) || dump == request.files.end())
        return {400, "text/plain", "an appid and a dump are wanted"};
    if (dump->second.size() > kMaxDump) return {413, "text/plain", "the dump is too large"};
    // Takes the first free number from 1 up: with 42-1.dump and 42-2.dump present, the next is
    // 42-3.dump, and a deleted number is filled again. A path whose existence cannot be determined
    // counts as taken, so if that holds for every number the client gets the 507.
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
    // `answer` comes here only when the path is this folder or a file directly under it, so the
    // cut is within range and the name has no "/". The folder itself leaves an empty name, which
    // `pack` turns down for its suffix.
    on(std::string(kPackPath), [directory = addresses.packDirectory](const SiteRequest& request) {
        return pack(directory.empty() ? assetDirectory() + "/packs" : directory, request.path.substr(kPackPath.size()));
    });
    on(std::string(kWebBase), termsPage);
    on(std::string(kCrashReportPath),
       [directory = addresses.dumpDirectory](const SiteRequest& request) { return keepDump(directory, request); });
}

// Tests the prefix alone, so it also holds for a pack that does not exist and for a deeper path.
bool Site::isDownload(std::string_view path) {
    return path.starts_with(kPackPath);
}

void Site::on(std::string path, Handler handler) {
    m_handlers[std::move(path)] = std::move(handler);
}

SiteReply Site::answer(const SiteRequest& request) const {
    auto found = m_handlers.find(request.path);
    // Keeps the path up to and including its last "/": "/mahjong/download/v1/a.zip" finds the
    // handler of "/mahjong/download/v1/". Only one level is cut, so "/mahjong/download/v1/x/a.zip"
    // does not reach it. Without any "/", `npos` + 1 wraps to 0 and the key is empty.
    if (found == m_handlers.end()) found = m_handlers.find(request.path.substr(0, request.path.rfind('/') + 1));
    return found == m_handlers.end() ? SiteReply{} : found->second(request);
}

} // namespace mj::standin
