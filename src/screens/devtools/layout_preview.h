// The layout preview of a designer: one layout file shown as a window of the game would show it, built afresh each
// time the file changes. Its widgets are kept by the node numbers (`time`) that the layout editor writes, which the
// game's own loading keeps nowhere, and a node taken with the finger shows its number and can be moved.
#pragma once

#include "base/files.h"
#include "base/json.h"
#include "ui/widgets/node.h"

#include <map>

namespace mj {

class Text;
struct FingerInput;

/// The one custom control that a layout of the editor may name (`"typeName": "CustomControl"`, `"customName":
/// "Custom"`): an empty node. Any other custom name builds nothing.
class Custom : public Node {};

class LayoutPreview : public Node {
public:
    /// The file is read as it is named; nothing is ever written beside it.
    explicit LayoutPreview(std::string file);

    /// Builds the file afresh in place of what was shown. When it cannot be read or built, the last good picture
    /// stays and the status tells why; false then.
    bool reload();
    /// Builds again when the file has changed since it was last looked at; true when it was read again.
    bool poll(FileWatch::Clock::time_point now = FileWatch::Clock::now());

    /// The widget built from the node numbered `time`, or null.
    DrawingBase* node(std::int64_t time) const;
    /// How many numbered nodes the picture has.
    std::size_t numberedCount() const { return m_numbered.size(); }
    /// The path and the outcome of the last reading, or what the finger holds.
    const std::string& status() const { return m_status; }
    /// Whether the last reading was built.
    bool shown() const { return m_good; }

    /// Takes a node with the finger and moves it with it, telling its number, name and the position it then has.
    void touch(const FingerInput& finger);
    /// The uppermost widget of the picture under a point of the screen, or null.
    DrawingBase* widgetAt(Vec2 point) const;

    /// The position that puts the node numbered `time` at (moveX, moveY) from its parent's top left corner, as its
    /// alignment reads a position; a node that covers a region of its parent keeps the move. Nothing for an unknown
    /// number.
    std::optional<Vec2> calcSetPos(std::int64_t time, Vec2 move) const;

protected:
    void initView() override;

private:
    void report(std::string status, bool failed);
    std::optional<std::int64_t> numberOf(const DrawingBase& widget) const;
    void describe(const DrawingBase& widget);

    std::string m_file;
    FileWatch m_watch;
    Handle<DrawingBase> m_canvas;
    Handle<DrawingBase> m_shown;
    Handle<Text> m_statusText;
    std::map<std::int64_t, Handle<DrawingBase>> m_numbered;
    std::string m_status;
    bool m_good = false;

    struct Held {
        Handle<DrawingBase> widget;
        Vec2 from;
        Vec2 corner;
    };
    std::optional<Held> m_held;
};

/// A layout node as the preview builds it: an image is a nine-grid only when all four borders are given.
Json previewNode(const Json& node);

} // namespace mj
