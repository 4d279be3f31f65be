// Reacts to received packets by command, and then hands each packet it knows to the event bus.
//
//     GameSocketMgr->commonProcesser().on<LoginLobbyRsp>(*this, [this](LoginLobbyRsp& rsp) { onLoginLobby(rsp); });
//     GameSocketMgr->commonProcesser().passThrough<OutCardBd>();
#pragma once

#include "engine/event_dispatcher.h"

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

namespace mj {

class GameSocket;

/// A packet that no entry maps is left to the next processer, and reaches no listener unless one maps it. A packet
/// that an entry maps runs its handler, which may change the record, and then goes on the bus as it stands, so that
/// controllers and popups always see it after the handler. A later entry for the same record or command replaces
/// the earlier one.
class SocketProcesser {
public:
    using Handler = std::function<void(Packet& packet)>;

    SocketProcesser() = default;
    SocketProcesser(const SocketProcesser&) = delete;
    SocketProcesser& operator=(const SocketProcesser&) = delete;
    virtual ~SocketProcesser() = default;

    /// `handler` takes the record, as `P&` or `const P&`, or nothing. A record without fields is also matched by its
    /// command, so that it reaches its handler when the reader gives no record for it (`LogoutRoomRsp`).
    template <PacketRecord P, class F>
    void on(const Owner& owner, F handler) {
        std::optional<Command> command;
        if constexpr (std::is_empty_v<P> && requires { P::command; }) command = P::command;
        add({typeid(P), command, owner.life(), [handler = std::move(handler)](Packet& packet) mutable {
                 P empty{};
                 P* record = packet.as<P>();
                 if (!record) record = &empty;
                 if constexpr (std::invocable<F&, P&>)
                     handler(*record);
                 else
                     handler();
             }});
    }
    /// For a command that is handled whatever record it has, if any.
    void on(const Owner& owner, Command command, Handler handler);

    /// Maps a packet onto nothing, only so that it reaches the bus.
    template <PacketRecord P>
    void passThrough() {
        std::optional<Command> command;
        if constexpr (requires { P::command; }) command = P::command;
        add({typeid(P), command, std::nullopt, [](Packet&) {}});
    }
    void passThrough(Command command);

    /// Whether an entry maps the packet.
    bool maps(const Packet& packet) const;
    /// Runs the entry that maps the packet, then dispatches it on the bus. False when none maps it.
    virtual bool onReceivePacket(Packet& packet);

    /// The connection that this processer was added to; null before.
    GameSocket* socketManager() const { return m_socket; }
    void setSocketManager(GameSocket* socket) { m_socket = socket; }

private:
    struct Entry {
        std::optional<std::type_index> type;
        std::optional<Command> command;
        std::optional<Life> life; ///< none for an entry that lasts as long as the processer
        Handler handler;
    };

    void add(Entry entry);
    const Entry* entryOf(const Packet& packet) const;

    std::vector<Entry> m_entries;
    GameSocket* m_socket = nullptr;
};

} // namespace mj
