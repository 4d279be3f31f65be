/*
 * Implements a one-line and a several-line input field on top of one shared text editor. A tap
 * opens the editor with the field's present text, and a handle to that field is then stored in
 * TextEditing, in one slot for each kind of field. The static close handler takes the handle out
 * of its slot and, for a confirmed text, writes it into the field, restores hint or text colour
 * and runs the change callback. The handle must be stored after the editor opens and cleared
 * before teardown closes it.
 */
#include "ui/widgets/edit_text.h"

#include "base/text.h"
#include "ui/ui_config.h"

namespace mj {
namespace {

constexpr char32_t kMask = U'\u2022';

Handle<EditText>& activeText() {
    return TextEditing::getInstance().text;
}

Handle<EditTextView>& activeView() {
    return TextEditing::getInstance().view;
}

/// A text and a colour that are left out take the built-in hint.
WidgetDefaults::Hint hintOf(std::optional<std::string> text, std::optional<Color> color) {
    WidgetDefaults::Hint hint;
    // An empty text counts as left out, so the hint can't be made empty this way.
    if (text && !text->empty()) hint.text = std::move(*text);
    if (color) hint.color = *color;
    return hint;
}

// Takes out the plain space only; tabs and line breaks stay.
std::string withoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Counts characters, not bytes: "é" takes two bytes in UTF-8 but gives one dot.
std::string masked(const std::string& text) {
    return encodeUtf8(std::u32string(utf8Length(text), kMask));
}

/// What the editor's close does with a confirmed text: the text, or the hint in its colour, and then the callback.
template <class Field>
void takeConfirmed(Field& field, const std::string& typed, Color hintColor, Color textColor) {
    field.setText(typed);
    if (typed.empty() || typed == field.getHintText())
        field.setText(field.getHintText(), {}, {}, hintColor);
    else
        field.setText(typed, {}, {}, textColor);
    // Comes last, so that the callback reads the new text from the field.
    field.onTextChange();
}

} // namespace

// One line

EditText::EditText(const TextParams& params)
    : Text(params), m_str(textOrSpace(params.text)), m_textColor(params.color),
      m_hintText(UIConfig::defaults().editText.hint.text), m_hintColor(UIConfig::defaults().editText.hint.color) {
    m_touch.maxClickOffset = UIConfig::defaults().editText.maxClickOffset;
    setEventTouch([this](const Touch& touch) {
        if (m_touch.isTap(touch)) openEditor();
    });
}

void EditText::setDefaultHintText(std::optional<std::string> hint, std::optional<Color> color) {
    UIConfig::setEditTextHintText(hintOf(std::move(hint), color));
}

void EditText::setDefaultMaxClickOffset(std::optional<float> offset) {
    UIConfig::setEditTextMaxClickOffset(offset.value_or(WidgetDefaults::kMaxClickOffset));
}

void EditText::setHintText(std::string hint, std::optional<Color> color) {
    m_hintText = textOrSpace(std::move(hint));
    // Without a colour the hint goes back to the class-wide one, not to the field's present one.
    // That is why setText and onTextChange pass m_hintColor along.
    m_hintColor = color.value_or(UIConfig::defaults().editText.hint.color);
    // The hint's colour is not the typed text's.
    if (getText().empty()) show(m_hintText, {}, {}, m_hintColor);
}

void EditText::setMaxClickOffset(std::optional<float> offset) {
    m_touch.maxClickOffset = offset.value_or(UIConfig::defaults().editText.maxClickOffset);
}

void EditText::setText(std::string text, std::optional<float> width, std::optional<float> height,
                       std::optional<Color> color) {
    if (color) m_textColor = *color;
    if (text == m_hintText)
        show(m_hintText, width, height, m_hintColor);
    else
        show(text, width, height, m_textColor);
    // The empty text has just gone through show as one space, which applied the width and height.
    // getText now gives "", so setHintText puts the hint in place of the space.
    if (text.empty()) setHintText(m_hintText, m_hintColor);
}

void EditText::show(const std::string& text, std::optional<float> width, std::optional<float> height, Color color) {
    // m_str keeps the real text, while the base class gets what is drawn. For a password "abc"
    // m_str stays "abc" and Text receives three dots, so getText must read m_str and not the base.
    m_str = textOrSpace(text);
    // The hint and the single space of an empty field stay unmasked; otherwise an empty password
    // field would show dots.
    const bool hidden = m_inputType == kInputFlagPassword && m_str != m_hintText && m_str != " ";
    Text::setText(hidden ? masked(m_str) : m_str, width, height, color);
}

std::string EditText::getText() const {
    // An empty field holds one space.
    if (m_str == m_hintText || m_str == " ") return "";
    // With spaces left out, "a b" reads as "ab", and a text of nothing but spaces reads as empty.
    return m_keepSpaces ? m_str : withoutSpaces(m_str);
}

void EditText::setInputType(int inputType) {
    m_inputType = inputType;
    // Shows the stored text again, so that a change to or from the password type is seen at once.
    show(m_str, {}, {}, getTextColor());
}

void EditText::onTextChange() {
    m_textChangeCallback(getText());
    // A confirmed text of two spaces is not the empty text for setText, but getText gives "" for
    // it unless spaces are kept. This call then brings the hint back.
    setHintText(m_hintText, m_hintColor);
}

EditText* EditText::active() {
    return activeText().get();
}

void EditText::openEditor() {
    // An editor that is open already reports its close first, and forgets its own field.
    TextEditor::open({.text = getText(),
                      .inputFlag = m_inputType,
                      .maxLength = m_touch.maxLength,
                      .onClose = &EditText::onEditorClosed});
    activeText() = *this;
}

void EditText::onEditorClosed(std::optional<std::string> text, int flag) {
    // The slot is emptied before the text is delivered. Inside the change callback active() is
    // therefore null already, and an editor that the callback opens for another field keeps its
    // own entry.
    const Handle<EditText> field = std::exchange(activeText(), nullptr);
    // Any flag but 1 leaves the field as it was. A confirmed close without a text counts as the
    // empty text.
    if (flag == 1 && field) takeConfirmed(*field, text.value_or(""), field->m_hintColor, field->m_textColor);
}

void EditText::teardown() {
    // The editor of another field goes on: what the player is typing there is not lost.
    if (activeText().get() != this) return;
    // Cleared before the close, so that a close report finds no field and writes nothing into one
    // that is being torn down.
    activeText() = nullptr;
    TextEditor::close();
}

// Several lines

EditTextView::EditTextView(const TextParams& params)
    : TextView(params), m_textColor(params.color), m_hintText(UIConfig::defaults().editTextView.hint.text),
      m_hintColor(UIConfig::defaults().editTextView.hint.color) {
    m_touch.maxClickOffset = UIConfig::defaults().editTextView.maxClickOffset;
    setEventTouch([this](const Touch& touch) {
        if (!m_touch.isTap(touch)) return;
        TextEditor::open({.text = getText(), .maxLength = m_touch.maxLength, .onClose = &EditTextView::onEditorClosed});
        // Stored only after open: the close report of an earlier editor empties this slot, and
        // would wipe out the new entry if that were already there.
        activeView() = *this;
    });
}

void EditTextView::setDefaultHintText(std::optional<std::string> hint, std::optional<Color> color) {
    UIConfig::setEditTextViewHintText(hintOf(std::move(hint), color));
}

void EditTextView::setDefaultMaxClickOffset(std::optional<float> offset) {
    UIConfig::setEditTextViewMaxClickOffset(offset.value_or(WidgetDefaults::kMaxClickOffset));
}

void EditTextView::setHintText(std::string hint, std::optional<Color> color) {
    m_hintText = textOrSpace(std::move(hint));
    m_hintColor = color.value_or(UIConfig::defaults().editTextView.hint.color);
    // In the hint's colour, which typed text does not take.
    if (getText() == " ") TextView::setText(m_hintText, {}, {}, m_hintColor);
}

void EditTextView::setText(std::string text, std::optional<float> width, std::optional<float> height,
                           std::optional<Color> color) {
    if (color) m_textColor = *color;
    // Decided before the call below, because text may be moved from there while the colour still
    // depends on the comparison.
    const bool hint = text == m_hintText;
    TextView::setText(hint ? m_hintText : std::move(text), width, height, hint ? m_hintColor : m_textColor);
}

std::string EditTextView::getText() const {
    // There is no separate copy as in the one-line field; the base class holds what shows. A typed
    // text that equals the hint therefore also reads as empty.
    const std::string shown = TextView::getText();
    return shown == m_hintText ? "" : shown;
}

void EditTextView::onTextChange() {
    m_textChangeCallback(getText());
}

EditTextView* EditTextView::active() {
    return activeView().get();
}

void EditTextView::onEditorClosed(std::optional<std::string> text, int flag) {
    const Handle<EditTextView> field = std::exchange(activeView(), nullptr);
    if (flag == 1 && field) takeConfirmed(*field, text.value_or(""), field->m_hintColor, field->m_textColor);
}

void EditTextView::teardown() {
    if (activeView().get() != this) return;
    // As in the one-line field, the slot is emptied first, so the close has no field to report to.
    activeView() = nullptr;
    TextEditor::close();
}

} // namespace mj
