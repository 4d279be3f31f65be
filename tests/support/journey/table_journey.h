// A journey at a table: the player signs in, the stand-in is given the wall, the player quick-starts a table of a rule
// set, and then both sides of that table are at hand.
//
//     TEST_F(TableJourney, ClaimedDiscardBecomesAMeld) {
//         sitWith(GameType::GBMJ, {.mine = "55m 345p 456s 11z 123m", .nextDiscard = "5m"});
//         ASSERT_TRUE(offered());
//         tap("operatePanel/pengBtn");
//     }
#pragma once

#include "protocol/game_type.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/player.h"
#include "standin/play/script.h"
#include "support/journey/game_test.h"
#include "ui/windows/game_window.h"

#include <vector>

namespace mj {

namespace standin {
class Table;
struct SeatState;
} // namespace standin

/// The drawings of type `T` at or below `drawing`.
template <typename T>
std::vector<T*> below(DrawingBase& drawing) {
    std::vector<T*> found;
    if (auto* match = dynamic_cast<T*>(&drawing)) found.push_back(match);
    for (DrawingBase* child : drawing.getChildren())
        for (T* inner : below<T>(*child)) found.push_back(inner);
    return found;
}

class TableJourney : public GameTest {
protected:
    using GameTest::GameTest;

    /// Waits until the game has signed in, and a second more for what the lobby asks for after it.
    void signIn();
    /// Quick-starts a table of these rules and waits until the room is shown.
    void enterRoom(GameType type);
    /// Waits until the hand at the table is played.
    void untilPlaying();
    /// Starts the game, signs in, gives the stand-in the wall, quick-starts a table of these rules and waits until its
    /// hand is played.
    void sitWith(GameType type, standin::ChosenWall wall);

    /// Null while the player is not in a room.
    static RoomController* room();
    /// The player's own seat, as the rule set's class of it.
    template <typename Seat = Player>
    static Seat& me() {
        return dynamic_cast<Seat&>(*room()->mySelf());
    }
    /// The stand-in's table where the player sits, or null while he has no seat.
    standin::Table* findTable();
    /// The stand-in's table where the player sits; throws while he has none.
    standin::Table& table();
    /// The stand-in's truth of the player's seat in the running hand.
    standin::SeatState& myState();
    /// The won or the lost hand's result, if one is open.
    static GameWindow* resultPopup();
    /// At a friend table that the player has just opened, bots take the empty seats after a while and the first hand
    /// ends under the clock's trusteeship; over its result the question that a friend's card asks before it removes
    /// him is left open.
    void boxOverTheFirstResult();
    /// Whether the player is offered an operation within 30 s.
    bool offered();
    /// Takes the hu that is offered, waits for the result and goes back to the lobby, whose popups it closes.
    void winAndLeave();
    /// Whether the player holds a tile to discard and the hand lets him.
    static bool myTurn();
    /// Drags the player's first tile of that value up and lets it go.
    void discard(const char* notation);
};

} // namespace mj
