// A stand-in for the game server inside the client, for trying the table screens without one: it takes the table
// requests published as `Event::ConsoleSocket` and answers on the bus with made-up packets after fixed delays, from
// three made-up players with user ids 1 to 3. Nothing in the game creates it or publishes such requests; a build that
// uses it creates one and publishes the client's table requests beside sending them.
#pragma once

#include "protocol/game_type.h"
#include "protocol/packet.h"
#include "protocol/tile.h"
#include "protocol/user_id.h"
#include "ui/widgets/node.h"

#include <array>

namespace mj {

namespace Event {
/// A table request of the client, for the offline table.
struct ConsoleSocket {
    Packet request;
};
} // namespace Event

class GameServer : public Node {
public:
    static constexpr Millis kRoomDelay = 500ms;
    static constexpr Millis kReadyEchoDelay = 150ms;
    static constexpr Millis kReadyStartDelay = 1000ms;
    static constexpr Millis kDealDelay = 3000ms;
    static constexpr Millis kStartDelay = 6000ms;
    static constexpr Millis kFirstDrawDelay = 1000ms;
    static constexpr Millis kDiscardDelay = 100ms;
    static constexpr Millis kNextDrawDelay = 1500ms;
    static constexpr Millis kRobotDiscardDelay = 1500ms;

protected:
    void initView() override;

private:
    void onSocketReceive(const Packet& request);
    void onLoginRoomRsp(GameType gameType);
    void onUserReadyBd();
    void onOutCardBd(UserId user, Tile tile);
    void draw();
    Tile randomTile();

    /// Indexed by local seat less one: the player, then the made-up players.
    std::array<UserId, 4> m_users{};
    /// 1 to 4.
    int m_seat = 1;
};

} // namespace mj
