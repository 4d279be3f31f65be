/*
 * Sends the requests for friend rooms, red packets and treasure boxes, and decides on the spot
 * when something else should happen instead. Tipping the master, grabbing a packet and opening a
 * box first look at the player's coins or at the stored state, and may end in an offer of coins, a
 * tip or a window rather than a message. The tip and its later announcement share the reward data,
 * so what the first leaves there is what the second sends.
 */
#include "app/requests/room_requests.h"
#include "app/app.h"
#include "app/popup_doors.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"
#include <fmt/core.h>

#include "base/json.h"
#include "model/economy/red_packet_data.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "model/welfare/box_info_data.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/pushes.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {
namespace {

using enum WebCommand;

UserId ownId() {
    return MyUserData->id.get();
}

// Claiming uses the same command as asking for the box list; "act" tells them apart, "award" here
// and "detail" there. The time comes from the box data now held, not from the box itself.
void claimBox(const BoxInfo& box) {
    GameSocketMgr->sendMsg(
        BOX_INFO_PHP_REQUEST,
        Json::object(
            {{"mid", ownId().value}, {"id", box.id}, {"act", "award"}, {"time", BoxInfoData::getInstance().time}}));
}

/// The quick charge for what the player lacks.
void offerCoins(Coins suggestMoney) {
    app->charge.selectGoodsForChargeVarMoney({.suggestMoney = suggestMoney});
}

} // namespace

void globalRequestFriendRoomBillList(int page) {
    GameSocketMgr->sendMsg(FRIEND_ROOM_BILL_LIST_REQUEST, Json::object({{"page", page}}));
}

void globalRequestFriendRoomBillInfo(const std::optional<std::string>& billId) {
    // Without an id there is nothing to look up, so the call ends silently.
    if (!billId) return;
    GameSocketMgr->sendMsg(FRIEND_ROOM_BILL_INFO_REQUEST, Json::object({{"bid", *billId}}));
}

void globalInviteFriendContentInfo(const FriendRoomInviteContent& room) {
    const Json fields = Json::object({{"roundnum", room.roundNum},
                                      {"gamename", room.gameName},
                                      {"extra", room.extra},
                                      {"gametype", room.gameType},
                                      {"level", room.level}});
    GameSocketMgr->sendMsg(FRIEND_ROOM_INVITE_CONTENT_REQUEST,
                           Json::object({{"fid", room.roomId}, {"fields", fields}}));
}

void globalFriendRoomRewardMasterNoti() {
    const FriendRoomRewardMasterData& tip = *MyFriendRoomRewardMasterData;
    // Those of the series who still sit at the table, but the master and the giver.
    std::vector<UserId> present;
    for (const auto& result : MyFriendRoomOverResultData->getData()) {
        // In a series of master A, giver B, C and D, where D has left the table, only C is listed.
        // The packet goes out even when the list ends up empty.
        if (result->id == tip.masterId || result->id == ownId()) continue;
        if (G_RoomCfg->getPlayerInRoomById(result->id)) present.push_back(result->id);
    }
    GameSocketMgr->sendMsg(FriendRoomRewardMasterReq{.iGiverId = ownId(),
                                                     .iReceiverId = tip.masterId,
                                                     .iTaiFee = tip.taiFee,
                                                     .iRoomId = tip.roomId,
                                                     .iIdList = present,
                                                     .iInfo = {MyUserData->nick.get(), tip.masterName}});
}

void globalRequestRewardMaster() {
    FriendRoomRewardMasterData& tip = *MyFriendRoomRewardMasterData;
    // Having exactly the fee is enough; only less leads to the offer of coins.
    if (MyUserData->money.get() < tip.taiFee) {
        app->charge.selectGoodsForChargeVarMoney();
        return;
    }
    // Copied before the stored number may be cleared, since the request still has to name the real
    // room. For room 1234 that is gone, the server gets 1234 with "roomstatus" 0, while the
    // announcement later reads 0 from the stored data.
    const int roomNumber = tip.roomId;
    const bool seated = app->isInRoom() && G_RoomCfg->isFriendRoom.get();
    if (!seated) tip.roomId = 0;
    GameSocketMgr->sendMsg(FRIEND_ROOM_REWARD_MASTER_REQUEST,
                           Json::object({{"rmid", tip.masterId.value},
                                         {"roomid", roomNumber},
                                         {"battleid", MyFriendRoomOverResultData->battleId},
                                         {"roomstatus", seated ? 1 : 0},
                                         {"roundnum", tip.roundNum},
                                         {"level", tip.level},
                                         {"money", tip.taiFee},
                                         {"game", static_cast<int>(tip.gameType)}}));
}

void globalSendRedPacket(std::int64_t amount, int count, const std::string& message) {
    GameSocketMgr->sendMsg(SEND_RED_PACKET_PHP_REQUEST, Json::object({{"money", amount},
                                                                      {"num", count},
                                                                      {"msg", message},
                                                                      {"param", ""},
                                                                      {"api", PhpManager::getInstance().api}}));
}

void globalAwardRedPacket(std::optional<int> packetId, std::optional<UserId> senderId) {
    if (!packetId || !senderId) {
        AlarmTip::play("红包信息异常");
        return;
    }
    const auto packet = RedPacketData::getInstance().getPacketById(*packetId);
    // Only a packet that is known and past the Announced state is shown from what is stored. An
    // unknown one is grabbed just like an announced one.
    if (packet && packet->status != RedPacketStatus::Announced) {
        WindowManager::getInstance().open<RedPacketGetDoor>(packet);
        return;
    }
    GameSocketMgr->sendMsg(RedPacketGrabReq{
        .iFromId = *senderId, .iPacketId = *packetId, .iUserId = ownId(), .iApi = PhpManager::getInstance().api});
}

void global_request_boxinfo(bool noShade) {
    // The parameter is the opposite of what `sendMsg` takes, hence the negation.
    GameSocketMgr->sendMsg(BOX_INFO_PHP_REQUEST, Json::object({{"mid", ownId().value}, {"act", "detail"}}), !noShade);
}

// The order of the checks matters: an earned box is claimed before any look at coins, and the fee
// is weighed only for what remains.
void global_box_award_func(const BoxInfo& box) {
    if (box.giftRight.get() == BoxRight::CanOpen) return claimBox(box);
    const Coins coins = MyUserData->money.get();
    // A box of type 3 that is not yet earned never reaches the fee or the question; the player is
    // offered coins up to its goal.
    if (box.type == 3) return offerCoins(box.goal.get());
    // At a table the player must keep 50 times the base stake on top of the fee. With a stake of
    // 100 and a fee of 200 that is 5200, so 5000 coins are refused here though they would cover
    // the fee, and 5200 go on.
    if (const Coins atTable = G_RoomCfg->di.get() * 50 + box.fee; app && app->isInRoom() && coins < atTable) {
        AlarmTip::play("您的金币不足，无法在牌局中开启宝箱");
        return offerCoins(atTable);
    }
    if (coins < box.fee) {
        AlarmTip::play("您金币不足，无法开启该宝箱");
        return offerCoins(box.fee);
    }
    if (box.fee == 0) return claimBox(box);
    WindowManager::getInstance().open<MessageBox>(
        MessageBoxData{.text = fmt::format("确定花费 {}金币 立即开启 {}", box.fee, box.getTypeName()),
                       .titleText = "温馨提示",
                       .leftText = "确定",
                       .leftFunc =
                           [id = box.id] {
                               // Only the id is kept until the player confirms, because the
                               // reference to the box may no longer be valid by then. The box is
                               // looked up again, and if it has left the list nothing is claimed.
                               if (const BoxPtr listed = BoxInfoData::getInstance().getBoxInfoById(id))
                                   claimBox(*listed);
                           },
                       .singleBtn = true});
}

} // namespace mj
