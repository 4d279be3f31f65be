// Specimens of the basic widgets.
#include "engine/keyboard.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"
#include "ui/widgets/angle_image.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/group_node.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/switch.h"
#include "ui/widgets/tab_view.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/toast.h"

namespace mj {
namespace {

// Builds specimens of the widgets on a panel and takes a picture of each group: lists and form
// fields, an open text editor, controls, and finally avatars, buttons and a toast. Small helpers
// add one widget and return it, so that the caller can go on to change its state. States that need
// input are reached by sending touches to the stage and keys to the keyboard. The panels of the
// first two groups are destroyed before the next group is built.
Button& addButton(DrawingBase& panel, const std::string& file, const std::string& label, float x) {
    auto& button = panel.add<Button>(file, "common/buttons/gray_small.png", Insets{30, 30});
    button.setSize(237, 80).align(kAlignBottom, x, 50);
    button.add<Text>(TextParams{.text = label, .size = 36}).align(kAlignCenter);
    return button;
}

Mask& addAvatar(DrawingBase& panel, float x) {
    auto& avatar = panel.add<Mask>("common/female.png", "user/head_mask.png");
    avatar.setSize(120, 120).align(kAlignTop, x, 110);
    return avatar;
}

/// A scrolling list of rows beside a long text and the fields of a form.
void addLists(DrawingBase& panel) {
    auto& list = panel.add<ScrollView>(60, 110, 420, 420, true);
    list.setScrollBarWidth(8);
    const std::vector<std::string> names = {"东风", "南风", "西风", "北风", "红中", "发财", "白板", "一万", "九条"};
    for (std::size_t row = 0; row < names.size(); ++row) {
        // The button and its cell are made on the stage and then moved: the button into the cell,
        // the cell into the list.
        auto& item = stageRoot().add<Button>(
            row % 2 ? "common/buttons/green_small.png" : "common/buttons/gray_small.png", "", Insets{30, 30});
        item.setSize(400, 80);
        item.add<Text>(
                TextParams{.text = names[row] + "  第" + std::to_string(row + 1) + "行", .size = 30, .color = kCream})
            .align(kAlignCenter);
        auto& cell = stageRoot().add<Node>();
        // The cell is 12 higher than its button, which leaves the gap between rows. Nine rows of
        // 92 make 828 in a view of 420, so the list has room to scroll.
        cell.setSize(420, 92);
        cell.addChild(item);
        // Aligned only after it has joined the cell, so that it is centred in the cell and not on
        // the stage.
        item.align(kAlignCenter);
        list.addChild(cell);
    }
    // Stops the list between rows: 130 is one whole row of 92 and 38 of the next, so the upper
    // edge cuts through a button.
    list.getScroller()->setOffset(-130);

    auto& help = panel.add<TextView>(TextParams{
        .text =
            "血战到底：一家胡牌并不结束该局，未胡的玩家继续打，直到有三家都胡或者牌被摸完为止。每局结束后按番数结算，"
            "杠牌即时收分，查叫与查花猪在流局时进行。",
        .size = 26,
        .width = 430,
        .height = 150,
        .color = kBrown});
    help.pos(520, 110);
    // The text view may have no scroller, so it is tested first.
    if (Scroller* scroller = help.getScroller()) scroller->setOffset(-40);

    auto& nick = panel.add<Image>("common/input_bg.png", Insets{20, 20, 20, 20});
    // The three fields stand 14 apart: this one ends at 316 + 64 = 380 and the next begins at 394,
    // ends at 458 and is followed by one at 472.
    nick.setSize(430, 64).pos(520, 316);
    auto& nickField =
        nick.add<EditText>(TextParams{.text = "", .size = 28, .width = 390, .height = 40, .color = kBrown});
    nickField.align(kAlignLeft, 20, 0);
    nickField.setHintText("请输入昵称", Color{160, 140, 120});

    auto& password = panel.add<Image>("common/input_bg.png", Insets{20, 20, 20, 20});
    password.setSize(430, 64).pos(520, 394);
    auto& passwordField =
        password.add<EditText>(TextParams{.text = "", .size = 28, .width = 390, .height = 40, .color = kBrown});
    passwordField.align(kAlignLeft, 20, 0);
    // The type is set before the text, so the text arrives in a field that is already a password
    // field. The other two fields stay empty to show their hints.
    passwordField.setInputType(kInputFlagPassword);
    passwordField.setText("mahjong88");

    auto& feedback = panel.add<Image>("common/input_bg.png", Insets{20, 20, 20, 20});
    feedback.setSize(430, 84).pos(520, 472);
    auto& feedbackField =
        feedback.add<EditTextView>(TextParams{.text = "", .size = 24, .width = 400, .height = 64, .color = kBrown});
    feedbackField.align(kAlignCenter);
    feedbackField.setHintText("请写下您的意见或建议，我们会尽快回复", Color{160, 140, 120});
}

Vec2 centerOfDrawing(const DrawingBase& drawing) {
    // Takes the middle of the drawing's own rectangle and converts it to surface coordinates, the
    // ones that Stage::touch is given on this page.
    return drawing.convertPointToSurface(Rect::at({}, drawing.getSize()).center());
}

// The label is aligned to the left edge, so y counts from the parent's vertical middle, and a
// control aligned with the same y stands on the same line.
Text& addLabel(DrawingBase& parent, const std::string& text, float x, float y) {
    auto& label = parent.add<Text>(TextParams{.text = text, .size = 26, .color = kBrown});
    label.align(kAlignLeft).pos(x, y);
    return label;
}

/// One row of a grid of seats.
struct SeatCell : Image {
    // The constructor takes just the string, as the grid's adapter makes a cell from each name in
    // its list.
    explicit SeatCell(const std::string& name) : Image("common/window_common.png", Insets{30, 30, 30, 30}) {
        setSize(130, 90);
        add<Text>(TextParams{.text = name, .size = 28, .color = kBrown}).align(kAlignCenter);
    }
};

/// Sliders, switches, check boxes, radio buttons, a chooser, tabs and a grid.
void addControls(DrawingBase& panel) {
    auto& rows = panel.add<Node>();
    rows.setSize(440, 430);
    rows.pos(60, 110);
    addLabel(rows, "音效", 0, -180);
    auto& sound = rows.add<Slider>(300, 0);
    sound.align(kAlignLeft, 110, -180);
    sound.setProgress(0.7F);
    addLabel(rows, "音乐", 0, -110);
    auto& music = rows.add<Slider>(300, 0);
    music.align(kAlignLeft, 110, -110);
    music.setProgress(0.25F);
    addLabel(rows, "震动", 0, -40);
    rows.add<Switch>(0, 0).align(kAlignLeft, 110, -40);
    auto& off = rows.add<Switch>(0, 0);
    off.align(kAlignLeft, 230, -40);
    off.setChecked(false);
    auto& waiting = rows.add<Switch>(0, 0);
    waiting.align(kAlignLeft, 350, -40);
    waiting.setNeedAnimation(true);
    // Set before the touches, because the press and release below are what ask the switch to
    // change. Both land on the same point inside it, so they count as one click.
    waiting.setPendingCallback([](bool) { return true; });
    Stage::getInstance().touch(kFingerDown, waiting.convertPointToSurface({10, 10}));
    Stage::getInstance().touch(kFingerUp, waiting.convertPointToSurface({10, 10}));

    auto& boxes = rows.add<CheckBoxGroup>();
    boxes.align(kAlignLeft, 0, 40);
    const std::vector<std::string> rules = {"自摸加底", "点杠花", "天地胡"};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        auto& box = boxes.add<CheckBox>();
        box.pos(150.0F * static_cast<float>(i), -24);
        box.add<Text>(TextParams{.text = rules[i], .size = 24, .color = kBrown}).align(kAlignLeft, 54, 0);
        // The middle box is left unchecked, so that both states are in the picture.
        box.setChecked(i != 1);
    }
    auto& radios = rows.add<RadioButtonGroup>();
    radios.align(kAlignLeft, 0, 110);
    const std::vector<std::string> rounds = {"四局", "八局", "十六局"};
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        auto& radio = radios.add<RadioButton>();
        radio.pos(150.0F * static_cast<float>(i), -24);
        radio.add<Text>(TextParams{.text = rounds[i], .size = 24, .color = kBrown}).align(kAlignLeft, 54, 0);
    }
    radios.setSelected(2);

    auto& tabs = panel.add<TabView>(560, 200, 380, 120);
    for (const char* title : {"血战到底", "血流成河"}) {
        auto& page = stageRoot().add<Image>("common/window_common1.png", Insets{30, 30, 30, 30});
        page.setSize(380, 120);
        page.add<Text>(TextParams{.text = title, .size = 34, .color = kBrown}).align(kAlignCenter);
        tabs.addTab(page);
    }
    // Each page is as wide as the view, so this offset stops the tabs part of the way from one
    // page to the other.
    tabs.getScroller()->setOffset(-40);

    // Three cells of 130 fit into the width of 400. Seven names therefore need three rows, 270
    // high against a view of 190, and the last row is reached by scrolling.
    auto& grid = panel.add<GridView>(540, 350, 400, 190);
    grid.setAdapter<ListAdapter<SeatCell, std::string>>(
        std::vector<std::string>{"东", "南", "西", "北", "中", "发", "白"});

    auto& title = panel.add<Spinner>(std::vector<SpinnerItem>{{1, "雀神"}, {2, "雀圣"}, {3, "雀王"}, {4, "雀侠"}}, 2);
    // The level keeps the chooser above the tabs and the grid, which lie below it on the panel,
    // when the touch opens it.
    title.pos(560, 110).level(5);
    const Vec2 arrow = centerOfDrawing(title.find("choose_text"));
    Stage::getInstance().touch(kFingerDown, arrow);
    Stage::getInstance().touch(kFingerUp, arrow);
}

const GalleryPage widgets("widgets", [](Studio& studio) {
    PageServices services;
    createUiServices(services);
    addBackdrop();
    {
        auto& panel = stageRoot().add<Image>("common/window_big.png").align(kAlignCenter);
        addLists(panel);
        studio.shoot("lists");
        TextEditor::open({.text = "麻将高手"});
        // The key moves the caret before the composition arrives, so the unfinished letters are
        // shown inside the text. The 5 is the length of the composed string.
        Keyboard::getInstance().receive(KeyInput{Key::Left, true});
        Keyboard::getInstance().receive(CompositionInput{"zhong", 5});
        studio.advance(100ms);
        studio.shoot("editor");
        // The editor is closed before its picture's panel goes, so it does not remain open over
        // the controls.
        TextEditor::close();
        panel.destroy();
    }
    {
        auto& panel = stageRoot().add<Image>("common/window_big.png").align(kAlignCenter);
        addControls(panel);
        // Gives the touched switch and the chooser time to move before the picture.
        studio.advance(400ms);
        studio.shoot("controls");
        panel.destroy();
    }
    auto& panel = stageRoot().add<Image>("common/window_big.png").align(kAlignCenter);
    addAvatar(panel, -300);
    addAvatar(panel, -100).setGray(true);
    addAvatar(panel, 100).setMaskVisible(true);
    panel.add<AngleImage>("common/male.png").setAngle(15, Size{120, 120}).setSize(120, 120).align(kAlignTop, 300, 110);
    const TextParams paragraph{.text = "一家胡牌并不结束该局，未胡的玩家继续打，直到有三家都胡或者牌被摸完为止。",
                               .size = 30,
                               .width = 720,
                               .color = kBrown,
                               .wrap = true};
    panel.add<Text>(paragraph).align(kAlignBottom, 0, 160);
    // Buttons of 237 placed 280 apart leave 43 between neighbours.
    addButton(panel, "common/buttons/red_samll.png", "取 消", -280);
    addButton(panel, "common/buttons/green_small.png", "确 认", 0);
    addButton(panel, "common/buttons/green_small.png", "已领取", 280).setEnable(false);
    Toast::getInstance().showText("设置已保存");
    studio.shoot();
});

} // namespace
} // namespace mj
