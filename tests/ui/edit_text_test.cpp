/*
 * Drives single-line and multi-line text fields and the editor that a tap opens over them, with
 * taps, drags, keys, typed text and input-method compositions. The editor holds the typing apart
 * from the field until Enter, its ok button or a touch elsewhere confirms it, which writes the
 * field and calls its change callback; Back drops it. Most tests share a fixture that adds fields
 * to the stage root, feeds input straight to the Keyboard singleton and collects the callbacks in
 * one list. The last test sends its input through an Engine with a headless display instead.
 */
#include "engine/engine.h"
#include "engine/event_dispatcher.h"
#include "ui/ui_config.h"
#include "ui/ui_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

constexpr Color kInk{40, 30, 20};

class Editing : public UiTest {
protected:
    // Only fields made here report into changes. The starting text goes in before the callback is
    // set, so it is not counted as a change.
    EditText& addField(const std::string& text = {}) {
        auto& field = root().add<EditText>(TextParams{.text = text, .width = 300, .height = 40, .color = kInk});
        field.pos(100, 100).named("field");
        field.setOnTextChange([this](const std::string& typed) { changes.push_back(typed); });
        return field;
    }

    // Throws when no editor is open, so a test stops with a message instead of dereferencing null.
    static TextEditor& editor() {
        if (TextEditor* open = TextEditor::current()) return *open;
        throw std::runtime_error("no editor is open");
    }

    // Keyboard answers false when nobody takes the input, so each call also checks that something
    // is listening. The assertion ends only this helper: the test is marked failed but goes on.
    static void type(const Input& input) { ASSERT_TRUE(Keyboard::getInstance().receive(input)); }
    static void press(Key key, bool shift = false) { type(KeyInput{key, shift}); }

    // Confirmed texts in the order they were reported. An edit that is cancelled must leave this
    // as it was.
    std::vector<std::string> changes;
};

// With no height given, the view takes the height of its wrapped text and needs no scroller. A
// height of 60 is less than the same text needs, so the second view gets one.
TEST_F(Editing, ATextViewAsTallAsItsTextDoesNotScrollAndAShorterOneDoes) {
    const std::string lines = "一家胡牌并不结束该局，未胡的玩家继续打，直到有三家都胡或者牌被摸完为止。";
    auto& natural = root().add<TextView>(TextParams{.text = lines, .width = 200});
    EXPECT_EQ(natural.getSize().height, natural.getViewLength());
    EXPECT_EQ(natural.getScroller(), nullptr);
    const auto* res = dynamic_cast<const ResText*>(natural.textImage().shownRes());
    EXPECT_EQ(res->layout().font.size, kDefaultFontSize + 1);

    auto& framed = root().add<TextView>(TextParams{.text = lines, .width = 200, .height = 60});
    framed.pos(300, 100).named("framed");
    ASSERT_NE(framed.getScroller(), nullptr);
    EXPECT_EQ(framed.getScrollBar()->getSize().width, 8);
    // After a second the text must still be more than 30 above its start, so it has stayed
    // scrolled and not sprung back.
    drag("framed", {0, -40});
    advance(1s);
    EXPECT_LT(framed.textImage().getPos().y, -30);

    // A text that fits again must drop the scroller and return to 0, or it would stay out of sight
    // with nothing to scroll it back.
    framed.setText("短");
    EXPECT_EQ(framed.getScroller(), nullptr);
    EXPECT_EQ(framed.getScrollBar(), nullptr);
    EXPECT_EQ(framed.textImage().getPos().y, 0);
    framed.setText(lines);
    EXPECT_NE(framed.getScroller(), nullptr);
}

TEST_F(Editing, ATapOpensTheEditorWithTheTextWithoutSpacesAndEnterBringsTheTypingBack) {
    auto& field = addField("a b");
    EXPECT_EQ(field.getText(), "ab");
    tap("field");
    EXPECT_EQ(editor().getText(), "ab");
    EXPECT_EQ(EditText::active(), &field);
    // The caret starts behind the text already there, so the typing is appended to "ab".
    type(TextInput{"你好"});
    press(Key::Enter);
    EXPECT_EQ(TextEditor::current(), nullptr);
    EXPECT_EQ(EditText::active(), nullptr);
    EXPECT_EQ(field.getText(), "ab你好");
    EXPECT_EQ(field.getTextColor(), kInk);
    EXPECT_THAT(changes, testing::ElementsAre("ab你好"));
}

// TextEditing holds the open editor and the active field of one game. Each game creates its own
// while its scope is entered, and current() and active() then answer for the entered game alone.
TEST_F(Editing, TwoGamesInOneProcessEachKeepTheirOwnEditorAndField) {
    GlobalScope mine;
    GlobalScope theirs;
    Globals myEditing;
    Globals theirEditing;
    mine.enter();
    myEditing.create<TextEditing>();
    auto& field = addField("mine");
    tap("field");
    // The handle turns false once its editor is gone, so it still tells of an editor after other
    // globals have become current.
    const Handle<TextEditor> myEditor = TextEditor::current();
    ASSERT_TRUE(myEditor);
    mine.leave();

    // The other game opens an editor of its own, and later closes it.
    theirs.enter();
    theirEditing.create<TextEditing>();
    EXPECT_EQ(TextEditor::current(), nullptr);
    const Handle<TextEditor> theirEditor = TextEditor::open({.text = "theirs"});
    theirs.leave();
    mine.enter();
    EXPECT_TRUE(myEditor) << "the other game's editor cancelled mine";
    EXPECT_EQ(TextEditor::current(), myEditor.get());
    EXPECT_EQ(EditText::active(), &field);
    mine.leave();
    theirs.enter();
    // Closes the editor of the game that is entered. The handle to the other one is checked again
    // after the switch back.
    TextEditor::close();
    EXPECT_FALSE(theirEditor);
    theirEditing.clear();
    theirs.leave();

    mine.enter();
    EXPECT_TRUE(myEditor);
    field.destroy();
    EXPECT_FALSE(myEditor) << "a field that goes closes its own game's editor";
    myEditing.clear();
    mine.leave();
}

TEST_F(Editing, AFieldOfWordsKeepsItsSpacesInTheEditorAndInWhatItGives) {
    auto& field = addField("hi A,");
    // The text went in before this call and its space still comes back, so the field must store
    // the text as given and drop spaces on reading, not on storing.
    field.setKeepSpaces(true);
    EXPECT_EQ(field.getText(), "hi A,");
    tap("field");
    EXPECT_EQ(editor().getText(), "hi A,");
    type(TextInput{" fancy a game?"});
    press(Key::Enter);
    EXPECT_EQ(field.getText(), "hi A, fancy a game?");
    EXPECT_THAT(changes, testing::ElementsAre("hi A, fancy a game?"));

    field.setHintText("点这里输入");
    field.setText("");
    EXPECT_EQ(field.getText(), "") << "the hint is no text";
    EXPECT_EQ(field.shownText(), "点这里输入");
}

TEST_F(Editing, ConfirmingAnEmptyTextShowsTheHintAndBackChangesNothing) {
    auto& field = addField("13800000000");
    field.setHintText("请输入手机号", kPaper);
    tap("field");
    press(Key::SelectAll);
    press(Key::Backspace);
    tap("editor_ok");
    EXPECT_EQ(field.shownText(), "请输入手机号");
    EXPECT_EQ(field.getTextColor(), kPaper);
    EXPECT_EQ(field.getText(), "");
    // Confirming an emptied text counts as a change and is reported as one empty string. The count
    // staying at 1 further down shows that Back reports nothing.
    EXPECT_THAT(changes, testing::ElementsAre(""));

    tap("field");
    type(TextInput{"123"});
    press(Key::Back);
    EXPECT_EQ(TextEditor::current(), nullptr);
    EXPECT_EQ(EditText::active(), nullptr);
    EXPECT_EQ(field.getText(), "");
    EXPECT_EQ(changes.size(), 1);
    // Calls receive directly because press asserts that the key is taken. With no editor open,
    // Back must be refused.
    EXPECT_FALSE(Keyboard::getInstance().receive(KeyInput{Key::Back}));
}

// The hint recolours the field, so the field has to remember its own colour and bring it back with
// real text. Both ways in are covered: setText, and typing confirmed in the editor.
TEST_F(Editing, TextTypedAfterTheHintOfAnEmptyFieldTakesTheFieldsColour) {
    auto& field = addField();
    field.setHintText("输入手机号码", kPaper);
    EXPECT_EQ(field.getTextColor(), kPaper);
    field.setText("13800138000");
    EXPECT_EQ(field.getTextColor(), kInk);
    tap("field");
    press(Key::SelectAll);
    press(Key::Backspace);
    type(TextInput{"139"});
    press(Key::Enter);
    EXPECT_EQ(field.getText(), "139");
    EXPECT_EQ(field.getTextColor(), kInk);
}

TEST_F(Editing, ATapThatMovesOrADisabledFieldOpensNothing) {
    auto& field = addField("x");
    // A move of 6 units makes the touch a drag and opens nothing; a move of 5 is still a tap.
    dragAt(centerOf(field), {6, 0}, 48ms);
    EXPECT_EQ(TextEditor::current(), nullptr);
    dragAt(centerOf(field), {5, 0}, 48ms);
    ASSERT_NE(TextEditor::current(), nullptr);
    // Closed first, or the final check would find this editor and not tell whether the disabled
    // field opened one.
    editor().cancel();
    field.setEnable(false);
    tap("field");
    EXPECT_EQ(TextEditor::current(), nullptr);
}

TEST_F(Editing, TheEmptyTextShowsTheHintInOneLineAndAnEmptyFieldInSeveral) {
    auto& line = addField("x");
    line.setHintText("昵称");
    line.setText("");
    EXPECT_EQ(line.shownText(), "昵称");

    auto& lines = root().add<EditTextView>(TextParams{.text = "x", .width = 300, .height = 100});
    lines.setHintText("请留下您的意见");
    lines.setText("");
    // Emptying the multi-line view leaves a single space, not the hint, and getText hands that
    // space on. A caller that tests for an empty string must reckon with it.
    EXPECT_EQ(lines.TextView::getText(), " ");
    EXPECT_EQ(lines.getText(), " ");
    // The view knows its hint by comparing texts, so a text equal to the hint reads as empty even
    // when setText put it there.
    lines.setText("请留下您的意见");
    EXPECT_EQ(lines.getText(), "");
    lines.setText("a  b");
    EXPECT_EQ(lines.getText(), "a  b");
}

TEST_F(Editing, APasswordShowsDotsInTheFieldAndTheEditorAndStaysOffTheClipboard) {
    auto& field = addField();
    field.setInputType(kInputFlagPassword);
    tap("field");
    type(TextInput{"secret"});
    EXPECT_EQ(editor().shownText(), "••••••");
    press(Key::SelectAll);
    // The key is taken, as press asserts, yet nothing may reach the clipboard.
    press(Key::Copy);
    EXPECT_EQ(Keyboard::getInstance().clipboard(), "");
    press(Key::Enter);
    EXPECT_EQ(field.getText(), "secret");
    // Six bytes prove that this is the typed text: six dots would take eighteen in UTF-8.
    EXPECT_EQ(field.getText().size(), 6);
    const auto* res = dynamic_cast<const ResText*>(field.shownRes());
    EXPECT_EQ(res->getText(), "••••••");
}

TEST_F(Editing, TheEditorMovesItsCaretSelectsCutsAndPastesWithinItsLength) {
    auto& field = addField();
    field.setMaxLength(5);
    tap("field");
    type(TextInput{"abc"});
    // From the end of "abc" the caret goes 3, 2, 1. Right with shift then selects from 1 to 2, the
    // "b", which the "X" replaces.
    press(Key::Left);
    press(Key::Left);
    press(Key::Right, true);
    // The extra parentheses keep the commas of the pair from splitting the macro's arguments.
    EXPECT_EQ(editor().selection(), (std::pair<std::size_t, std::size_t>{1, 2}));
    type(TextInput{"X"});
    EXPECT_EQ(editor().getText(), "aXc");
    press(Key::SelectAll);
    press(Key::Cut);
    EXPECT_EQ(editor().getText(), "");
    EXPECT_EQ(Keyboard::getInstance().clipboard(), "aXc");
    // The line break turns into a space and the limit of 5 cuts the rest: "12 345678" becomes "12
    // 34". Delete at the start and Backspace at the end then leave "2 3".
    Keyboard::getInstance().setClipboard("12\n345678");
    press(Key::Paste);
    EXPECT_EQ(editor().getText(), "12 34");
    press(Key::Home);
    press(Key::Delete);
    press(Key::End);
    press(Key::Backspace);
    EXPECT_EQ(editor().getText(), "2 3");
}

TEST_F(Editing, AFingerPlacesTheCaretAndDragsASelection) {
    addField();
    tap("field");
    type(TextInput{"东南西北"});
    const DrawingBase& text = *editor().findChildByName("editor_ok")->getParent();
    // Starts 2 units inside the first character. Moving 64 crosses two characters of 32 each, and
    // the selection counts characters, not bytes, so it is 0 to 2.
    const Vec2 start = text.getAbsolutePos() + Vec2{24 + 2, text.getSize().height / 2};
    dragAt(start, {32 * 2, 0});
    EXPECT_EQ(editor().selection(), (std::pair<std::size_t, std::size_t>{0, 2}));
}

TEST_F(Editing, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    addField("ab");
    tap("field");
    press(Key::Left);
    // The caret stands between "a" and "b". The composition is spliced in there for display only,
    // and getText leaves it out until the text is committed.
    type(CompositionInput{"zhong", 5});
    EXPECT_EQ(editor().shownText(), "azhongb");
    EXPECT_EQ(editor().getText(), "ab");
    // An empty composition ends the preview before the final text comes, the same order in which
    // the engine test below sends them.
    type(CompositionInput{});
    type(TextInput{"中"});
    EXPECT_EQ(editor().getText(), "a中b");
    EXPECT_TRUE(editor().composition().empty());
}

TEST_F(Editing, AFieldThatGoesClosesOnlyItsOwnEditor) {
    auto& field = addField();
    auto& other = root().add<EditText>(TextParams{.text = "x"});
    tap("field");
    // This field is not the one being edited, so its end must leave the editor open.
    other.destroy();
    EXPECT_NE(TextEditor::current(), nullptr);
    field.destroy();
    EXPECT_EQ(TextEditor::current(), nullptr);
    EXPECT_FALSE(Keyboard::getInstance().typing());
}

TEST_F(Editing, ATapOnAnotherFieldKeepsWhatWasTypedAndTypesThereNext) {
    auto& first = addField();
    auto& second = root().add<EditText>(TextParams{.text = "", .width = 300, .height = 40});
    second.pos(100, 200);
    auto& lines = root().add<EditTextView>(TextParams{.text = "", .width = 300, .height = 100});
    lines.pos(500, 100);

    tap("field");
    type(TextInput{"ab"});
    // The editor's shade lies over the other field, and the one tap both confirms and moves the typing.
    tapAt(centerOf(second));
    EXPECT_EQ(first.getText(), "ab");
    EXPECT_THAT(changes, testing::ElementsAre("ab"));
    EXPECT_EQ(EditText::active(), &second);
    type(TextInput{"cd"});
    tapAt(centerOf(lines));
    EXPECT_EQ(second.getText(), "cd");
    // The two kinds of field each have an active() of their own, so moving from one kind to the
    // other must clear the first and set the second.
    EXPECT_EQ(EditText::active(), nullptr);
    EXPECT_EQ(EditTextView::active(), &lines);
    type(TextInput{"e f"});
    press(Key::Enter);
    EXPECT_EQ(lines.getText(), "e f");
}

TEST_F(Editing, OneTapOnAButtonBeneathConfirmsTheTextAndPressesItButADragOrATapOnNothingOnlyConfirms) {
    // The field and its button lie on a popup that the button closes.
    auto& popup = root().add<Node>();
    popup.setSize(800, 500);
    auto& field = popup.add<EditText>(TextParams{.text = "", .width = 300, .height = 40, .color = kInk});
    field.pos(100, 100).named("field");
    auto& button = popup.add<Button>("jade.png");
    button.pos(500, 300);
    const Handle<Node> shown = popup;
    std::vector<std::string> seen;
    button.setOnClick([&] { seen.push_back(field.getText()); });

    tap("field");
    type(TextInput{"138"});
    // Starts 60 left of the button's centre and ends on it. The touch confirms the text, but as a
    // drag it does not click.
    dragAt(centerOf(button) - Vec2{60, 0}, {60, 0});
    EXPECT_EQ(TextEditor::current(), nullptr);
    EXPECT_EQ(field.getText(), "138");
    EXPECT_TRUE(seen.empty());

    tap("field");
    type(TextInput{"00"});
    // Lies outside the popup of 800 by 500, so no button is under the tap.
    tapAt({1200, 650});
    EXPECT_EQ(TextEditor::current(), nullptr);
    EXPECT_EQ(field.getText(), "13800");
    EXPECT_TRUE(seen.empty());

    tap("field");
    type(TextInput{"5"});
    // The click destroys the popup with the field and the button in it while the tap is still
    // being handled. The typing must be in the field before the click, and is read before the
    // destroy.
    button.setOnClick([&] {
        seen.push_back(field.getText());
        popup.destroy();
    });
    // Taken while the button exists, because the second tap goes to the same place after the
    // button is gone.
    const Vec2 at = centerOf(button);
    tapAt(at);
    EXPECT_EQ(TextEditor::current(), nullptr);
    EXPECT_THAT(seen, testing::ElementsAre("138005"));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Keyboard::getInstance().typing());
    tapAt(at);
    EXPECT_THAT(seen, testing::ElementsAre("138005"));
}

TEST_F(Editing, AMultiLineFieldTakesTheConfirmedTextWithItsSpaces) {
    auto& field = root().add<EditTextView>(TextParams{.text = "", .width = 300, .height = 100});
    field.pos(100, 300).named("feedback");
    std::string told;
    field.setOnTextChange([&](const std::string& text) { told = text; });
    tap("feedback");
    type(TextInput{"很 好"});
    // Enter confirms here too and adds no line break, and the space survives without
    // setKeepSpaces.
    press(Key::Enter);
    EXPECT_EQ(told, "很 好");
    EXPECT_EQ(EditTextView::active(), nullptr);
}

TEST_F(Editing, TextTypedAfterTheHintOfAnEmptyViewTakesTheViewsColour) {
    auto& lines = root().add<EditTextView>(TextParams{.text = "", .width = 300, .height = 100, .color = kInk});
    // The view is empty from the start, so the hint shows at once and in its own colour.
    lines.setHintText("点击输入内容", kPaper);
    EXPECT_EQ(lines.getTextColor(), kPaper);
    lines.setText("卡住了");
    EXPECT_EQ(lines.getTextColor(), kInk);
}

// The window's input arrives through the engine, which hands keys and text to the editor rather than to the game.
TEST(EditorInput, ChineseComesThroughTheEngineFromTheInputMethod) {
    HeadlessDisplay display;
    Engine engine(display, {});
    // No fixture prepares anything here, so the dispatcher and the UI services are created before
    // the first widget is added.
    engine.globals.create<EventDispatcher>();
    createUiServices(engine.globals, MJ_TEST_LAYOUTS);
    addTestPictures();
    auto& field = stageRoot().add<EditText>(TextParams{.text = "", .width = 300, .height = 40});
    field.pos(100, 100);
    // The middle of the 300 by 40 field, turned into surface coordinates because the display
    // delivers positions in those.
    const Vec2 middle = field.convertPointToSurface({150, 20});
    display.push(FingerInput{kFingerDown, middle});
    display.push(FingerInput{kFingerUp, middle});
    engine.runFrame(16ms);
    ASSERT_NE(TextEditor::current(), nullptr);
    EXPECT_TRUE(display.textInput().has_value());

    display.push(CompositionInput{"zhongwen", 8});
    engine.runFrame(16ms);
    EXPECT_EQ(TextEditor::current()->shownText(), "zhongwen");
    // All three inputs are handled in one frame and must keep their order: Enter ahead of the text
    // would confirm an empty field.
    display.push(CompositionInput{});
    display.push(TextInput{"中文"});
    display.push(KeyInput{Key::Enter});
    engine.runFrame(16ms);
    EXPECT_EQ(field.getText(), "中文");
    EXPECT_FALSE(display.textInput().has_value());
}

} // namespace
} // namespace mj
