// Who grabbed how much of a red packet that the player sent, one row each, as the send log's detail reply lists them.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class RedPacketSendDetailPopu : public Popup<RedPacketSendDetailPopu, RedPacketSendDetailDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RedPacketSendDetailPopu;
    static constexpr float kRowHeight = 55;
    static constexpr std::size_t kNickBytes = 15;
    using Popup::Popup;

protected:
    void fill(const RedPacketSendDetail& detail) override;
};

} // namespace mj
