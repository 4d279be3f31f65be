/*
 * Shows the winner of a series a message box that offers to pay the master's room fee:
 * offerTipToMaster decides whether to ask and fills the data, and the popup adds the fee line to
 * the ordinary message box.
 */
#include "screens/friend_room/reward_master_popu.h"

#include "app/requests/room_requests.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr float kIconScale = 0.7F;
constexpr float kGap = 6;

} // namespace

void FriendRoomRewardMasterPopu::fill(const RewardMasterData& data) {
    MessageBox::fill(data);
    auto& line = find("img_bg/view_fee");
    auto& title = line.find<Text>("text_fee_title");
    auto& icon = line.find("img_fee");
    auto& fee = line.find<Text>("text_fee");
    icon.setScale(kIconScale);
    // A missing fee shows as 0. The text is set before its width is read for the line below.
    fee.setText(std::to_string(data.taiFee.value_or(0)), 0);
    // One line in the middle of the panel: the label, the coin and the fee.
    const float iconX = title.getSize().width + kGap;
    // With a label 100 wide and an icon of width 40, the icon stands at 106 and the fee at 152.
    const float feeX = iconX + icon.getSize().width + kGap;
    title.setX(0);
    icon.setX(iconX);
    fee.setX(feeX);
    line.setWidth(feeX + fee.getSize().width);
}

bool offerTipToMaster() {
    const FriendRoomRewardMasterData& tip = *MyFriendRoomRewardMasterData;
    if (!MyFriendRoomOverResultData->isSelfTheHighestScore() || tip.masterId == MyUserData->id.get()) return false;
    RewardMasterData data;
    data.titleText = "打赏房费";
    data.leftText = "取 消";
    data.rightText = "打赏一下";
    // The request goes out only when this button's function runs, so a true result means that the
    // offer was made, not that it was accepted.
    data.rightFunc = [] { globalRequestRewardMaster(); };
    data.taiFee = tip.taiFee;
    WindowManager::getInstance().open<FriendRoomRewardMasterPopu>(std::move(data), WindowStyle::NORMAL);
    return true;
}

} // namespace mj
