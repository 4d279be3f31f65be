// The offer to tip the room's master: the series' big winner may pass back the fee that the master paid for it.
#pragma once

#include "protocol/coins.h"
#include "ui/windows/message_box.h"

namespace mj {

struct RewardMasterData : MessageBoxData {
    std::optional<Coins> taiFee;
};

class FriendRoomRewardMasterPopu : public Popup<FriendRoomRewardMasterPopu, RewardMasterData, MessageBox> {
public:
    static constexpr WindowTag kTag = WindowTag::FriendRoomRewardMasterPopu;
    using Popup::Popup;

protected:
    void fill(const RewardMasterData& data) override;
};

/// Offers the tip to a top scorer who is not the master himself; tells whether it did.
bool offerTipToMaster();

} // namespace mj
