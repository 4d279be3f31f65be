// Specimens of the basic widgets.
#include "engine/keyboard.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"
#include "ui/widgets/angle_image.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/toast.h"

namespace mj {
namespace {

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
        auto& item = stageRoot().add<Button>(
            row % 2 ? "common/buttons/green_small.png" : "common/buttons/gray_small.png", "", Insets{30, 30});
        item.setSize(400, 80);
        item.add<Text>(
                TextParams{.text = names[row] + "  第" + std::to_string(row + 1) + "行", .size = 30, .color = kCream})
            .align(kAlignCenter);
        auto& cell = stageRoot().add<Node>();
        cell.setSize(420, 92);
        cell.addChild(item);
        item.align(kAlignCenter);
        list.addChild(cell);
    }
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
    if (Scroller* scroller = help.getScroller()) scroller->setOffset(-40);

    auto& nick = panel.add<Image>("common/input_bg.png", Insets{20, 20, 20, 20});
    nick.setSize(430, 64).pos(520, 330);
    auto& nickField =
        nick.add<EditText>(TextParams{.text = "", .size = 28, .width = 390, .height = 40, .color = kBrown});
    nickField.align(kAlignLeft, 20, 0);
    nickField.setHintText("请输入昵称", Color{160, 140, 120});

    auto& password = panel.add<Image>("common/input_bg.png", Insets{20, 20, 20, 20});
    password.setSize(430, 64).pos(520, 410);
    auto& passwordField =
        password.add<EditText>(TextParams{.text = "", .size = 28, .width = 390, .height = 40, .color = kBrown});
    passwordField.align(kAlignLeft, 20, 0);
    passwordField.setInputType(kInputFlagPassword);
    passwordField.setText("mahjong88");
}

const GalleryPage widgets("widgets", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    addBackdrop();
    {
        auto& panel = stageRoot().add<Image>("common/window_big.png").align(kAlignCenter);
        addLists(panel);
        studio.shoot("lists");
        TextEditor::open({.text = "麻将高手"});
        Keyboard::getInstance().receive(KeyInput{Key::Left, true});
        Keyboard::getInstance().receive(CompositionInput{"zhong", 5});
        studio.advance(100ms);
        studio.shoot("editor");
        TextEditor::close();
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
    addButton(panel, "common/buttons/red_samll.png", "取 消", -280);
    addButton(panel, "common/buttons/green_small.png", "确 认", 0);
    addButton(panel, "common/buttons/green_small.png", "已领取", 280).setEnable(false);
    Toast::getInstance().showText("设置已保存");
    studio.shoot();
});

} // namespace
} // namespace mj
