// Input fields. A tap opens the editor with the field's text, and what the player confirms there comes back into the
// field, which then calls its change callback. An empty field shows its hint in the hint colour.
#pragma once

#include "ui/widgets/text.h"
#include "ui/widgets/text_editor.h"
#include "ui/widgets/text_view.h"

namespace mj {

/// One line. A password field shows a dot for each character.
class EditText : public Text {
public:
    explicit EditText(const TextParams& params);

    /// For the fields made afterwards; without arguments a blank hint in grey.
    static void setDefaultHintText(std::optional<std::string> hint = {}, std::optional<Color> color = {});
    static void setDefaultMaxClickOffset(std::optional<float> offset = {});

    /// An empty hint is one space. Shows the hint while the field is empty.
    void setHintText(std::string hint, std::optional<Color> color = {});
    const std::string& getHintText() const { return m_hintText; }
    Color getHintColor() const { return m_hintColor; }
    void setMaxClickOffset(std::optional<float> offset = {});
    /// A colour that is given becomes the colour of typed text. The hint, or the empty text, shows the hint.
    void setText(std::string text, std::optional<float> width = {}, std::optional<float> height = {},
                 std::optional<Color> color = {}) override;
    /// Empty while the hint shows; every space is left out unless the field keeps them.
    std::string getText() const override;
    /// For a field of words, such as a chat line, whose spaces belong to what the player says.
    void setKeepSpaces(bool keep) { m_keepSpaces = keep; }
    /// What the field shows, hint and dots included.
    const std::string& shownText() const { return m_str; }
    void setEnable(bool enable) { m_touch.enabled = enable; }
    void setMaxLength(std::optional<int> length) { m_touch.maxLength = length; }
    /// Called with `getText` after the editor has closed with a confirmed text.
    void setOnTextChange(Callback<const std::string&> callback) { m_textChangeCallback = std::move(callback); }
    /// `kInputFlagPassword` hides the text.
    void setInputType(int inputType);
    int getInputType() const { return m_inputType; }
    void onTextChange();

    /// The field whose editor is open, or null.
    static EditText* active();

protected:
    void teardown() override;

private:
    static void onEditorClosed(std::optional<std::string> text, int flag);
    void show(const std::string& text, std::optional<float> width, std::optional<float> height, Color color);
    void openEditor();

    std::string m_str;
    Color m_textColor;
    std::string m_hintText;
    Color m_hintColor;
    Callback<const std::string&> m_textChangeCallback;
    int m_inputType = kInputFlagSentences;
    bool m_keepSpaces = false;
    EditTouch m_touch;
};

/// Several lines, which scroll when they are taller than the field.
class EditTextView : public TextView {
public:
    explicit EditTextView(const TextParams& params);

    static void setDefaultHintText(std::optional<std::string> hint = {}, std::optional<Color> color = {});
    static void setDefaultMaxClickOffset(std::optional<float> offset = {});

    void setHintText(std::string hint, std::optional<Color> color = {});
    const std::string& getHintText() const { return m_hintText; }
    /// Unlike a one-line field, the empty text shows an empty field.
    void setText(std::string text, std::optional<float> width = {}, std::optional<float> height = {},
                 std::optional<Color> color = {}) override;
    /// Empty while the hint shows; spaces stay.
    std::string getText() const override;
    void setEnable(bool enable) { m_touch.enabled = enable; }
    void setMaxLength(std::optional<int> length) { m_touch.maxLength = length; }
    void setOnTextChange(Callback<const std::string&> callback) { m_textChangeCallback = std::move(callback); }
    void onTextChange();

    static EditTextView* active();

protected:
    bool takesTaps() const override { return true; }
    void teardown() override;

private:
    static void onEditorClosed(std::optional<std::string> text, int flag);

    Color m_textColor;
    std::string m_hintText;
    Color m_hintColor;
    Callback<const std::string&> m_textChangeCallback;
    EditTouch m_touch;
};

} // namespace mj
