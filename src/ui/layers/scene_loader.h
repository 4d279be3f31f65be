// Builds trees of widgets from the layouts in assets/layouts. A fault in a layout throws `std::logic_error`.
#pragma once

#include "base/global.h"
#include "base/json.h"
#include "engine/drawing/drawing_base.h"

#include <map>
#include <vector>

namespace mj {

class SceneLoader : public Singleton<SceneLoader> {
public:
    /// Makes the widget of one node as a root drawing, with its common fields but without its children; or nothing.
    using LoadFunc = std::function<DrawingBase*(const Json& node)>;
    /// Told of each widget that a load builds, with its node, for a tool that keeps widgets by a field of theirs.
    using NodeBuilt = std::function<void(const Json& node, DrawingBase& widget)>;

    explicit SceneLoader(std::string folder);

    /// Builds the layout `name`, such as "lobby/lobbyLayout", as the last child of `parent`.
    static DrawingBase& load(DrawingBase& parent, std::string_view name);
    /// Builds `node` and its children as a root drawing. Null when it is no record, or its loader made nothing.
    static DrawingBase* load(const Json& node, const NodeBuilt& built = {});
    /// Like `load`, but without the children.
    static DrawingBase* loadNode(const Json& node, const NodeBuilt& built = {});
    /// Read from its file when it is first asked for, from the first folder that has it.
    static const Json& layout(std::string_view name);
    /// Looks for layouts in `folder` too, after the folders before it.
    static void addFolder(std::string folder);

    /// Adds or replaces the loader of a `typeName`.
    static void registLoadFunc(std::string typeName, LoadFunc loader);
    /// The picture that `file` stands for in this node, which may name an atlas. Empty without a file.
    static std::string getResPath(const Json& node, const Json& file);
    /// Applies name, filling, position, alignment, size and visibility.
    static DrawingBase* setBaseInfo(DrawingBase& widget, const Json& node);
    /// The same for a text widget, which has its size from its constructor and never fills.
    static DrawingBase* setTextInfo(DrawingBase& widget, const Json& node);

private:
    std::vector<std::string> m_folders;
    std::map<std::string, LoadFunc> m_loadFuncMap;
    std::map<std::string, Json, std::less<>> m_layouts;
};

} // namespace mj
