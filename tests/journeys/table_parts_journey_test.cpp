// The parts of a table that are no drawings, at a table against the stand-in: once one is gone, nothing that it had
// registered calls it any more, even while the room and its command map live on.
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/play.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/stop_round.h"
#include "screens/table/dealer.h"
#include "screens/table/friend_table.h"
#include "screens/table/hand_ending.h"
#include "screens/table/seating.h"
#include "support/journey/table_journey.h"

namespace mj {
namespace {

class TableParts : public TableJourney {
protected:
    void SetUp() override {
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
        // The table's own deal is over, so that the banner and the dice are free for the part under test.
        ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get() && !room()->dealer().dealing(); }, 15s));
    }
};

TEST_F(TableParts, ADealerThatIsGoneHearsNoPacketAndNoEndOfItsBannerOrDice) {
    Scope commands{*room()};
    auto dealer = std::make_unique<Dealer>(*room());
    dealer->initCommandFuncMap(commands);
    dealer->onDealCardBd(DealCardBd{.iBankSeatId = G_RoomCfg->mySeat.get()});
    ASSERT_TRUE(dealer->dealing());
    dealer.reset();

    EventDispatcher::getInstance().dispatch(OperateCancelBd{.iUserId = MyUserData->id.get()});
    // Past the banner and the dice, which were playing for the dealer that is gone.
    advance(5s);
    EXPECT_TRUE(room()->alive());
}

TEST_F(TableParts, ARuleSetThatIsGoneHearsNoPacketOfItsOwn) {
    Scope commands{*room()};
    auto variant = makeRoomVariant(GameType::SCXZMJ);
    ASSERT_NE(variant, nullptr);
    variant->initCommandFuncMap(*room(), commands);
    variant.reset();

    EventDispatcher::getInstance().dispatch(StopRoundScEndBd{});
    advance(100ms);
    EXPECT_TRUE(room()->alive());
}

/// Lets a part of the room listen within a command map of the room's, lets the part go, and sends what it listened to.
template <class Part>
void goneAndSent(RoomController& room, const auto& packet) {
    Scope commands{room};
    auto part = std::make_unique<Part>(room);
    part->initCommandFuncMap(commands);
    part.reset();
    EventDispatcher::getInstance().dispatch(packet);
}

using PartCase = std::pair<const char*, void (*)(RoomController&)>;

class GoneParts : public TableParts, public testing::WithParamInterface<PartCase> {};

// What fails is the sanitizer's check: a part that is gone would be called, and would read the room from freed memory.
TEST_P(GoneParts, HearNoPacketOfTheirOwn) {
    GetParam().second(*room());
    advance(100ms);
}

INSTANTIATE_TEST_SUITE_P(
    TheRoomsSteps, GoneParts,
    testing::Values(PartCase{"seating", [](RoomController& room) { goneAndSent<Seating>(room, UserCancelReadyBd{}); }},
                    PartCase{"handEnding", [](RoomController& room) { goneAndSent<HandEnding>(room, StopGameBd{}); }},
                    // The table's own friend table takes the player back to the lobby.
                    PartCase{"friendTable",
                             [](RoomController& room) { goneAndSent<FriendTable>(room, FriendSureLeaveRoomNot{}); }}),
    [](const testing::TestParamInfo<PartCase>& info) { return std::string(info.param.first); });

} // namespace
} // namespace mj
