#include "ui/windows/request_boxes.h"

namespace mj {

void AddFriendPopu::initWindow(const std::any& data) {
    const AddFriendData* request = cast<AddFriendData>(data);
    if (!request) return;
    MessageBox::initView(*request);
    m_fromId = request->fromId;
    m_afterHidden = request->afterHidden;
}

void AddFriendPopu::onHidenEnd(bool isOtherDismiss) {
    // The box is gone from the list, and maybe destroyed, once the base has run.
    const auto next = m_afterHidden;
    MessageBox::onHidenEnd(isOtherDismiss);
    if (next) next();
}

void InviteGamePopu::initWindow(const std::any& data) {
    const InviteGameData* invitation = cast<InviteGameData>(data);
    if (!invitation) return;
    MessageBox::initView(*invitation);
    m_fromId = invitation->fromId;
    m_roomId = invitation->roomId;
    m_afterGone = invitation->afterGone;
}

void InviteGamePopu::onUnlisted() {
    if (const auto next = std::exchange(m_afterGone, nullptr)) next();
}

} // namespace mj
