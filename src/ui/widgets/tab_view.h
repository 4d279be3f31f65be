// Pages side by side, one frame apart: the player drags between them, and the view comes to rest on a whole page and
// says which one shows.
#pragma once

#include "ui/widgets/scrollable_node.h"

namespace mj {

struct TabChange {
    /// From 1.
    int index = 1;
    int lastIndex = 1;
};

/// Tabs are any drawings, counted from 1 in the order they were added. There is no scroll bar.
class TabView : public ScrollableNode {
public:
    TabView(float x, float y, float width, float height);

    /// Puts the tab after the last one and gives its index.
    int addTab(DrawingBase& tab);
    void addChild(DrawingBase& child) override { addTab(child); }
    /// Moves the tabs behind it one frame back. A drawing that is no tab is left alone.
    bool removeTab(DrawingBase& tab, bool doCleanup = true);
    bool removeChild(DrawingBase& child, bool doCleanup = false) override { return removeTab(child, doCleanup); }
    void removeTabByName(std::string_view name);
    DrawingBase* getTabByName(std::string_view name) const;
    DrawingBase* getChildByName(std::string_view name) const override { return getTabByName(name); }
    DrawingBase* getTab(int index) const;
    std::optional<int> getTabIndexByName(std::string_view name) const;
    std::vector<DrawingBase*> getChildren() const { return m_mainNode->getChildren(); }
    std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true) override;
    /// Lays the tabs out along the new axis.
    void setDirection(Direction direction) override;
    /// Called at every stop, also when the tab stayed the same.
    void setTabChangedCallback(Callback<const TabChange&> callback) { m_tabChangedCallback = std::move(callback); }
    int getCurIndex() const { return m_curIndex; }

    float getFrameLength() const override;
    float getViewLength() const override;
    float getUnitLength() const override { return getFrameLength(); }

protected:
    bool needScroller() const override { return true; }
    bool needScrollBar() const override { return false; }
    void onScroll(const ScrollReport& report) override;

private:
    void placeTabs();

    Handle<Node> m_mainNode;
    std::vector<Handle<DrawingBase>> m_tabs;
    int m_curIndex = 1;
    Callback<const TabChange&> m_tabChangedCallback;
};

} // namespace mj
