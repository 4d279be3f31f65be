/*
 * Turns layout records into trees of widgets. A load by name fetches the parsed file through a
 * cache, then walks the record from the top down: the type name picks a loader, the loader builds
 * one widget, and each finished child is attached to its parent. The loaders, folders and cached
 * layouts belong to the single instance, which the static methods share. A loader has to be
 * registered before the first node that needs it is loaded.
 */
#include "ui/layers/scene_loader.h"

#include "base/files.h"
#include "ui/layers/layout_node.h"
#include "ui/layers/widget_loaders.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mj {

SceneLoader::SceneLoader(std::string folder) : m_folders{std::move(folder)}, m_loadFuncMap(widgetLoaders()) {}

void SceneLoader::addFolder(std::string folder) {
    getInstance().m_folders.push_back(std::move(folder));
}

DrawingBase& SceneLoader::load(DrawingBase& parent, std::string_view name) {
    DrawingBase* root = load(layout(name));
    if (!root) throw std::logic_error(fmt::format("the layout \"{}\" has no root", name));
    return root->addTo(parent);
}

// A node's callback runs before those of its children, but the widget itself is attached by the
// caller only after its whole subtree is built.
DrawingBase* SceneLoader::load(const Json& node, const NodeBuilt& built) {
    DrawingBase* widget = loadNode(node, built);
    if (!widget) return nullptr;
    // A child is complete before it is attached, since a list places it by its size.
    for (const Json& childNode : node["children"].items())
        if (DrawingBase* child = load(childNode, built)) widget->addChild(*child);
    return widget;
}

DrawingBase* SceneLoader::loadNode(const Json& node, const NodeBuilt& built) {
    if (!node.isObject()) return nullptr;
    SceneLoader& self = getInstance();
    std::string typeName = node["typeName"].asString();
    if (!self.m_loadFuncMap.contains(typeName)) {
        // When `toInt` yields no number the comparison with 0 is false, so a node with an unknown
        // type name and no numeric `type` throws too.
        const bool declaredContainer = node["type"].toInt() == 0;
        if (!declaredContainer) throw std::logic_error(fmt::format("no widget has the type name \"{}\"", typeName));
        typeName = "View";
    }
    DrawingBase* widget = self.m_loadFuncMap.at(typeName)(node);
    if (!widget) return nullptr;
    if (const Json& effect = node["effect"]; effect.isObject())
        ShaderManager::addShader(*widget, effect["shader"].asString(), layoutNode::shaderParams(effect));
    if (built) built(node, *widget);
    return widget;
}

// The reference stays valid while the cache grows, since a `std::map` does not move its elements.
// A folder added later has no effect on a layout already cached.
const Json& SceneLoader::layout(std::string_view name) {
    auto& layouts = getInstance().m_layouts;
    if (const auto found = layouts.find(name); found != layouts.end()) return found->second;

    std::string path;
    std::optional<std::string> text;
    for (const std::string& folder : getInstance().m_folders) {
        path = fmt::format("{}/{}.json", folder, name);
        if ((text = readFile(path))) break;
    }
    // `path` holds the last folder tried, so the message names that one alone.
    if (!text) throw std::logic_error(path + " does not exist");
    Json parsed = Json::decode(*text);
    // Thrown before the cache is filled, so the next request reads the file again.
    if (parsed.isNull()) throw std::logic_error(path + ": " + Json::errorString());
    return layouts.emplace(name, std::move(parsed)).first->second;
}

void SceneLoader::registLoadFunc(std::string typeName, LoadFunc loader) {
    getInstance().m_loadFuncMap[std::move(typeName)] = std::move(loader);
}

// With the pack file "atlas/shop.plist" and the file "img/coin.png" this gives "shop/coin.png".
// Without a pack file the name is returned unchanged.
std::string SceneLoader::getResPath(const Json& node, const Json& file) {
    std::string name = file.asString();
    const std::string packFile = node["packFile"].asString();
    if (name.empty() || packFile.empty()) return name;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // string.
    const auto lastSegment = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
    return lastSegment(packFile.substr(0, packFile.find('.'))) + "/" + lastSegment(name);
}

DrawingBase* SceneLoader::setBaseInfo(DrawingBase& widget, const Json& node) {
    widget.setDebugName(node["typeName"].asString() + "|" + node["name"].asString());
    // `fill` is only the fallback for both directions; a direction's own field overrides it.
    const bool fill = node["fill"].asBool();
    widget.setFillParent(node["fillParentWidth"].asBool(fill), node["fillParentHeight"].asBool(fill));
    if (const auto region = layoutNode::fillRegion(node)) widget.setFillRegion(region);
    if (const float width = node["width"].asFloat(); width > 0) widget.setWidth(width);
    if (const float height = node["height"].asFloat(); height > 0) widget.setHeight(height);
    return setTextInfo(widget, node);
}

DrawingBase* SceneLoader::setTextInfo(DrawingBase& widget, const Json& node) {
    widget.setName(node["name"].asString());
    widget.align(layoutNode::align(node["nodeAlign"], kAlignTopLeft), node["x"].asFloat(), node["y"].asFloat());
    const Json& visible = node["visible"];
    // As a number, only 1 shows the widget. A node without the field is shown.
    widget.setVisible(visible.isBool() ? visible.asBool() : visible.asInt(1) == 1);
    return &widget;
}

} // namespace mj
