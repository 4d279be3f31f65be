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

Handle<Button> createButton(DrawingBase& parent, const std::string& normalFile, const std::string& disableFile,
                            std::optional<Insets> grid) {
    return normalFile.empty() ? nullptr : &parent.add<Button>(normalFile, disableFile, grid);
}

Handle<CustomNode> createCustomNode(DrawingBase& parent, Mesh geometry, const std::string& textureFile) {
    if (geometry.vertices.empty() || geometry.indices.empty()) return {};
    return parent.add<CustomNode>(std::move(geometry), textureFile);
}

Handle<Text> createText(DrawingBase& parent, std::optional<std::string> text, TextParams style) {
    return createTexts<Text>(parent, std::move(text), std::move(style));
}

} // namespace mj::UIFactory
