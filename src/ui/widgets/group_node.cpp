/*
 * Turns taps on items into checked states and reports. A touch on an item or on its child reaches
 * onTouch, then onTap, which passes the item to its group's onItemClick; the group finds the
 * index, changes the state and calls its callback. Group and item refer to each other through
 * handles, which addChild and removeChild keep in step. The radio group also remembers its chosen
 * button and changes states through GroupItem::setChecked, so that a button's own override does
 * not call back into the group.
 */
#include "ui/widgets/group_node.h"

#include "base/log.h"
#include "ui/ui_config.h"

namespace mj {
namespace {

// The order matters: setChecked shows picture 0 for unchecked and picture 1 for checked.
FileList pair(const WidgetDefaults::CheckImages& images) {
    return {images.unCheckedFile, images.checkedFile};
}

} // namespace

GroupItem::GroupItem(const FileList& files) : Images(files) {
    setEventTouch([this](const Touch& touch) { onTouch(touch); });
}

void GroupItem::addChild(DrawingBase& child) {
    Images::addChild(child);
    child.setEventTouch([this](const Touch& touch) { onTouch(touch); });
}

void GroupItem::setChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    // State and picture are separate. With only one file, Images refuses index 1 and the picture
    // stays, yet isChecked gives true.
    setImageIndex(checked ? 1 : 0);
}

void GroupItem::onTouch(const Touch& touch) {
    if (m_enable && touch.action == kFingerUp) onTap();
}

void GroupItem::onTap() {
    if (GroupNode* group = getGroup()) group->onItemClick(*this);
}

void GroupNode::addChild(DrawingBase& child) {
    auto* item = dynamic_cast<GroupItem*>(&child);
    if (!item) {
        FwLog("The child adding to GroupNode is not a GroupItem");
        return;
    }
    m_items.emplace_back(item);
    Node::addChild(*item);
    item->setGroup(this);
}

bool GroupNode::removeChild(DrawingBase& child, bool doCleanup) {
    // A child that is not an item casts to null, and a null handle could match an entry whose
    // handle is empty. The second test below turns that match down.
    const auto found = std::ranges::find(m_items, Handle<GroupItem>(dynamic_cast<GroupItem*>(&child)));
    if (found == m_items.end() || !*found) return false;
    // Taken before the erase, which makes the iterator invalid.
    GroupItem& item = **found;
    m_items.erase(found);
    item.setGroup(nullptr);
    // Runs before the node lets go of the item, as a cleanup there may end its life.
    onItemRemoved(item);
    return Node::removeChild(item, doCleanup);
}

GroupItem* GroupNode::removeItemByIndex(int index, bool doCleanup) {
    GroupItem* item = getItem(index);
    if (!item) return nullptr;
    removeChild(*item, doCleanup);
    return doCleanup ? nullptr : item;
}

std::optional<int> GroupNode::getItemIndex(const GroupItem& item) const {
    // The position in the list plus one: the item at m_items[2] has index 3.
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == &item) return static_cast<int>(i) + 1;
    return std::nullopt;
}

GroupItem* GroupNode::getItem(int index) const {
    // Index 0 is refused as well. With three items, 1 to 3 are valid, and 3 reads m_items[2].
    if (index < 1 || index > itemCount()) return nullptr;
    return m_items[static_cast<std::size_t>(index) - 1].get();
}

void GroupNode::clear() {
    for (const auto& item : m_items)
        if (item) item->GroupItem::setChecked(false);
}

void GroupNode::setEnable(bool enable) {
    for (const auto& item : m_items)
        if (item) item->setEnable(enable);
}

CheckBox::CheckBox(std::optional<FileList> files) : GroupItem(files.value_or(pair(UIConfig::defaults().checkBox))) {}

void CheckBox::setDefaultImages(std::optional<FileList> files) {
    // A list with fewer than two files falls back to the built-in pictures; files after the second
    // are ignored.
    if (files && files->size() >= 2)
        UIConfig::setCheckBoxImages({(*files)[0], (*files)[1]});
    else
        UIConfig::setCheckBoxImages(WidgetDefaults{}.checkBox);
}

void CheckBox::onTap() {
    if (getGroup()) return GroupItem::onTap();
    setChecked(!isChecked());
    m_changeCallback(isChecked());
}

void CheckBoxGroup::setChecked(int index, bool checked) {
    if (GroupItem* item = getItem(index)) item->setChecked(checked);
}

std::optional<bool> CheckBoxGroup::isChecked(int index) const {
    const GroupItem* item = getItem(index);
    return item ? std::optional(item->isChecked()) : std::nullopt;
}

std::vector<int> CheckBoxGroup::getResult() const {
    std::vector<int> checked;
    for (int index = 1; index <= itemCount(); ++index)
        if (getItem(index)->isChecked()) checked.push_back(index);
    return checked;
}

std::vector<bool> CheckBoxGroup::getResultPairs() const {
    std::vector<bool> states;
    for (int index = 1; index <= itemCount(); ++index) states.push_back(getItem(index)->isChecked());
    return states;
}

void CheckBoxGroup::onItemClick(GroupItem& item) {
    const auto index = getItemIndex(item);
    if (!index) return;
    setChecked(*index, !item.isChecked());
    // Reads the state after the toggle: a tap on unchecked box 2 reports {2, true}.
    m_eventCallback({*index, item.isChecked()});
}

RadioButton::RadioButton(std::optional<FileList> files)
    : GroupItem(files.value_or(pair(UIConfig::defaults().radioButton))) {}

void RadioButton::setDefaultImages(std::optional<FileList> files) {
    if (files && files->size() >= 2)
        UIConfig::setRadioButtonImages({(*files)[0], (*files)[1]});
    else
        UIConfig::setRadioButtonImages(WidgetDefaults{}.radioButton);
}

void RadioButton::setChecked(bool checked) {
    if (checked == isChecked()) return;
    // Set before the group is told, so setSelected finds this button checked already and has only
    // the former one to switch off. Unchecking leaves the group's chosen button as it is.
    GroupItem::setChecked(checked);
    auto* group = dynamic_cast<RadioButtonGroup*>(getGroup());
    if (!group) return;
    if (const auto index = group->getItemIndex(*this); index && checked) group->setSelected(*index);
}

void RadioButtonGroup::addChild(DrawingBase& child) {
    GroupNode::addChild(child);
    auto* button = dynamic_cast<GroupItem*>(&child);
    // The base call has just listed the button, so its index exists. If two buttons arrive
    // checked, the second takes the choice from the first.
    if (button && button->getGroup() == this && button->isChecked()) setSelected(*getItemIndex(*button));
}

bool RadioButtonGroup::setSelected(int index) {
    GroupItem* button = getItem(index);
    // A chosen button that was unchecked directly can be chosen again.
    if (!button || (button == m_checkedButton.get() && button->isChecked())) return false;
    GroupItem* former = m_checkedButton.get();
    m_checkedButton = button;
    // When the chosen button is chosen again after a direct uncheck, former and button are the
    // same, and there is nothing to switch off.
    if (former && former != button) former->GroupItem::setChecked(false);
    button->GroupItem::setChecked(true);
    return true;
}

std::optional<bool> RadioButtonGroup::isSelected(int index) const {
    const GroupItem* button = getItem(index);
    return button ? std::optional(button->isChecked()) : std::nullopt;
}

std::optional<int> RadioButtonGroup::getResult() const {
    // Goes by the states, not by m_checkedButton: a chosen button that was unchecked directly
    // gives no result.
    for (int index = 1; index <= itemCount(); ++index)
        if (getItem(index)->isChecked()) return index;
    return std::nullopt;
}

void RadioButtonGroup::clear() {
    GroupNode::clear();
    m_checkedButton = nullptr;
}

void RadioButtonGroup::onItemClick(GroupItem& item) {
    // Read before setSelected replaces it. With button 1 chosen, a tap on 3 reports {3, 1}; a
    // second tap on 3 changes nothing and reports nothing.
    const GroupItem* former = m_checkedButton.get();
    const auto index = getItemIndex(item);
    if (!index || !setSelected(*index)) return;
    m_eventCallback({*index, former ? getItemIndex(*former) : std::nullopt});
}

void RadioButtonGroup::onItemRemoved(GroupItem& item) {
    // Otherwise the next choice would uncheck a button that has left the group.
    if (m_checkedButton.get() == &item) m_checkedButton = nullptr;
}

} // namespace mj
