// The mailbox, the friend lists, gifts between friends, the phone's contacts and the world chat's trumpet.
#include "app/popup_doors.h"
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "app/requests/friend_requests.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

namespace mj::replies {
namespace {

using enum WebCommand;

std::shared_ptr<Mail> mailOf(const Json& entry) {
    auto mail = std::make_shared<Mail>();
    mail->id = entry["id"].asInt();
    mail->title = entry["title"].asString();
    mail->desc = entry["desc"].asString();
    mail->time = entry["time"].asInt64();
    mail->status.set(entry["status"].asInt() == 1 ? MailStatus::Read : MailStatus::Unread);
    mail->gift = entry["gift"].asInt() == 1;
    mail->award.set(entry["award"].asInt() == 1);
    return mail;
}

void onMailListResponse(const Json& reply) {
    if (succeeded(reply)) {
        MailData& mails = *MyMailData;
        mails.clear();
        for (const Json& entry : reply["data"].items()) mails.add(mailOf(entry));
        mails.init.set(true);
    } else {
        toastMessage(reply, "您的信件列表为空");
    }
    dispatch(MailListResponse{});
}

void onMailViewResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply, "信件列表获取失败");
    const Json& data = reply["data"];
    const std::shared_ptr<Mail> mail = MyMailData->getMailById(data["id"].asInt());
    if (!mail) {
        AlarmTip::play("该信件已不存在");
        return;
    }
    mail->title = data["title"].asString();
    mail->titleText = data["receive"].asString();
    mail->status.set(data["status"].asInt() == 1 ? MailStatus::Read : MailStatus::Unread);
    mail->contentText = data["content"].asString();
    mail->nameText = data["send"].asString();
    mail->detailInit = true;
    mail->awardInfo.clear();
    const Json& gifts = data["giftArr"];
    forEachMember(gifts, [&](const std::string& item, const Json& amount) {
        mail->awardInfo.push_back({.awardId = Json(item).asInt(), .awardNum = amount.asInt64()});
    });
    WindowManager::getInstance().open<MailDetailDoor>(mail);
}

void onMailDelResponse(const Json& reply) {
    if (succeeded(reply)) {
        // The mailbox redraws on the message, not on the list.
        MyMailData->removeBy(&Mail::id, reply["data"]["id"].asInt());
        dispatch(MailDelResponse{reply["data"]});
    }
    // A deletion that went through is not reported as failed for want of a message.
    toastMessage(reply, succeeded(reply) ? "删除成功" : "删除信件失败");
}

void onMailAwardResponse(const Json& reply) {
    if (succeeded(reply)) {
        const Json& data = reply["data"];
        if (const std::shared_ptr<Mail> mail = MyMailData->getMailById(data["id"].asInt())) {
            mail->award.set(true);
            mail->status.set(MailStatus::Read);
        }
        const Json& gifts = data["gift"];
        forEachMember(gifts, [](const std::string& key, const Json& amount) {
            const int item = Json(key).asInt();
            if (item == static_cast<int>(ItemType::Money)) MyUserData->addMoney(amount.asInt64());
            if (item == static_cast<int>(ItemType::Trumpet)) {
                MyPackageData->trumpetNum.set(MyPackageData->trumpetNum.get() + amount.asInt());
            }
        });
    }
    toastMessage(reply, succeeded(reply) ? "领取成功" : "领取失败");
}

FriendPtr friendOf(const Json& entry) {
    auto record = std::make_shared<Friend>();
    record->id = UserId{entry["mid"].asInt()};
    record->nick.set(entry["nick"].asString());
    record->setSex(sexOf(entry["sex"].asInt(1)));
    record->simg = entry["simg"].asString();
    record->setHeadUrl(record->simg);
    record->money.set(entry["money"].asInt64());
    record->remark.set(entry["alias"].asString());
    record->giftStatus.set(enumFrom(entry["gift_status"].asInt(-1), GiftStatus::Unknown));
    record->playstr.set(entry["playstr"].asString());
    return record;
}

void fill(FriendData& list, const Json& entries) {
    list.clear();
    for (const Json& entry : entries.items()) list.add(friendOf(entry), false);
}

void onFriendListResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    const Json& data = reply["data"];
    fill(*MyFriendData, data["list"]);
    MyFriendData->maxCount = data["max"].asInt(50);
    // The list is complete once the online states are in.
    globalRequestOnlineFriendList();
}

void onFriendShenqingListResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    fill(*MyFriendAddData, reply["data"]["list"]);
    MyFriendAddData->init.set(true);
    MyFriendAddData->changed.set(true);
}

void onFrientSuggestListResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    FriendAddData& suggestions = *MyFriendSuggestData;
    fill(suggestions, reply["data"]);
    if (suggestions.count() < 2) {
        AlarmTip::play("暂无推荐好友");
        return;
    }
    suggestions.init.set(true);
    suggestions.changed.set(true);
}

std::shared_ptr<FriendAward> giftOf(const Json& entry) {
    auto gift = std::make_shared<FriendAward>();
    gift->id = UserId{entry["mid"].asInt()};
    gift->nick = entry["nick"].asString();
    gift->setSex(sexOf(entry["sex"].asInt(1)));
    gift->simg = entry["simg"].asString();
    gift->setHeadUrl(gift->simg);
    gift->time = entry["time"].asInt64();
    gift->desc = entry["desc"].asString();
    return gift;
}

void onFriendAwardListResponse(const Json& reply) {
    if (succeeded(reply)) {
        FriendAwardData& gifts = *MyFriendAwardData;
        gifts.clear();
        for (const Json& entry : reply["data"]["list"].items()) gifts.add(giftOf(entry));
        gifts.init.set(true);
    } else {
        toastMessage(reply, "您的好友信件列表为空");
    }
    dispatch(FriendAwardListResponse{reply});
}

void onSendFriendGiftResponse(const Json& reply) {
    if (succeeded(reply)) {
        if (FriendPtr record = MyFriendData->getFriendById(UserId{reply["data"]["fmid"].asInt()})) {
            record->giftStatus.set(GiftStatus::Sent);
        }
    }
    toastMessage(reply);
}

void onAwardFriendGiftResponse(const Json& reply) {
    if (!succeeded(reply)) return toastMessage(reply);
    const Json& data = reply["data"];
    FriendAwardData& gifts = *MyFriendAwardData;
    const UserId giver{data["fmid"].asInt()};
    const Timestamp sent = data["sendtime"].asInt64();
    const auto& list = gifts.getData();
    const auto match =
        std::ranges::find_if(list, [&](const auto& gift) { return gift->id == giver && gift->time == sent; });
    gifts.remove(static_cast<std::size_t>(match - list.begin()));
    gifts.changeFlag.set(gifts.count() > 0);
    MyUserData->addMoney(data["money"].asInt64(), true);
    dispatch(AwardFriendGiftResponse{data});
    toastMessage(reply);
}

void onGetContactsIdDataResponse(const Json& reply) {
    if (succeeded(reply)) {
        const Json& matches = reply["data"];
        ContactData& contacts = *MyContactData;
        forEachMember(matches, [&](const std::string& tel, const Json& match) {
            contacts.updateContactInfo(
                {.tel = tel, .id = UserId{match["mid"].asInt()}, .isFriend = match["isfriend"].asInt() == 1});
        });
        contacts.updateRequestNum();
    }
    toastMessage(reply);
}

void onSendWorldChatResponse(const Json& reply) {
    if (succeeded(reply)) {
        MyPackageData->trumpetNum.set(reply["data"]["num"].asInt());
        dispatch(WorldChatSent{});
    }
    toastMessage(reply);
}

} // namespace

void addSocialReplies(ReplyTable& table) {
    table[MAIL_LIST_PHP_REQUEST] = onMailListResponse;
    table[MAIL_VIEW_PHP_REQUEST] = onMailViewResponse;
    table[MAIL_DEL_PHP_REQUEST] = onMailDelResponse;
    table[MAIL_AWARD_PHP_REQUEST] = onMailAwardResponse;
    table[GET_FRIEND_LSIT_PHP_REQUEST] = onFriendListResponse;
    table[FRIEND_SHENQING_LIST_REQUEST] = onFriendShenqingListResponse;
    table[FRIEND_SUGGEST_LIST_REQUEST] = onFrientSuggestListResponse;
    table[GET_FRIEND_AWARD_PHP_REQUEST] = onFriendAwardListResponse;
    table[SEND_FRIEND_GIFT_MONEY_REQUEST] = onSendFriendGiftResponse;
    table[AWARD_FRIEND_GIFT_MONEY_REQUEST] = onAwardFriendGiftResponse;
    // The remark is set on the friend when it is sent.
    table[MODIFY_REMARK_REQUEST] = [](const Json&) {};
    table[CONTACTS_ID_DATA_REQUEST] = onGetContactsIdDataResponse;
    table[INVITE_CONTACT_FRIEND_REQUEST] = [](const Json& reply) { toastMessage(reply); };
    table[SEND_WORLD_CHAT_REQUEST] = onSendWorldChatResponse;
}

} // namespace mj::replies
