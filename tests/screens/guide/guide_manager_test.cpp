#include "screens/guide/guide_manager.h"

#include "base/files.h"
#include "engine/pictures.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/guide_config.h"
#include "model/table/room_config.h"
#include "screens/table/table_coord.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr float kHeadSize = 88;
/// The coin box hangs a little below a side seat's head.
constexpr float kCoinBoxBelowHead = 35;
constexpr float kHandTileHeight = 120;

class GuideTips : public GameTest {
protected:
    GuideTips() {
        startGame();
        // Signed in, so that no loading shade lies over the screen.
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(2s);
        // The lobby greets a new player with its popups; the tips are for the table.
        closeLobbyPopups();
        advance(500ms);
        seat(GameType::GBMJ);
    }

    /// A new user of this device, at a table of `type`.
    static void seat(GameType type, int playType = 0) {
        GuideConfig::getInstance().load(UserId{501});
        G_RoomCfg->gameType.set(type);
        G_RoomCfg->playType.set(playType);
    }
    static GuideManager& guide() { return GuideManager::getInstance(); }
    static bool tipShown() { return guide().tipLayout() != nullptr; }
    static std::string tipText() { return find<Text>("guideManager/newGuide/tip_bg/tip_text").getText(); }
    static const DrawingBase& background() { return find("guideManager/newGuide/tip_bg"); }
    /// The card's left and right edges on the screen, as it is drawn.
    static std::pair<float, float> edges() {
        const DrawingBase& card = background();
        return {card.convertPointToSurface({}).x, card.convertPointToSurface({card.getSize().width, 0}).x};
    }
};

TEST_F(GuideTips, TheFirstDiscardTipComesOnFiveHandsAndIsCountedForTheUser) {
    // The frame that shows a tip counts it without waiting for the disk.
    const int written = filesWrittenOnThisThread();
    for (int hand = 1; hand <= 5; ++hand) {
        EXPECT_TRUE(guide().onFirstOutCardGuide()) << hand;
        guide().stop();
    }
    EXPECT_EQ(filesWrittenOnThisThread(), written);
    EXPECT_FALSE(guide().onFirstOutCardGuide());
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(GuideConfig::getInstance().count("firstOutCardGbmj"), 5);

    restartGame();
    seat(GameType::GBMJ);
    EXPECT_EQ(GuideConfig::getInstance().count("firstOutCardGbmj"), 5);
    EXPECT_FALSE(guide().onFirstOutCardGuide());

    // Another rule set counts on its own, to its own limit.
    seat(GameType::GDMJ);
    for (int hand = 1; hand <= 3; ++hand) EXPECT_TRUE(guide().onFirstOutCardGuide()) << hand;
    EXPECT_FALSE(guide().onFirstOutCardGuide());
}

TEST_F(GuideTips, TheTipSlidesInAboveTheHandAndEndsShortOfTheChatButton) {
    ASSERT_TRUE(guide().onFirstOutCardGuide());
    EXPECT_EQ(tipText(), "国标麻将：\n不同场起胡番数不同，低于胡牌番数，不能胡牌。");
    EXPECT_EQ(find<Text>("guideManager/newGuide/tip_bg/tip_left").getText(), "点击");
    EXPECT_EQ(find<Text>("guideManager/newGuide/tip_bg/tip_right").getText(), "查看番型介绍");
    EXPECT_GE(edges().first, 1280) << "it starts beyond the edge";
    advance(500ms);
    // The table's chat button stands at the right edge in the lane's height. On this narrow screen the card is
    // drawn smaller, so that it ends right of the player's large discard at the screen's middle.
    EXPECT_NEAR(edges().second, 1280 - GuideManager::kRightClear, 0.5);
    EXPECT_NEAR(edges().first, 640 + GuideManager::kMiddleClear, 0.5);
    const DrawingBase& card = background();
    // Between the side seats' heads, with their coin boxes, and the player's own hand.
    const SeatRoomCoord right = RoomCoord::of(SEAT_2);
    const float headBottom = right.gameHeadPos.y + (right.gameHeadRatio.y + 1) * kHeadSize;
    const Vec2 top = card.convertPointToSurface({});
    const Vec2 bottom = card.convertPointToSurface({0, card.getSize().height});
    EXPECT_GE(top.y, headBottom + kCoinBoxBelowHead) << "clear of the right seat's head";
    EXPECT_LE(bottom.y, CardPanelCoord::of(SEAT_1).extraCardStartPos.y - kHandTileHeight) << "clear of the hand";
    // The texts and the button stay on the card.
    for (const char* part : {"tip_text", "tip_left", "guide_btn", "tip_right"}) {
        const DrawingBase& shown = find(std::string("guideManager/newGuide/tip_bg/") + part);
        EXPECT_LE(shown.getPos().x + shown.getSize().width, card.getSize().width) << part;
        EXPECT_LE(shown.getPos().y + shown.getSize().height, card.getSize().height) << part;
    }

    // The table plays on beneath it: only the card takes a touch, and a touch ends it.
    EXPECT_FALSE(guide().handlesFinger());
    EXPECT_FALSE(find("guideManager/newGuide").handlesFinger());
    tapAt({300, 650});
    EXPECT_TRUE(tipShown());
    tap(background());
    EXPECT_FALSE(tipShown());

    // It goes by itself after 8 s.
    seat(GameType::GDMJ);
    ASSERT_TRUE(guide().onFirstOutCardGuide());
    advance(7900ms);
    EXPECT_TRUE(tipShown());
    advance(200ms);
    EXPECT_FALSE(tipShown());
}

TEST_F(GuideTips, ATipFromTheLeftEndsOnTheLeftEdge) {
    const GuideTip left{.pos = {830, -70}, .tip = "从左边来的提示", .direction = 1};
    guide().showGuideInfo({}, left, "");
    EXPECT_EQ(find<Image>("guideManager/newGuide/tip_bg").getFile(), "new_guide/guide_tip_bg_left.png");
    EXPECT_EQ(find("guideManager/newGuide/tip_bg/tip_text").getPos(), (Vec2{48, 15}));
    advance(500ms);
    EXPECT_NEAR(edges().first, 0, 0.5);
    advance(20s);
    EXPECT_TRUE(tipShown()) << "without a time-out it stays";
}

TEST_F(GuideTips, EventsOfAnotherRuleSetOrWithTipsSwitchedOffShowNothing) {
    EXPECT_FALSE(guide().onKaiJuGuide());
    EXPECT_TRUE(guide().onKaiJuGuide({.gameType = GameType::WHMJ}));
    guide().stop();

    seat(GameType::CSMJ);
    EXPECT_FALSE(guide().onFirstOutCardGuide());

    seat(GameType::SHMJ);
    GuideConfig::getInstance().isFinish = 1;
    EXPECT_FALSE(guide().onChengBaoGuide());
    EXPECT_EQ(GuideConfig::getInstance().count("firstChengBaoShmj"), 0);
    GuideConfig::getInstance().isFinish = 0;

    // The wall down to seven tiles, but not a jump past it.
    G_RoomCfg->remainNum.set(9);
    G_RoomCfg->reduceRemainNum(1);
    EXPECT_FALSE(tipShown());
    G_RoomCfg->reduceRemainNum(2);
    EXPECT_FALSE(tipShown());
    G_RoomCfg->remainNum.set(8);
    G_RoomCfg->reduceRemainNum(1);
    EXPECT_TRUE(tipShown());
    EXPECT_EQ(tipText(), "牌墙只剩7张了！\n若无人胡牌，下一局输赢翻倍。");

    // A second discard's tip takes the place of the first's.
    EXPECT_TRUE(guide().onFirstOutCardGuide());
    EXPECT_TRUE(guide().onLeZiGuide());
    EXPECT_EQ(tipText(), "勒子：每局输赢有封顶，\n最多输赢一个勒子的金币。");
    EXPECT_EQ(find("guideManager").getChildren().size(), 1U);
}

TEST_F(GuideTips, AKongTipLaysACopyOverTheGangButtonThatAlsoActs) {
    seat(GameType::HBMJ);
    int gangs = 0;
    auto& gang = root().add<Button>("room/fan.png");
    gang.setAlign(kAlignBottomRight);
    gang.setPos(200, 100);
    gang.setOnClick([&gangs] { ++gangs; });

    const OpValue both = kOpeAnGang | kOpePengGang;
    std::vector<std::string> shown;
    for (int offer = 1; offer <= 7; ++offer) {
        const OpPriority priority = guide().onOperateGuide({.opValue = both});
        if (priority == kPriorityNone) {
            shown.push_back("none");
            continue;
        }
        EXPECT_EQ(priority, kPriorityGang);
        shown.push_back(tipText());
    }
    const std::string concealed = "暗杠：每家付2倍底注，\n杠得越多赢得越多。";
    const std::string exposed = "明杠：每家付1倍底注。";
    EXPECT_EQ(shown, (std::vector<std::string>{concealed, concealed, concealed, exposed, exposed, exposed, "none"}));
    EXPECT_EQ(guide().onOperateGuide({.opValue = kOpePeng}), kPriorityNone);

    // Guangdong's kongs have tips only in push-down play.
    seat(GameType::GDMJ, 0);
    EXPECT_EQ(guide().onOperateGuide({.opValue = kOpeAnGang}), kPriorityNone);
    seat(GameType::GDMJ, GdmjPlayType::TDH);
    EXPECT_EQ(guide().onOperateGuide({.opValue = kOpeBuGang}), kPriorityGang);
    guide().initObjAndEventCallback({.obj = &gang, .arrowObj = &gang});
    const DrawingBase& copy = find("guideManager/newGuide/guide_copy_btn");
    EXPECT_EQ(copy.getAbsolutePos(), gang.getAbsolutePos());
    tap(copy);
    EXPECT_EQ(gangs, 1);
    EXPECT_FALSE(tipShown());
}

// A table reads ahead what the tips still due at its rule set may show: each tip's card and button, never the hostess
// that goes with them unseen, and nothing once they have all been shown or are off.
TEST_F(GuideTips, TheTipsStillDueNameThePicturesTheyShow) {
    EXPECT_EQ(guide().picturesDue(GameType::GBMJ),
              (std::vector<std::string>{"new_guide/guide_tip_bg.png", "room/fan.png"}));
    for (const GameType type : kGameTypes) {
        SCOPED_TRACE(GameTagImageTb(type));
        const GuideTipSet* tips = guideTipsFor(type);
        for (const std::string& picture : guide().picturesDue(type)) {
            EXPECT_TRUE(Pictures::getInstance().contains(picture)) << picture;
            EXPECT_NE(picture, tips ? tips->GirlFile : "") << "the hostess";
        }
    }
    for (int hand = 1; hand <= 5; ++hand) {
        ASSERT_TRUE(guide().onFirstOutCardGuide());
        guide().stop();
    }
    EXPECT_EQ(guide().picturesDue(GameType::GBMJ), std::vector<std::string>{}) << "all shown";
    EXPECT_FALSE(guide().picturesDue(GameType::SHMJ).empty());
    GuideConfig::getInstance().isFinish = 1;
    for (const GameType type : kGameTypes)
        EXPECT_EQ(guide().picturesDue(type), std::vector<std::string>{}) << "tips off: " << GameTagImageTb(type);
}

} // namespace
} // namespace mj
