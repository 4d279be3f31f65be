#include "support/journey/table_journey.h"

#include "app/app.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/table/card.h"
#include "screens/table/hand/card_panel.h"
#include "standin/play/hand.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "ui/layers/base_state.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <stdexcept>

namespace mj {

void TableJourney::signIn() {
    ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }, 5s));
    advance(1s);
}

void TableJourney::enterRoom(GameType type) {
    app->rooms.requestEnterRoom(type, true);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 3s));
    ASSERT_NE(room(), nullptr);
}

void TableJourney::untilPlaying() {
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
}

void TableJourney::sitWith(GameType type, standin::ChosenWall wall) {
    startGame();
    // A failed ASSERT only leaves the helper it stands in; the wrapper ends this method too, so no
    // room is asked for while the player is not signed in.
    ASSERT_NO_FATAL_FAILURE(signIn());
    server.rooms().chooseWall(std::move(wall));
    ASSERT_NO_FATAL_FAILURE(enterRoom(type));
    untilPlaying();
}

void TableJourney::winAndLeave() {
    ASSERT_TRUE(offered());
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 15s));
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    closeLobbyPopups();
    advance(2s);
}

RoomController* TableJourney::room() {
    auto* state = dynamic_cast<BaseState*>(StateChange::currentStateRef());
    // Null as well when the state's controller is of another kind, as the cast then fails.
    return state ? dynamic_cast<RoomController*>(state->getController()) : nullptr;
}

standin::Table* TableJourney::findTable() {
    return MyUserData ? server.rooms().tableOf(MyUserData->id.get()) : nullptr;
}

standin::Table& TableJourney::table() {
    standin::Table* mine = findTable();
    // An ASSERT needs a function that returns void, so a missing seat is told by an exception.
    if (!mine) throw std::logic_error("the player has no seat at a table");
    return *mine;
}

standin::SeatState& TableJourney::myState() {
    // Ask only during a hand, since `hand()` is followed at once.
    return table().hand()->state()[table().seatOf(MyUserData->id.get())];
}

GameWindow* TableJourney::resultPopup() {
    WindowManager& windows = WindowManager::getInstance();
    if (GameWindow* win = windows.containsWindowByTag(WindowTag::GameOverWinPopu)) return win;
    return windows.containsWindowByTag(WindowTag::GameOverLosePopu);
}

void TableJourney::boxOverTheFirstResult() {
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 300s));
    ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 10s));
    WindowManager::getInstance().open<MessageBox>(MessageBoxData{.text = "您是否确定将 小茉莉 从您的好友列表删除？",
                                                                 .titleText = "温馨提示",
                                                                 .rightText = "确认"},
                                                  WindowStyle::NORMAL);
    advance(1s);
}

bool TableJourney::offered() {
    // The first two tests matter each time the condition is asked: `me()` dereferences the room
    // and the seat, and either may still be missing.
    return advanceUntil([] { return room() && room()->mySelf() && me().isOperating(); }, 30s);
}

bool TableJourney::myTurn() {
    // A waiting hand holds 3n + 1 tiles and one that must discard 3n + 2: 14 after a draw or 11
    // after claiming a set of three leave 2, while 13 leaves 1.
    return room() && room()->mySelf() && me().getHandCards().size() % 3 == 2 && me().getGameData().getIsMyTurn() &&
           me().cardPanel().isSelectEnabled();
}

void TableJourney::discard(const char* notation) {
    advance(500ms); // the drawn tile has dropped into place
    const Tile wanted = parseTile(notation);
    for (Card* tile : me().cardPanel().handTiles()) {
        if (tile->getValue() != wanted) continue;
        // The face: a wildcard's glow reaches beyond the body.
        dragAt(centerOf(*tile->getCardImage()), {0, -120});
        return;
    }
    FAIL() << "no " << notation << " in the hand";
}

} // namespace mj
