// Groups of items that are checked or not: check boxes, of which any may be checked, and radio buttons, of which one
// is chosen. Items are counted from 1 in the order they were added.
#pragma once

#include "ui/widgets/images.h"
#include "ui/widgets/node.h"

namespace mj {

class GroupNode;

/// Two pictures: picture 0 unchecked, picture 1 checked.
class GroupItem : public Images {
public:
    explicit GroupItem(const FileList& files);

    /// A label inside an item is part of it: its touches are the item's.
    void addChild(DrawingBase& child) override;
    void setGroup(GroupNode* group) { m_group = group; }
    GroupNode* getGroup() const { return m_group.get(); }
    virtual void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setEnable(bool enable) { m_enable = enable; }
    bool getEnable() const { return m_enable; }

protected:
    /// A release acts, wherever the finger went.
    virtual void onTap();

private:
    void onTouch(const Touch& touch);

    bool m_checked = false;
    bool m_enable = true;
    Handle<GroupNode> m_group;
};

class GroupNode : public Node {
public:
    /// Anything but an item is refused with a log line.
    void addChild(DrawingBase& child) override;
    bool removeChild(DrawingBase& child, bool doCleanup = false) override;
    void addItem(GroupItem& item) { addChild(item); }
    void removeItem(GroupItem& item, bool doCleanup = false) { removeChild(item, doCleanup); }
    /// Gives the item when it lives on; nothing for an index without an item.
    GroupItem* removeItemByIndex(int index, bool doCleanup = false);
    std::optional<int> getItemIndex(const GroupItem& item) const;
    GroupItem* getItem(int index) const;
    int itemCount() const { return static_cast<int>(m_items.size()); }
    /// Unchecks every item.
    virtual void clear();
    /// Reaches the items in the group now, not those added later.
    void setEnable(bool enable);

    /// A tap on one of the items.
    virtual void onItemClick(GroupItem& item) = 0;

protected:
    virtual void onItemRemoved(GroupItem& /*item*/) {}

private:
    std::vector<Handle<GroupItem>> m_items;
};

/// Without a group a check box toggles itself and reports to its own callback.
class CheckBox : public GroupItem {
public:
    /// Without pictures, the class-wide ones.
    explicit CheckBox(std::optional<FileList> files = {});
    /// For the boxes made afterwards; without pictures the built-in ones.
    static void setDefaultImages(std::optional<FileList> files = {});
    void setOnChange(Callback<bool> callback) { m_changeCallback = std::move(callback); }

protected:
    void onTap() override;

private:
    Callback<bool> m_changeCallback;
};

struct CheckChange {
    int index = 0;
    bool checked = false;
};

class CheckBoxGroup : public GroupNode {
public:
    /// No report.
    void setChecked(int index, bool checked);
    std::optional<bool> isChecked(int index) const;
    /// The checked indices, ascending.
    std::vector<int> getResult() const;
    /// Each item's state, in order.
    std::vector<bool> getResultPairs() const;
    /// Toggles the box and reports to the group's callback alone.
    void onItemClick(GroupItem& item) override;
    void setOnChange(Callback<const CheckChange&> callback) { m_eventCallback = std::move(callback); }

private:
    Callback<const CheckChange&> m_eventCallback;
};

/// In a group, checking one by code chooses it there, without a report.
class RadioButton : public GroupItem {
public:
    explicit RadioButton(std::optional<FileList> files = {});
    static void setDefaultImages(std::optional<FileList> files = {});
    void setChecked(bool checked) override;
};

struct RadioChange {
    int index = 0;
    /// Nothing at the first choice.
    std::optional<int> lastIndex{};
};

class RadioButtonGroup : public GroupNode {
public:
    /// A button that arrives checked becomes the chosen one.
    void addChild(DrawingBase& child) override;
    /// Chooses without a report; false for an index without a button or for the chosen one.
    bool setSelected(int index);
    std::optional<bool> isSelected(int index) const;
    /// The index of the first checked button.
    std::optional<int> getResult() const;
    void clear() override;
    void onItemClick(GroupItem& item) override;
    void setOnChange(Callback<const RadioChange&> callback) { m_eventCallback = std::move(callback); }

protected:
    void onItemRemoved(GroupItem& item) override;

private:
    Handle<GroupItem> m_checkedButton;
    Callback<const RadioChange&> m_eventCallback;
};

} // namespace mj
