// What a grab of a red packet brought: the share won, or that all shares were gone or had been grabbed before, with
// the sender's name, avatar and wish. From here the player sends a packet of his own or opens his red-packet logs.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class RedPacketGetPopu : public Popup<RedPacketGetPopu, RedPacketGetDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RedPacketGetPopu;
    static constexpr std::size_t kNickBytes = 15;
    static constexpr std::size_t kWishBytes = 30;
    static constexpr float kCoinScale = 1.3F;
    using Popup::Popup;

protected:
    void fill(const std::shared_ptr<RedPacket>& packet) override;

private:
    void showSender();
    void showHead();
    void showMoney();
    void openLogs();

    std::shared_ptr<RedPacket> m_packet;
};

} // namespace mj
