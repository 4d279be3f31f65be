// What the popups, badges and the table's own timers ask of the room, on the event bus.
#pragma once

#include "protocol/packets/room_entry.h"
#include "protocol/user_id.h"

#include <optional>
#include <string>

namespace mj {

/// The player is ready for the next hand.
struct RequestReady {};
/// The player's ready view shows unless a hand is being played.
struct ShowReadyView {};
/// Without a kind the application chooses one.
struct RequestChangeDesk {
    std::optional<ChangeDeskType> type;
};
/// A face, 1 to 27.
struct SendChatFace {
    int face = 0;
};
/// The face that the desktop's development key sends.
constexpr int kDesktopKeyFace = 12;
struct SendChatWord {
    std::string text;
};
/// A prop thrown from the player card at the player it shows.
struct ThrowProp {
    int prop = 0;
    UserId target;
};
/// The trusteeship badge was tapped: `false` takes the hand back.
struct AskAi {
    bool on = false;
};
/// A result popup has closed at a coin table: the player is readied after a while.
struct StartAutoReady {};

} // namespace mj
