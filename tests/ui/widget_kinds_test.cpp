// The widgets of the toolkit that layouts name, each from its node.
#include "ui/layers/scene_loader.h"
#include "ui/ui_factory.h"
#include "ui/ui_test.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/group_node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/switch.h"

namespace mj {
namespace {

// Builds each widget from a JSON node through the scene loader, the way a layout does, and checks
// which properties of the node arrive and what stands in for those left out.
class WidgetKinds : public UiTest {
protected:
    // Throws when nothing or another kind is built, so a test fails with a message instead of
    // going on with a null pointer. The cast also accepts classes derived from T, which lets an
    // AutoScrollView be loaded as a ScrollView.
    template <class T>
    static T& load(std::string_view json) {
        DrawingBase* widget = SceneLoader::load(Json::decode(json));
        if (!widget) throw std::runtime_error("nothing was built");
        auto* typed = dynamic_cast<T*>(widget);
        if (!typed) throw std::runtime_error(std::string(json) + " built something else");
        return *typed;
    }
};

TEST_F(WidgetKinds, TextsAndFieldsTakeTheirStringBoxAndColour) {
    auto& field = load<EditText>(
        R"({"typeName": "EditText", "type": 6, "string": "", "width": 200, "height": 40, "color": "brown"})");
    EXPECT_EQ(field.getSize(), (Size{200, 40}));
    EXPECT_EQ(field.getText(), "");
    auto& lines = load<EditTextView>(R"({"typeName": "EditTextView", "type": 7, "string": "意见", "width": 300,
                                         "height": 120, "x": 5})");
    EXPECT_EQ(lines.getText(), "意见");
    // The node gives no y, which then counts as 0.
    EXPECT_EQ(Rect::at(lines.getUnalignPos(), lines.getSize()), (Rect{5, 0, 300, 120}));
    auto& view = load<TextView>(R"({"typeName": "TextView", "type": 5, "string": "说明", "width": 300})");
    EXPECT_EQ(view.getSize().width, 300);
}

TEST_F(WidgetKinds, AScrollViewIsAContainerWhoseChildrenGoIntoItsContent) {
    auto& list = load<ScrollView>(R"({"typeName": "ScrollView", "type": 0, "x": 10, "y": 20, "width": 300,
        "height": 100, "children": [{"name": "a", "typeName": "Image", "file": "jade.png", "y": 60}]})");
    EXPECT_EQ(Rect::at(list.getUnalignPos(), list.getSize()), (Rect{10, 20, 300, 100}));
    EXPECT_EQ(list.getChildren().size(), 1);
    // The picture is 80 high and starts at 60, so the content ends at 140. That is more than the
    // height of 100, hence the scroller.
    EXPECT_EQ(list.getViewLength(), 140);
    ASSERT_NE(list.getScroller(), nullptr);

    auto& stacked = load<ScrollView>(R"({"typeName": "AutoScrollView", "width": 300, "height": 100, "children": [
        {"typeName": "Image", "file": "jade.png"}, {"name": "second", "typeName": "Image", "file": "jade.png"}]})");
    // Neither child gives a position: the second is placed below the first, at the height of
    // jade.png.
    EXPECT_EQ(stacked.find("second").getPos().y, 80);
}

// A missing text and an empty one differ: nullopt yields an empty handle, while an empty string
// still makes the widget.
TEST_F(WidgetKinds, TheFactoryMakesNoTextWidgetWithoutItsText) {
    EXPECT_FALSE(UIFactory::createTextView(root(), std::nullopt));
    EXPECT_FALSE(UIFactory::createEditText(root(), std::nullopt));
    const Handle<EditTextView> lines = UIFactory::createEditTextView(root(), "", {.size = 20, .width = 200});
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->getSize().width, 200);
    EXPECT_EQ(UIFactory::createScrollView(root(), 0, 0, 100, 200).getDirection(), kVertical);
}

TEST_F(WidgetKinds, ControlsTakeTheirPicturesOrTheirOwn) {
    auto& slider = load<Slider>(R"({"typeName": "Slider", "type": 0, "width": 300, "fgFile": "jade.png"})");
    EXPECT_EQ(slider.getSize().width, 300);
    EXPECT_EQ(slider.fill().getFile(), "jade.png");
    // The node names only the picture of the fill, so the track falls back to the one the slider
    // brings along.
    EXPECT_EQ(slider.track().getFile(), "ui/sliderBg.png");
    auto& toggle = load<Switch>(R"({"typeName": "Switch", "onFile": "jade.png", "width": 50})");
    // The picture decides the size of a switch; the width of 50 in the node has no effect.
    EXPECT_EQ(toggle.getSize(), (Size{100, 80}));

    auto& group = load<RadioButtonGroup>(R"({"typeName": "RadioButtonGroup", "children": [
        {"typeName": "RadioButton", "file": "paper.png", "file2": "jade.png"},
        {"typeName": "RadioButton", "file": "paper.png"}]})");
    EXPECT_EQ(group.itemCount(), 2);
    // Items count from 1. The second button has file but no file2, and it measures 48 by 48
    // instead of the 50 by 40 of its picture: one picture of the pair is not enough to replace the
    // built-in look.
    EXPECT_EQ(group.getItem(1)->getSize(), (Size{50, 40}));
    EXPECT_EQ(group.getItem(2)->getSize(), (Size{48, 48}));
    EXPECT_EQ(
        load<CheckBoxGroup>(R"({"typeName": "CheckBoxGroup", "children": [{"typeName": "CheckBox"}]})").itemCount(), 1);
}

} // namespace
} // namespace mj
