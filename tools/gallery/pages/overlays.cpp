// The toast, the notice and the loading shade.
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/toast_shade.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

// Starts all three overlays together over one backdrop, then takes a still and a strip of the same
// running scene.
const GalleryPage overlays("overlays", [](Studio& studio) {
    PageServices services;
    createUiServices(services);
    addBackdrop();
    ToastShade::getInstance().play();
    AlarmTip::play("无法连接到服务器");
    AlarmNotice::play("正在兑换", {.isTop = true, .loading = true});
    studio.advance(1100ms);
    studio.shoot();
    // Six frames, 150 ms apart, continue from the still.
    studio.filmstrip(6, 150ms, "motion");
});

} // namespace
} // namespace mj
