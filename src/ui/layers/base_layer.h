// A node that holds the tree of a layout: the base of controllers, popups, panels and list rows.
#pragma once

#include "ui/widgets/node.h"

namespace mj {

/// The tree exists from this constructor on, so a subclass may keep its fixed controls as members:
/// `Text& m_title = find<Text>("img_bg/title_text");`. It binds its handlers in `initView`.
class BaseLayer : public Node {
public:
    /// `layout` is a name in assets/layouts, without ".json". Without one the layer stays empty.
    explicit BaseLayer(std::string_view layout = {});

    /// Null for an empty layer.
    DrawingBase* layoutRoot() const { return m_root.get(); }

    /// Follows a path of direct children from the layout's root, where `find` may skip steps. Null when it ends early.
    template <class T = DrawingBase>
    T* getControl(std::string_view path) const {
        return dynamic_cast<T*>(followChildren(path));
    }

    /// Binds the click of the button at `path`.
    void onClick(std::string_view path, TouchCallback callback) const;

protected:
    Handle<DrawingBase> m_root;

private:
    DrawingBase* followChildren(std::string_view path) const;
};

} // namespace mj
