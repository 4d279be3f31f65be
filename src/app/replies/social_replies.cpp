// The mailbox, the friend lists, gifts between friends, the phone's contacts and the world chat's trumpet.
#include "app/popup_doors.h"
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "app/requests/friend_requests.h"
#include "base/enum_from.h"
#include "base/saturating.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

namespace mj::replies {
namespace {

using enum WebCommand;

// status, gift and award arrive as numbers, and for all three the value 1 means yes: read, has a
// gift, gift collected.
struct MailEntry {
    int id = 0;
    std::string title;
    std::string desc;
    Timestamp time = 0;
    int status = 0;
    int gift = 0;
    int award = 0;
    void json(auto& io) {
        io("id", id)("title", title)("desc", desc)("time", time)("status", status)("gift", gift)("award", award);
    }
};

// Anything but 1 counts as unread, so an unexpected code leaves the mail marked as new instead of
// hiding it among the read ones.
MailStatus mailStatusOf(int status) {
    return status == 1 ? MailStatus::Read : MailStatus::Unread;
}

// Fills what the list needs. The body, the sender and the attached gifts are not part of a list
// entry; onMailViewResponse adds them to the same object when the mail is opened.
std::shared_ptr<Mail> mailOf(const MailEntry& entry) {
    auto mail = std::make_shared<Mail>();
    mail->id = entry.id;
    mail->title = entry.title;
    mail->desc = entry.desc;
    mail->time = entry.time;
    mail->status.set(mailStatusOf(entry.status));
    mail->gift = entry.gift == 1;
    mail->award.set(entry.award == 1);
    return mail;
}

// The event goes out on success and on refusal, so a listener learns that the request has ended.
// It carries no result, so the state has to be read from MyMailData.
void onMailListResponse(const WebAnswer<std::vector<MailEntry>>& reply) {
    if (reply.succeeded()) {
        std::vector<std::shared_ptr<Mail>> mails;
        for (const MailEntry& entry : reply.data) mails.push_back(mailOf(entry));
        // The list receives newly made Mail objects. Details loaded into the earlier objects are
        // not carried over to them.
        MyMailData->assign(std::move(mails));
        MyMailData->init.set(true);
    } else {
        reply.toast("您的信件列表为空");
    }
    dispatch(MailListResponse{});
}

/// Items by their id, each with its amount.
using ItemAmounts = JsonMembers<std::int64_t>;

// Member names in JSON are texts, so the key is wrapped in a Json value and read as a number: "12"
// becomes 12, ready to compare with ItemType.
int itemIdOf(const std::string& key) {
    return Json(key).asInt();
}

struct MailDetail {
    int id = 0;
    std::string title;
    std::string receive;
    int status = 0;
    std::string content;
    std::string send;
    ItemAmounts giftArr;
    void json(auto& io) {
        io("id", id)("title", title)("receive", receive)("status", status)("content", content)("send", send)("giftArr",
                                                                                                             giftArr);
    }
};

// The answer finds its mail by id, as the list may have been reloaded or the mail deleted while
// the request was under way. In that case a tip is shown and no window opens.
void onMailViewResponse(const WebAnswer<MailDetail>& reply) {
    if (!reply.succeeded()) return reply.toast("信件列表获取失败");
    const MailDetail& data = reply.data;
    const std::shared_ptr<Mail> mail = MyMailData->getMailById(data.id);
    if (!mail) {
        AlarmTip::play("该信件已不存在");
        return;
    }
    mail->title = data.title;
    mail->titleText = data.receive;
    mail->status.set(mailStatusOf(data.status));
    mail->contentText = data.content;
    mail->nameText = data.send;
    mail->detailInit = true;
    // The same mail can be opened more than once. Without the clear, a mail with two gifts would
    // list four after the second view.
    mail->awardInfo.clear();
    for (const auto& [item, amount] : data.giftArr)
        mail->awardInfo.push_back({.awardId = itemIdOf(item), .awardNum = amount});
    // Opened last, because the window is handed the shared Mail object itself and should find its
    // text and gifts already filled in.
    WindowManager::getInstance().open<MailDetailDoor>(mail);
}

struct MailId {
    int id = 0;
    void json(auto& io) { io("id", id); }
};

// The mail leaves the list before the event is sent, so the event carries the id: a listener can
// no longer look the mail up in MyMailData.
void onMailDelResponse(const WebAnswer<MailId>& reply) {
    if (reply.succeeded()) {
        MyMailData->removeBy(&Mail::id, reply.data.id);
        dispatch(MailDelResponse{.id = reply.data.id});
    }
    // A deletion that went through is not reported as failed for want of a message.
    reply.toast(reply.succeeded() ? "删除成功" : "删除信件失败");
}

struct MailGift {
    int id = 0;
    ItemAmounts gift;
    void json(auto& io) { io("id", id)("gift", gift); }
};

void onMailAwardResponse(const WebAnswer<MailGift>& reply) {
    if (reply.succeeded()) {
        // The mail may have left the list since the request. The marks are then skipped, but the
        // gifts below are still credited, because they do not depend on the mail object.
        if (const std::shared_ptr<Mail> mail = MyMailData->getMailById(reply.data.id)) {
            mail->award.set(true);
            mail->status.set(MailStatus::Read);
        }
        // These amounts are added to what the player holds, unlike the totals in the answers to
        // buying an item. Items other than coins and trumpets change nothing here.
        for (const auto& [key, amount] : reply.data.gift) {
            const int item = itemIdOf(key);
            if (item == static_cast<int>(ItemType::Money)) MyUserData->addMoney(amount);
            if (item == static_cast<int>(ItemType::Trumpet)) {
                // Both steps stop at the limits of int and do not wrap round. With 3 trumpets and
                // a gift of 5 the count becomes 8; a gift of 3,000,000,000 is first cut to
                // 2,147,483,647 and the sum stays there.
                MyPackageData->trumpetNum.set(
                    saturatingSum(MyPackageData->trumpetNum.get(), saturatingCast<int>(amount)));
            }
        }
    }
    reply.toast(reply.succeeded() ? "领取成功" : "领取失败");
}

struct FriendEntry {
    int mid = 0;
    std::string nick;
    int sex = 1;
    std::string simg;
    std::int64_t money = 0;
    std::string alias;
    int gift_status = -1;
    std::string playstr;
    void json(auto& io) {
        io("mid", mid)("nick", nick)("sex", sex)("simg", simg)("money", money)("alias", alias)(
            "gift_status", gift_status)("playstr", playstr);
    }
};

// Shared by the friend list, the applications and the suggestions. The server's alias becomes the
// remark, and a gift status that matches no enumerator becomes Unknown.
FriendPtr friendOf(const FriendEntry& entry) {
    auto record = std::make_shared<Friend>();
    record->id = UserId{entry.mid};
    record->nick.set(entry.nick);
    record->setSex(sexOf(entry.sex));
    record->simg = entry.simg;
    record->setHeadUrl(record->simg);
    record->money.set(entry.money);
    record->remark.set(entry.alias);
    record->giftStatus.set(enumFrom(entry.gift_status, GiftStatus::Unknown));
    record->playstr.set(entry.playstr);
    return record;
}

// The list is emptied first, so someone missing from the answer disappears and repeated answers do
// not pile up. Raising init and changed is left to the callers, since they do it under different
// conditions.
void fill(FriendData& list, const std::vector<FriendEntry>& entries) {
    list.clear();
    for (const FriendEntry& entry : entries) list.add(friendOf(entry), false);
}

struct FriendList {
    std::vector<FriendEntry> list;
    // Only the friend list makes use of this limit; the list of applications has the same shape
    // but ignores it.
    int max = 50;
    void json(auto& io) { io("list", list)("max", max); }
};

// Unlike the handlers for applications and suggestions, this one does not raise init. It stores
// the friends and the limit, then asks for the online states.
void onFriendListResponse(const WebAnswer<FriendList>& reply) {
    if (!reply.succeeded()) return reply.toast();
    fill(*MyFriendData, reply.data.list);
    MyFriendData->maxCount = reply.data.max;
    // The list is complete once the online states are in.
    globalRequestOnlineFriendList();
}

void onFriendShenqingListResponse(const WebAnswer<FriendList>& reply) {
    if (!reply.succeeded()) return reply.toast();
    fill(*MyFriendAddData, reply.data.list);
    // The flags are raised after fill, so whoever watches them does not read the list while it is
    // being emptied and refilled.
    MyFriendAddData->init.set(true);
    MyFriendAddData->changed.set(true);
}

void onFrientSuggestListResponse(const WebAnswer<std::vector<FriendEntry>>& reply) {
    if (!reply.succeeded()) return reply.toast();
    FriendAddData& suggestions = *MyFriendSuggestData;
    fill(suggestions, reply.data);
    // The list has already been replaced at this point. With 0 or 1 suggestions the tip is played
    // and the flags are left untouched; from 2 upwards the flags are raised.
    if (suggestions.count() < 2) {
        AlarmTip::play("暂无推荐好友");
        return;
    }
    suggestions.init.set(true);
    suggestions.changed.set(true);
}

/// The details of the players that the table may invite, who were known only by id.
void onBatchUserInfoResponse(const WebAnswer<std::vector<FriendEntry>>& reply) {
    if (!reply.succeeded()) return reply.toast("获取玩家信息失败，请稍后重试！");
    FriendAddData& candidates = *MyFriendInviteData;
    for (const FriendEntry& entry : reply.data) {
        // Ids that are not among the candidates are skipped, so this answer can describe players
        // but not add any. The listed record is changed in place, which keeps its remark and gift
        // status and any pointer held to it.
        const FriendPtr listed = candidates.getFriendById(UserId{entry.mid});
        if (!listed) continue;
        listed->nick.set(entry.nick);
        listed->setSex(sexOf(entry.sex));
        listed->money.set(entry.money);
        listed->simg = entry.simg;
        listed->setHeadUrl(listed->simg);
    }
    // Raised even when some candidates were not described, so a partial answer does not hold up
    // the whole list.
    candidates.init.set(true);
}

struct GiftEntry {
    int mid = 0;
    std::string nick;
    int sex = 1;
    std::string simg;
    Timestamp time = 0;
    std::string desc;
    void json(auto& io) { io("mid", mid)("nick", nick)("sex", sex)("simg", simg)("time", time)("desc", desc); }
};

// The giver's id and the time are kept together because they identify a gift when it is collected;
// see onAwardFriendGiftResponse.
std::shared_ptr<FriendAward> giftOf(const GiftEntry& entry) {
    auto gift = std::make_shared<FriendAward>();
    gift->id = UserId{entry.mid};
    gift->nick = entry.nick;
    gift->setSex(sexOf(entry.sex));
    gift->simg = entry.simg;
    gift->setHeadUrl(gift->simg);
    gift->time = entry.time;
    gift->desc = entry.desc;
    return gift;
}

struct GiftList {
    std::vector<GiftEntry> list;
    int award_count = 0;
    int award_current = 0;
    void json(auto& io) { io("list", list)("award_count", award_count)("award_current", award_current); }
};

void onFriendAwardListResponse(const WebAnswer<GiftList>& reply) {
    if (reply.succeeded()) {
        std::vector<std::shared_ptr<FriendAward>> gifts;
        for (const GiftEntry& entry : reply.data.list) gifts.push_back(giftOf(entry));
        MyFriendAwardData->assign(std::move(gifts));
        MyFriendAwardData->init.set(true);
    } else {
        reply.toast("您的好友信件列表为空");
    }
    // Sent after a refusal too, so listeners should look at succeeded first: the counts start at 0
    // and may then mean nothing more than "not told".
    dispatch(FriendAwardListResponse{.succeeded = reply.succeeded(),
                                     .awardCount = reply.data.award_count,
                                     .awardCurrent = reply.data.award_current});
}

struct FriendGiftSent {
    int fmid = 0;
    void json(auto& io) { io("fmid", fmid); }
};

void onSendFriendGiftResponse(const WebAnswer<FriendGiftSent>& reply) {
    if (reply.succeeded()) {
        // fmid names the friend who was sent the gift. If that friend is no longer in the list
        // there is no state to change, and the toast is still shown.
        if (FriendPtr record = MyFriendData->getFriendById(UserId{reply.data.fmid})) {
            record->giftStatus.set(GiftStatus::Sent);
        }
    }
    reply.toast();
}

struct FriendGiftCollected {
    int fmid = 0;
    Timestamp sendtime = 0;
    int award_count = 0;
    int award_current = 0;
    std::int64_t money = 0;
    void json(auto& io) {
        io("fmid", fmid)("sendtime", sendtime)("award_count", award_count)("award_current", award_current)("money",
                                                                                                           money);
    }
};

// Collecting a gift changes three things in turn: the list of gifts, the flag telling whether any
// are left, and the coins. The event follows, so its listeners see all three up to date.
void onAwardFriendGiftResponse(const WebAnswer<FriendGiftCollected>& reply) {
    if (!reply.succeeded()) return reply.toast();
    const FriendGiftCollected& data = reply.data;
    FriendAwardData& gifts = *MyFriendAwardData;
    const UserId giver{data.fmid};
    const auto& list = gifts.getData();
    // One friend may have several gifts waiting, so the giver alone is not enough: two gifts from
    // the same friend are told apart by their sending time.
    const auto match =
        std::ranges::find_if(list, [&](const auto& gift) { return gift->id == giver && gift->time == data.sendtime; });
    // Removal works by position, so the iterator is turned into an index: a match on the third
    // gift gives 2.
    gifts.remove(static_cast<std::size_t>(match - list.begin()));
    // Worked out after the removal, so collecting the last gift turns the flag to false.
    gifts.changeFlag.set(gifts.count() > 0);
    MyUserData->addMoney(data.money, true);
    dispatch(AwardFriendGiftResponse{.giver = giver,
                                     .sendTime = data.sendtime,
                                     .awardCount = data.award_count,
                                     .awardCurrent = data.award_current,
                                     .money = data.money});
    reply.toast();
}

struct ContactMatch {
    int mid = 0;
    int isfriend = 0;
    void json(auto& io) { io("mid", mid)("isfriend", isfriend); }
};

// The answer is keyed by phone number, and each number is paired with the player it belongs to and
// whether that player is already a friend.
void onGetContactsIdDataResponse(const WebAnswer<JsonMembers<ContactMatch>>& reply) {
    ContactData& contacts = *MyContactData;
    if (reply.succeeded()) {
        // The contacts are updated before the batch is counted below, so that when the last batch
        // completes the count its contacts are already in.
        for (const auto& [tel, match] : reply.data)
            contacts.updateContactInfo({.tel = tel, .id = UserId{match.mid}, .isFriend = match.isfriend == 1});
    }
    // A refused batch is answered too: counting only the good ones would keep the contacts from ever loading.
    contacts.updateRequestNum();
    reply.toast();
}

struct FaceEntry {
    std::string nick;
    int sex = 1;
    std::string simg;
    void json(auto& io) { io("nick", nick)("sex", sex)("simg", simg); }
};

/// The players of a series' bill get their avatars; the bill keeps its names. Others are passed over.
void giveBillAvatars(const std::vector<FaceMember>& players) {
    for (const FaceMember& player : players) {
        const auto row = MyFriendRoomOverResultData->getResultById(player.id);
        if (!row) continue;
        // The person is completed before being set on the row, so whoever watches userInfo does
        // not see a player without name or picture.
        auto person = std::make_shared<Friend>();
        person->id = player.id;
        person->initFriendInfo({.nickName = player.nick, .sex = player.sex, .simg = player.simg});
        row->userInfo.set(std::move(person));
    }
}

/// The people of a face-to-face room, or of a friend room's bill, by their ids as texts.
void onFaceMembersResponse(const WebAnswer<JsonMembers<FaceEntry>>& reply) {
    // The event carries the outcome and the message, so a listener can tell the player what went
    // wrong. On refusal members stays empty, and the loop over the bill has nothing to do.
    FaceMembersDescribed described{.succeeded = reply.succeeded(), .msg = reply.msg};
    if (reply.succeeded()) {
        for (const auto& [key, entry] : reply.data) {
            // toInt gives an optional, so a key that is not a number can be told from a real id.
            // Such keys are skipped, and so are "0" and "-5", since a player's id is positive.
            const std::optional<int> id = Json(key).toInt();
            if (!id || *id <= 0) continue;
            described.members.push_back({.id = UserId{*id}, .nick = entry.nick, .sex = entry.sex, .simg = entry.simg});
        }
    }
    // Done before the event, so a listener that redraws the bill finds the avatars in place.
    giveBillAvatars(described.members);
    dispatch(described);
}

struct TrumpetsLeft {
    int num = 0;
    void json(auto& io) { io("num", num); }
};

// The answer brings the number of trumpets left, which replaces the local count without any
// subtraction. A refused message leaves the count alone and sends no event, but its toast is still
// shown.
void onSendWorldChatResponse(const WebAnswer<TrumpetsLeft>& reply) {
    if (reply.succeeded()) {
        MyPackageData->trumpetNum.set(reply.data.num);
        dispatch(WorldChatSent{});
    }
    reply.toast();
}

void onToastOnly(const WebAnswer<NoFields>& reply) {
    reply.toast();
}

/// The remark is set on the friend when it is sent.
void onRemarkModified(const WebAnswer<NoFields>& /*reply*/) {}

} // namespace

// One handler per command. MODIFY_REMARK_REQUEST is tied to an empty handler on purpose, as its
// answer has nothing left to change.
void addSocialReplies(ReplyTable& table) {
    table.on(MAIL_LIST_PHP_REQUEST, onMailListResponse);
    table.on(MAIL_VIEW_PHP_REQUEST, onMailViewResponse);
    table.on(MAIL_DEL_PHP_REQUEST, onMailDelResponse);
    table.on(MAIL_AWARD_PHP_REQUEST, onMailAwardResponse);
    table.on(GET_FRIEND_LSIT_PHP_REQUEST, onFriendListResponse);
    table.on(BATCH_USERINFO_PHP_REQUEST, onBatchUserInfoResponse);
    table.on(FRIEND_SHENQING_LIST_REQUEST, onFriendShenqingListResponse);
    table.on(FRIEND_SUGGEST_LIST_REQUEST, onFrientSuggestListResponse);
    table.on(GET_FRIEND_AWARD_PHP_REQUEST, onFriendAwardListResponse);
    table.on(SEND_FRIEND_GIFT_MONEY_REQUEST, onSendFriendGiftResponse);
    table.on(AWARD_FRIEND_GIFT_MONEY_REQUEST, onAwardFriendGiftResponse);
    table.on(MODIFY_REMARK_REQUEST, onRemarkModified);
    table.on(CONTACTS_ID_DATA_REQUEST, onGetContactsIdDataResponse);
    table.on(USER_INFO_BY_ID_REQUEST, onFaceMembersResponse);
    table.on(INVITE_CONTACT_FRIEND_REQUEST, onToastOnly);
    table.on(SEND_WORLD_CHAT_REQUEST, onSendWorldChatResponse);
}

} // namespace mj::replies
