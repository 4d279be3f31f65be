// The base of everything that scrolls: a frame that clips its content, with a scroller while the content is longer
// than the frame, and a scroll bar beside it.
#pragma once

#include "ui/widgets/node.h"
#include "ui/widgets/scroller.h"

namespace mj {

/// A subclass says how long its frame and its content are, moves its content in `onScroll`, and calls `update` after
/// any change of its content. The lengths are read first in `initView`.
class ScrollableNode : public Node {
public:
    Direction getDirection() const { return m_direction; }
    /// Makes a new scroller and bar; the content returns to its start.
    virtual void setDirection(Direction direction);
    /// Places an existing bar anew; a bar that is wanted appears with the next `update`. Below 1 there is no bar.
    virtual void setScrollBarWidth(std::optional<float> width);
    float getScrollBarWidth() const { return m_scrollBarWidth; }
    /// Keeps a scroller even while the content fits the frame, from the next `update` on.
    void setScrollAlways(bool always) { m_scrollAlways = always; }

    /// Brings scroller and bar up to date with the lengths.
    void update();
    Scroller* getScroller() const { return m_scroller.get(); }
    ScrollBar* getScrollBar() const { return m_scrollBar.get(); }
    /// Shows the bar, as a scroll does, where the content goes on beyond the frame: a list that says so before it is
    /// touched. It fades when the next scroll ends.
    void showScrollBar();
    /// Ends a glide or rebound where it is.
    void stop();
    void gotoTop();
    void gotoBottom();
    /// Brings the child's home position to the start of the frame.
    void gotoChild(const DrawingBase& child);
    /// Moves the content the least way that shows the whole child, as far as the content reaches; a child longer than
    /// the frame shows its start.
    void scrollIntoView(const DrawingBase& child);

    /// Stops the motion and hides the bar at once, on showing as well as on hiding.
    void setVisible(bool visible) override;
    DrawingBase& setSize(float width, float height) override;
    void setFillParent(bool fillWidth, bool fillHeight) override;
    void setFillRegion(std::optional<Insets> margins) override;

    virtual float getFrameLength() const = 0;
    virtual float getViewLength() const = 0;
    virtual float getUnitLength() const = 0;

protected:
    ScrollableNode(Direction direction, float scrollBarWidth);

    void initView() override { update(); }
    void onParentChanged() override { update(); }
    void reviseSize() override;

    /// Where the frame starts inside the node.
    virtual Vec2 getFrameOffset() const { return {}; }
    virtual bool needScroller() const = 0;
    virtual bool needScrollBar() const { return m_scrollBarWidth >= 1; }
    /// Moves the bar; a subclass calls this first and then moves its content to the offset.
    virtual void onScroll(const ScrollReport& report);
    /// After `update` has made or dropped the scroller.
    virtual void onScrollerChanged() {}

    /// Deletes scroller and bar, and makes them again as far as the lengths allow.
    void recreate();

    Direction m_direction;

private:
    bool lengthsValid() const;
    void updateScroller();
    void updateScrollBar();
    void placeScrollBar();
    /// Content left displaced by a scroller that goes would be out of reach, so it returns to its start first.
    void dropScroller();

    float m_scrollBarWidth = 0;
    bool m_scrollAlways = false;
    Handle<Scroller> m_scroller;
    Handle<ScrollBar> m_scrollBar;
};

} // namespace mj
