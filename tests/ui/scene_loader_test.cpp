/*
 * Checks how layout JSON becomes a tree of widgets: place and size, the fields of each kind,
 * picture frames, effects, faults and loaders registered by name. Most tests go through the
 * fixture's load, which decodes a string, has SceneLoader build it and casts the result to the
 * class asked for. The last test builds whole layers from a named layout and looks up their
 * controls by path.
 */
#include "ui/layers/scene_loader.h"

#include "engine/effects/effects.h"
#include "ui/layers/base_layer.h"
#include "ui/ui_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {
namespace {

class Layouts : public UiTest {
protected:
    template <class T = DrawingBase>
    static T& load(std::string_view json) {
        DrawingBase* widget = SceneLoader::load(Json::decode(json));
        if (!widget) throw std::runtime_error("nothing was built");
        // The cast to a reference throws when the JSON built another class, so a wrong type ends
        // the test here.
        return dynamic_cast<T&>(*widget);
    }
};

TEST_F(Layouts, CommonFieldsGivePlaceAndSize) {
    // Boxes are on a stage of 1280 by 720. A width of 0 falls back to the picture's. Aligned
    // bottomRight with x 10, a picture of 100 by 80 lands at 1280 - 100 - 10 = 1170 and 720 - 80 =
    // 640. The four fill fields leave 1280 - 1 - 3 = 1276 by 720 - 2 - 4 = 714, and with one of
    // them absent the box stays empty. A Text keeps its own width despite fillParentWidth.
    const std::pair<const char*, Rect> cases[] = {
        {R"({"typeName": "Image", "file": "jade.png", "width": 0})", {0, 0, 100, 80}},
        {R"({"typeName": "Image", "file": "jade.png", "width": 500, "x": 5, "y": 6})", {5, 6, 500, 80}},
        {R"({"typeName": "Image", "file": "jade.png", "nodeAlign": "bottomRight", "x": 10})", {1170, 640, 100, 80}},
        {R"({"typeName": "Image", "width": 80, "height": 20, "nodeAlign": 0})", {600, 350, 80, 20}},
        {R"({"fillParentWidth": 1, "height": 30})", {0, 0, 1280, 30}},
        {R"({"typeName": "Panel", "type": "0", "fill": 1})", {0, 0, 1280, 720}},
        {R"({"fillTopLeftX": 1, "fillTopLeftY": 2, "fillBottomRightX": 3, "fillBottomRightY": 4})", {1, 2, 1276, 714}},
        {R"({"fillTopLeftX": 1, "fillTopLeftY": 2, "fillBottomRightX": 3})", {}},
        {R"({"typeName": "Text", "width": 200, "height": 50, "fillParentWidth": 1})", {0, 0, 200, 50}},
    };
    for (const auto& [json, box] : cases) {
        const DrawingBase& widget = load(json);
        EXPECT_EQ(Rect::at(widget.getUnalignPos(), widget.getSize()), box) << json;
    }
    // A visible of 2 hides the widget, so the number is not read as a plain truth value.
    EXPECT_FALSE(load(R"({"visible": 2})").getVisible());
}

TEST_F(Layouts, WidgetsGetTheirOwnFields) {
    // The blue part is left out and counts as 0.
    EXPECT_EQ(load<Text>(R"({"typeName": "Text", "colorRed": 174, "colorGreen": 49})").getTextColor(),
              (Color{174, 49, 0}));
    EXPECT_EQ(load<Text>(R"({"typeName": "Text", "color": [1, 2, 3]})").getTextColor(), (Color{1, 2, 3}));
    EXPECT_EQ(load<Button>(R"({"typeName": "Button", "file": "jade.png", "file2": "paper.png"})").imageCount(), 2);

    auto& flashing = load<Image>(R"({"typeName": "Image", "file": "jade.png",
                                     "effect": {"shader": "flash", "position": 0.25, "animType": 1}})");
    // Read before any time passes, so this is the starting position from the JSON. The sweep then
    // moves on from it.
    EXPECT_EQ(Flash::getPosition(flashing), 0.25F);
    advance(200ms);
    EXPECT_GT(Flash::getPosition(flashing), 0.25F);
}

TEST_F(Layouts, ASweepOfUnknownKindOrDirectionRunsOnceTowardsTheUpperRight) {
    const auto flashing = [](int kind, int direction) -> Image& {
        // Doubled braces come out of fmt as single ones; the two plain pairs take the kind and the
        // direction.
        return load<Image>(fmt::format(R"({{"typeName": "Image", "file": "jade.png", "effect": {{"shader": "flash",
            "position": 0.5, "animType": {}, "direction": {}, "count": 3, "duration": 100}}}})",
                                       kind, direction));
    };
    auto& unknown = flashing(7, 5);
    auto& plain = flashing(0, 0);
    // Eight steps of 40 ms reach 320 ms, past the three sweeps of 100 ms that count asks for, so a
    // sweep that repeated would part from one that ran once.
    for (int step = 0; step < 8; ++step) {
        advance(40ms);
        EXPECT_EQ(Flash::getPosition(unknown), Flash::getPosition(plain)) << step;
    }
}

TEST_F(Layouts, FramesComeFromAListOrAPatternAndFromTheirAtlas) {
    for (const char* name : {"a/f01.png", "a/f02.png", "b/x.png", "a/y.png", "plain.png"})
        Pictures::getInstance().add(name, Bitmap::filled({4, 4}, kJade));
    // The folder tells which atlas a frame came from. The pattern loses its own folder and counts
    // from 1, so two images end at f02. A bare name in a list belongs to the outer packFile, while
    // an entry with a path and no packFile of its own stands alone.
    const std::pair<const char*, const char*> lastFrames[] = {
        {R"({"typeName": "AnimFrame", "packFile": "pin/a.json", "file": "any/f%02d.png", "imageNum": 2})", "a/f02.png"},
        {R"({"typeName": "AnimFrame", "packFile": "pin/a.json",
             "file": ["f01.png", {"path": "x.png", "packFile": "pin/b.json"}, "y.png"]})",
         "a/y.png"},
        {R"({"typeName": "AnimFrame", "packFile": "pin/a.json",
             "file": [{"path": "x.png", "packFile": "pin/b.json"}, {"path": "plain.png"}]})",
         "plain.png"},
    };
    for (const auto& [json, file] : lastFrames) {
        auto& images = load<Images>(json);
        // Only the last frame is compared, so each list ends with the entry its case is about.
        images.setImageIndex(images.imageCount() - 1);
        EXPECT_EQ(dynamic_cast<ResImage&>(*images.shownRes()).getFile(), file);
    }
}

TEST_F(Layouts, FaultsAreNotPassedOver) {
    for (const char* json : {R"({"typeName": "Imgae"})", R"({"nodeAlign": "middle"})", R"({"nodeAlign": 9})",
                             R"({"typeName": "Text", "color": "pink"})"})
        EXPECT_THROW(load(json), std::logic_error) << json;
    EXPECT_THROW(SceneLoader::layout("absent"), std::logic_error);
    // An empty array is no fault: it builds nothing and gives null.
    EXPECT_EQ(SceneLoader::load(Json::array()), nullptr);
}

TEST_F(Layouts, LoadersCanBeAddedAndEachWidgetBuiltIsTold) {
    // A loader may give null. Its node then adds no child and is not told to the callback.
    SceneLoader::registLoadFunc("Nothing", [](const Json&) { return nullptr; });
    std::vector<std::pair<std::string, const DrawingBase*>> told;
    DrawingBase* built = SceneLoader::load(
        Json::decode(R"({"name": "top", "children": [{"typeName": "Nothing", "name": "no"}, {"name": "leaf"}]})"),
        [&told](const Json& node, DrawingBase& widget) { told.emplace_back(node["name"].asString(), &widget); });
    ASSERT_NE(built, nullptr);
    const auto children = built->getChildren();
    ASSERT_EQ(children.size(), 1U);
    // The parent is told before its child, each with the pointer that stays in the tree.
    EXPECT_EQ(told, (decltype(told){{"top", built}, {"leaf", children.front()}}));
}

TEST_F(Layouts, EachLayerHasATreeOfItsOwnAndControlPathsSkipNoStep) {
    const auto& first = root().add<BaseLayer>("question");
    const auto& second = root().add<BaseLayer>("question");
    first.find<Text>("ok_text").setText("好");
    EXPECT_EQ(second.getControl<Text>("img_bg/ok_btn/ok_text")->getText(), "确 认");
    // This path leaves out ok_btn and so finds nothing, whereas find above reaches ok_text by its
    // name alone.
    EXPECT_EQ(second.getControl("img_bg/ok_text"), nullptr);
    EXPECT_EQ(root().add<BaseLayer>().getControl("img_bg"), nullptr);
}

} // namespace
} // namespace mj
