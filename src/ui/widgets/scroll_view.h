// The general scrolling list: whatever is added goes into its content, which the finger and the wheel move.
//
//     auto& list = panel.add<ScrollView>(40, 100, 600, 400, true);   // stacks its rows one below the other
//     for (const Mail& mail : mails) list.add<MailRow>(mail);
#pragma once

#include "ui/widgets/scrollable_node.h"

namespace mj {

class ScrollView : public ScrollableNode {
public:
    /// Without a size it is 1 by 1. With `autoPositionChildren` each child goes after the ones before it.
    ScrollView(float x = 0, float y = 0, std::optional<float> width = {}, std::optional<float> height = {},
               bool autoPositionChildren = false);

    /// For the views made afterwards; without an argument 8 units.
    static void setDefaultScrollBarWidth(std::optional<float> width = {});
    /// Without an argument the class-wide width.
    void setScrollBarWidth(std::optional<float> width) override;
    void setDirection(Direction direction) override;
    DrawingBase& setSize(float width, float height) override;

    /// Into the content, which grows to hold it.
    void addChild(DrawingBase& child) override;
    /// Leaves the content's length as it is.
    bool removeChild(DrawingBase& child, bool doCleanup = false) override;
    /// Collapses the gap: the rows below slide up by `deltaH`, 15 units every 10 ms, and the content shrinks by it.
    bool removeChild(DrawingBase& child, bool doCleanup, bool anim, float deltaH);
    /// A stacking view forgets its length; the others keep it.
    std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true) override;
    DrawingBase* getChildByName(std::string_view name) const override;
    /// The content's children, in order.
    std::vector<DrawingBase*> getChildren() const { return m_mainNode->getChildren(); }
    DrawingBase& getContent() const { return *m_mainNode; }

    /// The content's extent, which only grows by itself. A list that is refilled sets it to 0 first; a new extent
    /// brings the scroller and its bar, or takes them away.
    Size getNodeSize() const { return {m_nodeW, m_nodeH}; }
    void setNodeSize(Size size);
    /// The extent becomes what the children cover as they stand now, from the content's start to their farthest
    /// edges: the closing step of a list whose rows were placed or resized after they joined it.
    void fitContent();

    float getFrameLength() const override;
    float getViewLength() const override;
    float getUnitLength() const override { return 1; }

protected:
    bool needScroller() const override { return true; }
    void onScroll(const ScrollReport& report) override;

private:
    Handle<Node> m_mainNode;
    bool m_autoPositionChildren;
    float m_nodeW = 0;
    float m_nodeH = 0;
};

/// A paged list: it says when the player pulls past the end, so that the next page can be asked for.
class ScrollViewEx : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Called once as the content is carried past its end, and again only after it has been back within it. An empty
    /// callback removes it.
    void setOnReachBottom(std::function<void()> callback = {}) { m_reachBottom = std::move(callback); }

protected:
    void onScroll(const ScrollReport& report) override;

private:
    std::function<void()> m_reachBottom;
    bool m_isReachBottom = false;
};

} // namespace mj
