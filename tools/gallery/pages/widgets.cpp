// Specimens of the basic widgets.
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"
#include "ui/widgets/angle_image.h"
#include "ui/widgets/button.h"
#include "ui/widgets/mask.h"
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

const GalleryPage widgets("widgets", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    addBackdrop();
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
