#include "ui/windows/request_boxes.h"

namespace mj {

void AddFriendPopu::fill(const AddFriendData& data) {
    MessageBox::fill(data);
    m_fromId = data.fromId;
    m_afterHidden = data.afterHidden;
}

void AddFriendPopu::onHidenEnd(bool isOtherDismiss) {
    // The box is gone from the list, and maybe destroyed, once the base has run.
    const auto next = m_afterHidden;
    Popup::onHidenEnd(isOtherDismiss);
    if (next) next();
}

void InviteGamePopu::fill(const InviteGameData& data) {
    MessageBox::fill(data);
    m_fromId = data.fromId;
    m_roomId = data.roomId;
    m_afterGone = data.afterGone;
}

void InviteGamePopu::onUnlisted() {
    if (const auto next = std::exchange(m_afterGone, nullptr)) next();
}

} // namespace mj
