// HTTP requests by command number: one tracked request and one time-out per command, and one result for each.
#pragma once

#include "base/json.h"
#include "base/signal.h"
#include "engine/http.h"

#include <map>

namespace mj {

enum class HttpErrorType { SUCCESSED = 1, TIMEOUT = 2, NETWORKERROR = 3, JSONERROR = 4 };

/// A request that is replaced, times out or is forgotten keeps running, and its answer is dropped without a result.
class HttpManager : public TimerOwner {
public:
    static constexpr Millis kDefaultTimeout = 18000ms;

    struct Row {
        std::string url;
        /// "module#method" is put in the address; anything else goes to the body builder.
        std::optional<std::string> method;
        HttpMethod type = kHttpPost;
        std::optional<Millis> timeout;
    };
    using ConfigMap = std::map<int, Row>;
    using PostDataOrganizer = std::function<std::string(int command, std::string_view method, const Json& data)>;
    using UrlOrganizer = std::function<std::string(std::string_view url, std::string_view method, HttpMethod type)>;

    struct Result {
        int command = 0;
        /// The request that this answers, as `execute` gave it.
        std::uint64_t request = 0;
        HttpErrorType code{};
        /// The decoded answer, on success.
        Json data;
        /// The answer as it came: on success, and for an answer that is no JSON.
        std::optional<std::string> text;
    };

    HttpManager(ConfigMap config, PostDataOrganizer postData, UrlOrganizer url = &HttpManager::urlOrganizer);

    const ConfigMap& getConfigMap() const { return m_configMap; }
    /// Forgets every tracked request, and tells of each in `forgotten`.
    void setConfigMap(ConfigMap config);
    void appendConfigs(const ConfigMap& config);
    void setDefaultTimeout(Millis timeout) { m_timeout = timeout; }

    /// The request's id, which its result carries; 0, with a line in the log, for a command that has no usable row,
    /// and nothing is sent then.
    std::uint64_t execute(int command, const Json& data = {}, bool continueLast = false);
    /// Forgets every tracked request, and tells of each in `forgotten`.
    void destroyAllHttpRequests();

    /// "?m=module&p=method" after the address, for a method with "#".
    static std::string urlOrganizer(std::string_view url, std::string_view method, HttpMethod type);

    /// Once for each request that gets an answer or times out.
    Signal<const Result&> s_event;
    /// A tracked request of this command was forgotten without a result.
    Signal<int> forgotten;

private:
    bool check(int command) const;
    void onReceive(std::uint64_t id, const HttpResponse& response);
    void onTimeout(int command);
    /// Stops tracking the command's latest request and its timer.
    void forget(int command);

    ConfigMap m_configMap;
    PostDataOrganizer m_postDataOrganizer;
    UrlOrganizer m_urlOrganizer;
    Millis m_timeout = kDefaultTimeout;

    std::uint64_t m_nextId = 1;
    std::map<std::uint64_t, int> m_httpCommandMap; ///< tracked request → its command
    std::map<int, std::uint64_t> m_commandHttpMap; ///< command → its latest tracked request
    std::map<int, Handle<Timer>> m_commandTimeoutAnimMap;
    Scope m_requests;
};

} // namespace mj
