/*
 * Edits one line of text in a bar over the whole stage, with at most one editor registered as open
 * at a time. Keyboard input enters through receive and fingers through onFinger; both change the
 * text, caret, anchor or composition and then call refresh, which draws everything anew from that
 * state. The text is held as code points, so the caret and the length limit count characters,
 * while the text layout works in UTF-8 bytes; byteOffset and characterAt convert between the two.
 * Confirming and cancelling both end in finish, which destroys the editor and then reports the
 * result.
 */
#include "ui/widgets/text_editor.h"

#include "base/text.h"
#include "engine/drawing/stage.h"
#include "engine/keyboard.h"
#include "engine/res_text.h"
#include "ui/ui_config.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

constexpr char32_t kMask = U'\u2022';
constexpr int kFontSize = 32;
constexpr float kBarHeight = 96;
constexpr float kBarMargin = 40;
constexpr float kAreaInset = 24;
constexpr Millis kBlinkPeriod = 530ms;

/// One line: breaks become spaces, and other control characters go.
std::u32string singleLine(std::u32string text) {
    std::u32string line;
    for (const char32_t code : text) {
        // A pasted "a\r\nb" becomes "a b": the carriage return is dropped and the line feed leaves
        // the one space.
        if (code == U'\n' || code == U'\t')
            line += U' ';
        else if (code >= 0x20 && code != 0x7f)
            line += code;
    }
    return line;
}

} // namespace

// Judges a whole press from its two ends, so a finger that wanders off and comes back still taps.
// A move leaves the press open; whatever else follows it closes it, but only a finger lifted
// inside, while enabled, counts.
bool EditTouch::isTap(const Touch& touch) {
    if (touch.action == kFingerDown) {
        m_start = touch.pos;
        return false;
    }
    if (touch.action == kFingerMove || !m_start) return false;
    const Vec2 moved = touch.pos - *std::exchange(m_start, std::nullopt);
    const bool still = std::abs(moved.x) <= maxClickOffset && std::abs(moved.y) <= maxClickOffset;
    return touch.action == kFingerUp && still && enabled && touch.inside();
}

TextEditor& TextEditor::open(EditorRequest request) {
    Handle<TextEditor>& open = TextEditing::getInstance().editor;
    // The editor before is cancelled first, so its owner hears that nothing was entered before the
    // new one is built.
    if (open) open->cancel();
    auto& editor = stageRoot().add<TextEditor>(std::move(request));
    TextEditing::getInstance().editor = editor;
    return editor;
}

// Destroys the editor without going through finish, so onClose is not called from here.
void TextEditor::close() {
    TextEditing::getInstance().editor.destroy();
}

TextEditor* TextEditor::current() {
    return TextEditing::getInstance().editor.get();
}

// The text is read from the stored request, since the parameter has been moved from. It is cut to
// maxLength characters, where a missing or negative limit means none, and the caret starts at its
// end.
TextEditor::TextEditor(EditorRequest request)
    : m_request(std::move(request)), m_text(singleLine(decodeUtf8(m_request.text))) {
    if (m_request.maxLength && *m_request.maxLength >= 0)
        m_text.resize(std::min(m_text.size(), static_cast<std::size_t>(*m_request.maxLength)));
    m_caret = m_anchor = m_text.size();
}

void TextEditor::initView() {
    setFillParent(true, true);
    setLevel(kLevel);
    auto& shade = add<Image>("ui/shade.png");
    shade.setFillParent(true, true);
    m_shadeTouch.maxClickOffset = UIConfig::defaults().editText.maxClickOffset;
    shade.setEventTouch([this](const Touch& touch) {
        // Called for every touch, before the return below, because the press has to be recorded
        // for the release to be judged. A release after a drag still confirms, but is not passed
        // on.
        const bool tap = m_shadeTouch.isTap(touch);
        if (touch.action != kFingerUp || !touch.inside()) return;
        const Vec2 at = touch.pos;
        // The field takes the text before anything beneath acts, so that a button there sees what was typed. From here
        // on the editor is gone: only the stage is touched.
        confirm();
        if (!tap) return;
        // A tap is meant for what lies beneath as well: it takes the tap as though the shade had not been there, be it
        // a button, a tab or another field that the player types in next. A tap beside the popup only puts the text
        // away: it does not close the popup as well, with what was typed in it.
        Stage& stage = Stage::getInstance();
        const DrawingBase* beneath = stage.router().touchableAt(at);
        if (beneath == nullptr || beneath == WindowManager::getInstance().shade()) return;
        stage.touch(kFingerDown, at);
        stage.touch(kFingerUp, at);
    });

    auto& bar = add<Image>("common/input_bg.png", Insets{20, 20, 20, 20});
    bar.setSize(getSize().width - 2 * kBarMargin, kBarHeight).align(kAlignBottom, 0, kBarMargin);
    bar.setEventTouch([](const Touch&) {});
    auto& ok = bar.add<Button>("common/buttons/green_small.png");
    ok.align(kAlignRight, kAreaInset, 0).named("editor_ok");
    ok.add<Text>(TextParams{.text = "确 定", .size = 30, .color = kCream}).align(kAlignCenter);
    ok.setOnClick([this] { confirm(); });

    // Three insets: left of the area, between it and the button, and right of the button. A bar of
    // 1200 with a button of 160 leaves 968.
    const float areaWidth = bar.getSize().width - ok.getSize().width - 3 * kAreaInset;
    auto& area = bar.add<Node>();
    area.setSize(areaWidth, kBarHeight - 2 * kAreaInset).align(kAlignLeft, kAreaInset, 0);
    // The text image is moved left as the line grows, so what runs out of the area has to be cut
    // off.
    area.clipToBounds();
    area.setEventTouch([this](const Touch& touch) { onFinger(touch); });
    m_area = area;

    m_res = std::make_shared<ResText>("", Size{}, TextStyle{.fontSize = kFontSize, .color = kBrown});
    auto& image = area.add<DrawingImage>(m_res);
    image.align(kAlignLeft);
    m_textImage = image;
    m_selectionImage = area.add<Image>("ui/selection.png").align(kAlignLeft);
    m_underline = area.add<Image>("ui/caret.png").align(kAlignLeft);
    m_caretImage = area.add<Image>("ui/caret.png").align(kAlignLeft);

    // The callback holds this editor, so teardown stops the typing. The area has to be sized and
    // aligned by now, because its place on the stage is passed along.
    Keyboard::getInstance().startTyping(*this, Rect::at(area.getAbsolutePos(), area.getSize()),
                                        [this](const Input& input) { receive(input); });
    refresh();
}

void TextEditor::teardown() {
    Keyboard::getInstance().stopTyping(*this);
}

void TextEditor::confirm() {
    finish(getText(), 1);
}

void TextEditor::cancel() {
    finish(std::nullopt, 0);
}

// Reports at most once: a second call finds the editor ending and returns. onClose is moved out
// first, because the request goes with the editor, and it runs after destroy, so it may open
// another editor.
void TextEditor::finish(std::optional<std::string> text, int flag) {
    if (!alive() || ending()) return;
    auto report = std::move(m_request.onClose);
    destroy();
    if (report) report(std::move(text), flag);
}

std::string TextEditor::getText() const {
    return encodeUtf8(m_text);
}

std::string TextEditor::shownText() const {
    return encodeUtf8(shown());
}

// The caret can stand on either side of the anchor: caret 5 and anchor 2 give 2 and 5. The pair is
// a copy, so callers can go on using it while they move the caret.
std::pair<std::size_t, std::size_t> TextEditor::selection() const {
    return std::minmax(m_caret, m_anchor);
}

void TextEditor::receive(const Input& input) {
    if (const auto* key = std::get_if<KeyInput>(&input)) return onKey(*key);
    if (const auto* typed = std::get_if<TextInput>(&input)) {
        // Committed text takes the place of the composition; left in, both would show.
        m_composition.clear();
        insert(decodeUtf8(typed->text));
    } else if (const auto* composing = std::get_if<CompositionInput>(&input)) {
        // Text still being composed is kept apart from m_text and only shown at the caret, so
        // getText does not include it. It replaces a selection as soon as it is not empty.
        m_composition = singleLine(decodeUtf8(composing->text));
        m_compositionCursor = std::clamp<std::size_t>(composing->cursor, 0, m_composition.size());
        if (!m_composition.empty()) eraseSelection();
    }
    refresh();
}

void TextEditor::onKey(const KeyInput& key) {
    const auto [begin, end] = selection();
    switch (key.key) {
    // Enter and Back return at once, without the refresh below, because the editor has been
    // destroyed.
    case Key::Enter: return confirm();
    case Key::Back: return cancel();
    case Key::Backspace:
        // With nothing selected, the character before the caret is selected and then erased like
        // any selection: in "abc" with the caret at 2, the "b" goes. At the start nothing is
        // selected and nothing is erased.
        if (!hasSelection() && m_caret > 0) m_anchor = m_caret - 1;
        eraseSelection();
        break;
    case Key::Delete:
        if (!hasSelection() && m_caret < m_text.size()) m_anchor = m_caret + 1;
        eraseSelection();
        break;
    // Without shift, a selection collapses to its left end instead of moving one further. The
    // check for 0 keeps the unsigned index from wrapping.
    case Key::Left: moveCaret(hasSelection() && !key.shift ? begin : m_caret == 0 ? 0 : m_caret - 1, key.shift); break;
    case Key::Right:
        moveCaret(hasSelection() && !key.shift ? end : std::min(m_caret + 1, m_text.size()), key.shift);
        break;
    case Key::Up:
    case Key::Home: moveCaret(0, key.shift); break;
    case Key::Down:
    case Key::End: moveCaret(m_text.size(), key.shift); break;
    case Key::SelectAll:
        m_anchor = 0;
        m_caret = m_text.size();
        break;
    case Key::Copy:
    case Key::Cut:
        // A password stays where it was typed.
        if (masked() || !hasSelection()) break;
        Keyboard::getInstance().setClipboard(encodeUtf8(m_text.substr(begin, end - begin)));
        if (key.key == Key::Cut) eraseSelection();
        break;
    case Key::Paste: insert(decodeUtf8(Keyboard::getInstance().clipboard())); break;
    case Key::Tab:
    case Key::SendFace: break;
    }
    refresh();
}

// A press sets both caret and anchor; later touches move only the caret, which stretches the
// selection. Moves without a press before them are ignored.
void TextEditor::onFinger(const Touch& touch) {
    if (touch.action == kFingerDown) {
        m_selecting = true;
        moveCaret(characterAt(touch.pos), false);
    } else if (m_selecting) {
        moveCaret(characterAt(touch.pos), true);
        m_selecting = !touch.released();
    }
    refresh();
}

void TextEditor::moveCaret(std::size_t to, bool extend) {
    m_caret = std::min(to, m_text.size());
    if (!extend) m_anchor = m_caret;
}

// Breaks and control characters go first, so they use up no room. The selection goes before the
// room is counted: with a limit of 10, 8 characters and 3 of them selected, a paste of 6 puts in
// 5.
void TextEditor::insert(std::u32string text) {
    text = singleLine(std::move(text));
    eraseSelection();
    if (m_request.maxLength && *m_request.maxLength >= 0) {
        const auto room = static_cast<std::size_t>(*m_request.maxLength) -
                          std::min(m_text.size(), static_cast<std::size_t>(*m_request.maxLength));
        text.resize(std::min(text.size(), room));
    }
    m_text.insert(m_caret, text);
    m_caret = m_anchor = m_caret + text.size();
}

void TextEditor::eraseSelection() {
    const auto [begin, end] = selection();
    m_text.erase(begin, end - begin);
    m_caret = m_anchor = begin;
}

// The line as drawn: the composition stands at the caret, and masking comes last so that it is
// hidden too. Masking keeps the number of characters, so indices stay valid.
std::u32string TextEditor::shown() const {
    std::u32string line = m_text;
    line.insert(m_caret, m_composition);
    if (masked()) std::ranges::fill(line, kMask);
    return line;
}

// Counts bytes of the line as drawn, not of the text: the mask takes 3 bytes in UTF-8, so 2 masked
// characters end at byte 6.
std::size_t TextEditor::byteOffset(std::size_t characters) const {
    return encodeUtf8(shown().substr(0, characters)).size();
}

std::size_t TextEditor::characterAt(Vec2 point) const {
    const Vec2 local = point - m_textImage->getAbsolutePos();
    const std::size_t offset = m_res->layout().offsetAt(local);
    const std::u32string line = shown();
    // Finds the first character that starts at or after the byte, then takes the composition out.
    // With the caret at 2 and 3 characters composed, index 6 in the shown line is 3 in the text,
    // and 4 becomes 2.
    std::size_t index = 0;
    while (index < line.size() && byteOffset(index) < offset) ++index;
    // A finger on the composition lands before it.
    if (index > m_caret + m_composition.size())
        index -= m_composition.size();
    else if (index > m_caret)
        index = m_caret;
    return index;
}

// Has to follow every change of text, caret, selection or composition, since the images are not
// updated elsewhere.
void TextEditor::refresh() {
    // Sizes of 0 measure the line afresh, so that the box also shrinks when text is erased.
    m_res->setText(shownText(), 0, 0);
    m_textImage->setSize(m_res->getSize());
    const TextLayout& layout = m_res->layout();

    // Inside a composition the caret stands at the input method's own cursor, counted on from
    // where the composition begins.
    const std::size_t caretIndex = m_caret + (m_composition.empty() ? 0 : m_compositionCursor);
    const Rect caret = layout.caretAt(byteOffset(caretIndex));
    const float room = m_area->getSize().width;
    // The caret stays in sight as the text grows longer than the bar.
    if (caret.x + m_scroll > room - 4) m_scroll = room - 4 - caret.x;
    // m_scroll is 0 or less. In a room of 400, a caret at 500 scrolls to -104, which leaves 4 at
    // the right for the caret, 3 wide. Going back to 50 makes it -50.
    if (caret.x + m_scroll < 0) m_scroll = -caret.x;
    // After erasing, the line is pulled back so that no gap stays at its right: at a width of 450
    // the scroll goes no further than -54, and a line that fits returns to 0.
    m_scroll = std::min(0.0F, std::max(m_scroll, room - 4 - m_res->getSize().width));
    m_textImage->setPos(m_scroll, 0);

    const float lineHeight = layout.font.lineHeight();
    m_caretImage->setSize(3, lineHeight);
    m_caretImage->setPos(m_scroll + caret.x, 0);
    // The caret shows steadily while the player types, and blinks when they pause.
    m_caretImage->setVisible(true);
    // A fresh timer on each refresh gives the caret a full period before it first hides.
    m_blink.destroy();
    m_blink = every(kBlinkPeriod, [this] { m_caretImage->setVisible(!m_caretImage->getVisible()); });

    const auto [begin, end] = selection();
    const float selectionLeft = layout.caretAt(byteOffset(begin)).x;
    const float selectionRight = layout.caretAt(byteOffset(end)).x;
    m_selectionImage->setVisible(hasSelection());
    m_selectionImage->setSize(selectionRight - selectionLeft, lineHeight);
    m_selectionImage->setPos(m_scroll + selectionLeft, 0);

    // The underline runs from the caret over the characters being composed; with none, both ends
    // meet and it is hidden.
    const float compositionLeft = layout.caretAt(byteOffset(m_caret)).x;
    const float compositionRight = layout.caretAt(byteOffset(m_caret + m_composition.size())).x;
    m_underline->setVisible(!m_composition.empty());
    m_underline->setSize(compositionRight - compositionLeft, 2);
    m_underline->setPos(m_scroll + compositionLeft, lineHeight / 2 + 2);
}

} // namespace mj
