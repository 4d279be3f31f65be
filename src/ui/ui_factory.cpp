/*
 * Tests the arguments before calling `parent.add`, so a failed test leaves the parent unchanged. A
 * picture is missing when its name or list is empty, a text only when the optional holds nothing:
 * an empty string still makes a widget. The four text functions share this rule through
 * createTexts. Nodes and scroll views have nothing to test, so they come back as plain references.
 */
#include "ui/ui_factory.h"

namespace mj::UIFactory {

Node& createNode(DrawingBase& parent) {
    return parent.add<Node>();
}

Handle<Image> createImage(DrawingBase& parent, const std::string& file, std::optional<Insets> grid) {
    return file.empty() ? nullptr : &parent.add<Image>(file, grid);
}

Handle<Images> createImages(DrawingBase& parent, const FileList& files, std::optional<Insets> grid) {
    return files.empty() ? nullptr : &parent.add<Images>(files, grid);
}

// Only the normal picture decides. An empty `disableFile` is passed on, and the button then has a
// single picture and darkens instead.
Handle<Button> createButton(DrawingBase& parent, const std::string& normalFile, const std::string& disableFile,
                            std::optional<Insets> grid) {
    return normalFile.empty() ? nullptr : &parent.add<Button>(normalFile, disableFile, grid);
}

Handle<CustomNode> createCustomNode(DrawingBase& parent, Mesh geometry, const std::string& textureFile) {
    // Vertices without indices, or the reverse, count as no shape; the texture name is not tested.
    if (geometry.vertices.empty() || geometry.indices.empty()) return {};
    return parent.add<CustomNode>(std::move(geometry), textureFile);
}

Handle<Text> createText(DrawingBase& parent, std::optional<std::string> text, TextParams style) {
    return createTexts<Text>(parent, std::move(text), std::move(style));
}

Handle<TextView> createTextView(DrawingBase& parent, std::optional<std::string> text, TextParams style) {
    return createTexts<TextView>(parent, std::move(text), std::move(style));
}

Handle<EditText> createEditText(DrawingBase& parent, std::optional<std::string> text, TextParams style) {
    return createTexts<EditText>(parent, std::move(text), std::move(style));
}

Handle<EditTextView> createEditTextView(DrawingBase& parent, std::optional<std::string> text, TextParams style) {
    return createTexts<EditTextView>(parent, std::move(text), std::move(style));
}

ScrollView& createScrollView(DrawingBase& parent, float x, float y, float width, float height,
                             bool autoPositionChildren) {
    return parent.add<ScrollView>(x, y, width, height, autoPositionChildren);
}

} // namespace mj::UIFactory
