/*
 * Runs the web calls that arrive over the game connection. `answer` builds the method's name from
 * the request, checks for a scripted envelope, then for a handler, then whether the caller may use
 * it, and only then runs the handler. Whatever is sent goes back as an envelope under the command
 * of the request. A handler that must wait for other work wraps its call in a `KeptCall` and
 * resumes it later.
 */
#include "standin/web/web_api.h"

#include "protocol/packets/web_tunnel.h"
#include "standin/connection.h"
#include "standin/server.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mj::standin {
namespace {

/// The player is known by the connection; a "mid" that the call gives, at its top or in its "param", must be his.
bool namesCaller(const WebCall& call) {
    const int caller = call.account().id.value;
    // Each "mid" that is present must match, so a right one at the top does not excuse a wrong one
    // in "param". A call with neither passes.
    for (const Json* mid : {&call.params["mid"], &call.params["param"]["mid"]}) {
        if (mid->exists() && mid->toInt() != caller) return false;
    }
    return true;
}

} // namespace

Account& WebCall::account() const {
    if (!connection.account()) throwMissing("the account of a web call");
    return *connection.account();
}

void WebCall::reply(Json data, std::string_view message) const {
    send(Json::object({{"status", 1}, {"msg", message}, {"data", std::move(data)}}));
}

void WebCall::refuse(std::string_view message) const {
    send(Json::object({{"status", 0}, {"msg", message}}));
}

void WebCall::send(Json envelope) const {
    connection.send(PhpResponse{command, std::move(envelope)});
}

KeptCall::KeptCall(const WebCall& call)
    : m_server(&call.server), m_connection(call.connection), m_command(call.command), m_params(call.params) {}

// The `WebCall` is a temporary that refers to this object's copy of the parameters, so `then` must
// not store it; to wait once more it makes a new `KeptCall`.
void KeptCall::resume(const std::function<void(const WebCall& call)>& then) const {
    Connection* connection = m_connection.get();
    if (connection && connection->alive()) then(WebCall{*m_server, *connection, m_command, m_params});
}

void WebApi::on(std::string method, Handler handler, Access access, Mid mid) {
    m_methods[std::move(method)] = {std::move(handler), access, mid};
}

void WebApi::take(WebApi&& other, std::string_view subject) {
    // `emplace` leaves an existing entry in place and reports it, unlike the assignment in `on`.
    // Methods taken before the throw stay in the table.
    for (auto& [name, method] : other.m_methods)
        if (!m_methods.emplace(name, std::move(method)).second)
            throw std::logic_error(fmt::format("the web method {} of {} is added twice", name, subject));
    m_scripted.merge(other.m_scripted);
}

void WebApi::scriptNext(std::string method, Json envelope) {
    m_scripted.emplace(std::move(method), std::move(envelope));
}

void WebApi::answer(Server& server, Connection& connection, const PhpRequest& request) {
    const std::string name = request.envelope["m"].asString() + "#" + request.envelope["p"].asString();
    // The call only refers to the request's "api" block, so it is good for as long as the request
    // is.
    const WebCall call{server, connection, request.cmd, request.envelope["api"]};

    // Stands before all the checks, so a scripted answer needs neither a handler nor a signed-in
    // player. Equal keys keep the order in which they were added, so `lower_bound` gives the
    // oldest, and extracting it uses it up.
    if (m_scripted.contains(name)) return call.send(m_scripted.extract(m_scripted.lower_bound(name)).mapped());

    const auto found = m_methods.find(name);
    if (found == m_methods.end()) return call.refuse("该功能暂未开放");
    const Method method = found->second; // a copy, since a handler may replace itself
    if (method.access == Access::SignedIn && !connection.account()) return call.refuse("请先登录");
    // Must follow the sign-in check, because `namesCaller` reads the caller's account.
    if (method.access == Access::SignedIn && method.mid == Mid::Caller && !namesCaller(call)) {
        server.log("refused " + name + ": it names another account than the caller's");
        return call.refuse("账号信息不符，请重新登录");
    }
    method.handler(call);
}

} // namespace mj::standin
