/*
 * Brings the player's coins, items, counters, notices and red packets up to date from packets that
 * the server sends. addPushReactions binds five packets to their handlers, which write into the
 * shared models and leave the drawing to whoever watches them. Several packets carry JSON whose
 * fields may be missing, so the handlers read them with defaults. Red packets are kept as shared
 * records in RedPacketData: the announcement creates or refreshes one, and a later result updates
 * the same record and opens it.
 */
#include "app/app.h"
#include "app/pay/unite_pay.h"
#include "app/popup_doors.h"
#include "app/processers/lobby_reactions.h"
#include "app/requests/welfare_requests.h"
#include "base/json_fields.h"
#include "engine/state_machine.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/model_host.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/social/mail_data.h"
#include "model/social/world_chat.h"
#include "net/socket_mgr.h"
#include "protocol/packets/pushes.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// More repeats of one notice than the marquee can show in a long while.
constexpr int kMaxNoticePlays = 20;

// Guards the money handlers, so that a packet about another player cannot overwrite this player's
// values.
bool isMine(UserId user) {
    return user == MyUserData->id.get();
}

void onFreshMoneyRsp(const FreshMoneyRsp& rsp) {
    if (rsp.iRet != 0 || !isMine(rsp.iUserId)) return;
    UserData& user = *MyUserData;
    user.setMoney(rsp.iMoney);
    user.exp.set(rsp.iExp);
    user.setLevel(rsp.iLevel);
    user.setZhanji({rsp.iWintimes, rsp.iLosetimes, rsp.iDrawtimes});
}

// Unlike the answer above, this push may bring only some of the values, so each one is read by
// itself.
void onFreshMoneyBd(const FreshMoneyBd& push) {
    if (!isMine(push.iUserId)) return;
    const Json& info = push.iInfoTb;
    UserData& user = *MyUserData;
    // Both conditions are needed: a flag of 1 with a turnmoney of 0 does not count as a coin rain.
    const bool coinRain = info["coinflag"].asInt() == 1 && info["turnmoney"].asInt64() > 0;
    // The present amount is the default, so a push that carries only a message leaves the coins as
    // they are.
    user.setMoney(info["money"].asInt64(user.money.get()), coinRain);
    // At a table the change is also reported to the server, after the new amount is in place.
    if (app && app->isInRoom()) GameSocketMgr->sendMsg(NoticeMoneyChangeReq{user.id.get()});
    if (const std::string message = info["msg"].asString(); !message.empty()) {
        const int title = info["titleflag"].asInt();
        if (title == 1) AlarmTip::play(message);
        if (title == 2) AlarmNotice::play(message);
    }
    // The first-purchase pack was bought.
    if (info["type"].asInt() == 204) MyBaseInfoData->firstPay.set(true);
}

// The keys are item numbers written as text and the values are new totals, not differences. Items
// other than coins and trumpets are ignored.
void setItemAmounts(const Json& amounts) {
    JsonMembers<Coins> totals;
    JsonReader::read(amounts, totals);
    for (const auto& [key, amount] : totals) {
        const int item = Json(key).asInt();
        if (item == static_cast<int>(ItemType::Money)) MyUserData->setMoney(amount);
        if (item == static_cast<int>(ItemType::Trumpet)) MyPackageData->trumpetNum.set(static_cast<int>(amount));
    }
}

// The field act selects the meaning of the packet, and the same key num stands for a different
// counter in cases 2, 5 and 6. An unknown act does nothing.
void onTramissionBd(const TramissionBd& push) {
    const Json& info = push.iInfoTb;
    switch (info["act"].asInt()) {
    case 1:
        // A purchase was delivered: its method is tried first next time.
        UnitePay::getInstance().onDelivered(info["pmode"].asInt());
        requestBoxAward();
        break;
    case 2: MyMailData->numTip.set(info["num"].asInt()); break;
    case 3: MyBaseInfoData->firstPay.set(true); break;
    case 4: setItemAmounts(info["data"]); break;
    case 5: MyFriendAwardData->numTip.set(info["num"].asInt()); break;
    case 6: MyUserData->huaFee.set(info["num"].asInt()); break;
    default: break;
    }
}

void onGlobalNotice(const GlobalNotice& notice) {
    const Json info = Json::decode(notice.iJsonStr);
    // A text that does not decode is dropped, since the message would have nothing to show.
    if (!info.exists()) return;
    const WorldChatMessage message{.type = enumFrom(notice.iType, WorldChatType::System),
                                   .title = info["title"].asString(),
                                   .name = info["name"].asString(),
                                   .msg = info["msg"].asString(),
                                   .userId = UserId{info["uid"].asInt()},
                                   .priority = notice.iPriority,
                                   .area = info["area"].asString(),
                                   .time = info["timestamp"].asInt64(modelHost().now())};
    if (notice.iPlayTimes <= 0) return;
    MsgQueue& queue = MsgQueue::getInstance();
    // The count comes from outside: a wrong one must not fill the memory with one line.
    const int plays = std::min(notice.iPlayTimes, kMaxNoticePlays);
    for (int time = 0; time < plays; ++time) queue.push(message, true);
    // Sorted once after the last push, not after each one.
    queue.sort();
}

void openPacketResult(const std::shared_ptr<RedPacket>& packet) {
    WindowManager::getInstance().open<RedPacketGetDoor>(packet);
}

// The announcement goes to the message queue and into the cache. A packet already cached keeps its
// record, so a popup that shares it sees the refreshed values.
void onNewRedPacket(const RedPacketBd& push) {
    const Json info = Json::decode(push.iJsonStr);
    const WorldChatMessage message{.type = WorldChatType::RedPacket,
                                   .title = info["type"].asString("红包"),
                                   .name = info["name"].asString("玩家"),
                                   .msg = info["data"].asString(),
                                   .userId = push.iFromId,
                                   .priority = 0,
                                   .area = info["site"].asString(),
                                   .time = info["time"].asInt64(modelHost().now()),
                                   .packetId = push.iPacketId,
                                   .fromId = push.iFromId};
    MsgQueue::getInstance().push(message);
    RedPacketData& cache = RedPacketData::getInstance();
    std::shared_ptr<RedPacket> packet = cache.getPacketById(push.iPacketId);
    if (!packet) {
        packet = std::make_shared<RedPacket>();
        cache.add(packet);
    }
    packet->packetId = push.iPacketId;
    packet->fromId = push.iFromId;
    packet->msg = info["data"].asString();
    // No default here, unlike for the message above: a missing name stays empty in the record.
    packet->nick = info["name"].asString();
    packet->status = RedPacketStatus::Announced;
}

void onRedPacketBd(const RedPacketBd& push) {
    using enum RedPacketCommand;
    const std::shared_ptr<RedPacket> packet = RedPacketData::getInstance().getPacketById(push.iPacketId);
    // Shared by the three results of a grab. Without a cached record there is nothing to show, so
    // no popup opens.
    const auto settle = [&](RedPacketStatus status) {
        if (!packet) return;
        packet->money = push.iMoney;
        // After a successful grab the sender from the announcement stays in place; the other two
        // results take the sender from this packet.
        if (status != RedPacketStatus::Grabbed) packet->fromId = push.iFromId;
        packet->status = status;
        openPacketResult(packet);
    };
    switch (push.iCmd) {
    case RedPacketNew: onNewRedPacket(push); break;
    case RedPacketAwardSuccess:
        // The coins are added outside settle, so they count even when the packet was never cached
        // here.
        MyUserData->addMoney(push.iMoney, true);
        settle(RedPacketStatus::Grabbed);
        break;
    case RedPacketOver: settle(RedPacketStatus::AllGone); break;
    case RedPacketAgain: settle(RedPacketStatus::GrabbedBefore); break;
    case RedPacketNotExist: AlarmTip::play("红包不存在！"); break;
    }
}

} // namespace

void addPushReactions(SocketProcesser& processer) {
    const Owner& owner = *GameSocketMgr;
    processer.on<FreshMoneyRsp>(owner, onFreshMoneyRsp);
    processer.on<FreshMoneyBd>(owner, onFreshMoneyBd);
    processer.on<TramissionBd>(owner, onTramissionBd);
    processer.on<GlobalNotice>(owner, onGlobalNotice);
    processer.on<RedPacketBd>(owner, onRedPacketBd);
}

} // namespace mj
