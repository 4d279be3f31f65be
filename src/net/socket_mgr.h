// The one connection to the game server, which carries the lobby, the table, friends and the web API. It opens at
// the gate of `HallConfig`, keeps a heartbeat, and after a loss decides whether to try again.
#pragma once

#include "base/json_fields.h"
#include "net/common_php_processer.h"
#include "net/connection_host.h"
#include "net/game_socket.h"
#include "net/socket_tip.h"
#include "net/web_endpoints.h"
#include "protocol/game_type.h"

namespace mj {

/// Open, opening, waiting to retry, or closed. A connection lost after it was made is retried once, a second later;
/// one that never succeeded is not retried on its own. At a table with the network down one retry is made too.
/// What the application does about a loss it learns through its `ConnectionHost`.
///
/// A web-API request travels as `PhpRequest`: its parameters merged into the api block of `PhpManager::getBasic`,
/// with "cmd". Unless the shade is declined, `GameLoading` shows the shade for it and gives it up after 12 s.
class SocketMgr final : public GameSocket {
public:
    static constexpr int kMaxReconnTime = 1;
    static constexpr Millis kReconnDelay = 1000ms;

    /// Installs the lobby's reader and writer, then `commonProcesser`, then `phpProcesser`, which is asked first.
    SocketMgr();
    ~SocketMgr() override;

    /// Not owned; it must outlive the manager or be replaced first.
    void setHost(ConnectionHost& host) { m_host = &host; }

    bool isSocketOpening() const { return m_isSocketOpening; }
    /// Neither open nor opening.
    bool isSocketClosed() const { return !isSocketOpen() && !m_isSocketOpening; }
    bool isRetryPending() const { return static_cast<bool>(m_reconnAnim); }

    /// Connects to the gate in use, with the shade and a 4 s wait. Shows "正在连接服务器" while opening already.
    void openSocket();
    /// Cancels a retry, signs out locally, stops the shade and closes; with `reconnect`, opens again at once.
    void closeSocketSync(bool reconnect);
    /// True when open; otherwise closes with a reconnect and returns false.
    bool checkSocketOk();

    /// While closed nothing is sent: the player is told, the connection opens and the shade stops.
    bool sendMsg(const Packet& packet) override;
    using GameSocket::sendMsg;
    /// A web-API request. `shade` false sends it without the shade and without a time-out.
    bool sendMsg(WebCommand command, Json params = Json::object(), bool shade = true);
    /// A web-API request described once as a struct, with its `command` and `json(io)`: its fields join the "api"
    /// block. One that names its `endpoint` is sent there (`web_endpoints.h`).
    template <JsonRecord Request>
    bool sendMsg(const Request& request, bool shade = true) {
        if constexpr (NamesEndpoint<Request>) (void)detail::kEndpointListed<Request>;
        return sendMsg(Request::command, toJson(request), shade);
    }

    /// At a table the rule set's reader is asked before the lobby's; `nullopt` takes it away again.
    void setTableRules(std::optional<GameType> rules);

    /// The lobby's reactions, which the application fills. Asked after `phpProcesser`.
    SocketProcesser& commonProcesser() { return m_commonProcesser; }
    CommonPhpProcesser& phpProcesser() { return m_phpProcesser; }

    /// The retry decision after a loss.
    void tryReconnect();

protected:
    Frame writeBegin(Command command) const override;
    void onSocketConnected() override;
    void onSocketConnectFailed() override;
    void onSocketClosed() override;
    void onTimeout() override;

private:
    void onNetErrorBackToLobby();

    PacketSetReader m_commonReader;
    PacketSetWriter m_commonWriter;
    SocketProcesser m_commonProcesser;
    CommonPhpProcesser m_phpProcesser;
    std::optional<PacketSetReader> m_tableReader;

    ConnectionHost m_noHost;
    ConnectionHost* m_host = &m_noHost;

    bool m_isSocketOpening = false;
    /// Timed retries since the last successful connection; none is made before the first one.
    int m_reconnTime = kMaxReconnTime;
    Handle<Timer> m_reconnAnim;
    /// A close asked to open again; kept until the attempt that serves it has ended.
    bool m_reconnFlag = false;
    bool m_selfClose = false;
};

extern Global<SocketMgr> GameSocketMgr;

} // namespace mj
