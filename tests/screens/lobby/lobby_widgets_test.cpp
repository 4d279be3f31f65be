/*
 * Checks the drawn parts of the lobby: the row of coin digits, the cards of a level page and the
 * button of a rule set. Expected positions are worked out from the widths of the picture files,
 * not from fixed numbers. The tests on coins set the player's money and read the drawings back at
 * once, while opening a page, dragging and fading need the clock advanced before anything is
 * checked.
 */
#include "anim/anim_manager.h"
#include "screens/lobby/lobby_coin_node.h"
#include "screens/lobby/lobby_majhong_button.h"
#include "screens/lobby/lobby_messages.h"
#include "screens/lobby/lobby_mid_view.h"
#include "screens/lobby/lobby_test.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <limits>

namespace mj {
namespace {

using LobbyWidgets = LobbyTest;

// Measures a picture by putting it on the stage for a moment. The width is read before destroy(),
// since the probe may not be used after it.
float widthOf(const std::string& file) {
    auto& probe = stageRoot().add<Image>(file);
    const float width = probe.getSize().width;
    probe.destroy();
    return width;
}

// Each digit advances the row by its width less 2, so neighbours overlap by two units. The comma
// breaks that step, so the positions of the comma itself and of the digit after it are both
// checked.
TEST_F(LobbyWidgets, ACoinRowOverlapsItsDigitsAndNarrowsAtCommas) {
    auto& row = root().add<LobbyCoinNode>();
    row.setNumber("12,345");
    const std::vector<DrawingBase*> images = row.getChildren();
    ASSERT_EQ(images.size(), 6u);
    const float one = widthOf("lobby/number/1.png");
    const float two = widthOf("lobby/number/2.png");
    const float comma = widthOf("lobby/number/d.png");
    EXPECT_FLOAT_EQ(images[1]->getPos().x, one - 2);
    // The comma stands one unit further left, and advances one unit less.
    EXPECT_FLOAT_EQ(images[2]->getPos().x, one - 2 + two - 2 - 1);
    EXPECT_FLOAT_EQ(images[3]->getPos().x, one - 2 + two - 2 - 1 + comma - 3);
    float sum = 0;
    for (const DrawingBase* image : images) sum += image->getSize().width - 2;
    // The reported width is the sum of the advances, not the right edge of the last picture. Each
    // picture gives up 2, and the comma costs 2 more: one for standing further left and one for
    // its shorter advance.
    EXPECT_FLOAT_EQ(row.getSize().width, sum - 2);
    EXPECT_FLOAT_EQ(row.getSize().height, images.back()->getSize().height);

    // Scaled, the advances shrink but the height reported stays.
    const float height = row.getSize().height;
    row.setNumber("88", 0.6f);
    const float eight = widthOf("lobby/number/8.png");
    EXPECT_FLOAT_EQ(row.getChildren()[1]->getPos().x, (eight - 2) * 0.6f);
    // At 0.6 the picture itself is as wide as its advance, (width - 2) * 0.6, so scaled digits
    // meet edge to edge where unscaled ones overlap.
    EXPECT_FLOAT_EQ(row.getChildren()[0]->getSize().width, (eight - 2) * 0.6f);
    EXPECT_FLOAT_EQ(row.getSize().height, height);

    row.setNumber("");
    EXPECT_TRUE(row.getChildren().empty());
    EXPECT_EQ(row.getSize(), (Size{0, 0}));
}

TEST_F(LobbyWidgets, TheBalanceStaysWithinItsFrameWhateverAReplyCarries) {
    auto& area = find("LobbyLayout/view_coin");
    const float room = area.getSize().width;
    // Runs up to the largest value the type can hold. Exactly one child after each change shows
    // that a new row replaces the old one instead of joining it, so the row is fetched anew in
    // each round.
    for (const Coins money : {Coins{20'000}, Coins{2'147'483'647}, std::numeric_limits<Coins>::max()}) {
        MyUserData->setMoney(money);
        ASSERT_EQ(area.getChildren().size(), 1u);
        const DrawingBase& row = *area.getChildren()[0];
        EXPECT_LE(row.getUnalignPos().x + row.getSize().width, room + 0.01f) << money;
        for (const DrawingBase* image : row.getChildren()) {
            EXPECT_LE(image->getPos().x + image->getSize().width, room + 0.01f) << money;
            EXPECT_GE(image->getPos().y, 0) << money;
            EXPECT_LE(image->getPos().y + image->getSize().height, row.getSize().height + 0.01f) << money;
        }
    }
    // A row that fits keeps its full size.
    auto& row = root().add<LobbyCoinNode>();
    // The second argument is the width on offer. 1000 is more than two digits need, so the row
    // keeps its plain width; at 10 the row comes out exactly 10 wide, not merely narrower.
    row.fitNumber("12", 1000);
    EXPECT_FLOAT_EQ(row.getSize().width, widthOf("lobby/number/1.png") - 2 + widthOf("lobby/number/2.png") - 2);
    row.fitNumber("12", 10);
    EXPECT_FLOAT_EQ(row.getSize().width, 10);
}

TEST_F(LobbyWidgets, AMapOfItsOwnMayAddCharactersThatStandApart) {
    LobbyCoinNode::CharMap map = LobbyCoinNode::defaultMap();
    map['c'] = "lobby/number/x.png";
    auto& row = root().add<LobbyCoinNode>(map);
    row.setNumber("10c");
    const float one = widthOf("lobby/number/1.png");
    const float zero = widthOf("lobby/number/0.png");
    ASSERT_EQ(row.getChildren().size(), 3u);
    // The added character stands 2 further right than a digit would, which cancels its overlap
    // with the zero. It also counts with its full width at the row's end, with no 2 taken off.
    EXPECT_FLOAT_EQ(row.getChildren()[2]->getPos().x, one - 2 + zero - 2 + 2);
    EXPECT_FLOAT_EQ(row.getSize().width, one - 2 + zero - 2 + 2 + widthOf("lobby/number/x.png"));
    // A character without a picture is left out.
    row.setNumber("1?1");
    EXPECT_EQ(row.getChildren().size(), 2u);
}

TEST_F(LobbyWidgets, TheCardsOfALevelPageTellTheirLevels) {
    // The index counts from 0 and the pictures start over after four: index 3 takes entrance_4 and
    // index 4 takes entrance_1 again, which is why the fifth card below has the first picture.
    EXPECT_EQ(LobbyMidView::cardBackground(0), "lobby/entrance_1.png");
    EXPECT_EQ(LobbyMidView::cardBackground(4), "lobby/entrance_1.png");
    EXPECT_EQ(LobbyMidView::cardBackground(3), "lobby/entrance_4.png");
    EXPECT_EQ(LobbyMidView::levelTitle(13), "lobby/level_3.png");
    EXPECT_EQ(LobbyMidView::levelTitle(17), "lobby/level_5.png");
    EXPECT_EQ(LobbyMidView::entryRange({.require = 2000, .uppermost = 80000}), "2千-8万金币");
    EXPECT_EQ(LobbyMidView::entryRange({.require = 2'000'000, .uppermost = 2'100'000'000}), "200万金币以上");

    // The stand-in's five levels of Guobiao, and the frame on the one that suits the coins.
    MyUserData->setMoney(50'000);
    lobby().pages().onShowThirdPage(GameType::GBMJ);
    advance(1s);
    // Collects every card that carries the frame instead of stopping at the first, so a frame left
    // behind on an old card would show up as a second number.
    const auto framed = [] {
        std::vector<int> cards;
        for (int i = 1; i <= 5; ++i)
            if (tryFind(fmt::format("third_mahjong_view/card_{}/{}", i, LobbyMidView::kSuggestName)))
                cards.push_back(i);
        return cards;
    };
    EXPECT_EQ(find<Button>("third_mahjong_view/card_5/entrance_btn").getFile(), "lobby/entrance_1.png");
    EXPECT_EQ(find<Text>("third_mahjong_view/card_1/info_text2").getText(), "2千-8万金币");
    // 50,000 also lies within the first card's 2千-8万, yet card 2 alone gets the frame.
    EXPECT_EQ(framed(), std::vector{2});
    // The frame's flag stands out above the card, yet inside the row that clips the cards.
    const DrawingBase& frame = find(fmt::format("third_mahjong_view/card_2/{}", LobbyMidView::kSuggestName));
    EXPECT_GE(frame.getAbsolutePos().y, find("third_mahjong_view/entrance_view").getAbsolutePos().y);
    MyUserData->setMoney(1'000'000);
    EXPECT_EQ(framed(), std::vector{4});
    MyUserData->setMoney(10);
    EXPECT_TRUE(framed().empty());

    // Five cards do not fit the row: a drag brings the last one in.
    const DrawingBase& row = find("third_mahjong_view/entrance_view");
    const DrawingBase& last = find("third_mahjong_view/card_5");
    const auto rightOf = [](const DrawingBase& drawing) {
        return drawing.convertPointToSurface({drawing.getSize().width, 0}).x;
    };
    ASSERT_GT(rightOf(last), rightOf(row));
    drag(row, {-800, 0});
    advance(2s);
    EXPECT_LE(rightOf(last), rightOf(row));
}

TEST_F(LobbyWidgets, ALevelPageOpensWithTheSuggestedCardInViewAndReachesBackToTheFirst) {
    // The money is set before the page opens, because bringing the suggested card into view
    // belongs to the opening. 3,000,000 coins suggest card 5, which leaves card 1 outside the row.
    MyUserData->setMoney(3'000'000);
    lobby().pages().onShowThirdPage(GameType::GBMJ);
    advance(1s);
    auto& row = find<ScrollView>("third_mahjong_view/entrance_view");
    const DrawingBase& last = find("third_mahjong_view/card_5");
    ASSERT_NE(last.find("entrance_btn").getChildByName(LobbyMidView::kSuggestName), nullptr);
    EXPECT_TRUE(isWithinFrame(last, row)) << "the suggested card is brought into view";
    EXPECT_FALSE(isWithinFrame(find("third_mahjong_view/card_1"), row));

    drag(row, {800, 0});
    advance(2s);
    ASSERT_TRUE(isWithinFrame(find("third_mahjong_view/card_1"), row));
    // 50,000 coins suggest card 2 instead, but the player has scrolled by now, and the row must
    // stay where it was left.
    MyUserData->setMoney(50'000);
    EXPECT_TRUE(isWithinFrame(find("third_mahjong_view/card_1"), row)) << "a change of coins moves nothing";
}

TEST_F(LobbyWidgets, ARuleSetButtonAsksForItsLevelPageAndMayBeChosen) {
    std::optional<GameType> asked;
    listen<EnterGameType>(scope, [&asked](const EnterGameType& message) { asked = message.gameType; });
    auto& button = root().add<LobbyMajhongButton>(GameType::HBMJ);
    button.align(kAlignCenter).level(100);
    EXPECT_EQ(button.getFile(), "lobby/btnHebei1.png");
    tap(button);
    EXPECT_EQ(asked, GameType::HBMJ);
    // The tap pulses an echo of the button over it, which grows and is gone in a quarter of a second.
    const std::vector<AnimationBase*> pulses = AnimManager::getInstance().animsOf(AnimationTag::AnimFade);
    ASSERT_EQ(pulses.size(), 1u);
    // The handle turns false once the animation is gone, which the checks below rely on; the plain
    // pointer from the list could not be asked that.
    const Handle<AnimationBase> pulse = *pulses.front();
    const Size size = button.getSize();
    // Centred on it; the press swells the button a little, so the centre moves by under a unit.
    const Vec2 centre = button.getAbsolutePos() + Vec2{size.width / 2, size.height / 2};
    EXPECT_NEAR(pulse->getPos().x, centre.x, 1);
    EXPECT_NEAR(pulse->getPos().y, centre.y, 1);
    const auto* echo = dynamic_cast<const Image*>(pulse->getChildren().front()->getChildren().front());
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->getFile(), "lobby/btnHebei1.png");
    // The tap itself ran a frame after the release.
    advance(LobbyMajhongButton::kFadeTime - 50ms);
    EXPECT_TRUE(pulse);
    // Makes up the 50 ms held back above and adds 10, which puts the clock past kFadeTime.
    advance(60ms);
    EXPECT_FALSE(pulse);
    button.setSelected(true);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::HBMJ);
}

TEST(RuleSetButton, EachSetHasItsOwnPictureAndAnUnknownOneNone) {
    EXPECT_EQ(gameButtonFile(GameType::GBMJ), "lobby/btnGuobiao1.png");
    EXPECT_EQ(gameButtonFile(GameType::SCXLMJ), "lobby/btnSCXueliu1.png");
    EXPECT_EQ(gameButtonFile(static_cast<GameType>(99)), "");
}

} // namespace
} // namespace mj
