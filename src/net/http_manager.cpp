/*
 * Sends requests described by a table of rows and reports their outcome through signals. `execute`
 * checks the row, builds the request, records it and starts the command's timer; `onReceive` or
 * `onTimeout` then clears the records and emits the result. Three maps have to change together: id
 * to command, command to latest id, and command to timer. Being tracked by id is what makes an
 * answer count, so a request is dropped by erasing its id, not by cancelling it.
 */
#include "net/http_manager.h"

#include "base/log.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("HttpManager");

// Keeps query values out of the log. Without a "?" `find` gives `npos`, and the whole address is
// returned.
std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

} // namespace

HttpManager::HttpManager(ConfigMap config, PostDataOrganizer postData, UrlOrganizer url)
    : m_configMap(std::move(config)), m_postDataOrganizer(std::move(postData)), m_urlOrganizer(std::move(url)) {}

void HttpManager::setConfigMap(ConfigMap config) {
    // Comes before the new rows are stored, so listeners of `forgotten` still see the old table.
    destroyAllHttpRequests();
    m_configMap = std::move(config);
}

void HttpManager::appendConfigs(const ConfigMap& config) {
    // A row with the same command is replaced and the others stay. Pending requests go on, since
    // their address and body are already built.
    for (const auto& [command, row] : config) m_configMap.insert_or_assign(command, row);
}

bool HttpManager::check(int command) const {
    const auto refuse = [&](std::string_view why) {
        FwLog(fmt::format("HttpRequest error : command |{} | {}", command, why));
        return false;
    };
    const auto row = m_configMap.find(command);
    if (row == m_configMap.end()) return refuse("There is not command like this");
    if (row->second.url.empty()) return refuse("There is not url in command");
    // Only a missing method is refused; an empty string passes, for rows that have no method to
    // name.
    if (!row->second.method) return refuse("There is not method in command");
    return true;
}

std::uint64_t HttpManager::execute(int command, const Json& data, bool continueLast) {
    if (!check(command)) return 0;
    // Ends the earlier request's tracking and timer, so its late answer cannot be taken for the
    // new one's.
    if (!continueLast) forget(command);

    const Row& row = m_configMap.at(command);
    HttpRequest request{.url = m_urlOrganizer(row.url, *row.method, row.type), .method = row.type};
    request.connectTimeout = m_timeout;
    request.timeout = m_timeout;
    // Only a POST calls the body builder; for any other type `data` is not used.
    if (row.type == kHttpPost) {
        request.headers.push_back("Content-Type: application/x-www-form-urlencoded");
        request.data = m_postDataOrganizer(command, *row.method, data);
    }

    // Ids start at 1, which leaves 0 free to mean that nothing was sent.
    const std::uint64_t id = m_nextId++;
    m_httpCommandMap[id] = command;
    // Names the newest request only. Under `continueLast` an older one is then found by its id
    // alone.
    m_commandHttpMap[command] = id;
    // With `continueLast` the time-out counts from the command's first pending request.
    if (!continueLast || !m_commandTimeoutAnimMap[command])
        m_commandTimeoutAnimMap[command] =
            after(row.timeout.value_or(m_timeout), [this, command] { onTimeout(command); });
    logger.printInfo("发起php请求: {}", withoutQuery(request.url));
    // Started after the maps are filled, so the answer finds its id however soon it comes.
    Http::execute(m_requests, request, [this, id](const HttpResponse& response) { onReceive(id, response); });
    return id;
}

void HttpManager::onReceive(std::uint64_t id, const HttpResponse& response) {
    const auto tracked = m_httpCommandMap.find(id);
    // The request was replaced, timed out or forgotten, and its answer ends here.
    if (tracked == m_httpCommandMap.end()) return;
    const int command = tracked->second;
    m_httpCommandMap.erase(tracked);
    // The command's entry goes whichever request it names: a later request of the command stays tracked, untimed.
    if (const auto latest = m_commandHttpMap.find(command); latest != m_commandHttpMap.end()) {
        m_commandHttpMap.erase(latest);
    }
    if (const auto timer = m_commandTimeoutAnimMap.find(command); timer != m_commandTimeoutAnimMap.end()) {
        // Ended with the answer, or a `TIMEOUT` result would follow for the same command.
        timer->second.destroy();
        m_commandTimeoutAnimMap.erase(timer);
    }

    Result result{.command = command, .request = id};
    if (!response.ok()) {
        result.code = HttpErrorType::NETWORKERROR;
    } else if (Json data = Json::decode(response.body); data.exists()) {
        result.code = HttpErrorType::SUCCESSED;
        result.data = std::move(data);
        result.text = response.body;
    } else {
        result.code = HttpErrorType::JSONERROR;
        result.text = response.body;
    }
    // Published after the tracking has ended, so that a listener may send the command again.
    s_event.emit(result);
}

void HttpManager::onTimeout(int command) {
    std::uint64_t request = 0;
    if (const auto latest = m_commandHttpMap.find(command); latest != m_commandHttpMap.end()) {
        request = latest->second;
        // Only the latest request is dropped. If 7 and 8 are both pending under `continueLast`, 8
        // times out, while 7 stays tracked and its answer still gives a result.
        m_httpCommandMap.erase(latest->second);
        m_commandHttpMap.erase(latest);
    }
    m_commandTimeoutAnimMap.erase(command);
    s_event.emit(Result{.command = command, .request = request, .code = HttpErrorType::TIMEOUT});
}

void HttpManager::forget(int command) {
    if (const auto timer = m_commandTimeoutAnimMap.find(command); timer != m_commandTimeoutAnimMap.end()) {
        timer->second.destroy();
        m_commandTimeoutAnimMap.erase(timer);
    }
    const auto latest = m_commandHttpMap.find(command);
    // With no latest request there is nothing to report, so `forgotten` is not emitted.
    if (latest == m_commandHttpMap.end()) return;
    m_httpCommandMap.erase(latest->second);
    m_commandHttpMap.erase(latest);
    forgotten.emit(command);
}

void HttpManager::destroyAllHttpRequests() {
    // The ids move to a local map and all three maps are emptied before the first signal, so a
    // listener can call `execute` at once and keep its new request. A command with two pending
    // requests is reported twice, once for each id.
    const auto tracked = std::move(m_httpCommandMap);
    m_httpCommandMap.clear();
    m_commandHttpMap.clear();
    for (auto& [command, timer] : m_commandTimeoutAnimMap) timer.destroy();
    m_commandTimeoutAnimMap.clear();
    for (const auto& [id, command] : tracked) forgotten.emit(command);
}

// For a POST, "user#login" adds "?m=user&p=login" and "user#" adds "?m=user". A GET, or a method
// without "#", leaves the address as it is. The "?" is added without a look at the address, which
// should therefore have no query of its own.
std::string HttpManager::urlOrganizer(std::string_view url, std::string_view method, HttpMethod type) {
    const auto hash = method.find('#');
    if (type == kHttpGet || hash == std::string_view::npos) return std::string(url);
    const std::string_view m = method.substr(0, hash);
    const std::string_view p = method.substr(hash + 1);
    if (!m.empty() && !p.empty()) return fmt::format("{}?m={}&p={}", url, m, p);
    if (!m.empty()) return fmt::format("{}?m={}", url, m);
    if (!p.empty()) return fmt::format("{}?m={}", url, p);
    return std::string(url);
}

} // namespace mj
