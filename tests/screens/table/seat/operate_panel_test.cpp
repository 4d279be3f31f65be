/*
 * Shows a player the operations on offer as a row of buttons and reports the choice to the seat
 * that hosts the panel. Each test makes an offer, taps buttons by name and reads what the
 * recording host received. A kind with one option is sent at once, while several options of a kind
 * open a choice view first. Ting is the exception, as it notifies the host without sending an
 * operation.
 */
#include "screens/table/seat/operate_panel.h"

#include "model/settings/guide_config.h"
#include "model/table/room_config.h"
#include "screens/guide/guide_manager.h"
#include "support/ui_scene_test.h"
#include "tools/props/sample_models.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/widgets/button.h"

namespace mj {
namespace {

// The lists sent and hadHu grow together, so equal indexes describe the same request.
struct RecordingSeat : OperatePanelHost {
    std::vector<std::pair<OpValue, Tile>> sent;
    std::vector<bool> hadHu;
    int hidden = 0;
    int tings = 0;

    void requestTakeOperate(OpValue operation, Tile tile, bool hu) override {
        sent.emplace_back(operation, tile);
        hadHu.push_back(hu);
    }
    void onOperateHidden() override { ++hidden; }
    void onSelectTing() override { ++tings; }
};

class OperateButtons : public UiSceneTest {
protected:
    OperateButtons() {
        createSampleModels(globals);
        G_RoomCfg->gameType.set(GameType::GBMJ);
        // A panel that comes or goes ends the guide's tip; before its first load the guide counts as done.
        globals.create<GuideManager>();
        panel = root().add<OperatePanel>(seat);
    }

    // Just the first tile of the text is used as the offered one. The raw value goes in beside the
    // options built from it, so a bit such as kOpeNoGuo, which opValue drops, still reaches the
    // panel.
    void offer(OpValue value, const std::string& tile, const Tiles& an = {}, const Tiles& bu = {}) {
        const Tile card = parseTiles(tile).front();
        panel->showOperationBtns(checkOperateData(value, card, an, bu), card, value);
    }
    Button& button(const char* name) { return find<Button>(std::string("operatePanel/") + name); }

    RecordingSeat seat;
    Handle<OperatePanel> panel;
};

TEST_F(OperateButtons, TheRowRunsHuTingKongPungChowThenGiveUp) {
    offer(kOpeHu | kOpePeng, "5m");
    EXPECT_TRUE(isShown("operatePanel/huBtn"));
    EXPECT_TRUE(isShown("operatePanel/pengBtn"));
    EXPECT_FALSE(isShown("operatePanel/chiBtn"));
    EXPECT_LT(button("huBtn").getPos().x, button("pengBtn").getPos().x);
    EXPECT_LT(button("pengBtn").getPos().x, button("giveUpBtn").getPos().x);
    // Two action buttons of 128, each with a gap of 35, take 326; with the remaining 150 and 300
    // the row is 776 wide.
    EXPECT_EQ(panel->rowWidth(), 150 + 2 * (128 + 35) + 300);
    // The buttons stay above a raised tile.
    EXPECT_LE(button("giveUpBtn").getAbsolutePos().y + button("giveUpBtn").getSize().height, 490);
    tap("operatePanel/huBtn");
    ASSERT_EQ(seat.sent.size(), 1U);
    EXPECT_EQ(seat.sent[0].first, kOpeHu);
    EXPECT_TRUE(seat.hadHu[0]);
    EXPECT_FALSE(panel->getVisible());
}

TEST_F(OperateButtons, AnOfferThatCannotBePassedHasNoGiveUpButThePassStillSendsNothingTaken) {
    offer(kOpeLeftChi | kOpeRightChi | kOpeNoGuo, "5m");
    EXPECT_FALSE(isShown("operatePanel/giveUpBtn"));
    tap("operatePanel/chiBtn");
    // Two chows fit the offer, so the tap has opened a choice and nothing has been sent yet.
    ASSERT_NE(panel->choiceView(), nullptr);
    EXPECT_EQ(panel->choiceView()->forms().size(), 2U);
    EXPECT_EQ(panel->choiceView()->getSize().width, 436);
    tap("operatePanel/passBtn");
    ASSERT_EQ(seat.sent.size(), 1U);
    EXPECT_EQ(seat.sent[0].first, kOpeCancel);
    EXPECT_EQ(panel->choiceView(), nullptr);
}

TEST_F(OperateButtons, OneKongIsSentAtOnceAndSeveralAreChosen) {
    offer(kOpeAnGang, "9s", parseTiles("1p"));
    tap("operatePanel/gangBtn");
    ASSERT_EQ(seat.sent.size(), 1U);
    // The tile sent is 1p from the kong list, not the 9s that the offer came with.
    EXPECT_EQ(seat.sent[0], (std::pair{kOpeAnGang, parseTiles("1p").front()}));

    offer(kOpeAnGang | kOpeBuGang, "9s", parseTiles("1p"), parseTiles("3z"));
    tap("operatePanel/gangBtn");
    ChoiceView* choice = panel->choiceView();
    ASSERT_NE(choice, nullptr);
    // The concealed kong shows three hidden tiles and the kong tile on the middle one.
    ASSERT_EQ(choice->getChildren().size(), 2U);
    // The choices follow the order of the options, concealed kong before added kong, so index 1 is
    // the 3z.
    tap(*choice->getChildren()[1]);
    EXPECT_EQ(seat.sent.back(), (std::pair{kOpeBuGang, parseTiles("3z").front()}));
}

TEST_F(OperateButtons, TingSendsNothingAndLeavesOnlyThePass) {
    offer(kOpeTing, "1z");
    // However few the buttons, the row keeps its least width.
    EXPECT_EQ(panel->rowWidth(), OperatePanel::kMinBgWidth);
    EXPECT_TRUE(panel->isOnlyTingOperate());
    tap("operatePanel/tingBtn");
    EXPECT_EQ(seat.tings, 1);
    EXPECT_TRUE(seat.sent.empty());
    // A win hides the panel when tapped, but after ting it has to stay up, because the pass button
    // is part of it.
    EXPECT_TRUE(panel->getVisible());
    EXPECT_TRUE(isShown("operatePanel/passBtn"));
    EXPECT_FALSE(isShown("operatePanel/operateView"));
}

TEST_F(OperateButtons, TheLastFourTilesOfASichuanWallWarnThatAWinMustBeTaken) {
    // Four tiles left in a Sichuan game bring the warning; five are one too many, and two are few
    // enough but belong to another rule set.
    const struct {
        GameType type;
        int remain;
        bool notice;
    } cases[] = {{GameType::SCXZMJ, 4, true}, {GameType::SCXLMJ, 5, false}, {GameType::GBMJ, 2, false}};
    for (const auto& each : cases) {
        // The notice is shared between the cases. Without this stop, the one shown by the first
        // case could still accept the text in the second and make it fail.
        AlarmNotice::stop();
        G_RoomCfg->gameType.set(each.type);
        G_RoomCfg->remainNum.set(each.remain);
        // The rule set and the remaining tiles must be in place before the offer, which is what
        // raises the notice.
        offer(kOpeHu, "5m");
        // Only a notice that shows takes a new text.
        EXPECT_EQ(AlarmNotice::updateTip("最后四张，能胡必须胡哦"), each.notice) << each.remain;
    }
}

} // namespace
} // namespace mj
