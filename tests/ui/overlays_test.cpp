/*
 * Checks the overlays that cover a scene: toasts, the notice with its running dots, the shade that
 * swallows touches, and the loading singleton that puts the shade up while commands wait for
 * replies. Tests move time on with advance and look shortly before and after each turning point.
 * The fixture records the commands that loading reports as timed out.
 */
#include "support/ui_scene_test.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

constexpr PendingCommand kFirst = WebCommand{PHP_CMD_CONSTANT_BEGIN + 1};
constexpr PendingCommand kSecond = WebCommand{PHP_CMD_CONSTANT_BEGIN + 2};
constexpr PendingCommand kConnect = PseudoCommand::SOCKET_EVENT_CONNECTED;

/// With the game's own layouts and pictures.
class Overlays : public UiSceneTest {
protected:
    Overlays() {
        loading().commandTimedOut.connect(scope, [this](PendingCommand command) { timedOut.push_back(command); });
    }

    static GameLoading& loading() { return GameLoading::getInstance(); }
    // Answers an empty string for a text that is not shown, so a comparison fails without looking
    // up the widget.
    static std::string textAt(std::string_view path) { return isShown(path) ? find<Text>(path).getText() : ""; }

    std::vector<PendingCommand> timedOut;
};

TEST_F(Overlays, AToastReplacesTheOneBeforeStaysItsTimeAndSlidesAway) {
    AlarmTip::play("第一条");
    advance(2s);
    // Format characters must come out as typed. The empty text after it is ignored and does not
    // replace this toast.
    AlarmTip::play("100%s {}");
    AlarmTip::play("");
    advance(2990ms);
    EXPECT_EQ(textAt("alarmTip/text"), "100%s {}");
    EXPECT_NEAR(centerOf(find("alarmTip/text")).x, 640, 1);
    EXPECT_EQ(find("alarmTip").getAbsolutePos().y, 0);
    advance(200ms);
    EXPECT_LT(find("alarmTip").getAbsolutePos().y, -30);
    advance(200ms);
    EXPECT_FALSE(isShown("alarmTip"));
}

TEST_F(Overlays, ALongToastScrollsToItsEndBeforeItGoes) {
    const Handle bar = AlarmTip::play(std::string(60, 'W'));
    const auto& text = find("alarmTip/text");
    const auto rightEdge = [](const DrawingBase& drawing) {
        return drawing.getAbsolutePos().x + drawing.getSize().width;
    };
    // The text starts 50 inside the bar's left edge and stops with its end 100 short of the right
    // one, hence the 150. Each unit of the way takes 15 ms.
    const float distance = text.getSize().width - bar->getSize().width + 150;
    advance(370ms);
    EXPECT_EQ(text.getAbsolutePos().x, bar->getAbsolutePos().x + 50);
    advance(Millis(static_cast<int>(distance * 15)) + 1400ms);
    EXPECT_NEAR(rightEdge(text), rightEdge(*bar) - 100, 1);
    advance(600ms);
    EXPECT_FALSE(bar);
}

TEST_F(Overlays, ANoticeRunsItsDotsAndStartsAfreshWithANewText) {
    int calls = 0;
    EXPECT_FALSE(AlarmNotice::updateTip("无"));
    AlarmNotice::play("兑换中", {.time = 5s, .loading = true, .callBack = [&] { ++calls; }, .owner = scope});
    advance(1450ms);
    EXPECT_EQ(textAt("dots"), "......");
    advance(400ms);
    EXPECT_EQ(textAt("dots"), ".");
    // The new text starts the 5 s over. Counted from play, 3150 ms would be left, so a notice
    // still shown after 4900 ms proves it.
    EXPECT_TRUE(AlarmNotice::updateTip("即将完成"));
    advance(4900ms);
    EXPECT_EQ(textAt("alarmNotice/text"), "即将完成");
    advance(200ms);
    EXPECT_FALSE(isShown("alarmNotice"));
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlays, TheShadeSwallowsTouchesUntilItsLastWaitAndNeverCountsBelowZero) {
    int clicks = 0;
    root().add<Button>("common/close.png").setOnClick([&] { ++clicks; });
    ToastShade& shade = ToastShade::getInstance();
    // A stop without a wait must leave the count at 0. At -1 the two plays would reach only 1, and
    // the first stop below would lift the shade too early.
    shade.stopCommand();
    shade.play();
    shade.play();
    advance(1s);
    shade.stopCommand();
    tapAt({20, 20});
    EXPECT_EQ(clicks, 0);
    shade.stopCommand();
    tapAt({20, 20});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Overlays, LoadingEndsWithTheLastReplyOrWhenItIsStopped) {
    // The first command is added twice, yet one reply settles it: waits are kept by command, not
    // counted.
    for (const PendingCommand command : {kFirst, kSecond, kFirst}) loading().addPhpCommand(command, "超时");
    loading().onCommandResponse(kFirst);
    EXPECT_TRUE(isShown("toastShade"));
    loading().onCommandResponse(kSecond);
    EXPECT_FALSE(isShown("toastShade"));
    EXPECT_FALSE(loading().isPlaying());

    loading().addPhpCommandLong(kFirst, "超时");
    advance(20s);
    EXPECT_TRUE(isShown("toastShade"));
    loading().stop();
    EXPECT_FALSE(isShown("toastShade") || isShown("alarmTip") || loading().isCommandRequest(kFirst));
    EXPECT_THAT(timedOut, testing::IsEmpty());

    loading().addPhpCommand(kFirst, "超时", false);
    EXPECT_FALSE(isShown("toastShade"));
    advance(1100ms);
    EXPECT_FALSE(loading().isPlaying());
}

TEST_F(Overlays, AWaitThatTimesOutShowsItsTipAndIsReported) {
    loading().connectTimedOut.connect(scope, [] { loading().stop(); });
    loading().addPhpCommand(kFirst);
    advance(8s);
    loading().addPhpCommand(kConnect, "无法连接到服务器");
    // By now the first wait has run 12.5 s and the connection 4.5 s, both just short of their
    // limits.
    advance(4500ms);
    EXPECT_THAT(timedOut, testing::IsEmpty());
    advance(600ms);
    EXPECT_THAT(timedOut, testing::ElementsAre(kFirst, kConnect));
    EXPECT_EQ(textAt("alarmTip/text"), "无法连接到服务器");
    EXPECT_FALSE(isShown("toastShade"));

    loading().addPhpCommand(kFirst, "较早");
    loading().addPhpCommand(kSecond, "较晚");
    // Of the waits still open, the tip of the one added last is shown.
    loading().timeoutStop();
    EXPECT_EQ(textAt("alarmTip/text"), "较晚");
}

} // namespace
} // namespace mj
