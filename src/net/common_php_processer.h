// Hands each web-API reply to the handler of its command, and then tells the loading shade that it has come. The
// handlers are those of the application's reply table, which reads each answer into a struct and fills the models.
#pragma once

#include "base/json.h"
#include "net/socket_processer.h"

#include <map>

namespace mj {

struct PhpResponse;

/// A reply is the whole envelope {status, msg, data}. Status 404 means that the server could not reach the web
/// service: the message is shown, no handler runs and the command stays pending until the shade gives it up. A reply
/// without an envelope shows "数据异常" instead of running its handler. Every other reply reaches its handler, also
/// one without "data"; then the command leaves the shade, so that a follow-up request that the handler sends keeps
/// the shade up without a gap.
class CommonPhpProcesser final : public SocketProcesser {
public:
    using WebHandler = std::function<void(const Json& reply)>;

    CommonPhpProcesser();

    /// A later handler for the same command replaces the earlier one.
    void onWeb(const Owner& owner, WebCommand command, WebHandler handler);
    bool hasHandler(WebCommand command) const;

private:
    struct WebEntry {
        Life life;
        WebHandler handler;
    };

    void onPhpResponse(const PhpResponse& response);

    std::map<WebCommand, WebEntry> m_handlers;
    Scope m_scope;
};

} // namespace mj
