/*
 * Layers two decorations of a page, the swinging one at level 2 under the other at 3, and loops a
 * rotation between -10 and 10 degrees.
 */
#include "screens/common/page_lantern.h"

namespace mj {
namespace {

constexpr int kSwingSlot = 1;
constexpr float kSwing = 10;
constexpr Millis kSwingTime = 800ms;
const Pivot kSwingPivot{24, 3};

} // namespace

void swingPageLantern(DrawingBase& page) {
    auto& lantern = page.find("img_decorate_r2");
    lantern.setLevel(2);
    page.find("img_decorate_r").setLevel(3);
    lantern.addPropRotate(kSwingSlot, -kSwing, kSwing,
                          {.duration = kSwingTime, .ease = Ease::SinInOut, .type = kAnimLoop}, kSwingPivot);
}

} // namespace mj
