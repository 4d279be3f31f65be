/*
 * Drives popups through the window manager on a clock that the tests move by hand, and checks what
 * the popups were told, which close events they sent and where the shade lay. Small popup classes
 * write down their fill and refill calls, and the Windows fixture registers them in the window
 * table under tags of real popups and collects the close events. Shows and hides take time, so a
 * test opens a popup, advances past its motion and then reads the recorded lists. The message box
 * tests build on that fixture and add a list of the answers that ran.
 */
#include "engine/event_dispatcher.h"
#include "support/every_window.h"
#include "support/ui_scene_test.h"
#include "ui/layers/base_controller.h"
#include "ui/layers/base_state.h"
#include "ui/overlays/system_info_wnd.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/message_box.h"
#include "ui/windows/request_boxes.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text travels into the popup's record, so a test can tell which opening call's data arrived.
struct Note {
    std::string text;
};

/// A popup that writes down what happens to it.
class NotePopu : public Popup<NotePopu, Note> {
public:
    // Opening by class uses this tag. The fixture also registers the class under other tags, so
    // one class stands behind several rows.
    static constexpr WindowTag kTag = WindowTag::ShopPopu;

    using Popup::Popup;

    // One entry for each set-up or update, in the order they came.
    std::vector<std::string> heard;

protected:
    // Runs when a popup is set up, while refill runs when one that already exists gets new data.
    // The two prefixes let a test tell a reused popup from a fresh one.
    void fill(const Note& note) override { heard.push_back("init " + note.text); }
    void refill(const Note& note) override { heard.push_back("update " + note.text); }
};

// Takes no data, so it serves where a row must differ from NotePopu's in data type or where the
// contents do not matter.
class QuietPopu : public Popup<QuietPopu, NoData> {
public:
    static constexpr WindowTag kTag = WindowTag::RankPopu;

    using Popup::Popup;

protected:
    void fill(const NoData& /*data*/) override {}
};

/// A popup whose row is declared beside it, as a feature's is, on a tag of its own.
struct Greeting {
    // Differs from the text in the row's sample, so a test can see which of the two reached the
    // popup.
    std::string text = "你好";
};
class GreetingPopu : public Popup<GreetingPopu, Greeting> {
public:
    // Made from a number instead of a named enumerator, so the popup's name has to come from its
    // row.
    static constexpr WindowTag kTag{0x7F02};
    using Popup::Popup;
    std::string shown;

protected:
    void fill(const Greeting& greeting) override { shown = greeting.text; }
};
// Counts runs of the row's stage function. Nothing resets it, so tests compare it with a value
// read beforehand.
int greetingsStaged = 0;
// The initializer of a constant at namespace scope declares the row before a test body runs. The
// first function makes the sample data, the second is the stage that prepares for it and here just
// counts.
const bool kGreetingRow = windowRow<GreetingPopu>(
    {.layout = "messageBox", .zOrder = 40}, [] { return Greeting{"早上好"}; }, [] { ++greetingsStaged; });

/// Another class that a careless feature gives the same tag.
class EchoPopu : public Popup<EchoPopu, NoData> {
public:
    // Sharing the tag is the point: a scoped row of this class covers the greeting's row, and a
    // declared one clashes with it. That is why no row is declared here at namespace scope.
    static constexpr WindowTag kTag = GreetingPopu::kTag;
    using Popup::Popup;

protected:
    void fill(const NoData& /*data*/) override {}
};

// Rows of test popups on the tags of real ones; the layouts are the game's own.
constexpr WindowTag kLower = WindowTag::ShopPopu;
// Lies above kLower and ignores taps on the shade, though Back can close it.
constexpr WindowTag kUpper = WindowTag::SettingPopu;
// Its row turns autoRemove off, so closing hides the popup and the next opening finds the same
// object.
constexpr WindowTag kKept = WindowTag::HelpPopu;
// Uses the loading layout, which has no panel to catch a tap before the shade.
constexpr WindowTag kBare = WindowTag::RankPopu;

/// With the game's own layouts, pictures and popups.
class GameWindows : public UiSceneTest {};

TEST_F(GameWindows, EveryPopupOpensWithItsSampleAndCloses) {
    // The lower bound keeps a run that opens next to nothing from passing. The clock is handed
    // over because popups need time to move.
    EXPECT_GE(openEveryWindow([this](Millis time) { advance(time); }), 2);
}

TEST_F(GameWindows, ARowDeclaredBesideItsPopupIsInTheTableFromItsStartAndNamesItsTag) {
    const WindowConfigMap::Entry* row = WindowConfigMap::getInstance().find(GreetingPopu::kTag);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->row.zOrder, 40);
    EXPECT_STREQ(windowTagName(GreetingPopu::kTag), "GreetingPopu");

    // Read first because another test in the same run may have staged a greeting already.
    const int staged = greetingsStaged;
    auto* popup = dynamic_cast<GreetingPopu*>(WindowManager::getInstance().openSample(GreetingPopu::kTag));
    ASSERT_TRUE(popup);
    EXPECT_EQ(greetingsStaged, staged + 1);
    // This is the sample's text. The default of Greeting would show that the sample had been
    // passed over.
    EXPECT_EQ(popup->shown, "早上好");
}

TEST_F(GameWindows, AScopedRowStandsInForATagsOwnRowAndThenGivesItBackOrLeavesNone) {
    const WindowConfigMap& table = WindowConfigMap::getInstance();
    {
        // The row lasts as long as this object, so the inner braces end it before the checks that
        // follow.
        const ScopedWindowRow echo = ScopedWindowRow::of<EchoPopu>({.layout = "messageBox", .zOrder = 42});
        EXPECT_EQ(table.find(GreetingPopu::kTag)->name, "EchoPopu");
    }
    ASSERT_TRUE(table.find(GreetingPopu::kTag));
    EXPECT_EQ(table.find(GreetingPopu::kTag)->name, "GreetingPopu");
    EXPECT_EQ(table.find(GreetingPopu::kTag)->row.zOrder, 40);

    // The other case: a tag with no row of its own must have none again afterwards, instead of
    // keeping the scoped one.
    ASSERT_FALSE(table.find(QuietPopu::kTag));
    {
        const ScopedWindowRow quiet = ScopedWindowRow::of<QuietPopu>({.layout = "messageBox", .zOrder = 44});
        EXPECT_TRUE(table.find(QuietPopu::kTag));
    }
    EXPECT_FALSE(table.find(QuietPopu::kTag));
}

TEST_F(GameWindows, ATagThatTwoDeclaredRowsTakeStopsTheStartNamingBoth) {
    // Goes into the list of declared rows, which the table made below reads as it is constructed.
    windowRow<EchoPopu>({.layout = "messageBox", .zOrder = 42});
    // A try block instead of EXPECT_THROW, because the message has to be read for both class
    // names.
    try {
        const WindowConfigMap table;
        ADD_FAILURE() << "the window table was made";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("GreetingPopu"), testing::HasSubstr("EchoPopu")));
    }
    // Takes the clashing declaration off again. Left in the list, it would make each table
    // constructed later in the process throw too. Popping the back relies on nothing else having
    // been declared since.
    detail::declaredWindowRows().pop_back();
}

class Windows : public GameWindows {
protected:
    // The z orders 10, 12, 14 and 16 leave a free level under each popup, where the shade goes: 9
    // below kLower, 11 below kUpper.
    Windows() {
        auto& table = WindowConfigMap::getInstance();
        table.add<NotePopu>(kLower, {.layout = "messageBox", .zOrder = 10, .bgTouchHide = true, .backHide = true});
        // With stateRemove the popup goes when a controller resumes. The one on kLower lacks the
        // flag and stays.
        table.add<NotePopu>(kUpper, {.layout = "messageBox", .zOrder = 12, .backHide = true, .stateRemove = true});
        table.add<NotePopu>(kKept, {.layout = "messageBox", .zOrder = 14, .bgTouchHide = true, .autoRemove = false});
        table.add<QuietPopu>(kBare, {.layout = "loading", .zOrder = 16, .bgTouchHide = true});
        // Records the tag's name, not the class's, so a NotePopu on kKept is written as
        // "HelpPopu". The suffix " other" marks a close whose isOtherDismiss flag was set.
        listen<ClosePopu>(scope, [this](const ClosePopu& closed) {
            closes.push_back(std::string(windowTagName(*closed.popuId)) + (closed.isOtherDismiss ? " other" : ""));
        });
    }

    static WindowManager& windows() { return WindowManager::getInstance(); }
    // Needs a tag whose row makes a NotePopu: the result is dereferenced, and the cast to a
    // reference throws std::bad_cast for another class.
    static NotePopu& open(WindowTag tag, std::string text = "a", WindowStyle style = WindowStyle::POPUP) {
        return dynamic_cast<NotePopu&>(*windows().showWindow(tag, Note{std::move(text)}, style));
    }
    static Image& shade() { return *windows().shade(); }
    // The alpha of the shade's tint: 1 is fully dark, and values between 0 and 1 mean that a fade
    // is under way.
    static float shadeOpacity() { return shade().look().tint.a; }

    std::vector<std::string> closes;
};

TEST_F(Windows, APopupRefusesToShowOrHideWhileItMoves) {
    NotePopu& popup = open(kLower);
    EXPECT_THAT(popup.heard, ElementsAre("init a"));
    EXPECT_TRUE(popup.isPlayAnim());
    // Both calls return false during the show and leave no trace, as the single close recorded
    // further down confirms.
    EXPECT_FALSE(popup.dismiss());
    EXPECT_FALSE(popup.show());
    // The POPUP style moves for 250 ms, so 260 ms is just past its end.
    advance(260ms);
    EXPECT_FALSE(popup.isPlayAnim());
    EXPECT_FALSE(popup.show(WindowStyle::NORMAL)); // refused, yet it makes the next hide instant
    // No time passes between this call and the checks below, which proves that the hide was
    // instant.
    EXPECT_TRUE(popup.dismiss());
    EXPECT_FALSE(popup.getVisible());
    EXPECT_THAT(closes, ElementsAre("ShopPopu"));
    // The close is announced at once, but the popup leaves the manager's list only when time next
    // moves on.
    advance(16ms);
    EXPECT_FALSE(windows().containsWindowByTag(kLower));
}

TEST_F(Windows, ADirectDismissDuringTheShowClosesThePopupOnceItIsUp) {
    NotePopu& popup = open(kLower);
    advance(100ms);
    // The first argument asks for a hide without motion, the second marks the close as "other".
    // During the show the request is accepted but put off, so the popup is closing while nothing
    // is announced yet.
    EXPECT_TRUE(popup.dismiss(true, true));
    EXPECT_TRUE(popup.isClosing());
    EXPECT_FALSE(popup.dismiss(true)) << "asked already";
    EXPECT_THAT(closes, IsEmpty());
    // 300 ms in all, past the 250 ms show, so the request that was put off has been carried out.
    advance(200ms);
    EXPECT_THAT(closes, ElementsAre("ShopPopu other"));
    advance(16ms);
    EXPECT_FALSE(windows().containsWindowByTag(kLower));
}

TEST_F(Windows, APopupScalesInAndOutAndADirectDismissSkipsTheMotion) {
    NotePopu& popup = open(kLower);
    advance(32ms);
    // At half size about x = 640 the left edge starts at 320 and moves towards 0 as the popup
    // grows. After 32 ms it is still well beyond 100.
    EXPECT_GT(popup.look().transform.apply({0, 0}).x, 100); // grows from half its size about the screen's middle
    advance(270ms);
    EXPECT_FLOAT_EQ(popup.look().transform.apply({0, 0}).x, 0);
    EXPECT_TRUE(popup.dismiss());
    advance(100ms);
    EXPECT_TRUE(popup.isHiding());
    // The close event belongs to the end of the motion, not to the call that starts it.
    EXPECT_THAT(closes, IsEmpty());
    advance(200ms);
    EXPECT_THAT(closes, ElementsAre("ShopPopu"));

    NotePopu& again = open(kLower, "b");
    advance(300ms);
    EXPECT_TRUE(again.dismiss(true, true));
    // The direct dismiss leaves no motion behind on the slot that the show uses.
    EXPECT_FALSE(again.hasProp(GameWindow::kShowSlot));
    EXPECT_THAT(closes, ElementsAre("ShopPopu", "ShopPopu other"));
}

TEST_F(Windows, EachStyleEndsItsShowAndItsHide) {
    // A motion of 0 ms means that the style shows and hides at once, so isPlayAnim must be false
    // right after opening.
    const struct {
        WindowStyle style;
        Millis motion;
    } cases[] = {{WindowStyle::NORMAL, 0ms},           {WindowStyle::POPUP, 250ms},
                 {WindowStyle::TRANSLATE_DOWN, 300ms}, {WindowStyle::TRANSLATE_UP, 0ms},
                 {WindowStyle::TRANSLATE_LEFT, 0ms},   {WindowStyle::TRANSLATE_RIGHT, 0ms}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.style));
        // The kept tag hands back the same popup in each pass, so anything a style leaves behind
        // would show up in the next one.
        NotePopu& popup = open(kKept, "a", each.style);
        EXPECT_EQ(popup.isPlayAnim(), each.motion > 0ms);
        if (each.style == WindowStyle::TRANSLATE_DOWN) {
            advance(16ms);
            EXPECT_LT(popup.look().offset.y, -300); // drops in from above
        }
        advance(each.motion + 20ms);
        EXPECT_FALSE(popup.isPlayAnim());
        EXPECT_TRUE(popup.dismiss());
        advance(each.motion + 20ms);
        EXPECT_FALSE(popup.getVisible() || popup.isPlayAnim());
        // The offset must be back at 0, or the next style would start from a shifted popup.
        EXPECT_EQ(popup.look().offset.y, 0);
    }
}

TEST_F(Windows, TheShadeLiesUnderTheHighestPopupAndFadesOnlyAtTheEnds) {
    open(kLower);
    advance(300ms);
    EXPECT_TRUE(shade().getVisible());
    // One level under the popup: 10 - 1 = 9.
    EXPECT_EQ(shade().getLevel(), 9);
    EXPECT_FLOAT_EQ(shadeOpacity(), 1);

    NotePopu& upper = open(kUpper);
    // The shade moves up under the new popup, 12 - 1 = 11, and being dark already it does not fade
    // in again.
    EXPECT_EQ(shade().getLevel(), 11);
    EXPECT_FLOAT_EQ(shadeOpacity(), 1);
    advance(300ms);
    upper.dismiss(true);
    // Another popup is still open below, so the shade drops back to 9 at full darkness. It fades
    // out when the last one goes.
    EXPECT_EQ(shade().getLevel(), 9);
    EXPECT_FLOAT_EQ(shadeOpacity(), 1);

    GameWindow* lower = windows().containsWindowByTag(kLower);
    ASSERT_NE(lower, nullptr);
    lower->dismiss(true);
    advance(100ms);
    // About halfway through the fade-out, which is over by the 210 ms waited at the end of this
    // test.
    EXPECT_NEAR(shadeOpacity(), 0.5, 0.1);
    open(kUpper); // during the fade-out: dark again at once
    EXPECT_FLOAT_EQ(shadeOpacity(), 1);
    advance(300ms);
    GameWindow* upperAgain = windows().containsWindowByTag(kUpper);
    ASSERT_NE(upperAgain, nullptr);
    upperAgain->dismiss(true);
    advance(210ms);
    EXPECT_FALSE(shade().getVisible());
}

TEST_F(Windows, AShadeTapClosesTheHighestPopupThatAllowsItAndNeverReachesBelow) {
    int clicks = 0;
    // Lies under the popups and counts clicks, so a tap that fell through the shade would be
    // noticed.
    root().add<Button>("common/close.png").setOnClick([&] { ++clicks; });
    NotePopu& lower = open(kLower);
    advance(300ms);
    tap(lower.find("img_bg")); // the panel keeps its taps
    EXPECT_TRUE(lower.getVisible());

    open(kUpper); // ignores shade taps, so the tap passes it over
    advance(300ms);
    // A point outside the panel, so the shade gets the tap. kUpper does not allow it, and kLower
    // is the highest popup that does.
    tapAt({30, 30});
    EXPECT_EQ(clicks, 0);
    advance(300ms);
    EXPECT_THAT(closes, ElementsAre("ShopPopu"));
    const GameWindow* upper = windows().containsWindowByTag(kUpper);
    ASSERT_NE(upper, nullptr) << "the popup that ignores shade taps was closed";
    EXPECT_TRUE(upper->getVisible());
}

TEST_F(Windows, AShadeTapDuringTheTopPopupsShowEndsThere) {
    open(kLower);
    advance(300ms);
    open(kKept);
    // The popup on kKept does accept shade taps but is still moving. The tap is used up there,
    // unlike one over a popup that ignores the shade, and so kLower stays open too.
    tapAt({30, 30});
    advance(400ms);
    EXPECT_THAT(closes, IsEmpty());
}

TEST_F(Windows, BackClosesTheHighestPopupThatAcceptsAndThenReachesTheController) {
    open(kLower);
    advance(300ms);
    open(kUpper); // still scaling in, so it refuses and the lower one goes
    // The dispatch returns true when a popup took the key.
    EXPECT_TRUE(dispatch(BackKey::AtPopups{}));
    advance(300ms);
    EXPECT_THAT(closes, ElementsAre("ShopPopu"));
    // The upper popup has finished its show by now and no longer refuses.
    EXPECT_TRUE(dispatch(BackKey::AtPopups{}));
    advance(300ms);
    // No popup is left to take the key, and false reports that it is still unhandled.
    EXPECT_FALSE(dispatch(BackKey::AtPopups{}));
    EXPECT_THAT(closes, ElementsAre("ShopPopu", "SettingPopu"));
}

TEST_F(Windows, AKeptPopupIsShownAgainWithNewDataAndAFreshOneOnlyWithInit) {
    NotePopu& kept = open(kKept, "a");
    // Comparing addresses shows that no second popup was made for a tag that is already open.
    EXPECT_EQ(&open(kKept, "b"), &kept); // visible: only updated
    advance(300ms);
    kept.dismiss(true);
    advance(16ms);
    // Hidden but not removed, the popup is refilled and shown again, which is why "init" appears
    // once in its record.
    EXPECT_EQ(&open(kKept, "c"), &kept);
    EXPECT_TRUE(kept.getVisible());
    EXPECT_THAT(kept.heard, ElementsAre("init a", "update b", "update c"));
}

/// A popup class whose folder forgot its row.
class StrayPopu : public Popup<StrayPopu, Note> {
public:
    // The fixture adds no row for this tag, so opening the class has to fail.
    static constexpr WindowTag kTag = WindowTag::MessagePopu;

    using Popup::Popup;

protected:
    void fill(const Note& /*note*/) override {}
};

TEST_F(Windows, ADoorWithoutARowOpensNothingAndOnlyAPopupYetToComeIsNoFault) {
    // A popup that is not built yet: no row, and quietly nothing.
    EXPECT_EQ((windows().open<Door<WindowTag::MailDetailPopu, Note>>({"a"})), nullptr);
    // The expected message is named before the call that reports it.
    expectError("the popup MessagePopu has no row in the window table");
    EXPECT_EQ(windows().open<StrayPopu>({"a"}), nullptr);
    expectError("the popup UppermostPopu has no row in the window table");
    EXPECT_EQ(windows().showWindow(WindowTag::UppermostPopu), nullptr);
    EXPECT_TRUE(windows().windows().empty());
}

TEST_F(Windows, ADoorWhoseDataTheRowDoesNotTakeIsOurFault) {
    // The row on kLower takes a Note while this door carries an int. The extra parentheses keep
    // the comma between the template arguments from splitting the macro's argument.
    EXPECT_THROW((windows().open<Door<kLower, int>>(12)), std::logic_error);
    EXPECT_FALSE(windows().containsWindowByTag(kLower));
    // Opened without data, the popup is set up with its data's default.
    EXPECT_THAT(windows().open<NotePopu>()->heard, ElementsAre("init "));
}

TEST_F(Windows, AShowDuringTheHideLeavesThePopupHiddenAndGone) {
    NotePopu& popup = open(kLower);
    advance(300ms);
    popup.dismiss();
    // A handle turns false once the popup is destroyed, so it can be asked after the popup has
    // gone, where a reference could not.
    const Handle<NotePopu> kept = popup;
    // The popup is still listed during its hide, so the call updates it instead of making another.
    EXPECT_EQ(&open(kLower, "b"), &popup);
    EXPECT_THAT(popup.heard, ElementsAre("init a", "update b"));
    // The hide was not called off by the new show: it runs to its end and the popup is destroyed.
    advance(300ms);
    EXPECT_FALSE(kept);
    EXPECT_THAT(closes, ElementsAre("ShopPopu"));
    advance(200ms);
    EXPECT_FALSE(shade().getVisible());
}

TEST_F(Windows, ReleasingOrChangingScreenRemovesPopupsFromAnyState) {
    NotePopu& kept = open(kKept);
    advance(300ms);
    kept.dismiss(true);
    advance(16ms);
    windows().closeWindowByTag(kKept); // hidden, and still it is removed and announced
    EXPECT_FALSE(windows().containsWindowByTag(kKept));
    // The first entry comes from the dismiss, the second from closing by tag.
    EXPECT_THAT(closes, ElementsAre("HelpPopu", "HelpPopu"));

    open(kLower);
    open(kUpper);
    const MessageBoxData question{.text = "是否确认退出"};
    windows().open<MessageBox>(question);
    // Earlier entries are dropped so that the check below sees just what the change of screen
    // adds.
    closes.clear();
    // Takes away the popups that do not outlive a screen, and does it without a close event. Two
    // of the three opened above go.
    dispatch(ControllerResumed{});
    EXPECT_FALSE(windows().containsWindowByTag(kUpper));
    EXPECT_FALSE(windows().containsWindowByTag(WindowTag::MessageBox));
    EXPECT_TRUE(windows().containsWindowByTag(kLower));
    EXPECT_THAT(closes, IsEmpty());
    EXPECT_EQ(shade().getLevel(), 9);
}

/// A model that a popup reads as it is set up, and the popup.
std::vector<std::string> shelf;

class ShelfPopu : public Popup<ShelfPopu, Note> {
public:
    static constexpr WindowTag kTag = WindowTag::MessagePopu;
    using Popup::Popup;
    std::vector<std::string> shown;

protected:
    void fill(const Note& note) override {
        // Copied during set-up, so a stage that ran after the popup opened would leave this list
        // without its entries.
        shown = shelf;
        shown.push_back(note.text);
    }
};

TEST_F(Windows, ASampleStagesWhatThePopupShowsBeforeItOpens) {
    // The list is global and keeps what an earlier test put there.
    shelf.clear();
    // The first function makes the sample data, the second fills the shelf that the popup reads.
    WindowConfigMap::getInstance().add<ShelfPopu>(
        {.layout = "messageBox", .zOrder = 30}, [] { return Note{"sample"}; },
        [] {
            shelf = {"first", "second"};
        });
    auto* popup = dynamic_cast<ShelfPopu*>(windows().openSample(ShelfPopu::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(popup->shown, ElementsAre("first", "second", "sample"));
    // A row without a stage or a sample opens on its data's default.
    EXPECT_THAT(dynamic_cast<NotePopu&>(*windows().openSample(kLower)).heard, ElementsAre("init "));
}

/// A popup whose feature declares its tag beside it.
constexpr WindowTag kAlbumPopu{0x7F01};

// Registered inside the test instead of beside the class, so the tag's name can be read both
// before and after the row exists.
class AlbumPopu : public Popup<AlbumPopu, NoData> {
public:
    static constexpr WindowTag kTag = kAlbumPopu;
    using Popup::Popup;

protected:
    void fill(const NoData& /*data*/) override {}
};

TEST_F(Windows, ATagDeclaredBesideItsPopupIsNamedByItsRow) {
    // Without a row the lookup falls back to a general name. Once the row is added it gives the
    // class's name.
    EXPECT_STREQ(windowTagName(kAlbumPopu), "WindowTag");
    WindowConfigMap::getInstance().add<AlbumPopu>({.layout = "messageBox", .zOrder = 30});
    EXPECT_STREQ(windowTagName(kAlbumPopu), "AlbumPopu");
    EXPECT_STREQ(windowTagName(WindowTag::MailBoxPopu), "MailBoxPopu");
    GameWindow* popup = windows().open<AlbumPopu>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getName(), "AlbumPopu");
}

TEST_F(Windows, DataOfTheWrongTypeIsTheCallersFault) {
    // The data's type is checked when the call runs, not when it is compiled, so a bare int gets
    // this far and then throws.
    EXPECT_THROW(windows().showWindow(kLower, 12), std::logic_error);
    EXPECT_FALSE(windows().containsWindowByTag(kLower));
    // A row of another class with another data type on a tag that NotePopu holds is refused in the
    // same way.
    EXPECT_THROW(WindowConfigMap::getInstance().add<QuietPopu>(kLower, {}), std::logic_error);
}

TEST_F(Windows, APopupWithoutAPanelLetsTapsThroughToTheShade) {
    // NORMAL has no motion, so the popup can be tapped and closed without advancing the clock.
    windows().showWindow(kBare, {}, WindowStyle::NORMAL);
    // The middle of the screen, where a panel would have kept the tap.
    tapAt({640, 360});
    EXPECT_THAT(closes, ElementsAre("RankPopu"));
}

TEST_F(Windows, TheSystemStripShowsItsFiguresAndOpensTheTestTools) {
    // Tapping the strip opens a popup by this tag, so the tag needs a row. QuietPopu stands in for
    // the real tools.
    WindowConfigMap::getInstance().add<QuietPopu>(WindowTag::TestToolPopu, {.layout = "messageBox", .zOrder = 30});
    auto& strip = root().add<SystemInfoWnd>();
    EXPECT_EQ(strip.getLevel(), SystemInfoWnd::kLevel);
    // Reads the texts afresh on each call, in the order of the strip's children, so position 1 is
    // the memory figure.
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const DrawingBase* child : strip.getChildren())
            if (const auto* text = dynamic_cast<const Text*>(child)) shown.push_back(text->getText());
        return shown;
    };
    // Before the first sample the memory is a plain count of bytes; then it reads in mebibytes and kibibytes.
    EXPECT_THAT(texts(),
                ElementsAre(testing::StartsWith("A:"), testing::MatchesRegex("M:[0-9]+"), testing::StartsWith("F:")));
    advance(SystemInfoWnd::kRefresh);
    EXPECT_THAT(texts()[1], testing::MatchesRegex("M:[0-9]+M[0-9]+K"));
    tap("info_bg");
    EXPECT_TRUE(windows().containsWindowByTag(WindowTag::TestToolPopu));
}

TEST(SystemInfoText, MemoryIsWholeMebibytesAndKibibytes) {
    EXPECT_EQ(textureMemoryText(0), "M:0M0K");
    // Parts of a kibibyte are cut off, not rounded up.
    EXPECT_EQ(textureMemoryText(1023), "M:0M0K");
    EXPECT_EQ(textureMemoryText(1024 * 1024), "M:1M0K");
    // 11 * 512 KiB is 5632 KiB, which is 5 * 1024 + 512.
    EXPECT_EQ(textureMemoryText(11 * 512 * 1024), "M:5M512K");
    // Three gibibytes stay in mebibytes, 3 * 1024 = 3072. The std::size_t is needed because the
    // value does not fit a 32-bit int.
    EXPECT_EQ(textureMemoryText(std::size_t{3} << 30), "M:3072M0K");
}

// The message box

class MessageBoxes : public Windows {
protected:
    // Hands back the box itself, through which tests reach its buttons.
    MessageBox& ask(MessageBoxData data) {
        auto* box = windows().open<MessageBox>(std::move(data));
        return dynamic_cast<MessageBox&>(*box);
    }
    // The content is a TextView and the other texts are plain Text, so the view is tried first. A
    // failed cast gives null and leads on to the second lookup.
    static std::string textAt(std::string_view path) {
        const std::string full = "messageBox/" + std::string(path);
        if (const auto* view = dynamic_cast<const TextView*>(tryFind(full))) return view->getText();
        return find<Text>(full).getText();
    }

    std::vector<std::string> ran;
    // Each function adds its own name to ran, so the list shows which answers ran, how often and
    // in what order.
    MessageBoxData answers() {
        return {.leftFunc = [this] { ran.emplace_back("left"); },
                .rightFunc = [this] { ran.emplace_back("right"); },
                .closeFunc = [this] { ran.emplace_back("close"); }};
    }
};

TEST_F(MessageBoxes, ATextAloneKeepsTheLayoutsTitleAndButtons) {
    ask({.text = "牌局已解散"});
    advance(300ms);
    EXPECT_EQ(textAt("content_text"), "牌局已解散");
    EXPECT_EQ(textAt("title_text"), "温馨提示");
    EXPECT_EQ(textAt("left_text"), "取 消");
    EXPECT_EQ(textAt("right_text"), "确 认");
    // The data gave this button no function, and it closes the box all the same.
    tap("messageBox/right_btn");
    EXPECT_THAT(closes, ElementsAre("MessageBox other"));
}

TEST_F(MessageBoxes, ALongTextScrollsWithinThePanel) {
    std::string text;
    // Twelve copies are more than the 180 units of the panel can hold.
    for (int line = 0; line < 12; ++line) text += "本局结束后将自动解散房间，请留意您的金币变化。";
    ask({.text = text});
    const auto& content = find<TextView>("messageBox/content_text");
    EXPECT_EQ(content.getSize().height, 180);
    EXPECT_GT(content.getViewLength(), 180);
}

TEST_F(MessageBoxes, EachButtonRunsItsOwnFunctionAndClosesAtOnce) {
    const struct {
        const char* button;
        const char* ran;
        // The left and right buttons close as "other", the close button does not.
        const char* closed;
    } cases[] = {{"left_btn", "left", "MessageBox other"},
                 {"right_btn", "right", "MessageBox other"},
                 {"close_btn", "close", "MessageBox"}};
    for (const auto& each : cases) {
        ran.clear();
        closes.clear();
        ask(answers());
        advance(300ms);
        tap(std::string("messageBox/") + each.button);
        EXPECT_THAT(ran, ElementsAre(each.ran));
        EXPECT_THAT(closes, ElementsAre(each.closed));
        EXPECT_FALSE(windows().containsWindowByTag(WindowTag::MessageBox));
    }
}

TEST_F(MessageBoxes, OneButtonSitsInTheMiddleAndTheCloseButtonCanGo) {
    MessageBox& box = ask({.leftText = "确认", .singleBtn = true, .closeBtnHide = true});
    advance(300ms);
    // The one button left moves to x = 640, the middle of the screen.
    EXPECT_NEAR(centerOf(box.leftBtn()).x, 640, 1);
    EXPECT_FALSE(box.rightBtn().isShown());
    EXPECT_FALSE(box.closeBtn().isShown());
    EXPECT_EQ(textAt("left_text"), "确认");
    box.hideAllBtns();
    EXPECT_FALSE(box.leftBtn().isShown());
}

TEST_F(MessageBoxes, ASecondQuestionWhileOneIsOpenIsDropped) {
    MessageBoxData first = answers();
    first.text = "第一";
    // Runs before the box closes, so the question asked inside it meets an open box and is
    // dropped.
    first.leftFunc = [this] {
        ran.emplace_back("left");
        ask({.text = "第二"}); // the first box is still open here
    };
    ask(first);
    advance(300ms);
    ask({.text = "第三"});
    EXPECT_EQ(textAt("content_text"), "第一");
    tap("messageBox/left_btn");
    EXPECT_THAT(ran, ElementsAre("left"));
    // With the first box gone none is open: the dropped questions were not queued for later.
    EXPECT_FALSE(windows().containsWindowByTag(WindowTag::MessageBox));
}

TEST_F(MessageBoxes, AnAnswerDuringTheShowRunsOnceAndClosesWhenTheBoxIsUp) {
    MessageBox& box = ask(answers());
    // The box is still in its show, so a click can run its answer but the close has to wait.
    advance(150ms);
    // The second click must not run the function again, although the box is still on the screen.
    for (int click = 0; click < 2; ++click) {
        finger(kFingerDown, centerOf(box.rightBtn()));
        finger(kFingerUp, centerOf(box.rightBtn()));
    }
    EXPECT_THAT(ran, ElementsAre("right"));
    advance(200ms);
    EXPECT_THAT(closes, ElementsAre("MessageBox other"));
    EXPECT_FALSE(windows().containsWindowByTag(WindowTag::MessageBox));
}

TEST_F(MessageBoxes, BackClosesTheBoxAndItsButtonsThenDoNothing) {
    MessageBox& box = ask(answers());
    advance(300ms);
    dispatch(BackKey::AtPopups{});
    // Partway through the hide the buttons are still there to be clicked but no longer answer.
    advance(100ms);
    finger(kFingerDown, centerOf(box.leftBtn()));
    finger(kFingerUp, centerOf(box.leftBtn()));
    advance(300ms);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(closes, ElementsAre("MessageBox"));
}

TEST_F(MessageBoxes, TheExitQuestionLaysItsAwardOutInOneCentredLine) {
    LeaveGameData data;
    windows().open<LeaveGamePopu>(data);
    // Without an award the question sits at -10. With one it moves up to -20 to make room for the
    // award's line.
    EXPECT_EQ(find("leaveGamePopu/content_text").getPos(), (Vec2{0, -10}));
    EXPECT_FALSE(isShown("award_view"));
    // Asked again while it is open, as by a second Back, it stays as it is.
    windows().open<LeaveGamePopu>(LeaveGameData{{.text = "again"}});
    EXPECT_EQ(windows().windows().size(), 1u);
    // Closed first, because data sent to an open box is ignored and the award would not be laid
    // out.
    windows().closeWindowByTag(WindowTag::LeaveGamePopu);

    data.awardInfo = LeaveGameAward{"明日登录可以领取", "500", "金币的奖励！"};
    windows().open<LeaveGamePopu>(data);
    advance(300ms);
    EXPECT_EQ(find("leaveGamePopu/content_text").getPos(), (Vec2{0, -20}));
    const auto& tip1 = find("leaveGamePopu/award_tip1");
    const auto& award = find("leaveGamePopu/award_text");
    const auto& tip2 = find("leaveGamePopu/award_tip2");
    EXPECT_EQ(find<Text>("leaveGamePopu/award_text").getText(), "500");
    // The three pieces follow one another with a gap of 5, each starting where the one before it
    // ends.
    EXPECT_FLOAT_EQ(award.getAbsolutePos().x, tip1.getAbsolutePos().x + tip1.getSize().width + 5);
    EXPECT_FLOAT_EQ(tip2.getAbsolutePos().x, award.getAbsolutePos().x + award.getSize().width + 5);
    const float left = tip1.getAbsolutePos().x;
    const float right = tip2.getAbsolutePos().x + tip2.getSize().width;
    // The line is centred as a whole: the midpoint of its outer edges is checked, not that of the
    // middle piece.
    EXPECT_NEAR((left + right) / 2, 640, 1);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// The boxes of other players' requests

TEST_F(MessageBoxes, AFriendRequestsBoxLetsTheNextOneOpenOnceItHasHidden) {
    int opened = 0;
    std::function<void()> openNext;
    // Opens a box for player 101, then one for 102. The third call returns at once, which ends the
    // chain.
    openNext = [&] {
        if (++opened > 2) return;
        AddFriendData request;
        request.fromId = UserId{100 + opened};
        // By the time this runs the old box must be off the manager's list, or the next one would
        // meet a box that is still open.
        request.afterHidden = [&] {
            EXPECT_FALSE(windows().containsWindowByTag(WindowTag::AddFriendPopu)); // the last one is unlisted
            openNext();
        };
        windows().open<AddFriendPopu>(request);
    };
    openNext();
    advance(300ms);
    EXPECT_EQ(dynamic_cast<AddFriendPopu&>(*windows().containsWindowByTag(WindowTag::AddFriendPopu)).getFromId(),
              UserId{101});
    tap("messageBox/right_btn");
    advance(300ms);
    const auto* next = dynamic_cast<AddFriendPopu*>(windows().containsWindowByTag(WindowTag::AddFriendPopu));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->getFromId(), UserId{102});
}

TEST_F(MessageBoxes, AnInvitationsBoxLetsTheNextOneOpenHoweverItGoesButNotAtTheEnd) {
    int gone = 0;
    const auto invite = [&](int room) -> InviteGamePopu& {
        InviteGameData invitation;
        invitation.fromId = UserId{7};
        invitation.roomId = room;
        // Counts the calls, so each way of going can be checked for exactly one.
        invitation.afterGone = [&] { ++gone; };
        return *windows().open<InviteGamePopu>(invitation);
    };
    EXPECT_EQ(invite(31).getRoomId(), 31);
    advance(300ms);
    tap("messageBox/left_btn");
    EXPECT_EQ(gone, 1);
    invite(32);
    // The second way to go, closed by the manager. The first was an answer, and the third is a
    // change of screen.
    windows().closeWindowByTag(WindowTag::InviteGamePopu);
    EXPECT_EQ(gone, 2);
    invite(33);
    dispatch(ControllerResumed{});
    EXPECT_EQ(gone, 3);
    invite(34);
    // Ending the game takes the last box away without the call, so the count stays at 3 and no
    // further invitation would be opened.
    windows().destroy(); // the game ends
    EXPECT_EQ(gone, 3);
}

} // namespace
} // namespace mj
