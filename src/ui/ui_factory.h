// Makes widgets from arguments that may be missing: without its picture or text, no widget is made and the handle is
// empty. Where the arguments are certain, `parent.add<Image>(...)` says the same.
#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/custom_node.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/toast.h"

namespace mj::UIFactory {

Node& createNode(DrawingBase& parent);
Handle<Image> createImage(DrawingBase& parent, const std::string& file, std::optional<Insets> grid = {});
Handle<Images> createImages(DrawingBase& parent, const FileList& files, std::optional<Insets> grid = {});
Handle<Button> createButton(DrawingBase& parent, const std::string& normalFile, const std::string& disableFile = {},
                            std::optional<Insets> grid = {});
Handle<CustomNode> createCustomNode(DrawingBase& parent, Mesh geometry, const std::string& textureFile = {});

/// Any text widget; `text` takes the place of the one in `style`.
template <class T>
Handle<T> createTexts(DrawingBase& parent, std::optional<std::string> text, TextParams style) {
    if (!text) return {};
    style.text = std::move(*text);
    return parent.add<T>(style);
}
Handle<Text> createText(DrawingBase& parent, std::optional<std::string> text, TextParams style = {});
Handle<TextView> createTextView(DrawingBase& parent, std::optional<std::string> text, TextParams style = {});
Handle<EditText> createEditText(DrawingBase& parent, std::optional<std::string> text, TextParams style = {});
Handle<EditTextView> createEditTextView(DrawingBase& parent, std::optional<std::string> text, TextParams style = {});
/// Downwards.
ScrollView& createScrollView(DrawingBase& parent, float x, float y, float width, float height,
                             bool autoPositionChildren = false);

inline Toast& createToast() {
    return Toast::getInstance();
}
inline void releaseToast() {
    Toast::releaseInstance();
}

} // namespace mj::UIFactory
