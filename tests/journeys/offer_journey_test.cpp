// The player answers the server's offers with the mouse: a pung, a chow chosen among several, a concealed kong, a pass.
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/table/operate_functions.h"
#include "screens/table/room_controller.h"
#include "screens/table/seat/operate_panel.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/ting_tip_view.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"

#include <algorithm>

namespace mj {
namespace {

class OfferJourney : public TableJourney {
protected:
    // The rule set's own forms stand beside the fixture's, and hide none of them.
    using TableJourney::sitWith;

    void sitWith(standin::ChosenWall wall) { TableJourney::sitWith(GameType::GBMJ, std::move(wall)); }

    /// The hand in order, as the server keeps it.
    static std::string sorted(Tiles tiles) {
        std::sort(tiles.begin(), tiles.end());
        return toString(tiles);
    }
};

TEST_F(OfferJourney, APungTakesTheDiscardAndLeavesTheTilesAsTheServerHasThem) {
    sitWith({.mine = "55m 345p 456s 11z 123m", .nextDiscard = "5m"});
    ASSERT_TRUE(offered());
    const OperatePanel& panel = *me().operatePanel();
    EXPECT_TRUE(panel.bundle().peng);
    tap("operatePanel/pengBtn");
    ASSERT_TRUE(advanceUntil([this] { return myState().meldCount() == 1; }, 5s));
    // The pung's banner plays at the seat.
    EXPECT_TRUE(advanceUntil([] { return (me().getOperateAnim().value_or(kOpeCancel) & kOpePeng) != 0; }, 2s));
    advance(500ms);
    ASSERT_EQ(me().getExtraCards().size(), 1U);
    EXPECT_EQ(me().getExtraCards()[0].opValue, kOpePeng);
    EXPECT_EQ(sorted(me().getHandCards()), sorted(myState().tiles));
    // What may follow is a ready hand on the next discard, never the pung again.
    EXPECT_TRUE(!me().isOperating() || me().operatePanel()->isOnlyTingOperate());
}

TEST_F(OfferJourney, SeveralChowsOpenAChoiceAndTheOnePickedIsMade) {
    sitWith({.mine = "34m 67m 159p 159s 11z", .nextDiscard = "5m"});
    ASSERT_TRUE(offered());
    ASSERT_EQ(me().operatePanel()->bundle().chiOp.size(), 3U);
    tap("operatePanel/chiBtn");
    const ChoiceView* choice = me().operatePanel()->choiceView();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getSize().width, 3 * ChoiceView::kItemWidth);
    EXPECT_TRUE(isShown("operatePanel/passBtn"));
    EXPECT_FALSE(isShown("operatePanel/operateView"));
    // The middle form: 4m 5m 6m.
    tap(*choice->getChildren()[1]);
    ASSERT_TRUE(advanceUntil([this] { return myState().meldCount() == 1; }, 5s));
    EXPECT_EQ(myState().melds[0].kind, kOpeMiddleChi);
    advance(500ms);
    // The seat hands the chow on, as the hand's result draws it, with the tile it took.
    ASSERT_EQ(me().getExtraCards().size(), 1U);
    const MeldEntry chow = me().getExtraCards()[0];
    EXPECT_EQ(toString(getCardsTbByOpAndCard(chow.opValue, chow.card).cards), "456m");
    EXPECT_EQ(sorted(me().getHandCards()), sorted(myState().tiles));
}

TEST_F(OfferJourney, AConcealedKongOnTheDealIsDeclaredWithTheKongButton) {
    sitWith({.mine = "1111p 234m 567s 99s 1z", .myDraws = "2z 3z"});
    ASSERT_TRUE(offered());
    EXPECT_TRUE(me().operatePanel()->bundle().gang);
    tap("operatePanel/gangBtn");
    ASSERT_TRUE(advanceUntil([this] { return myState().meldCount() == 1; }, 5s));
    EXPECT_EQ(myState().melds[0].kind, kOpeAnGang);
    advance(1s);
    ASSERT_EQ(me().getExtraCards().size(), 1U);
    EXPECT_EQ(sorted(me().getHandCards()), sorted(myState().tiles));
}

TEST_F(OfferJourney, GivingUpAPungLeavesTheHandAloneAndFreesIt) {
    sitWith({.mine = "55m 345p 456s 11z 123m", .nextDiscard = "5m"});
    ASSERT_TRUE(offered());
    EXPECT_FALSE(me().cardPanel().isSelectEnabled());
    tap("operatePanel/giveUpBtn");
    EXPECT_FALSE(me().isOperating());
    EXPECT_TRUE(me().cardPanel().isSelectEnabled());
    advance(2s);
    EXPECT_EQ(myState().meldCount(), 0);
    EXPECT_TRUE(me().getExtraCards().empty());
}

TEST_F(OfferJourney, ReadyHandHintsLightTheDiscardAndDeclaringShowsTheMarkAndTheWinningTiles) {
    sitWith({.mine = "123m 456m 789m 123p 4p", .myDraws = "1z"});
    ASSERT_TRUE(offered());
    const OperatePanel& panel = *me().operatePanel();
    ASSERT_TRUE(panel.isOnlyTingOperate());
    // A ready hand alone leaves the hand playable.
    EXPECT_TRUE(me().cardPanel().isSelectEnabled());
    tap("operatePanel/tingBtn");
    EXPECT_TRUE(me().getGameData().isSelectTing.get());
    EXPECT_TRUE(isShown("operatePanel/passBtn"));
    EXPECT_FALSE(isShown("operatePanel/operateView"));
    // The discard that leaves the hand ready.
    Card* wind = nullptr;
    for (Card* tile : me().cardPanel().handTiles())
        if (tile->getValue() == parseTiles("1z").front()) wind = tile;
    ASSERT_NE(wind, nullptr);
    ASSERT_TRUE(wind->getTingInfo().has_value());
    // The table's background takes the finger for the hand: the tile is dragged up and let go.
    dragAt(centerOf(*wind), {0, -120});
    advance(1s);
    EXPECT_EQ(toString(myState().river), "1z");
    ASSERT_TRUE(advanceUntil([] { return me().getGameData().isTing.get(); }, 5s));
    EXPECT_TRUE(isShown("tingIcon"));
    ASSERT_NE(me().tingTipView(), nullptr);
    EXPECT_TRUE(me().tingTipView()->getVisible());
    // 1234p waits on 1p or 4p.
    std::vector<Tile> waits;
    for (const TingHint& hint : me().getGameData().curTingInfo.get()) waits.push_back(hint.iHuCard);
    EXPECT_EQ(toString(waits), "14p");
    EXPECT_EQ(me().tingTipView()->getBgSize().width, 2 * (TingTipView::kItemWidth - 10));
    // It shrinks away on its own, and the mark brings it back.
    advance(4s);
    EXPECT_FALSE(me().tingTipView()->getVisible());
    tap("tingIcon");
    EXPECT_TRUE(me().tingTipView()->getVisible());
    tap("tingIcon");
    EXPECT_FALSE(me().tingTipView()->getVisible());
}

} // namespace
} // namespace mj
