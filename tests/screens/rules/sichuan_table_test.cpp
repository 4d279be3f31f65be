/*
 * Drives the Sichuan table's widgets directly: the suit-choice panel, the pick of a big win's
 * animation, and the card panel's handling of wins in blood flow and blood battle. The fixture
 * keeps one GameData per seat and a quiet host, and panelAt() deals a hand into a new panel after
 * setting the game type in the global room configuration. A win handler is then called on that
 * panel, and the hand and river are read back as tile values, marks, scales and positions.
 */
#include "engine/pictures.h"
#include "engine/res_text.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "screens/rules/sichuan/ding_que_panel.h"
#include "screens/rules/sichuan/sc_card_panel.h"
#include "screens/rules/sichuan/sichuan_variant.h"
#include "support/table_scene_test.h"
#include "ui/ui_services.h"
#include "ui/widgets/button.h"

namespace mj {
namespace {

class SichuanTable : public TableSceneTest {
protected:
    // The room's type is set before the panel is built. A second call for the same seat adds
    // another panel over the same GameData. Only SEAT_1 gets real tiles: for another seat the hand
    // string matters just by its length, so "123m" deals three hidden tiles.
    ScCardPanel& panelAt(LocalSeat seat, GameType type, const std::string& hand) {
        G_RoomCfg->gameType.set(type);
        GameData& game = data[seat.index()];
        game.isPlaying.set(true);
        auto& panel = root().add<ScCardPanel>(seat, game, host);
        const Tiles tiles = parseTiles(hand);
        panel.reDrawHandCards(seat == SEAT_1 ? tiles : Tiles(tiles.size(), kHiddenTile));
        return panel;
    }

    static Tiles values(const std::vector<Card*>& cards) {
        Tiles all;
        for (const Card* card : cards) all.push_back(card->getValue());
        return all;
    }

    QuietPanelHost host;
    std::array<GameData, PLAYER_COUNT> data;
};

TEST_F(SichuanTable, TheSuggestedSuitFlashesAndATapSendsTheChoiceOnce) {
    std::vector<DingQueType> sent;
    auto& panel = root().add<DingQuePanel>([&sent](DingQueType suit) { sent.push_back(suit); });
    Button& wan = *panel.button(DingQueType::WAN);
    Button& tong = *panel.button(DingQueType::TONG);
    panel.freshSuggestQue(DingQueType::WAN);
    EXPECT_EQ(wan.getImageIndex(), 1);
    EXPECT_EQ(tong.getImageIndex(), 0);
    // The extra frame carries the clock past the first toggle, so one more full tick brings
    // exactly the second.
    advance(DingQuePanel::kFlashTick + kFrame);
    EXPECT_EQ(wan.getImageIndex(), 0);
    advance(DingQuePanel::kFlashTick);
    EXPECT_EQ(wan.getImageIndex(), 1);

    // A new start restarts the flashing on its suggestion; none, or no suit, flashes nothing.
    panel.freshSuggestQue(DingQueType::TIAO);
    EXPECT_EQ(wan.getImageIndex(), 0);
    EXPECT_EQ(panel.button(DingQueType::TIAO)->getImageIndex(), 1);
    for (const auto suggestion : {std::optional<DingQueType>{}, std::optional(static_cast<DingQueType>(3))}) {
        // stop() puts out the flashing of the round before, so isFlashing() tells whether this
        // suggestion started any.
        panel.stop();
        panel.freshSuggestQue(suggestion);
        EXPECT_FALSE(panel.isFlashing());
    }

    tap(tong);
    // The whole list is compared, so a choice sent twice fails as surely as a wrong one.
    EXPECT_EQ(sent, std::vector{DingQueType::TONG});
    EXPECT_TRUE(panel.isWaiting());
    EXPECT_FALSE(panel.isFlashing());
    EXPECT_FALSE(tong.isShown());
}

TEST_F(SichuanTable, ABigHandPlaysThePhoenixOrTheDragon) {
    // "清龙七对" contains "龙七对" but needs 1 instead of 0, so the shorter name must not decide for the
    // longer. A text may also carry a suffix, as "根+1" here; an unlisted pattern and an empty text
    // give no animation.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"清龙七对", 1}, {"龙七对", 0},          {"将对", 0},        {"清幺九 根+1", 0}, {"天胡", 1},
        {"地胡", 1},     {"平胡", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, kind] : cases) EXPECT_EQ(SichuanVariant::bigFanKind(text), kind) << text;
}

TEST_F(SichuanTable, ABloodFlowSelfDrawnWinMovesTheTileToTheRiverMarked) {
    ScCardPanel& mine = panelAt(SEAT_1, GameType::SCXLMJ, "123m 456m 789m 11p 23p 4p");
    mine.onXueliuHuPai(true, parseTile("4p"), false);
    // The winner plays on in blood flow, so the hand must fall from 14 tiles back to 13.
    EXPECT_EQ(values(mine.handTiles()), parseTiles("123m 456m 789m 11p 23p"));
    ASSERT_EQ(mine.riverTiles().size(), 1u);
    EXPECT_EQ(mine.riverTiles().front()->getValue(), parseTile("4p"));
    EXPECT_TRUE(mine.riverTiles().front()->isHuColor());

    // On a discard the hand stays; the discarder's newest tile is marked when it is the winning one.
    ScCardPanel& right = panelAt(SEAT_2, GameType::SCXLMJ, "123m 456m 789m 11p 24p");
    // With false as the first argument the win is on a discard: the winner's river stays empty,
    // since the tile lies with the player who discarded it.
    right.onXueliuHuPai(false, parseTile("3p"), false);
    EXPECT_EQ(right.handTiles().size(), 13u);
    EXPECT_TRUE(right.riverTiles().empty());
    ScCardPanel& left = panelAt(SEAT_4, GameType::SCXLMJ, "123m");
    left.doNormalCardOut(parseTile("9s"), nullptr);
    // The newest tile is 9s, not 3p, so the first call marks nothing; after 3p is played the same
    // call marks it.
    left.judgeOutCardBeHued(parseTile("3p"));
    EXPECT_FALSE(left.riverTiles().back()->isHuColor());
    left.doNormalCardOut(parseTile("3p"), nullptr);
    left.judgeOutCardBeHued(parseTile("3p"));
    EXPECT_TRUE(left.riverTiles().back()->isHuColor());
}

TEST_F(SichuanTable, ABloodBattleWinnerLaysDownOrTakesTheTile) {
    // Another seat lies face down with the winning tile face up at the end, whether it held 14 or 13.
    for (const char* hand : {"123m 456m 789m 11p 23p 4p", "123m 456m 789m 11p 23p"}) {
        ScCardPanel& right = panelAt(SEAT_2, GameType::SCXZMJ, hand);
        right.onXuezhanHuPai(false, parseTile("4p"), false);
        const Tiles shown = values(right.handTiles());
        // A hand of 14 keeps its count and a hand of 13 grows by one, so both end as 13 hidden
        // tiles plus 4p. The size is asserted first because back() needs a tile.
        ASSERT_EQ(shown.size(), 14u) << hand;
        EXPECT_EQ(shown.back(), parseTile("4p"));
        EXPECT_EQ(std::count(shown.begin(), shown.end(), kHiddenTile), 13);
    }
    // The player's own hand takes a discard it won on as a drawn tile; a self-drawn win adds nothing.
    ScCardPanel& mine = panelAt(SEAT_1, GameType::SCXZMJ, "123m 456m 789m 11p 23p");
    mine.onXuezhanHuPai(false, parseTile("4p"), false);
    EXPECT_EQ(values(mine.handTiles()), parseTiles("123m 456m 789m 11p 23p 4p"));
    ScCardPanel& again = panelAt(SEAT_1, GameType::SCXZMJ, "123m 456m 789m 11p 23p 4p");
    again.onXuezhanHuPai(true, parseTile("4p"), false);
    EXPECT_EQ(again.handTiles().size(), 14u);
}

TEST_F(SichuanTable, TheOppositeWinnerLiesInItsOwnPerspective) {
    ScCardPanel& top = panelAt(SEAT_3, GameType::SCXZMJ, "123m 456m 789m 11p 23p 4p");
    top.onXuezhanHuPai(false, parseTile("4p"), false);
    const std::vector<Card*> laid = top.handTiles();
    ASSERT_EQ(laid.size(), 14u);
    const float step = top.coord().extraCardDiff.x;
    for (std::size_t k = 0; k + 1 < laid.size(); ++k) {
        // Places count from 1, so the loop covers places 1 to 13 and leaves out the winning tile,
        // the fourteenth.
        const int place = static_cast<int>(k) + 1;
        EXPECT_FLOAT_EQ(laid[k]->getTileScale(), 1.2F) << place;
        // Each enlarged tile steps on by its own width, and moves right as its place asks.
        if (k == 0) continue;
        // farFaceDownShift() gives a tile's whole shift at its place, so the distance between
        // neighbours holds only the difference of two shifts.
        const float moved = hand::farFaceDownShift(place) - hand::farFaceDownShift(place - 1);
        EXPECT_NEAR(laid[k]->getOriginPos().x - laid[k - 1]->getOriginPos().x,
                    step * laid[k - 1]->getSize().width + moved, 0.01F)
            << place;
    }
    // The winning tile: small, its face squeezed, and no gap before it.
    const Card& won = *laid.back();
    const Card& before = *laid[12];
    EXPECT_EQ(won.getValue(), parseTile("4p"));
    EXPECT_FLOAT_EQ(won.getTileScale(), ScCardPanel::kFaceUpScale);
    ASSERT_NE(won.getCardImage(), nullptr);
    EXPECT_EQ(won.getCardImage()->getScale(), ScCardPanel::kFaceUpFace);
    // The tile before stands at place 13 and carries that place's shift. The winning tile has none
    // of its own, so the shift comes off the step between them.
    EXPECT_NEAR(won.getOriginPos().x - before.getOriginPos().x,
                step * before.getSize().width - hand::farFaceDownShift(13), 0.01F);

    // Laid down face up at the hand's end, the same seat takes the common style.
    top.onGameOver(parseTiles("123m 456m 789m 11p 23p 4p"), parseTile("4p"));
    // The tiles are fetched again because the pointers in `laid` date from before onGameOver().
    // The loop includes the last tile, so the winning tile must give up its small scale too.
    for (const Card* tile : top.handTiles()) EXPECT_FLOAT_EQ(tile->getTileScale(), top.coord().extraCardScale);
}

} // namespace
} // namespace mj
