// Requests about friend rooms, red packets and treasure boxes that several screens share.
#pragma once

#include "protocol/user_id.h"

#include <optional>
#include <string>

namespace mj {

struct BoxInfo;

/// 0 asks for the first page of past series, 1 for the next.
void globalRequestFriendRoomBillList(int page);
void globalRequestFriendRoomBillInfo(const std::optional<std::string>& billId);

/// What a shared invitation to a friend room names.
struct FriendRoomInviteContent {
    int roomId = 0;
    int roundNum = 0;
    std::string gameName;
    std::string extra;
    int gameType = 0;
    int level = 0;
};
void globalInviteFriendContentInfo(const FriendRoomInviteContent& room);
/// Tells the others at the table who tipped the room master.
void globalFriendRoomRewardMasterNoti();
/// The top scorer tips the master the series' fee: without the coins for it he is offered coins instead. Once the
/// room is gone the tip still goes, and its announcement names room 0.
void globalRequestRewardMaster();

void globalSendRedPacket(std::int64_t amount, int count, const std::string& message);
/// Shows a packet that the player has already tried, or else grabs it.
void globalAwardRedPacket(std::optional<int> packetId, std::optional<UserId> senderId);

void global_request_boxinfo(bool noShade = false);
/// Opens a box: at once when it is earned or free, else after asking, or offers coins when they are short.
void global_box_award_func(const BoxInfo& box);

} // namespace mj
