/*
 * Maps the type names of layouts to functions that each build one widget from its node. A loader
 * reads the constructor arguments from the node, adds the widget to the stage root and lets
 * `SceneLoader` apply the common fields. Children are not handled here: `SceneLoader` loads them
 * afterwards and moves them under their parent. Templates let widgets with the same constructor
 * arguments share a loader.
 */
#include "ui/layers/widget_loaders.h"

#include "engine/drawing/stage.h"
#include "ui/layers/layout_node.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/group_node.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/switch.h"
#include "ui/widgets/table_view.h"

namespace mj {
namespace {

// The arguments after `node` go to the constructor of `T`. The constructor runs first, so the
// common fields of the node are applied on top of whatever it has set.
template <class T, class... Args>
DrawingBase* build(const Json& node, Args&&... args) {
    return SceneLoader::setBaseInfo(stageRoot().add<T>(std::forward<Args>(args)...), node);
}

// Resolves the field against the atlas of the node. A missing file gives an empty string, which
// `loadImage` and `loadButton` pass on as it is.
std::string picture(const Json& node, std::string_view field) {
    return SceneLoader::getResPath(node, node[field]);
}

// Keeps a missing number apart from the number 0, which is itself passed on as a constant.
template <class Enum>
std::optional<Enum> constant(const Json& value) {
    const auto number = value.toInt();
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

// `Files` is one path for `Image` and a list of paths for `Images`; the grid, format and filter
// are read alike for both.
template <class T, class Files>
DrawingBase* buildPicture(const Json& node, Files files) {
    return build<T>(node, std::move(files), layoutNode::grid(node), constant<PixelFormat>(node["fmt"]),
                    constant<Filter>(node["filter"]));
}

// The frames come in two forms: one string with `imageNum`, from which numbered names are made, or
// a list with an entry for each frame.
FileList frames(const Json& node) {
    const Json& file = node["file"];
    if (file.isString()) {
        FileList files = numberedFiles(file.asString(), node["imageNum"].asInt());
        // The atlas is applied after the numbering, so each numbered name gets the prefix of its
        // own.
        for (std::string& name : files) name = SceneLoader::getResPath(node, name);
        return files;
    }
    // A record names its own atlas, or none; a plain name is a frame of the node's atlas.
    FileList files;
    for (const Json& frame : file.items())
        files.push_back(frame.isObject() ? SceneLoader::getResPath(frame, frame["path"])
                                         : SceneLoader::getResPath(node, frame));
    return files;
}

DrawingBase* loadView(const Json& node) {
    return build<Node>(node);
}

DrawingBase* loadImage(const Json& node) {
    return buildPicture<Image>(node, picture(node, "file"));
}

DrawingBase* loadAnimFrame(const Json& node) {
    return buildPicture<Images>(node, frames(node));
}

DrawingBase* loadButton(const Json& node) {
    return build<Button>(node, picture(node, "file"), picture(node, "file2"), layoutNode::grid(node));
}

// Goes through `setTextInfo` rather than `build`, because `setBaseInfo` would also apply the
// width, height and filling of the node to a text that already has its size.
template <class T>
DrawingBase* loadText(const Json& node) {
    return SceneLoader::setTextInfo(stageRoot().add<T>(layoutNode::text(node)), node);
}

// The position and size go to the constructor and are then applied again by `build` with the
// common fields. The constructor gets a width or height of 1 when the node gives none.
template <class T>
DrawingBase* loadTable(const Json& node) {
    return build<T>(node, node["x"].asFloat(), node["y"].asFloat(), node["width"].asFloat(1),
                    node["height"].asFloat(1));
}

// `stacks` is fixed by the type name in the table below: false for "ScrollView", true for
// "AutoScrollView".
template <bool stacks>
DrawingBase* loadScrollView(const Json& node) {
    return build<ScrollView>(node, node["x"].asFloat(), node["y"].asFloat(), node["width"].asFloat(1),
                             node["height"].asFloat(1), stacks);
}

/// Nothing when the node leaves it out, so that the widget takes its default.
std::optional<std::string> optionalPicture(const Json& node, std::string_view field) {
    // `getResPath` returns an empty string for a missing file, and that is what counts as left out
    // here.
    std::string file = picture(node, field);
    return file.empty() ? std::nullopt : std::optional(std::move(file));
}

DrawingBase* loadSlider(const Json& node) {
    return build<Slider>(node, node["width"].asFloat(), node["height"].asFloat(), optionalPicture(node, "bgFile"),
                         optionalPicture(node, "fgFile"), optionalPicture(node, "buttonFile"));
}

DrawingBase* loadSwitch(const Json& node) {
    return build<Switch>(node, node["width"].asFloat(), node["height"].asFloat(), optionalPicture(node, "onFile"),
                         optionalPicture(node, "offFile"), optionalPicture(node, "buttonFile"));
}

/// Both pictures, or the widget's own.
std::optional<FileList> statePictures(const Json& node) {
    const auto unchecked = optionalPicture(node, "file");
    const auto checked = optionalPicture(node, "file2");
    // One picture alone is ignored, so a widget never mixes a picture from the layout with one of
    // its defaults.
    if (!unchecked || !checked) return std::nullopt;
    // The order matters: unchecked first, then checked.
    return FileList{*unchecked, *checked};
}

template <class T>
DrawingBase* loadGroup(const Json& node) {
    return build<T>(node);
}

// Unlike a group, an item takes its two state pictures in the constructor.
template <class T>
DrawingBase* loadItem(const Json& node) {
    return build<T>(node, statePictures(node));
}

} // namespace

// The names must match the `typeName` in the layouts exactly, including case. The empty name
// serves nodes that name no type. The map is returned by value and `SceneLoader` keeps its own, so
// loaders registered later change that one and not this table.
std::map<std::string, SceneLoader::LoadFunc> widgetLoaders() {
    return {
        {"", loadView},
        {"View", loadView},
        {"Image", loadImage},
        {"AnimFrame", loadAnimFrame},
        {"Button", loadButton},
        {"Text", loadText<Text>},
        {"TextView", loadText<TextView>},
        {"EditText", loadText<EditText>},
        {"EditTextView", loadText<EditTextView>},
        {"ScrollView", loadScrollView<false>},
        {"AutoScrollView", loadScrollView<true>},
        {"ListView", loadTable<ListView>},
        {"ViewPager", loadTable<ViewPager>},
        {"Slider", loadSlider},
        {"Switch", loadSwitch},
        {"CheckBoxGroup", loadGroup<CheckBoxGroup>},
        {"CheckBox", loadItem<CheckBox>},
        {"RadioButtonGroup", loadGroup<RadioButtonGroup>},
        {"RadioButton", loadItem<RadioButton>},
    };
}

} // namespace mj
