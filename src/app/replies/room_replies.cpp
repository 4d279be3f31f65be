// Red packets, the rank boards with the peak-rank award, and the web side of friend rooms.
#include "app/replies/reply_families.h"
#include "app/requests/room_requests.h"
#include "base/enum_from.h"
#include "model/economy/red_packet_data.h"
#include "model/friend_room/bill_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "ui/windows/window_manager.h"

namespace mj::replies {
namespace {

using enum WebCommand;

/// A reply that gives the new coin total; without one the balance stays.
void setCoinsFrom(const Json& data, bool animFlag) {
    if (const auto total = data["money"].toInt64()) MyUserData->setMoney(*total, animFlag);
}

void onSendRedPacketResponse(const Json& reply) {
    if (succeeded(reply)) {
        setCoinsFrom(reply["data"], false);
        toastMessage(reply, "发送成功");
        if (GameWindow* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::RedPacketSendPopu)) {
            popup->dismiss(true);
        }
        return;
    }
    toastMessage(reply, "发送失败");
    if (reply["status"].asInt() == -99) RedPacketConfig::getInstance().open.set(false);
}

void onDianFengGetAwardResponse(const Json& reply) {
    // The rank popup sees the answer before the coins change.
    publish(RANK_DIANFENG_GET_AWARD_PHP_REQUEST, reply);
    if (succeeded(reply)) {
        setCoinsFrom(reply["data"], true);
        MyBaseInfoData->rankAward.set(0);
    }
    toastMessage(reply);
}

/// Null for a bill that does not name all four players, or of a rule set that this client does not know.
BillPtr billOf(const Json& entry) {
    const Json& others = entry["play"];
    const auto gameType = knownEnum<GameType>(entry["type"].asInt());
    if (others.size() < 3 || !gameType) return nullptr;
    auto bill = std::make_shared<FriendRoomBillInfo>();
    bill->id = entry["bid"].asString();
    bill->basePoint = entry["basechip"].asInt64();
    bill->masterId = UserId{entry["creator"].asInt()};
    bill->time = entry["timestamp"].asInt64();
    bill->gameType = *gameType;
    bill->level = entry["level"].asInt();
    bill->playType = entry["playtype"].asInt();
    bill->roundNum = entry["total"].asInt();
    bill->horseNum = entry["horsenum"].asInt();
    bill->minFan = entry["minfan"].asInt();
    const std::array<const Json*, PLAYER_COUNT> players{&entry["me"], &others[0], &others[1], &others[2]};
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        const UserId id{(*players[seat])["mid"].asInt()};
        bill->mids[seat] = id;
        bill->nicks[seat] = MyFriendData->getFriendShowName(id).value_or((*players[seat])["nick"].asString());
    }
    return bill;
}

void onFriendRoomBillListRep(const Json& reply) {
    if (succeeded(reply) && reply["data"].exists()) {
        std::vector<BillPtr> bills;
        for (const Json& entry : reply["data"]["list"].items()) {
            if (BillPtr bill = billOf(entry)) bills.push_back(std::move(bill));
        }
        FriendRoomBillData& list = *MyFriendRoomBillData;
        // A further page counts only the bills that were new.
        list.addPage(bills, !list.init.get());
    }
    toastMessage(reply);
}

void onFriendRoomBillInfoRep(const Json& reply) {
    const Json& data = reply["data"];
    if (succeeded(reply) && data.exists()) {
        const BillPtr bill = MyFriendRoomBillData->getBillInfoById(data["bid"].asString());
        if (!bill) return;
        // A second answer replaces the hands of the first.
        bill->clear();
        for (const Json& hand : data["list"].items()) {
            BillRow row{};
            std::array<bool, PLAYER_COUNT> seen{};
            const Json& others = hand["play"];
            for (const Json* score : {&hand["me"], &others[0], &others[1], &others[2]}) {
                const UserId id{(*score)["mid"].asInt()};
                const auto seat = std::ranges::find(bill->mids, id);
                if (seat == bill->mids.end()) continue;
                const auto position = static_cast<std::size_t>(seat - bill->mids.begin());
                row[position] = (*score)["money"].asInt64();
                seen[position] = true;
            }
            // A hand that does not name the bill's four players is left out.
            if (std::ranges::all_of(seen, std::identity())) bill->addScores(row);
        }
        bill->init.set(true);
    }
    toastMessage(reply);
}

void onFriendRoomRewardMasterRep(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    setCoinsFrom(reply["data"], false);
    globalFriendRoomRewardMasterNoti();
}

} // namespace

void addRedPacketAndRankReplies(ReplyTable& table) {
    table[SEND_RED_PACKET_PHP_REQUEST] = onSendRedPacketResponse;
    table[RANK_DIANFENG_GET_AWARD_PHP_REQUEST] = onDianFengGetAwardResponse;
    for (WebCommand passedOn :
         {RED_PACKET_GETLOG_PHP_REQUEST, RED_PACKET_SENDLOG_PHP_REQUEST, RED_PACKET_SENDDETAIL_PHP_REQUEST,
          RANK_DIANFENG_PHP_REQUEST, RANK_ZHANSHEN_PHP_REQUEST, RANK_TUHAO_PHP_REQUEST}) {
        table[passedOn] = publishOnly(passedOn);
    }
}

void addFriendRoomReplies(ReplyTable& table) {
    table[FRIEND_ROOM_BILL_LIST_REQUEST] = onFriendRoomBillListRep;
    table[FRIEND_ROOM_BILL_INFO_REQUEST] = onFriendRoomBillInfoRep;
    table[FRIEND_ROOM_REWARD_MASTER_REQUEST] = onFriendRoomRewardMasterRep;
    table[Friend_Room_CONFIG_REQUEST] = publishOnly(Friend_Room_CONFIG_REQUEST);
    table[FRIEND_ROOM_INVITE_CONTENT_REQUEST] = publishOnly(FRIEND_ROOM_INVITE_CONTENT_REQUEST);
}

} // namespace mj::replies
