// The editor that an edit field opens: a bar over a shade, in which the player types. It has a caret, a selection, the
// clipboard and the input method's compositions. Enter confirms, Back cancels, and either way it reports its close.
#pragma once

#include "base/global.h"
#include "base/owner.h"
#include "engine/drawing/drawing_image.h"
#include "ui/widgets/node.h"

#include <functional>

namespace mj {

class EditText;
class EditTextView;
class ResText;
class TextEditor;

/// The open editor of one game and the field that it types into: each game that shares the process has its own.
struct TextEditing : Singleton<TextEditing> {
    Handle<TextEditor> editor;
    Handle<EditText> text;
    Handle<EditTextView> view;
};

/// What a tap must be like to open the editor or to go through its shade, and what a field hands to the editor.
struct EditTouch {
    float maxClickOffset = 5;
    bool enabled = true;
    std::optional<int> maxLength{};

    /// True when the touch ends a tap.
    bool isTap(const Touch& touch);

private:
    std::optional<Vec2> m_start;
};

/// The input flags that fields hand to the editor.
inline constexpr int kInputFlagPassword = 0;
inline constexpr int kInputFlagSentences = 3;

struct EditorRequest {
    std::string text{};
    int inputFlag = kInputFlagSentences;
    /// In characters.
    std::optional<int> maxLength{};
    /// Called once the editor has gone, with the text and 1 when the player confirmed it, or nothing and 0.
    std::function<void(std::optional<std::string> text, int flag)> onClose{};
};

/// One at a time, over everything else.
class TextEditor : public Node {
public:
    static constexpr int kLevel = 300;

    /// An editor that is open already is cancelled first.
    static TextEditor& open(EditorRequest request);
    /// Closes the open editor without a report, as when its field goes away.
    static void close();
    /// Null while none is open.
    static TextEditor* current();

    explicit TextEditor(EditorRequest request);

    void confirm();
    void cancel();

    /// What was typed, without the composition under way.
    std::string getText() const;
    /// As the bar shows it.
    std::string shownText() const;
    std::size_t caret() const { return m_caret; }
    /// (begin, end) in characters; empty when nothing is selected.
    std::pair<std::size_t, std::size_t> selection() const;
    const std::u32string& composition() const { return m_composition; }

protected:
    void initView() override;
    void teardown() override;

private:
    void receive(const Input& input);
    void onKey(const KeyInput& key);
    void onFinger(const Touch& touch);
    void moveCaret(std::size_t to, bool extend);
    void insert(std::u32string text);
    void eraseSelection();
    bool hasSelection() const { return m_caret != m_anchor; }
    bool masked() const { return m_request.inputFlag == kInputFlagPassword; }
    std::u32string shown() const;
    std::size_t byteOffset(std::size_t characters) const;
    /// The character nearest to a point on the screen.
    std::size_t characterAt(Vec2 point) const;
    void finish(std::optional<std::string> text, int flag);
    void refresh();

    EditorRequest m_request;
    std::u32string m_text;
    std::size_t m_caret = 0;
    std::size_t m_anchor = 0;
    std::u32string m_composition;
    std::size_t m_compositionCursor = 0;
    bool m_selecting = false;
    /// Whether a finger on the shade is a tap, which goes on to what lies beneath.
    EditTouch m_shadeTouch;

    std::shared_ptr<ResText> m_res;
    Handle<DrawingBase> m_area;
    Handle<DrawingImage> m_textImage;
    Handle<DrawingBase> m_caretImage;
    Handle<DrawingBase> m_selectionImage;
    Handle<DrawingBase> m_underline;
    Handle<Timer> m_blink;
    float m_scroll = 0;
};

} // namespace mj
