// The web API that is tunnelled through the game connection: a table of handlers by "module#method".
#pragma once

#include "base/json.h"
#include "base/owner.h"
#include "protocol/command.h"

#include <functional>
#include <map>

namespace mj {
struct PhpRequest;
}

namespace mj::standin {

class Connection;
class Server;
struct Account;

/// One request. Its handler answers with `reply` or `refuse`, and may send more packets before or after.
struct WebCall {
    Server& server;
    Connection& connection;
    WebCommand command; ///< tells apart the commands that share a method
    const Json& params; ///< the "api" block

    /// The caller, for a method that needs one to be signed in.
    Account& account() const;

    void reply(Json data, std::string_view message = {}) const;
    void refuse(std::string_view message) const;
    /// Sends any {"status", "msg", "data"}.
    void send(Json envelope) const;
};

/// A call that is answered after work elsewhere: it keeps copies of what it names, and answers nothing once its
/// connection has gone.
class KeptCall {
public:
    explicit KeptCall(const WebCall& call);
    /// Runs `then` with the call, if its connection is still open.
    void resume(const std::function<void(const WebCall& call)>& then) const;

private:
    Server* m_server;
    Handle<Connection> m_connection;
    WebCommand m_command;
    Json m_params;
};

class WebApi {
public:
    using Handler = std::function<void(const WebCall& call)>;
    enum class Access { SignedIn, Anyone };
    /// What a "mid" in a signed-in call names: the caller, so that one naming another account is refused, or the
    /// player whom the call asks about.
    enum class Mid { Caller, Subject };

    /// Sets or replaces a method's handler. One that does not answer plays a silent server.
    void on(std::string method, Handler handler, Access access = Access::SignedIn, Mid mid = Mid::Caller);
    bool has(std::string_view method) const { return m_methods.contains(std::string(method)); }
    /// Adds the methods of `other`, the subject `subject`'s; one that this has already throws `std::logic_error`.
    void take(WebApi&& other, std::string_view subject);
    /// Has the next call of a method answered with this envelope instead. Several are used up in order.
    void scriptNext(std::string method, Json envelope);

    /// A method without a handler is refused at once, since the client's screen is blocked while it waits.
    void answer(Server& server, Connection& connection, const PhpRequest& request);

private:
    struct Method {
        Handler handler;
        Access access;
        Mid mid;
    };

    std::map<std::string, Method> m_methods;
    std::multimap<std::string, Json> m_scripted;
};

} // namespace mj::standin
