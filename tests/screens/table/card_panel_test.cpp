/*
 * Drives the card panels of all four seats through deals, touches, draws, melds and the end of a
 * hand, and compares the tiles on the screen with the tiles in the model. Touches and server
 * messages are passed to a panel by direct calls, and what the panel wants from the table ends up
 * in the lists of a recording host. The clock moves only when a test advances it, so covers,
 * flower ticks and flights can be stopped halfway. Most tests deal first, since touches need a
 * hand whose cover has ended, and then draw, which also gives the turn.
 */
#include "screens/table/hand/card_panel.h"

#include "anim/anim_manager.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "engine/pictures.h"
#include "engine/res_text.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "screens/rules/guobiao/gb_card_panel.h"
#include "support/table_scene_test.h"
#include "ui/ui_services.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

// Keeps the panel's calls in the order they came and answers none of them, so a discard stays
// unconfirmed until the test itself calls onOutCard. That makes the time between a discard and the
// server's word visible.
struct RecordingHost : QuietPanelHost {
    // The tile asked to go, and whether the discard declares ting.
    std::vector<std::pair<Tile, bool>> requests;
    std::vector<std::optional<Tile>> upTips;
    std::vector<Vec2> fingers;
    std::vector<OpValue> operations;
    int reconnects = 0;

    void requestOutCard(Tile tile, bool ting) override { requests.emplace_back(tile, ting); }
    void showTableCardUpTip(std::optional<Tile> value) override { upTips.push_back(value); }
    void showOutCardFinger(Vec2 pos) override { fingers.push_back(pos); }
    void forceReconnect() override { ++reconnects; }
    void playOperateSound(OpValue operation) override { operations.push_back(operation); }
};

// Builds a panel for each seat on plain data objects. All four report to the same host, so a
// recorded request does not say which seat made it; the tests that read the requests touch only
// seat 1.
class HandPanel : public TableSceneTest {
protected:
    HandPanel() {
        // The panels play their flower animations through these services, so they are made before
        // any panel.
        createAnimServices(globals);
        // Set before the panels are built, to match the Guobiao panels below. The test of the lack
        // suit changes it later.
        G_RoomCfg->gameType.set(GameType::GBMJ);
        for (const LocalSeat seat : kLocalSeats) {
            data[seat.index()].isPlaying.set(true);
            panels[seat.index()] = root().add<GbCardPanel>(seat, data[seat.index()], host);
        }
    }

    CardPanel& panel(LocalSeat seat = SEAT_1) { return *panels[seat.index()]; }
    GameData& me() { return data[0]; }

    /// Deals seat 1 its tiles and lets the cover end.
    void deal(const std::string& tiles, const std::string& flowers = "") {
        // The second list holds the tiles that replace dealt flowers, in the order they are drawn,
        // and may itself contain flowers.
        panel().onDealCardBd(parseTiles(tiles), flowers.empty() ? Tiles{} : parseTiles(flowers));
        // The range counts from 1 and includes its end. It may reach past the hand: most tests
        // deal 13 tiles or fewer and still pass 14.
        panel().onDealCardStep(1, 14);
        panel().onDealCardOver(true);
        // One frame more than the cover lasts, so that its end has been handled when the test goes
        // on.
        advance(CardPanel::kCoverTime + kFrame);
    }

    // A discard gives the turn away, so a test needs a new draw before each further one.
    void draw(const std::string& tile) {
        panel().onAddCard(parseTile(tile), {});
        me().setIsMyTurn(true);
    }

    /// The flower animations that play on the seat's panel.
    std::vector<AtomAnimNode*> flowerAnims(LocalSeat seat = SEAT_1) {
        // The animation is known by a node inside it, since other animations may be children of
        // the panel too.
        std::vector<AtomAnimNode*> found;
        for (DrawingBase* child : panel(seat).getChildren())
            if (auto* anim = dynamic_cast<AtomAnimNode*>(child); anim && anim->findNodeByName("Node_flower"))
                found.push_back(anim);
        return found;
    }

    // The visible tiles in the panel's order. A tile that was discarded but not yet confirmed is
    // hidden and left out, so this can differ from getHandCards().
    Tiles shown() {
        Tiles tiles;
        for (const Card* tile : panel().handTiles())
            if (tile->getVisible()) tiles.push_back(tile->getValue());
        return tiles;
    }

    /// The seat feeds the panel what reaches the table's background.
    void touch(FingerAction action, Vec2 point) { panel().onTouch({.action = action, .pos = point}); }

    // The index is a place in the row, not a lasting name: once the hand closes up it can mean
    // another tile. Tests that follow one tile keep the reference. A wrong index throws instead of
    // reading past the end.
    Card& tile(std::size_t index) { return *panel().handTiles().at(index); }
    /// A point well inside the tile's body.
    static Vec2 middleOf(const Card& card) {
        // Taken from where the body is now, so the point follows a tile that was raised or moved.
        const Vec2 corner = card.bodyOrigin();
        return {corner.x + card.getSize().width / 2, corner.y + card.getSize().height / 2};
    }

    RecordingHost host;
    std::array<GameData, 4> data;
    std::array<Handle<CardPanel>, 4> panels;
};

TEST_F(HandPanel, ATileRisesEnlargedAndAnswersTheFingerBelowItsOwnBody) {
    Card& card = root().add<Card>(parseTile("1p"), "my_hand_bg.png", "my_hand_%d_0x%02x.png");
    card.setBgAlign(kAlignBottomLeft).setOriginPos(100, 600);
    EXPECT_EQ(card.getFaceFrame(), "my_hand_1_0x11.png");
    // The y axis points down. The body ends somewhat above the tile's position, so 580 hits it and
    // 590 does not.
    EXPECT_TRUE(card.containsPoint({110, 580}));
    EXPECT_FALSE(card.containsPoint({110, 590}));
    // Returns the width gained by enlarging, a fifth of 82 or 16.4, which is how far the tiles to
    // the right have to give way.
    EXPECT_FLOAT_EQ(card.setUp(), 82 * 0.2F);
    EXPECT_EQ(card.getPos(), (Vec2{100, 560}));
    // Rising took the tile from 600 to 560, so this point lies below its position and would miss
    // the body alone. The raised tile still answers there.
    EXPECT_TRUE(card.containsPoint({110, 565}));
    card.setDown();
    EXPECT_EQ(card.getPos(), (Vec2{100, 600}));
    EXPECT_FLOAT_EQ(card.getSize().width, 82);

    card.resetImageByValueAndType(parseTile("3f"), "my_hand_%d_0x%02x.png");
    // Only the picture changes and the value stays. Drawn flowers build on this: the tile shows a
    // flower while it already counts as the tile it will be.
    EXPECT_EQ(card.getValue(), parseTile("1p"));
    EXPECT_EQ(card.getFaceFrame(), "my_hand_1_0x53.png");
    card.setHuColor();
    card.setDarkColor();
    // The colour of a won tile outlasts the dimming, which alone would give 200, 200, 200.
    EXPECT_EQ(card.getTint(), (Color{200, 128, 128}));

    // A hidden tile has a body but no face image, and asking for the face's place gives zeros.
    const Card& back = root().add<Card>(kHiddenTile, "my_extra_an.png", "my_hand_%d_0x%02x.png");
    EXPECT_EQ(back.getCardImage(), nullptr);
    EXPECT_EQ(back.getImgPos(), (Vec2{}));
}

TEST_F(HandPanel, AWildcardGlowsWithTheFramesOfItsSet) {
    const auto glowOf = [](Card& card) {
        card.addLaiZiAnim();
        Image* still = nullptr;
        DrawingImage* frames = nullptr;
        for (DrawingBase* child : card.getBackground().getChildren()) {
            if (auto* image = dynamic_cast<Image*>(child); image && image->getFile().starts_with("room/laiziAnim/"))
                still = image;
            else if (auto* cycle = dynamic_cast<DrawingImage*>(child); cycle && !dynamic_cast<Image*>(child))
                frames = cycle;
        }
        return std::pair{still, frames};
    };
    Card& green = root().add<Card>(kGreenDragon, "my_hand_bg.png", "my_hand_%d_0x%02x.png");
    auto [still, frames] = glowOf(green);
    ASSERT_TRUE(still && frames);
    EXPECT_EQ(still->getFile(), "room/laiziAnim/1a_bg.png");
    // Three steps of 150 ms reach index 3. Fourteen more make seventeen and land on 0 again, so
    // the cycle has seventeen frames.
    advance(150ms * 3 + kFrame);
    EXPECT_EQ(frames->getImageIndex(), 3);
    advance(150ms * 14);
    EXPECT_EQ(frames->getImageIndex(), 0);

    Card& bamboo = root().add<Card>(parseTile("3s"), "my_hand_bg.png", "my_hand_%d_0x%02x.png");
    EXPECT_EQ(glowOf(bamboo).first->getFile(), "room/laiziAnim/1b_bg.png");
}

TEST_F(HandPanel, TheDealIsCoveredThenShownSortedAndTheDrawnTileStandsApart) {
    panel().onDealCardBd(parseTiles("9m 1m 5p 3s 7z 2m 2m 4p 6p 8s 1z 3m 4m"), {});
    // The deal arrives in portions: places 1 to 4 put down four tiles, and the rest follow with
    // the next call.
    panel().onDealCardStep(1, 4);
    EXPECT_EQ(panel().handTiles().size(), 4u);
    panel().onDealCardStep(5, 13);
    panel().onDealCardOver(true);
    // While the cover lies on the tiles none can be chosen. Both end together, and the hand then
    // appears sorted.
    EXPECT_TRUE(tile(0).isCovered());
    EXPECT_FALSE(panel().isSelectEnabled());
    advance(CardPanel::kCoverTime + kFrame);
    EXPECT_EQ(toString(shown()), "122349m 456p 38s 17z");
    EXPECT_TRUE(panel().isSelectEnabled());
    EXPECT_NEAR(tile(0).getPos().x, 114.458F, 0.01);

    draw("5m");
    const Card& drawn = tile(13);
    EXPECT_EQ(drawn.getValue(), parseTile("5m"));
    // The ordinary distance between neighbours. The drawn tile is not sorted in but stands 20
    // further away than that.
    const float step = tile(12).getPos().x - tile(11).getPos().x;
    EXPECT_NEAR(drawn.getPos().x - tile(12).getPos().x, step + 20, 0.01);
}

TEST_F(HandPanel, TapRaisesASecondTapDiscardsAndTheRestCloseUp) {
    deal("123m 456p 789s 11z 22z");
    draw("5m");
    Card& three = tile(2);
    const Vec2 at = middleOf(three);
    touch(kFingerDown, at);
    touch(kFingerUp, at);
    EXPECT_TRUE(three.isUp());
    EXPECT_EQ(host.upTips.back(), parseTile("3m"));
    // The raised tile is wider by 16.4, and its right neighbour has moved by just that much from
    // its own place.
    EXPECT_NEAR(tile(3).getPos().x - tile(3).getOriginPos().x, 82 * 0.2F, 0.01);

    // The discard happens on the press, not on the release, as the checks before the next
    // kFingerUp show.
    touch(kFingerDown, middleOf(three));
    EXPECT_THAT(host.requests, ElementsAre(std::pair{parseTile("3m"), false}));
    EXPECT_FALSE(me().getIsMyTurn());
    // The panel does not wait for the server: the three is gone, the drawn five has been sorted
    // in, and the river already holds the discard.
    EXPECT_EQ(toString(shown()), "125m 456p 789s 1122z");
    ASSERT_EQ(panel().riverTiles().size(), 1u);
    EXPECT_EQ(panel().riverTiles()[0]->getBgFrame(), "my_out_bg_1-1.png");
    touch(kFingerUp, middleOf(three));

    advance(500ms);
    ASSERT_EQ(host.fingers.size(), 1u);
    // The server confirms what is already shown. This must only bring the model into line, without
    // a second tile in the river or another one taken from the hand.
    panel().onOutCard(parseTile("3m"));
    EXPECT_EQ(panel().getHandCards().size(), 13u);
    EXPECT_EQ(panel().handTiles().size(), 13u);
    EXPECT_EQ(panel().getOutCards(), parseTiles("3m"));
}

TEST_F(HandPanel, ADragAboveTheRaisedPlaceDiscardsAndAShortOneGoesBack) {
    deal("123m 456p 789s 11z 22z");
    draw("5m");
    const Vec2 at = middleOf(tile(4));
    touch(kFingerDown, at);
    // Five units up stay below the raised place, so the release only leaves the tile raised.
    touch(kFingerMove, at + Vec2{0, -5});
    touch(kFingerUp, at + Vec2{0, -5});
    EXPECT_TRUE(tile(4).isUp());
    EXPECT_TRUE(host.requests.empty());
    EXPECT_FLOAT_EQ(tile(4).getPos().y, tile(4).getOriginPos().y - Card::kUpDistance);

    // Pressing the raised tile again discards it at once, so this drag starts on another.
    const Vec2 from = middleOf(tile(6));
    touch(kFingerDown, from);
    touch(kFingerMove, from + Vec2{0, -20});
    touch(kFingerMove, from + Vec2{3, -60});
    // The tile follows the finger from its raised height, so the 60 units of the drag come on top
    // of the rise.
    EXPECT_FLOAT_EQ(tile(6).getPos().y, tile(6).getOriginPos().y - Card::kUpDistance - 60);
    touch(kFingerUp, from + Vec2{3, -60});
    EXPECT_THAT(host.requests, ElementsAre(std::pair{parseTile("7s"), false}));
}

// As the seat does it: the table's background hands every touch to the panel.
TEST_F(HandPanel, TheMouseDiscardsByDragAndByASecondClick) {
    Node& table = root().add<Node>();
    table.setSize(kScreenSize);
    // The table lies below the panels, so it gets the touches that nothing above it takes.
    table.setLevel(-1);
    table.setEventTouch([this](const Touch& each) { panel().onTouch(each); });
    deal("123m 456p 789s 11z 22z");
    draw("5m");

    dragAt(middleOf(tile(3)), {0, -120});
    EXPECT_THAT(host.requests, ElementsAre(std::pair{parseTile("4p"), false}));
    // Confirms the discard, so that the next draw finds a hand of 13 again.
    panel().onOutCard(parseTile("4p"));

    draw("6m");
    tapAt(middleOf(tile(0)));
    EXPECT_TRUE(tile(0).isUp());
    tapAt(middleOf(tile(0)));
    EXPECT_EQ(host.requests.back(), (std::pair{parseTile("1m"), false}));
    // A click on the empty table lowers whatever stands raised.
    panel().onOutCard(parseTile("1m"));
    draw("7m");
    tapAt(middleOf(tile(2)));
    tapAt({640, 300});
    EXPECT_TRUE(panel().getUpCards().empty());
}

TEST_F(HandPanel, TheServersDiscardWinsOverTheOneShown) {
    deal("123m 456p 789s 11z 22z");
    draw("7p");
    Card& five = tile(4);
    touch(kFingerDown, middleOf(five));
    touch(kFingerUp, middleOf(five));
    // The second press lays down the five of dots, before the server has named another tile.
    touch(kFingerDown, middleOf(five));
    touch(kFingerUp, middleOf(five));
    panel().onOutCard(parseTile("7p"));
    // The five is back in the hand and the drawn seven is gone. The tile in the river has taken
    // the face and value of the seven.
    EXPECT_EQ(toString(shown()), "123m 456p 789s 1122z");
    EXPECT_EQ(panel().riverTiles().back()->getFaceFrame(), "little_1_0x17.png");
    EXPECT_EQ(panel().riverTiles().back()->getValue(), parseTile("7p"));
}

TEST_F(HandPanel, ADiscardWithoutTheDrawnTileAsksForTheServersTable) {
    deal("123m 456p 789s 11z 22z");
    // Gives the turn without a draw, so the hand has 13 tiles and none to spare. The panel sends
    // nothing and asks to reconnect.
    me().setIsMyTurn(true);
    touch(kFingerDown, middleOf(tile(0)));
    touch(kFingerUp, middleOf(tile(0)));
    touch(kFingerDown, middleOf(tile(0)));
    EXPECT_TRUE(host.requests.empty());
    EXPECT_EQ(host.reconnects, 1);
    // A server discard of a tile the hand lacks is laid, and the table asked for again.
    panel().onOutCard(parseTile("9p"));
    EXPECT_EQ(host.reconnects, 2);
    EXPECT_EQ(panel().riverTiles().size(), 1u);
}

TEST_F(HandPanel, DrawnFlowersShowOneByOneUntilTheTileItself) {
    deal("123m 456p 789s 11z 22z");
    panel().onAddCard(parseTile("5m"), parseTiles("1f 2f"));
    // The whole number of flowers is known at once, while huaNum grows only as each one is turned
    // over.
    EXPECT_EQ(me().backHuaNum.get(), 2);
    Card& drawn = tile(13);
    // The tile has its final value from the start, although its face runs through 0x51 and 0x52
    // before it becomes 0x05.
    EXPECT_EQ(drawn.getValue(), parseTile("5m"));
    EXPECT_EQ(drawn.getFaceFrame(), "my_hand_1_0x51.png");
    advance(CardPanel::kFlowerTick);
    EXPECT_EQ(drawn.getFaceFrame(), "my_hand_1_0x52.png");
    EXPECT_EQ(me().huaNum.get(), 1);
    EXPECT_EQ(flowerAnims().size(), 1u);
    advance(CardPanel::kFlowerTick);
    EXPECT_EQ(drawn.getFaceFrame(), "my_hand_1_0x05.png");
    EXPECT_EQ(me().huaNum.get(), 2);
    EXPECT_EQ(flowerAnims().size(), 1u) << "one animation a draw";
    // Further ticks find no flower left, so the count stays at two.
    advance(CardPanel::kFlowerTick * 2);
    EXPECT_EQ(me().huaNum.get(), 2);

    // A draw whose packet lacks its tile adds none.
    panel().onAddCard(kMissingTile, {});
    // Still the 14 tiles from before: 13 dealt and one drawn.
    EXPECT_EQ(panel().handTiles().size(), 14u);
}

TEST_F(HandPanel, TheFlowerAnimationPlaysOverTheSeatsTilesCentredOnItsPointOnTheScreen) {
    const TableScreen screen = TableScreen::current();
    const auto expectAround = [&](LocalSeat seat, Vec2 point, const std::string& when) {
        const std::vector<AtomAnimNode*> anims = flowerAnims(seat);
        // A failed ASSERT leaves only this lambda, so the seats that follow are still checked.
        ASSERT_EQ(anims.size(), 1u) << when;
        EXPECT_EQ(anims[0]->getLevel(), CardPanel::kFlowerAnimLevel) << when;
        // Its words and blossoms stand in the middle of its box.
        const DrawingBase& shown = *anims[0]->findNodeByName("Node_flower");
        // Two opposite corners are taken to the screen. The node may be turned there, so either
        // can be the left or the upper one, which is why min and max are used below.
        const Vec2 a = shown.convertPointToSurface({});
        const Vec2 b = shown.convertPointToSurface({shown.getSize().width, shown.getSize().height});
        EXPECT_NEAR((a.x + b.x) / 2, point.x, 40) << when;
        EXPECT_NEAR((a.y + b.y) / 2, point.y, 40) << when;
        EXPECT_GE(std::min(a.x, b.x), screen.left()) << when;
        EXPECT_LE(std::max(a.x, b.x), screen.right()) << when;
        EXPECT_GE(std::min(a.y, b.y), screen.top()) << when;
        EXPECT_LE(std::max(a.y, b.y), screen.bottom()) << when;
    };
    // The deal's flowers, replaced once the cover ends: in the middle of the table.
    G_RoomCfg->dealHuaNum.set(1);
    deal("1f 123m 456p 789s 2z", "3m");
    advance(AtomAnimManager::kStartDelay);
    expectAround(SEAT_1, {screen.cx(), screen.cy()}, "the deal");
    advance(5s);
    // A drawn flower: at the seat's point for operations.
    for (const LocalSeat seat : kLocalSeats) {
        const std::string when = fmt::format("a draw of seat {}", seat.value);
        // Only the player's own draw is known. The other seats get a hidden tile, but their
        // flowers are open to all.
        panel(seat).onAddCard(seat == SEAT_1 ? parseTile("5m") : kHiddenTile, parseTiles("1f"));
        // The first tick turns the flower over, and the animation then starts after its own delay.
        advance(CardPanel::kFlowerTick + AtomAnimManager::kStartDelay);
        expectAround(seat, RoomCoord::of(seat).opAnimPos, when);
        // Each round expects exactly one animation on its panel, and this one must be gone once it
        // has played.
        advance(5s);
        EXPECT_TRUE(flowerAnims(seat).empty()) << when << ": it removes itself once played";
    }
}

TEST_F(HandPanel, AFlowerDrawnAndDiscardedAfterInOneGoCountsOnce) {
    // After a stall the discard comes with the draw: it sets the count whole while the drawn tile still turns its
    // flower over.
    deal("123m 456p 789s 11z 22z");
    panel().onAddCard(parseTile("5m"), parseTiles("1f"));
    panel().onOutCard(parseTile("1m"));
    EXPECT_EQ(me().huaNum.get(), 1);
    // The tick of the drawn tile is still due after the discard has counted the flower. Were it to
    // add its own, the count would be two.
    advance(CardPanel::kFlowerTick * 3);
    EXPECT_EQ(me().huaNum.get(), 1);
}

TEST_F(HandPanel, FlowersDrawnWithTheWinningTileAllCountWhenTheHandIsLaidDown) {
    // After a stall the win comes with the draw: the tile that turned its flowers over is laid down before it is done.
    deal("123m 456p 789s 11z 22z");
    panel().onAddCard(parseTile("2z"), parseTiles("5f 8f"));
    // Laying down the hand replaces the tile whose flowers were still turning, so both have to be
    // counted at this moment or they would be lost.
    panel().onGameOver(parseTiles("123m 456p 789s 11z 22z 2z"), parseTile("2z"));
    EXPECT_EQ(me().huaNum.get(), 2);
    advance(CardPanel::kFlowerTick * 3);
    EXPECT_EQ(me().huaNum.get(), 2);
}

TEST_F(HandPanel, TheDealsFlowersAreReplacedInTurn) {
    G_RoomCfg->dealHuaNum.set(2);
    deal("1f 123m 456p 789s 5f 2z", "6f 3m 2s");
    // Each flower is replaced until a real tile comes, before the next flower has its turn. The
    // first draws 6f, again a flower, and then 3m, and the 5f draws 2s. Were the flowers replaced
    // in rounds, 2s would stand first.
    EXPECT_EQ(panel().getHandCards(), parseTiles("3m 123m 456p 789s 2s 2z"));
    EXPECT_EQ(toString(shown()), "1233m 456p 2789s 2z");
    // Three flowers were replaced, yet the deal plays one animation.
    EXPECT_EQ(flowerAnims().size(), 1u);
}

TEST_F(HandPanel, MeldsTakeTheirTilesAndAPungBecomesAnAddedKong) {
    deal("55m 345p 456s 11z 123m");
    // Returns all three tiles of the meld. Two of them come from the hand, which shrinks from 13
    // to 11, and the third is the claimed one.
    EXPECT_THAT(panel().onOperateCard(parseTile("5m"), kOpePeng),
                ElementsAre(parseTile("5m"), parseTile("5m"), parseTile("5m")));
    EXPECT_EQ(toString(panel().getHandCards()), "345p 456s 11z 123m");
    ASSERT_EQ(panel().meldGroups().size(), 1u);
    EXPECT_EQ(panel().handTiles().size(), 11u);
    // The hand follows the meld row.
    const Card& lastMeld = *panel().meldGroups()[0].cards[2];
    EXPECT_GT(tile(0).getPos().x, lastMeld.getPos().x + lastMeld.getSize().width);

    // The fourth five has to be in the hand before it can be added to the pung.
    panel().onAddCard(parseTile("5m"), {});
    panel().onOperateCard(parseTile("5m"), kOpeBuGang);
    ASSERT_EQ(panel().meldGroups()[0].cards.size(), 4u);
    EXPECT_EQ(panel().getExtraCards()[0].operateValue, kOpeBuGang);
    const auto& kong = panel().meldGroups()[0].cards;
    // The added tile lies above the middle one of the three, at the same x and a smaller y.
    EXPECT_NEAR(kong[3]->getPos().x, kong[1]->getPos().x, 0.01);
    EXPECT_LT(kong[3]->getPos().y, kong[1]->getPos().y);

    // A robbed kong loses its fourth tile and becomes the old pung again, in the tiles and in the
    // record.
    panel().switchBuGangToPeng(parseTile("5m"));
    EXPECT_EQ(panel().meldGroups()[0].cards.size(), 3u);
    EXPECT_EQ(panel().getExtraCards()[0].operateValue, kOpePeng);
    // Two sounds for two operations: turning the kong back into a pung plays none.
    EXPECT_THAT(host.operations, ElementsAre(kOpePeng, kOpeBuGang));
}

TEST_F(HandPanel, AnAddedKongThatASnapshotBroughtBackIsAPungAgainWhenRobbed) {
    // A snapshot lists an added kong among the kongs on a discard, as one of them.
    CardPanel& right = panel(SEAT_2);
    right.reDrawExtraCards(
        {{.card = parseTile("8p"), .opValue = kOpePengGang}, {.card = parseTile("3m"), .opValue = kOpePeng}});
    // Here the record says kOpePengGang instead of kOpeBuGang, and the switch has to accept that
    // too.
    right.switchBuGangToPeng(parseTile("8p"));
    ASSERT_EQ(right.meldGroups()[0].cards.size(), 3u);
    EXPECT_EQ(right.getExtraCards()[0].operateValue, kOpePeng);
    EXPECT_EQ(right.getExtraCards()[0].cards, parseTiles("888p"));
}

TEST_F(HandPanel, AnotherSeatsConcealedKongLiesFaceDownUntilTheHandEnds) {
    CardPanel& right = panel(SEAT_2);
    right.reDrawHandCards(Tiles(13, kHiddenTile));
    // The hand consists of hidden tiles, so the panel cannot look for sevens in it. It takes away
    // any four, and 13 become 9.
    right.onOperateCard(parseTile("7s"), kOpeAnGang);
    EXPECT_EQ(right.handTiles().size(), 9u);
    const auto& kong = right.meldGroups()[0].cards;
    ASSERT_EQ(kong.size(), 4u);
    for (const auto& each : kong) EXPECT_EQ(each->getCardImage(), nullptr);
    // Each later tile of the right seat lies a level below the one before.
    EXPECT_EQ(kong[0]->getLevel() - 1, kong[1]->getLevel());

    right.onGameOver(parseTiles("123m 456p 789s"), std::nullopt);
    // At the end of the hand only the last tile of the kong is turned up, which is enough to tell
    // what it was. The first stays face down.
    EXPECT_EQ(right.meldGroups()[0].cards[3]->getFaceFrame(), "little_extra_right_1_0x27.png");
    EXPECT_EQ(right.meldGroups()[0].cards[0]->getCardImage(), nullptr);
}

TEST_F(HandPanel, TheWinningTileStandsApartInTheLaidDownHand) {
    panel().onGameOver(parseTiles("55m 789m"), parseTile("5m"));
    // One five is taken out as the winning tile and put last, so the hand is no longer in plain
    // order.
    EXPECT_EQ(panel().getHandCards(), parseTiles("5789m 5m"));
    const auto tiles = panel().handTiles();
    const float step = tiles[2]->getPos().x - tiles[1]->getPos().x;
    EXPECT_NEAR(tiles[4]->getPos().x - tiles[3]->getPos().x, step + 20, 0.01);
    EXPECT_FLOAT_EQ(tiles[0]->getTileScale(), 1.2F);
}

TEST_F(HandPanel, AClaimedDiscardLeavesTheRiverAndItsPlaceIsTakenAgain) {
    CardPanel& river = panel(SEAT_3);
    river.reDrawHandCards(Tiles(13, kHiddenTile));
    for (int i = 0; i < 10; ++i) river.onOutCard(parseTile("1z"));
    EXPECT_FALSE(river.judgeRemoveOperateCard(kOpePeng, parseTile("2z")));
    // Ting claims no tile, so it takes nothing from the river even though the tile matches.
    EXPECT_FALSE(river.judgeRemoveOperateCard(kOpeTing, parseTile("1z")));
    EXPECT_TRUE(river.judgeRemoveOperateCard(kOpePeng, parseTile("1z")));
    EXPECT_EQ(river.riverTiles().size(), 9u);
    // The claimed tile leaves the screen but stays in the list of discards, so the two sizes
    // differ from here on.
    EXPECT_EQ(river.getOutCards().size(), 10u);
    river.onOutCard(parseTile("3z"));
    // The new discard takes the tenth place again, the one the claimed tile left, and not the
    // eleventh.
    EXPECT_EQ(river.riverTiles().back()->getBgFrame(), "oppo_out_bg_1-10.png");
    EXPECT_EQ(river.riverTiles().back()->getFaceFrame(), "little_0_0x33.png");

    // The list of states is shorter than the list of tiles, and a tile without a state counts as
    // plain.
    river.reDrawOutCards(parseTiles("1z 2z 3z"), {OutCardState::Plain, OutCardState::Won});
    EXPECT_EQ(river.riverTiles()[1]->getTint(), (Color{200, 128, 128}));
    // Dims the tiles of this value. The won tile keeps its colour, and the last one stays white.
    river.showCardUpTip(parseTile("1z"));
    EXPECT_EQ(river.riverTiles()[0]->getTint(), (Color{200, 200, 200}));
    EXPECT_EQ(river.riverTiles()[1]->getTint(), (Color{200, 128, 128}));
    EXPECT_EQ(river.riverTiles()[2]->getTint(), (Color{255, 255, 255}));
}

TEST_F(HandPanel, InTingSelectionOnlyTheLitTilesLeadToTingAndTheDiscardDeclaresIt) {
    deal("123m 456p 789s 11z 22z");
    draw("5m");
    // Maps a discard to what it leads to: without the 5m the hand waits for 1z. Only this discard
    // is in the map, so the others are dimmed during the selection.
    panel().freshTingInfo({{parseTile("5m"), {TingHint{.iOutCard = parseTile("5m"), .iHuCard = parseTile("1z")}}}});
    panel().onSelectTing();
    EXPECT_EQ(tile(13).getTint(), (Color{255, 255, 255}));
    EXPECT_EQ(tile(0).getTint(), (Color{200, 200, 200}));
    // Guobiao shows no markers over the tiles.
    EXPECT_FALSE(tile(13).hasTingTipIcon());
    touch(kFingerDown, middleOf(tile(13)));
    touch(kFingerUp, middleOf(tile(13)));
    touch(kFingerDown, middleOf(tile(13)));
    // The same two presses as in a plain discard, but the request now declares ting. That ends the
    // selection and lifts the dimming.
    EXPECT_THAT(host.requests, ElementsAre(std::pair{parseTile("5m"), true}));
    EXPECT_FALSE(me().isSelectTing.get());
    EXPECT_EQ(tile(0).getTint(), (Color{255, 255, 255}));
}

TEST_F(HandPanel, AMidHandDiscardClosesUpAndTheDrawnTileHopsIn) {
    deal("123m 456p 789s 11z 22z");
    draw("3m");
    Card& drawn = tile(13);
    touch(kFingerDown, middleOf(tile(0)));
    touch(kFingerUp, middleOf(tile(0)));
    touch(kFingerDown, middleOf(tile(0)));
    EXPECT_EQ(toString(shown()), "233m 456p 789s 1122z");
    // The drawn three goes far to the left, over the others.
    advance(kFrame * 3);
    // The hop is only an offset of the drawing. It lifts the tile by more than 20 and has to
    // return to zero, or the tile would be drawn beside its real place.
    EXPECT_LT(drawn.look().offset.y, -20);
    advance(2s);
    EXPECT_EQ(drawn.look().offset, (Vec2{}));
    EXPECT_NEAR(drawn.getPos().x, tile(2).getPos().x, 0.01);
}

TEST_F(HandPanel, SwappingThreeRaisesTheSuggestionKeepsTheLimitAndTradesTheTiles) {
    deal("111p 5p 234m 567s 89s 1z");
    // In this state a touch chooses tiles for the swap instead of discarding them.
    me().isHuaning.set(HuanState::Choosing);
    panel().onSwapCardStartBd(parseTiles("1p 1p 5p"));
    const auto up = [this] {
        Tiles tiles;
        for (const Card* card : panel().getUpCards()) tiles.push_back(card->getValue());
        return toString(tiles);
    };
    EXPECT_EQ(up(), "115p");
    // Sorted, the hand starts 234m 111p 5p, so the three ones stand at 3, 4 and 5. The suggestion
    // names two of them, and those furthest to the right are raised.
    EXPECT_FALSE(tile(3).isUp());
    EXPECT_TRUE(tile(4).isUp());

    touch(kFingerDown, middleOf(tile(0)));
    // Three tiles are up already, so the press on the 2m changes nothing.
    EXPECT_EQ(up(), "115p");
    touch(kFingerUp, middleOf(tile(0)));
    // A tap on a raised tile lowers it, and the same slide does not raise it again.
    touch(kFingerDown, middleOf(tile(6)));
    touch(kFingerMove, middleOf(tile(6)) + Vec2{2, 0});
    EXPECT_EQ(up(), "11p");
    // The slide goes on to the 2m. It may rise now, because lowering the 5p has made room for a
    // third.
    touch(kFingerMove, middleOf(tile(0)));
    EXPECT_EQ(up(), "2m 11p");
    touch(kFingerUp, middleOf(tile(0)));
    // A plain reset keeps the chosen tiles raised. Only the call with true lowers them.
    panel().resetHandCards();
    EXPECT_EQ(up(), "2m 11p");
    panel().resetHandCards(true);
    EXPECT_EQ(up(), "");

    panel().onSwapCardStartBd(parseTiles("1p 1p 5p"));
    // The choosing is over before the answer comes.
    me().isHuaning.set(HuanState::None);
    // The first list is the whole new hand, the second the three tiles that came in and are
    // already part of it.
    panel().onSwapCardRsp(parseTiles("1p 234m 567s 89s 1z 345s"), parseTiles("3s 4s 5s"));
    advance(2s);
    EXPECT_EQ(toString(shown()), "234m 1p 34556789s 1z");
    EXPECT_EQ(panel().getHandCards(), parseTiles("234m 1p 34556789s 1z"));
    // The tiles that came in must not remain hidden once the swap has played.
    for (const Card* card : panel().handTiles()) EXPECT_TRUE(card->getVisible());
}

TEST_F(HandPanel, WhileALackSuitTileIsLeftOnlyThatSuitMayGo) {
    G_RoomCfg->gameType.set(GameType::SCXZMJ);
    G_RoomCfg->playType.set(ScmjPlayType::DingQue);
    me().setQueType(DingQueType::TIAO);
    panel().reDrawHandCards(parseTiles("1m 1s 3p 4p 5p"));
    panel().freshHandCardsPos(true);
    // The lack suit is sorted behind all others, and as long as one of its tiles is left the rest
    // are dimmed.
    EXPECT_EQ(toString(shown()), "1m 345p 1s");
    EXPECT_EQ(tile(4).getTint(), (Color{255, 255, 255}));
    EXPECT_EQ(tile(0).getTint(), (Color{200, 200, 200}));
    panel().enableSelect(true);
    me().setIsMyTurn(true);
    // Two presses would discard a permitted tile, so an empty request list shows that this one was
    // refused.
    for (int i = 0; i < 2; ++i) {
        touch(kFingerDown, middleOf(tile(1)));
        touch(kFingerUp, middleOf(tile(1)));
    }
    EXPECT_TRUE(host.requests.empty());
    touch(kFingerDown, middleOf(tile(4)));
    touch(kFingerUp, middleOf(tile(4)));
    touch(kFingerDown, middleOf(tile(4)));
    EXPECT_THAT(host.requests, ElementsAre(std::pair{parseTile("1s"), false}));
}

// Every picture that a full table asks for exists: a missing one is logged, which fails the test.
TEST_F(HandPanel, FullRiversAndFourMeldsASeatFindEveryPicture) {
    const Tiles all = parseTiles("123456789m 123456789p 123456789s 1234567z");
    for (const LocalSeat seat : kLocalSeats) {
        CardPanel& each = panel(seat);
        each.reDrawHandCards(Tiles(14, kHiddenTile));
        // There are 34 different tiles, so 40 discards show every face at least once and the first
        // six twice, and fill the river well beyond a single row.
        for (int i = 0; i < 40; ++i) each.onOutCard(all[static_cast<std::size_t>(i) % all.size()]);
        each.onOperateCard(parseTile("2m"), kOpeMiddleChi);
        each.onOperateCard(parseTile("9p"), kOpePengGang);
        each.onOperateCard(parseTile("5z"), kOpeAnGang);
        each.onOperateCard(parseTile("4s"), kOpePeng);
        each.onGameOver(parseTiles("77m"), parseTile("7m"));
    }
    advance(1s);
    EXPECT_EQ(panel(SEAT_3).handTiles().size(), 2u);
    EXPECT_EQ(panel(SEAT_3).handTiles().back()->getFaceIndex(), 0);
}

// A damaged packet may carry bytes that are no tile: they lie as bodies without a face, and ask for no picture.
TEST_F(HandPanel, BytesThatAreNoTileShowNoFace) {
    const Tiles strays{Tile(0x35), Tile(0x0A), Tile(0x7F), kMissingTile};
    deal("123m");
    // Each stray goes through a discard and a meld of the player's own seat, and through a discard
    // of another seat, whose tiles use other pictures.
    for (const Tile stray : strays) {
        panel().onOutCard(stray);
        panel().onOperateCard(stray, kOpePeng);
        panel(SEAT_2).onOutCard(stray);
    }
    panel().reDrawHandCards(strays);
    // The winning tile is no tile either and does not occur in the hand that is laid down.
    panel().onGameOver(strays, Tile(0x44));
    advance(1s);
    for (const Card* tile : panel().handTiles()) EXPECT_EQ(tile->getFaceFrame(), "") << tile->getValue().value();
}

} // namespace
} // namespace mj
