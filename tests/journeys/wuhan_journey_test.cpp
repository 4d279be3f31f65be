// Wuhan from the lobby: the wildcard reel, wildcard and dragon kongs, the multiples, the sea-bottom draws, a win with a
// wildcard and the rebuilt table after a drop.
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "protocol/packets/play.h"
#include "screens/rules/tile_reel.h"
#include "screens/rules/wuhan/wh_card_panel.h"
#include "screens/rules/wuhan/wh_player.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/operate_panel.h"
#include "screens/table/seat/user_game_view.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "standin/rules/wuhan.h"
#include "support/journey/table_journey.h"

namespace mj {
namespace {

class WuhanJourney : public TableJourney {
protected:
    // The rule set's own forms stand beside the fixture's, and hide none of them.
    using TableJourney::me;
    using TableJourney::sitWith;

    // Fills in the rule set, so the tests below give only the wall.
    void sitWith(standin::ChosenWall wall) { TableJourney::sitWith(GameType::WHMJ, std::move(wall)); }

    static WhPlayer& me() { return TableJourney::me<WhPlayer>(); }
};

TEST_F(WuhanJourney, TheReelTurnsUpTheWildcardBeforeTheFirstDrawAndWildcardsSortFirst) {
    sitWith({.mine = "123m 456m 789s 1p 5p 6z 5z", .myDraws = "9p", .wild = "5p"});
    ASSERT_TRUE(advanceUntil([] { return me().laiziReel() != nullptr; }, 10s));
    EXPECT_EQ(G_RoomCfg->laiZi.get(), parseTile("5p"));
    // 136 - 52 = 84: just the four dealt hands are taken off. The tile shown by the reel is not
    // subtracted, and nobody has drawn yet.
    EXPECT_EQ(G_RoomCfg->remainNum.get(), 136 - 4 * 13);
    ASSERT_TRUE(advanceUntil([] { return me().laiziReel() == nullptr; }, 10s));
    EXPECT_EQ(me().getHandCards().size(), 13U) << "the first draw waits for the reel";
    ASSERT_TRUE(advanceUntil(myTurn, 5s));
    EXPECT_TRUE(G_RoomCfg->showLaiZi.get());

    // Red dragon, green dragon, then the wildcard.
    Tiles order;
    for (Card* tile : me().cardPanel().handTiles()) order.push_back(tile->getValue());
    // Guards the three indexes below. The dragons were dealt as 6z 5z, so the expected 5z, 6z, 5p
    // also proves that the hand was sorted.
    ASSERT_GE(order.size(), 3U);
    EXPECT_EQ(toString({order[0], order[1], order[2]}), "56z 5p");
}

TEST_F(WuhanJourney, DiscardedDragonsAndWildcardsAreKongsThatLeaveTheRiverEmptyAndMultiplyTheSeat) {
    // The draws are used in order: 1z on the first turn, 3s as the replacement for the dragon
    // kong, and 2z as the replacement for the wildcard kong.
    sitWith({.mine = "123m 456m 789s 1p 99p 5z", .myDraws = "1z 3s 2z", .wild = "3s"});
    ASSERT_TRUE(advanceUntil(myTurn, 20s));
    discard("5z");
    // The server's river records the kong tile, while the client's river must stay empty; the two
    // are meant to differ here.
    ASSERT_TRUE(advanceUntil([this] { return toString(myState().river) == "5z"; }, 3s));
    // No animation reads as kOpeCancel, so the comparison is simply false until the kong's own
    // animation starts.
    EXPECT_TRUE(advanceUntil([] { return me().getOperateAnim().value_or(kOpeCancel) == kOpeHzGang; }, 2s));
    ASSERT_TRUE(advanceUntil([] { return me().getGameData().hzOutNum.get() == 1; }, 3s));
    EXPECT_TRUE(me().cardPanel().riverTiles().empty()) << "a kong lies in no river";
    EXPECT_EQ(me().getGameData().whDoubleNum.get(), 2);
    ASSERT_NE(me().userPanel().gameView(), nullptr);
    const GameViewBadges& badges = me().userPanel().gameView()->badges();
    ASSERT_NE(badges.doubleView(), nullptr);
    EXPECT_TRUE(badges.doubleView()->getVisible());
    EXPECT_EQ(badges.gangTiles(), Tiles{kRedDragon});

    // A kong brings a replacement: here the wildcard, whose kong counts four times.
    ASSERT_TRUE(advanceUntil(myTurn, 5s));
    discard("3s");
    ASSERT_TRUE(advanceUntil([] { return me().getGameData().lzOutNum.get() == 1; }, 3s));
    EXPECT_TRUE(advanceUntil([] { return me().getOperateAnim().value_or(kOpeCancel) == kOpeLzGang; }, 2s));
    // The dragon kong made it 2, and the wildcard kong multiplies that by 4: 2 x 4 = 8. It is
    // awaited because it may change after the kong count does.
    EXPECT_TRUE(advanceUntil([] { return me().getGameData().whDoubleNum.get() == 8; }, 2s));
    EXPECT_TRUE(me().cardPanel().riverTiles().empty());

    // Then a plain discard, which the river shows.
    ASSERT_TRUE(advanceUntil(myTurn, 5s));
    discard("2z");
    ASSERT_TRUE(advanceUntil([this] { return toString(myState().river) == "5z 3s 2z"; }, 3s));
    // Of the server's three tiles, 5z and 3s were kongs, so the client shows only 2z.
    EXPECT_EQ(me().cardPanel().riverTiles().size(), 1U);
}

TEST_F(WuhanJourney, TheSeaBottomDrawIsKeptAndAWildcardWinsWithIt) {
    // Five draws are left: the player's 1z, one for each of the three others, and the player's 9s.
    // With it the hand is 123m 456m 789m, 13p with the wildcard 5s as 2p, and the pair 99s.
    sitWith({.mine = "123m 456m 789m 13p 5s 9s", .myDraws = "1z 9s", .drawsLeft = 5, .wild = "5s"});
    ASSERT_TRUE(advanceUntil(myTurn, 20s));
    EXPECT_FALSE(me().getGameData().isHaiDi.get());
    discard("1z");
    // The others keep their sea-bottom tiles, and then the player draws the last one.
    ASSERT_TRUE(advanceUntil([] { return me().isOperating(); }, 30s));
    EXPECT_TRUE(me().getGameData().isHaiDi.get());
    EXPECT_FALSE(me().getGameData().getIsMyTurn()) << "no discard from the sea bottom";
    EXPECT_TRUE(me().operatePanel()->bundle().hu);
    tap("operatePanel/huBtn");
    // The record of the hand arrives before the result popup does, so the fans are read from it
    // here and the popup is awaited at the end.
    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 5s));
    const PlayerResult& mine = room()->handEnding().lastRecord()->mine()->result;
    EXPECT_GT(mine.iTurnMoney, 0);
    std::vector<int> ids;
    for (const Fan& fan : mine.iFansTb) ids.push_back(fan.iFanId);
    // Self-drawn from the sea bottom is a big hu; the wildcard stood for a 9s, so it is not hard.
    EXPECT_EQ(ids, (std::vector<int>{standin::Wuhan::kBigHuBase, standin::Wuhan::kSelfDrawnBig}));
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 10s));
}

TEST_F(WuhanJourney, ARobbingOfferShortOfTheLeastFanIsPassedUpUnseen) {
    sitWith({.mine = "123m 456m 789s 1p 99p 5z", .myDraws = "1z", .wild = "3s"});
    ASSERT_TRUE(advanceUntil(myTurn, 20s));
    std::vector<RequestOperate> sent;
    server.requested.connect(scope, [&sent](const Packet& packet) {
        if (const auto* request = packet.as<RequestOperate>()) sent.push_back(*request);
    });
    // Pushed by the server directly, so no real kong has to be robbed. The least fan of 5 is more
    // than this offer reaches; the second offer leaves that field at its default and must be
    // shown.
    const QiangGangHuBd shortOffer{.iOpValue = kOpePengGangHu, .iCard = parseTile("9p"), .iFanLeast = 5};
    server.push(MyUserData->id.get(), shortOffer);
    advance(200ms);
    EXPECT_FALSE(me().isOperating()) << "the offer is not shown";
    // The client must answer by itself, and just once: the offer is hidden, so the player could
    // not decline it.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].iOpValue, kOpeCancel);
    // One that reaches the least fan is offered as ever.
    server.push(MyUserData->id.get(), QiangGangHuBd{.iOpValue = kOpePengGangHu, .iCard = parseTile("9p")});
    advance(200ms);
    EXPECT_TRUE(me().isOperating());
}

TEST_F(WuhanJourney, ADropInMidHandRebuildsTheWildcardAndTheKongs) {
    sitWith({.mine = "123m 456m 789s 1p 99p 5z", .myDraws = "1z 2z", .wild = "3s"});
    ASSERT_TRUE(advanceUntil(myTurn, 20s));
    discard("5z");
    ASSERT_TRUE(advanceUntil([] { return me().getGameData().hzOutNum.get() == 1; }, 3s));
    machine.network.link().cut();
    // The room may be missing while the table is rebuilt, hence the test before its enter type is
    // read.
    ASSERT_TRUE(advanceUntil([] { return room() && room()->enterType() == EnterType::ET_RECONN; }, 10s));
    EXPECT_EQ(G_RoomCfg->laiZi.get(), parseTile("3s"));
    EXPECT_TRUE(G_RoomCfg->showLaiZi.get());
    // One, not two: the rebuilt count replaces the old one and is not added to it.
    EXPECT_EQ(me().getGameData().hzOutNum.get(), 1) << "the kong is counted again";
    EXPECT_TRUE(me().cardPanel().riverTiles().empty());
    EXPECT_EQ(me().getGameData().whDoubleNum.get(), 2);
    // No more taps are made. The hand has to run to its end on the rebuilt table, which shows that
    // play goes on after the drop.
    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 600s));
}

} // namespace
} // namespace mj
