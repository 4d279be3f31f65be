// Lists that a page builds itself inside the holders that its layout keeps in their places.
#pragma once

#include "ui/layers/base_layer.h"
#include "ui/widgets/scroll_view.h"

#include <string_view>

namespace mj {

/// The width of the scroll bar of such a list.
constexpr float kRowListScrollBar = 8;

/// Puts a scrolling view of the holder's size into the holder, in place of what it held.
template <class View>
View& scrollIn(DrawingBase& holder) {
    holder.removeAllChildren();
    const Size size = holder.getSize();
    auto& view = holder.add<View>(0, 0, size.width, size.height);
    view.setScrollBarWidth(kRowListScrollBar);
    return view;
}

/// A row of the layout, as large as the layout's root; the caller places it.
template <class List>
BaseLayer& addRow(List& list, std::string_view layout) {
    auto& row = list.template add<BaseLayer>(layout);
    if (const DrawingBase* root = row.layoutRoot()) row.setSize(root->getSize());
    return row;
}

} // namespace mj
