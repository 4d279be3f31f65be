#include "screens/help/feedback_popu.h"

#include "model/settings/game_setting.h"
#include "screens/common/page_lantern.h"
#include "screens/help/feedback_view.h"
#include "ui/widgets/scroll_bar.h"

namespace mj {

void FeedbackPopu::fill(const LobbyPopupData& /*data*/) {
    // The lobby hides itself behind a page of the whole screen.
    GameSetting::getInstance().isSecondScene.set(true);
    ScrollBar::setDefaultImage("rank/scroller.png");
    find<DrawingBase>("view_feed_back").add<FeedbackView>(FeedbackHost::Popup);

    find<Button>("btn_back").enableAnim(false);
    swingPageLantern(*this);
}

void FeedbackPopu::onHidenEnd(bool isOtherDismiss) {
    GameSetting::getInstance().isSecondScene.set(false);
    GameWindow::onHidenEnd(isOtherDismiss);
}

void FeedbackPopu::teardown() {
    // Removed with its screen, without hiding first.
    GameSetting::getInstance().isSecondScene.set(false);
    Popup::teardown();
}

} // namespace mj
