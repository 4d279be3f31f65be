#include "screens/guide/guide_popu.h"

#include "anim/vector/swf_player.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/guide_config.h"
#include "model/table/room_config.h"
#include "support/journey/game_test.h"
#include "support/recording_audio.h"
#include "ui/layers/base_state.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

/// A table that is only there.
class TableState : public BaseState {};

class Chooser : public GameTest {
protected:
    Chooser() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
    }

    GuidePopu& open(std::optional<GameType> start) {
        WindowManager& windows = WindowManager::getInstance();
        // The lobby has opened it for the new player already, on the last rule set.
        windows.closeWindowByTag(WindowTag::GuidePopu);
        GameWindow* popup = windows.open<GuidePopu>(GuidePopuData{start}, WindowStyle::NORMAL);
        advance(300ms);
        return dynamic_cast<GuidePopu&>(*popup);
    }

    /// The rule sets from the far left round to the front right, as the slots 1 to 4 hold them.
    static std::vector<GameType> frontRow(const GuidePopu& popup) {
        std::vector<GameType> row(4);
        for (int index = 1; index <= GuidePopu::kCount; ++index) {
            const int slot = GuidePopu::slotOf(index, popup.selectedIndex());
            if (slot <= 4) row.at(static_cast<std::size_t>(slot - 1)) = popup.typeAt(index);
        }
        return row;
    }

    static std::string question() { return find<Text>("guidePopu/img_bg/qipao/tip_text").getText(); }

    /// Where a view stands once it has come to rest: its place, scale, opacity and level.
    static void expectInSlot(const DrawingBase& view, int slot) {
        const GuidePopu::Slot& values = GuidePopu::kSlots.at(static_cast<std::size_t>(slot - 1));
        const Look look = view.look();
        EXPECT_NEAR(look.offset.x, 0, 0.01) << view.getName();
        EXPECT_NEAR(view.getPos().x, values.x, 0.01) << view.getName();
        EXPECT_NEAR(look.transform.apply({100, 0}).x - look.transform.apply({0, 0}).x, 100 * values.scale, 0.01)
            << view.getName();
        EXPECT_NEAR(look.ownTint.a * look.tint.a, values.opacity, 0.01) << view.getName();
        EXPECT_EQ(view.getLevel(), values.level) << view.getName();
    }
};

TEST_F(Chooser, OpensOnTheGivenRuleSetAndAsksAboutIt) {
    GuidePopu& popup = open(GameType::WHMJ);
    EXPECT_EQ(popup.selectedType(), GameType::WHMJ);
    EXPECT_EQ(frontRow(popup), (std::vector{GameType::HBMJ, GameType::SHMJ, GameType::WHMJ, GameType::SCXZMJ}));
    EXPECT_EQ(question(), "你喜欢武汉麻将吗?");
    EXPECT_FALSE(isShown("guidePopu/img_bg/close_btn"));

    // Without data, as for a new player, it starts at Guobiao with Guangdong on its left.
    WindowManager::getInstance().closeWindowByTag(WindowTag::GuidePopu);
    advance(500ms);
    GuidePopu& fresh = open(std::nullopt);
    EXPECT_EQ(frontRow(fresh), (std::vector{GameType::SCXLMJ, GameType::GDMJ, GameType::GBMJ, GameType::CSMJ}));
}

// Each rule set's figure is her own lobby hostess; the blood battle's is the Wuhan one.
TEST_F(Chooser, EveryFigureIsItsRuleSetsHostess) {
    open(GameType::GBMJ);
    const std::pair<const char*, const char*> figures[] = {
        {"gdmj", "guangdongentergril"}, {"gbmj", "guobiaoentergril"}, {"hbmj", "hebeientergril"},
        {"shmj", "shanghaientergril"},  {"whmj", "wuhanentergril"},   {"scxzmj", "wuhanentergril"},
    };
    for (const auto& [type, layout] : figures) {
        const auto& girl = find(fmt::format("guidePopu/img_bg/{0}_circle/{0}_girl", type));
        const DrawingBase* figure = girl.getChildByName("hostess");
        ASSERT_NE(figure, nullptr) << type;
        EXPECT_NE(figure->getChildByName(layout), nullptr) << type;
    }
    // The Changsha figure, who greets the blood flow too, is the first frame of her film, standing still.
    for (const char* type : {"csmj", "scxlmj"}) {
        const DrawingBase* figure =
            find(fmt::format("guidePopu/img_bg/{0}_circle/{0}_girl", type)).getChildByName("hostess");
        ASSERT_NE(figure, nullptr) << type;
        const auto* film = dynamic_cast<const SwfPlayer*>(figure->getChildByName("changshaentergirl_swf_info"));
        ASSERT_NE(film, nullptr) << type;
        EXPECT_EQ(film->getChildren().size(), 15U) << type;
        EXPECT_EQ(film->currentFrame(), 2) << "and does not play";
    }
}

TEST_F(Chooser, TheArrowsTurnTheRingAndRememberTheChoice) {
    GuidePopu& popup = open(GameType::GBMJ);
    popup.onRightArrowClick();
    popup.onRightArrowClick(); // ignored while the carousel turns
    advance(500ms);
    EXPECT_EQ(popup.selectedType(), GameType::CSMJ);
    EXPECT_EQ(question(), "你喜欢长沙麻将吗?");
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::CSMJ);
    tap("guidePopu/img_bg/arrow_right");
    advance(500ms);
    tap("guidePopu/img_bg/arrow_right");
    advance(500ms);
    EXPECT_EQ(popup.selectedType(), GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastSecondType(), GameType::HBMJ);
    popup.onLeftArrowClick();
    advance(500ms);
    EXPECT_EQ(popup.selectedType(), GameType::HBMJ);
}

TEST_F(Chooser, ATapOnAFarFigureMovesEveryViewStraightToItsSlot) {
    GuidePopu& popup = open(GameType::GBMJ);
    // Hebei stands two places to the right, in slot 5, mostly behind Changsha.
    ASSERT_EQ(popup.typeAt(5), GameType::HBMJ);
    popup.onSelectGirl(5);
    advance(200ms);
    EXPECT_TRUE(popup.isMoving());
    EXPECT_FALSE(isShown("guidePopu/img_bg/qipao"));
    advance(300ms);
    EXPECT_EQ(popup.selectedType(), GameType::HBMJ);
    EXPECT_TRUE(isShown("guidePopu/img_bg/qipao"));
    expectInSlot(find("guidePopu/hbmj_circle"), 3);
    expectInSlot(find("guidePopu/csmj_circle"), 2);
    expectInSlot(find("guidePopu/gbmj_circle"), 1);
    expectInSlot(find("guidePopu/shmj_circle"), 4);
    expectInSlot(find("guidePopu/gdmj_circle"), 8);
}

TEST_F(Chooser, ASwipeTurnsAndAStillTapOnTheFrontFigureStartsTheLastPlayedType) {
    GameConfig::getInstance().setLastType(GameType::SHMJ);
    GuidePopu& popup = open(GameType::GBMJ);
    drag("guidePopu/gbmj_circle/gbmj_girl", {-120, 0});
    advance(500ms);
    EXPECT_EQ(popup.selectedType(), GameType::CSMJ);
    drag("guidePopu/csmj_circle/csmj_girl", {120, 0});
    advance(500ms);
    EXPECT_EQ(popup.selectedType(), GameType::GBMJ);

    // The turns chose Guobiao last, and the game sits down at a table of it.
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::GBMJ);
    StateMachine::getInstance().registerState<TableState>(States::Room);
    tap("guidePopu/gbmj_circle/gbmj_girl");
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }));
    EXPECT_EQ(G_RoomCfg->gameType.get(), GameType::GBMJ);
}

TEST_F(Chooser, OnceGoneItIsNotDueAgainAfterARestart) {
    GuideConfig& guide = GuideConfig::getInstance();
    guide.load(UserId{42});
    guide.guidePopued = 0;
    open(GameType::GBMJ);
    WindowManager::getInstance().closeWindowByTag(WindowTag::GuidePopu);
    advance(500ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::GuidePopu));
    EXPECT_EQ(guide.guidePopued, 1);

    restartGame();
    GuideConfig::getInstance().load(UserId{42});
    EXPECT_EQ(GuideConfig::getInstance().guidePopued, 1);
}

} // namespace
} // namespace mj
