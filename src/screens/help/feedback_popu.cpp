/*
 * Covers the lobby and hosts the feedback view as a popup; the scroller picture is set first,
 * before the view and its list are made.
 */
#include "screens/help/feedback_popu.h"

#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/help/feedback_view.h"
#include "ui/widgets/scroll_bar.h"

namespace mj {

void FeedbackPopu::fill(const LobbyPopupData& /*data*/) {
    coverLobby(*this);
    ScrollBar::setDefaultImage("rank/scroller.png");
    find<DrawingBase>("view_feed_back").add<FeedbackView>(FeedbackHost::Popup);

    find<Button>("btn_back").enableAnim(false);
    swingPageLantern(*this);
}

} // namespace mj
