/*
 * Loads a named layout beneath the node and reaches its controls by path.
 */
#include "ui/layers/base_layer.h"

#include "base/text.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/button.h"

namespace mj {

BaseLayer::BaseLayer(std::string_view layout) {
    if (!layout.empty()) m_root = SceneLoader::load(*this, layout);
}

void BaseLayer::onClick(std::string_view path, TouchCallback callback) const {
    find<Button>(path).setOnClick(std::move(callback));
}

DrawingBase* BaseLayer::followChildren(std::string_view path) const {
    DrawingBase* control = m_root.get();
    // Once a name is not found, `control` stays null and the remaining names are passed over, so a
    // broken path ends as null.
    for (const std::string& name : split(path, "/"))
        if (control) control = control->getChildByName(name);
    return control;
}

} // namespace mj
