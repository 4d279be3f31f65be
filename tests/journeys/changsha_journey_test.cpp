// Changsha from the lobby: the sea-bottom round with its panel and the roam button, the bird that flies before the
// result, and kong money that changes hands at once.
#include "anim/anim_manager.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/rules/changsha/bird_anim.h"
#include "screens/rules/changsha/changsha_variant.h"
#include "screens/rules/changsha/cs_player.h"
#include "screens/rules/tile_reel.h"
#include "screens/table/card.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/operate_panel.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "standin/rules/changsha.h"
#include "support/journey/table_journey.h"

namespace mj {
namespace {

class ChangshaJourney : public TableJourney {
protected:
    // The rule set's own forms stand beside the fixture's, and hide none of them.
    using TableJourney::me;
    using TableJourney::sitWith;

    void sitWith(standin::ChosenWall wall) { TableJourney::sitWith(GameType::CSMJ, std::move(wall)); }

    static CsPlayer& me() { return TableJourney::me<CsPlayer>(); }
    static ChangshaVariant& variant() { return dynamic_cast<ChangshaVariant&>(*room()->variant()); }
};

TEST_F(ChangshaJourney, TheLastTileGoesRoundAndRoamingForItWinsFromTheSeaBottomBeforeTheBirdFlies) {
    sitWith({.mine = "123m 456m 789p 234s 5s", .myDraws = "9s 5s", .drawsLeft = 4});
    ASSERT_TRUE(advanceUntil(myTurn, 20s));
    EXPECT_EQ(G_RoomCfg->remainNum.get(), 108 - 4 * 13 - 1) << "a wall of 108";
    discard("9s");
    // The panel shows the last tile face down while the others pass, and the player is offered to roam.
    ASSERT_TRUE(advanceUntil([] { return me().manyouPanel() != nullptr; }, 30s));
    ASSERT_NE(me().manyouPanel()->tile(), nullptr);
    EXPECT_TRUE(me().manyouPanel()->tile()->getValue().isHidden());
    ASSERT_TRUE(advanceUntil([] { return me().isOperating(); }, 30s));
    EXPECT_TRUE(me().operatePanel()->bundle().manYou);
    tap("operatePanel/manYouBtn");
    ASSERT_TRUE(advanceUntil(
        [] {
            return me().manyouPanel() && me().manyouPanel()->tile() &&
                   me().manyouPanel()->tile()->getValue() == parseTile("5s");
        },
        3s));
    // The kept tile wins: a self-drawn hu from the sea bottom.
    ASSERT_TRUE(advanceUntil([] { return me().isOperating() && me().operatePanel()->bundle().hu; }, 5s));
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 5s));
    EXPECT_EQ(me().manyouPanel(), nullptr) << "the end takes the panel away first";
    const HandRecord& record = *room()->handEnding().lastRecord();
    ASSERT_TRUE(record.iResult.bird.has_value());
    std::vector<int> ids;
    for (const Fan& fan : record.mine()->result.iFansTb) ids.push_back(fan.iFanId);
    EXPECT_EQ(ids, std::vector<int>{standin::Changsha::kSeaBottomDraw});
    Coins sum = 0;
    for (const auto& [user, seat] : record.players) sum += seat.result.iTurnMoney;
    EXPECT_EQ(sum, 0);

    // The bird flies before the result, and the Back key waits for it.
    ASSERT_TRUE(advanceUntil([] { return variant().bird() != nullptr; }, 5s));
    EXPECT_TRUE(AnimManager::getInstance().hasRootAnim());
    EXPECT_EQ(resultPopup(), nullptr);
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 10s));
    EXPECT_EQ(variant().bird(), nullptr);
    EXPECT_FALSE(AnimManager::getInstance().hasRootAnim());
}

TEST_F(ChangshaJourney, ABirdInFlightGoesWithTheRoomAndCallsNothingBack) {
    sitWith({.mine = "123m 456m 789p 234s 5s", .myDraws = "5s"});
    ASSERT_TRUE(advanceUntil([] { return me().isOperating() && me().operatePanel()->bundle().hu; }, 20s));
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return variant().bird() != nullptr; }, 10s));
    const Handle<AnimZhaNiao> bird = *variant().bird();
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    EXPECT_FALSE(bird);
    EXPECT_FALSE(AnimManager::getInstance().hasRootAnim());
    advance(5s);
    EXPECT_EQ(resultPopup(), nullptr);
}

TEST_F(ChangshaJourney, AConcealedKongIsPaidAtOnce) {
    sitWith({.mine = "1111p 234m 567s 99s 3m", .myDraws = "7m 8m"});
    ASSERT_TRUE(advanceUntil([] { return me().isOperating(); }, 20s));
    ASSERT_TRUE(me().operatePanel()->bundle().gang);
    const Coins before = MyUserData->money.get();
    tap("operatePanel/gangBtn");
    ASSERT_TRUE(advanceUntil([before] { return MyUserData->money.get() != before; }, 5s));
    const Coins stake = table().hand()->state().stake;
    EXPECT_EQ(MyUserData->money.get() - before, 3 * standin::Changsha::kConcealedKongPoints * stake);
}

} // namespace
} // namespace mj
