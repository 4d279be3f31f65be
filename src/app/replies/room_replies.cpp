// Red packets, the rank boards with the peak-rank award, and the web side of friend rooms.
#include "app/popup_doors.h"
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "app/requests/room_requests.h"
#include "base/enum_from.h"
#include "engine/event_dispatcher.h"
#include "model/economy/red_packet_data.h"
#include "model/friend_room/bill_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/table/room_config.h"
#include "ui/windows/window_manager.h"

namespace mj::replies {
namespace {

using enum WebCommand;

/// Without a total the balance stays.
void setCoinsFrom(const CoinTotal& data, bool animFlag) {
    // A total of 0 is a real total and is set; only an absent one is skipped.
    if (data.money) MyUserData->setMoney(*data.money, animFlag);
}

// The status of a refused send that also turns off the `open` flag of the red-packet
// configuration. Other refusals only show their message.
constexpr int kRedPacketsClosed = -99;

void onSendRedPacketResponse(const WebAnswer<CoinTotal>& reply) {
    if (reply.succeeded()) {
        // The balance is updated before `RedPacketSent` goes out, so a listener that reads the
        // coins sees the new total.
        setCoinsFrom(reply.data, false);
        reply.toast("发送成功");
        dispatch(RedPacketSent{});
        return;
    }
    reply.toast("发送失败");
    if (reply.status == kRedPacketsClosed) RedPacketConfig::getInstance().open.set(false);
}

struct RedPacketLogEntry {
    int id = 0;
    std::string nick;
    std::string msg;
    int sex = 1;
    std::string time;
    Coins money = 0;
    std::string icon;
    void json(auto& io) {
        io("id", id)("nick", nick)("msg", msg)("sex", sex)("time", time)("money", money)("icon", icon);
    }
};

struct RedPacketLogData {
    std::vector<RedPacketLogEntry> list;
    int next = 0;
    int num = 0;
    Coins money = 0;
    void json(auto& io) { io("list", list)("next", next)("num", num)("money", money); }
};

/// A log of packets sent names each by its blessing; one of packets received, by its sender.
RedPacketLogPage logPage(RedPacketLog log, const WebAnswer<RedPacketLogData>& reply) {
    // The page starts as a failed one. A refusal, or a success without data, returns it like that,
    // and the callers dispatch it all the same, so a waiting screen learns that its request has
    // ended.
    RedPacketLogPage page{.log = log};
    if (!reply.succeeded() || !reply.hasData) return page;
    page.succeeded = true;
    page.next = reply.data.next;
    page.num = reply.data.num;
    page.money = reply.data.money;
    for (const RedPacketLogEntry& entry : reply.data.list) {
        // The reference into `entries` holds only until the next `emplace_back`, so it must not be
        // kept beyond this round of the loop.
        auto& made = page.entries.emplace_back(std::make_shared<RedPacketHistory>());
        made->type = static_cast<int>(log);
        made->desc = entry.time;
        made->money = entry.money;
        // Only a sent packet gets its `packetId`. Sex and picture are set only for a received one,
        // where they belong to the sender; in a sent log they keep the defaults of
        // `RedPacketHistory`.
        if (log == RedPacketLog::Sent) {
            made->packetId = entry.id;
            made->nick = entry.msg;
        } else {
            made->nick = entry.nick;
            made->setSex(sexOf(entry.sex));
            made->setHeadUrl(entry.icon);
        }
    }
    return page;
}

void onRedPacketGetLogResponse(const WebAnswer<RedPacketLogData>& reply) {
    dispatch(logPage(RedPacketLog::Received, reply));
}

void onRedPacketSendLogResponse(const WebAnswer<RedPacketLogData>& reply) {
    dispatch(logPage(RedPacketLog::Sent, reply));
}

// Adds only the JSON reading to `RedPacketGrab`. The fields stay those of the base, so the entries
// can be copied back into plain grabs for the popup.
struct GrabEntry : RedPacketGrab {
    void json(auto& io) { io("nick", nick)("time", time)("money", money); }
};

void onRedPacketSendDetailResponse(const WebAnswer<std::vector<GrabEntry>>& reply) {
    if (!reply.succeeded()) return reply.toast("获取详情失败");
    // The refusal is dealt with first, so an empty list here means that nobody has taken a coin
    // yet. An answer with status 1 and no data reads as an empty list too and shows the same text.
    if (reply.data.empty()) return toastMessage("这个红包还没有人领取哦");
    RedPacketSendDetail detail;
    // Copies only the `RedPacketGrab` part of each entry, which is all of its data.
    detail.list.assign(reply.data.begin(), reply.data.end());
    WindowManager::getInstance().open<RedPacketSendDetailDoor>(detail);
}

/// A row of a board. The places come as numbers or as texts; either is read as a whole number.
struct RankRow : RankEntry {
    void json(auto& io) {
        io("mid", id.value)("level", level)("nick", nick)("sex", sex)("simg", simg)("bimg", bimg)("rank", rank)(
            "winstr", winstr)("playstr", playstr)("money", money)("title", title)("winpro", winpro)("award", award);
    }
};

/// The player's own row spells its big avatar with a capital B.
struct OwnRankRow : RankRow {
    // Both spellings fill the same field. The capital one is read second, so it wins when a row
    // has both.
    void json(auto& io) {
        RankRow::json(io);
        io("Bimg", bimg);
    }
};

struct RankListData {
    std::string hours;
    int pstart = 1;
    int next = 0;
    std::optional<OwnRankRow> info;
    std::vector<RankRow> list;
    void json(auto& io) { io("hours", hours)("pstart", pstart)("next", next)("info", info)("list", list); }
};

/// Each board asks on a command of its own, so that each reply reaches its own board.
template <RankBoard Board>
void onRankListResponse(const WebAnswer<RankListData>& reply) {
    // Only the status decides here, not whether data came. A success without data gives an empty
    // page with the defaults of `RankListData`: first place 1, `next` 0 and no own row.
    RankPageLoaded page{.board = Board, .succeeded = reply.succeeded()};
    if (page.succeeded) {
        const RankListData& data = reply.data;
        page.hours = data.hours;
        page.pstart = data.pstart;
        page.next = data.next;
        // The assignment keeps the `RankEntry` part of the row, which holds all its fields; the
        // derived types only add the reading. Without an own row `page.info` stays empty.
        if (data.info) page.info = *data.info;
        page.list.assign(data.list.begin(), data.list.end());
    }
    dispatch(page);
}

void onDianFengGetAwardResponse(const WebAnswer<CoinTotal>& reply) {
    if (reply.succeeded()) {
        setCoinsFrom(reply.data, true);
        // The waiting award is cleared only after a success, so a refused one can still be asked
        // for. The server's message shows in both cases.
        MyBaseInfoData->rankAward.set(0);
    }
    reply.toast();
}

struct BillPlayer {
    int mid = 0;
    std::string nick;
    Coins money = 0;
    void json(auto& io) { io("mid", mid)("nick", nick)("money", money); }
};

// One bill of the list as the server sends it: the asking player apart in `me`, the others in
// `play`. `billOf` turns it into the model's bill, where `total` becomes the number of rounds.
struct BillEntry {
    std::string bid;
    Coins basechip = 0;
    int creator = 0;
    Timestamp timestamp = 0;
    int type = 0;
    int level = 0;
    int playtype = 0;
    int total = 0;
    int horsenum = 0;
    int minfan = 0;
    BillPlayer me;
    std::vector<BillPlayer> play;
    void json(auto& io) {
        io("bid", bid)("basechip", basechip)("creator", creator)("timestamp", timestamp)("type", type)("level", level)(
            "playtype", playtype)("total", total)("horsenum", horsenum)("minfan", minfan)("me", me)("play", play);
    }
};

/// Null for a bill that does not name all four players, or of a rule set that this client does not know.
BillPtr billOf(const BillEntry& entry) {
    const auto gameType = knownEnum<GameType>(entry.type);
    // This check must stay ahead of the lines below, which read `play[0]` to `play[2]` and the
    // game type without asking again. Entries of `play` after the third are ignored.
    if (entry.play.size() < 3 || !gameType) return nullptr;
    auto bill = std::make_shared<FriendRoomBillInfo>();
    bill->id = entry.bid;
    bill->basePoint = entry.basechip;
    bill->masterId = UserId{entry.creator};
    bill->time = entry.timestamp;
    bill->gameType = *gameType;
    bill->level = entry.level;
    bill->playType = entry.playtype;
    // The server's number is held within what a bill can show: -1 becomes 0, and anything above
    // `kMostRounds` becomes `kMostRounds`.
    bill->roundNum = std::clamp(entry.total, 0, FriendRoomBillInfo::kMostRounds);
    bill->horseNum = entry.horsenum;
    bill->minFan = entry.minfan;
    // The player always takes seat 0 and the others follow in the server's order. These seats are
    // the columns of the score rows that `onFriendRoomBillInfoRep` fills later.
    const std::array<const BillPlayer*, PLAYER_COUNT> players{&entry.me, &entry.play[0], &entry.play[1],
                                                              &entry.play[2]};
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        const UserId id{players[seat]->mid};
        bill->mids[seat] = id;
        // The name that the friend data gives for this id goes before the nick in the bill; the
        // nick serves when there is none.
        bill->nicks[seat] = MyFriendData->getFriendShowName(id).value_or(players[seat]->nick);
    }
    return bill;
}

struct BillPage {
    std::vector<BillEntry> list;
    void json(auto& io) { io("list", list); }
};

void onFriendRoomBillListRep(const WebAnswer<BillPage>& reply) {
    if (reply.succeeded() && reply.hasData) {
        std::vector<BillPtr> bills;
        for (const BillEntry& entry : reply.data.list) {
            // A bill that `billOf` turns down is skipped by itself, and the rest of the page is
            // kept.
            if (BillPtr bill = billOf(entry)) bills.push_back(std::move(bill));
        }
        FriendRoomBillData& list = *MyFriendRoomBillData;
        // A further page counts only the bills that were new.
        list.addPage(bills, !list.init.get());
    }
    // Reached after a success too, so a message sent along with the bills is shown.
    reply.toast();
}

struct BillHand {
    BillPlayer me;
    std::vector<BillPlayer> play;
    void json(auto& io) { io("me", me)("play", play); }
};

struct BillHands {
    std::string bid;
    std::vector<BillHand> list;
    void json(auto& io) { io("bid", bid)("list", list); }
};

void onFriendRoomBillInfoRep(const WebAnswer<BillHands>& reply) {
    if (reply.succeeded() && reply.hasData) {
        const BillPtr bill = MyFriendRoomBillData->getBillInfoById(reply.data.bid);
        // The hands belong to a bill already in the list. When it is not there, the answer is
        // dropped without a message.
        if (!bill) return;
        // A second answer replaces the hands of the first.
        bill->clear();
        // Each hand's scores are put in the seat order of the bill, not in the order they arrive.
        // With `mids` 7, 8, 9, 10 and scores 7: 30, 9: -10, 8: -20, 10: 0, the row becomes 30,
        // -20, -10, 0.
        for (const BillHand& hand : reply.data.list) {
            BillRow row{};
            std::array<bool, PLAYER_COUNT> seen{};
            // Always exactly four scores after the `resize`: a longer hand is cut, and a shorter
            // one is filled up with id 0 and no coins. Such a filler finds a seat only in a bill
            // that itself has a player with id 0.
            std::vector<BillPlayer> scores{hand.me};
            scores.insert(scores.end(), hand.play.begin(), hand.play.end());
            // The others that a hand does not list count as nobody's.
            scores.resize(PLAYER_COUNT);
            for (const BillPlayer* score : {&scores[0], &scores[1], &scores[2], &scores[3]}) {
                const auto seat = std::ranges::find(bill->mids, UserId{score->mid});
                // A score for an id outside the bill marks no seat, so one of the four stays
                // unseen and the hand fails the check below. An id named twice ends the same way
                // when the bill's ids differ.
                if (seat == bill->mids.end()) continue;
                const auto position = static_cast<std::size_t>(seat - bill->mids.begin());
                row[position] = score->money;
                seen[position] = true;
            }
            // A hand that does not name the bill's four players is left out.
            if (std::ranges::all_of(seen, std::identity())) bill->addScores(row);
        }
        // Set after all rows are in, so a reader that waits for `init` does not meet a half-filled
        // bill. It is set even when no hand passed the check.
        bill->init.set(true);
    }
    reply.toast();
}

// The level is 22 when the answer does not give one, and `onFriendRoomConfigRep` stores that like
// any other.
struct RoomConfigReply {
    int level = 22;
    JsonMembers<RoomConfigLevel> list;
    void json(auto& io) { io("level", level)("list", list); }
};

void onFriendRoomConfigRep(const WebAnswer<RoomConfigReply>& reply) {
    if (!reply.succeeded()) {
        reply.toast();
        return;
    }
    // The level is stored before the offers are announced, so a screen that answers the message
    // can already read it.
    G_RoomCfg->friendRoomLevel = reply.data.level;
    dispatch(FriendRoomConfigLoaded{friendRoomOffers(reply.data.list)});
}

void onFriendRoomRewardMasterRep(const WebAnswer<CoinTotal>& reply) {
    if (!reply.succeeded()) return reply.toast();
    // The new balance, if the answer gives one, is in place before the notification goes out.
    setCoinsFrom(reply.data, false);
    globalFriendRoomRewardMasterNoti();
}

/// Another status leaves the share buttons with what they had.
void onFriendRoomInviteContentRep(const WebAnswer<std::map<std::string, InviteShare>>& reply) {
    if (reply.succeeded()) dispatch(InviteContentLoaded{reply.data});
}

} // namespace

void addRedPacketAndRankReplies(ReplyTable& table) {
    table.on(SEND_RED_PACKET_PHP_REQUEST, onSendRedPacketResponse);
    table.on(RED_PACKET_GETLOG_PHP_REQUEST, onRedPacketGetLogResponse);
    table.on(RED_PACKET_SENDLOG_PHP_REQUEST, onRedPacketSendLogResponse);
    table.on(RED_PACKET_SENDDETAIL_PHP_REQUEST, onRedPacketSendDetailResponse);
    // The reply's data does not say which board it belongs to, so the template argument ties each
    // command to its board. A wrong pairing here would compile and fill the wrong board.
    table.on(RANK_DIANFENG_PHP_REQUEST, onRankListResponse<RankBoard::Peak>);
    table.on(RANK_ZHANSHEN_PHP_REQUEST, onRankListResponse<RankBoard::Record>);
    table.on(RANK_TUHAO_PHP_REQUEST, onRankListResponse<RankBoard::Wealth>);
    table.on(RANK_DIANFENG_GET_AWARD_PHP_REQUEST, onDianFengGetAwardResponse);
}

void addFriendRoomReplies(ReplyTable& table) {
    table.on(FRIEND_ROOM_INVITE_CONTENT_REQUEST, onFriendRoomInviteContentRep);
    table.on(Friend_Room_CONFIG_REQUEST, onFriendRoomConfigRep);
    table.on(FRIEND_ROOM_BILL_LIST_REQUEST, onFriendRoomBillListRep);
    table.on(FRIEND_ROOM_BILL_INFO_REQUEST, onFriendRoomBillInfoRep);
    table.on(FRIEND_ROOM_REWARD_MASTER_REQUEST, onFriendRoomRewardMasterRep);
}

} // namespace mj::replies
