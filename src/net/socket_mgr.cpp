/*
 * Drives the game connection from opening through loss to retry, and sends packets and web
 * requests over it. `openSocket` starts an attempt, the `GameSocket` callbacks report how it
 * ended, and each loss or failure leads to `tryReconnect`, which opens again, waits, or gives up
 * towards the lobby. These steps share the opening flag, the retry count and timer, and the flags
 * for a requested reconnect and a deliberate close, so each callback must update them before it
 * asks for a decision. A web request is wrapped by `PhpManager` and then takes the same path as
 * any packet.
 */
#include "net/socket_mgr.h"

#include "base/log.h"
#include "model/settings/game_setting.h"
#include "model/settings/hall_config.h"
#include "net/php_manager.h"
#include "protocol/packets/web_tunnel.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("SocketMgr");

} // namespace

Global<SocketMgr> GameSocketMgr;

SocketMgr::SocketMgr() : m_commonReader(commonPackets()), m_commonWriter(clientPackets()) {
    setHeartBeatCmd(Command::HeatBeatReq);
    addCommonSocketReader(m_commonReader);
    addCommonSocketWriter(m_commonWriter);
    addCommonSocketProcesser(m_commonProcesser);
    addCommonSocketProcesser(m_phpProcesser);

    GameLoading& loading = GameLoading::getInstance();
    // The connect wait ran out: the attempt is given up like a failed one.
    loading.connectTimedOut.connect(*this, [this] { closeSocketSync(false); });
    // The overlay reports time-outs of web commands through this signal too; only the connect wait
    // counts as a failed connection.
    loading.commandTimedOut.connect(*this, [this](PendingCommand command) {
        if (command == PendingCommand(PseudoCommand::SOCKET_EVENT_CONNECTED)) onSocketConnectFailed();
    });
    // After a network error the gate rotation picked another gate.
    HallConfig::getInstance().reconnectWanted.connect(*this, [this] { closeSocketSync(true); });
}

// Members are destroyed before the `GameSocket` base, so what the constructor registered is taken
// off first, in reverse order, beginning with a table reader that may still be set.
SocketMgr::~SocketMgr() {
    setTableRules(std::nullopt);
    removeCommonSocketProcesser(m_phpProcesser);
    removeCommonSocketProcesser(m_commonProcesser);
    removeCommonSocketWriter(m_commonWriter);
    removeCommonSocketReader(m_commonReader);
}

void SocketMgr::openSocket() {
    if (isSocketOpen()) return;
    if (m_isSocketOpening) {
        AlarmTip::play("正在连接服务器");
        return;
    }
    const Gate& gate = HallConfig::getInstance().gate;
    // Without a usable gate no attempt starts, so the reconnect request is dropped here; no
    // callback will come to clear it.
    if (!gate.valid()) {
        FwLog("ip端口错误");
        m_reconnFlag = false;
        return;
    }
    // Set before the base call, so that a callback which clears it during that call is not
    // overwritten afterwards.
    m_isSocketOpening = true;
    logger.printInfo("connecting to {}:{}", gate.ip, gate.port);
    GameSocket::openSocket(gate.ip, gate.port);
    GameLoading::getInstance().addPhpCommand(PseudoCommand::SOCKET_EVENT_CONNECTED, "无法连接到服务器");
}

void SocketMgr::closeSocketSync(bool reconnect) {
    m_reconnAnim.destroy();
    // Both flags are set before the base closes the socket, so that `onSocketClosed` takes this
    // for a deliberate close and reports no drop. `m_selfClose` then stays set until the next
    // successful connection.
    m_reconnFlag = reconnect;
    m_selfClose = true;
    m_host->logOut();
    GameLoading::getInstance().stop();
    GameSocket::closeSocketSync();
    // Must be cleared before the reopening below, or `openSocket` would take the abandoned attempt
    // for a running one and only show its tip.
    m_isSocketOpening = false;
    // The request stays until the attempt that serves it has ended, so that its failure can be told.
    if (reconnect) openSocket();
}

// False means that a new attempt may have begun, not that the connection is ready; the caller has
// to send later.
bool SocketMgr::checkSocketOk() {
    if (isSocketOpen()) return true;
    closeSocketSync(true);
    return false;
}

// A packet that meets a closed connection is dropped, not queued. False tells the caller that it
// must send again once connected.
bool SocketMgr::sendMsg(const Packet& packet) {
    if (isSocketOpen()) return GameSocket::sendMsg(packet);
    logger.printInfo("dropped {:#06x}: not connected", static_cast<int>(packet.command()));
    AlarmTip::play("正在连接服务器...");
    openSocket();
    // Nothing that was waiting will be answered. The connect wait goes too, silently, so that the player keeps
    // seeing that the game connects rather than that it failed to.
    GameLoading::getInstance().stop();
    return false;
}

bool SocketMgr::sendMsg(WebCommand command, Json params, bool shade) {
    std::optional<Json> envelope = PhpManager::getInstance().getBasic(command);
    if (!envelope) {
        logger.printError("no endpoint for web command {:#x}; not sent", static_cast<int>(command));
        return false;
    }
    // `params` is the function's own copy, so adding "cmd" does not touch the caller's object.
    // Anything but an object becomes an empty one, which can take the field.
    if (!params.isObject()) params = Json::object();
    params.set("cmd", static_cast<int>(command));
    Json api = (*envelope)["api"];
    // The request's fields win over the block's: a parameter "sid" of 3 replaces the default 7.
    PhpManager::mergeApiParams(api, params);
    envelope->set("api", std::move(api));
    // Returns before the shade is added, since a request that was not sent would leave it waiting
    // for an answer.
    if (!sendMsg(PhpRequest{.cmd = command, .envelope = std::move(*envelope)})) return false;
    // The endpoint can be dereferenced because `getBasic` has already found one for this command.
    logger.printInfo("web request {:#x} {}", static_cast<int>(command), *webEndpoint(command));
    if (shade) GameLoading::getInstance().addPhpCommand(command, std::string(SocketTip(command)));
    return true;
}

void SocketMgr::setTableRules(std::optional<GameType> rules) {
    // The old reader is taken off while it still exists; the reset then destroys it. Changing from
    // one rule set to another takes the same path.
    if (m_tableReader) removeCommonSocketReader(*m_tableReader);
    m_tableReader.reset();
    if (!rules) return;
    m_tableReader.emplace(tablePackets(*rules));
    addCommonSocketReader(*m_tableReader);
}

Frame SocketMgr::writeBegin(Command command) const {
    return Frame{.command = command,
                 .version = kProtocalVersion,
                 .subVersion = kProtocalSubversion,
                 .deviceType = kDeviceTypeANDROID};
}

void SocketMgr::onSocketConnected() {
    GameSocket::onSocketConnected();
    m_isSocketOpening = false;
    // Grants one timed retry for this connection. Before the first success the count stands at
    // `kMaxReconnTime`, so a first attempt that fails gets none.
    m_reconnTime = 0;
    m_reconnFlag = false;
    m_selfClose = false;
    m_reconnAnim.destroy();
    logger.printInfo("connected");

    GameSetting::getInstance().disableReconn.set(false);
    GameLoading::getInstance().onCommandResponse(PseudoCommand::SOCKET_EVENT_CONNECTED);
    HallConfig::getInstance().onSocketConnected();
    startHeartBeat();
    // The host comes last, when the flags are settled and the heartbeat runs, so it can send from
    // its handler.
    m_host->onSocketConnected();
}

void SocketMgr::onSocketConnectFailed() {
    GameSocket::onSocketConnectFailed();
    // `tryReconnect` returns at once while an attempt counts as opening, so this has to be cleared
    // first.
    m_isSocketOpening = false;
    logger.printInfo("could not connect");
    if (m_reconnFlag) AlarmTip::play("连接服务器失败");
    // Cleared before the decision, which would otherwise serve the same request again at once.
    m_reconnFlag = false;
    tryReconnect();
}

void SocketMgr::onSocketClosed() {
    // Taken before the base handler runs, since the answer depends on the connection still
    // counting as open.
    const bool dropped = isSocketOpen() && !m_selfClose;
    logger.printInfo("closed");
    if (dropped && m_host->isNetworkAvailable()) m_host->reportNetError(NetErrorState::Dropped);
    GameSocket::onSocketClosed();
    m_isSocketOpening = false;
    if (dropped) m_host->onSocketDropped();
    tryReconnect();
}

void SocketMgr::onTimeout() {
    GameSocket::onTimeout();
    logger.printInfo("the heartbeat went unanswered");
    closeSocketSync(false);
    m_host->onSocketTimeOut();
    // At a table the hand goes on without the player, and nothing there would open the connection again: it is
    // opened at once, and the server's reconnect reply rebuilds the table. Elsewhere the next request opens it.
    if (m_host->isInRoom()) openSocket();
}

// After a drop with the network up, the count is 0: it becomes 1 and the timer opens the socket
// 1000 ms later. If that fails, 1 is no longer below `kMaxReconnTime`, so the error is reported
// and the player goes back to the lobby. A requested reconnect skips both delay and count.
void SocketMgr::tryReconnect() {
    if (!isSocketClosed() || isRetryPending()) return;
    if (GameSetting::getInstance().disableReconn.get()) return;
    stopHeartBeat();

    const auto retryLater = [this] {
        ++m_reconnTime;
        m_reconnAnim = after(kReconnDelay, [this] {
            // Emptied before opening, because a handle that is still set makes `isRetryPending`
            // true and would block the decision after this attempt.
            m_reconnAnim = nullptr;
            openSocket();
        });
    };
    if (m_host->isNetworkAvailable()) {
        if (m_reconnFlag) {
            openSocket();
        } else if (m_reconnTime < kMaxReconnTime) {
            retryLater();
        } else {
            m_host->reportNetError(NetErrorState::ConnectFailed);
            onNetErrorBackToLobby();
        }
    } else if (m_host->isInRoom() && m_reconnTime == 0) {
        retryLater();
    } else {
        onNetErrorBackToLobby();
    }
}

void SocketMgr::onNetErrorBackToLobby() {
    // Another gate is only worth trying when the network itself is up. The rotation answers
    // through `reconnectWanted`, which the constructor ties to a close with reconnect.
    if (m_host->isNetworkAvailable()) HallConfig::getInstance().startNetIpTurn();
    GameLoading::getInstance().stop();
    m_host->onNetErrorBackToLobby();
}

} // namespace mj
