#include "protocol/packets/pushes.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <ranges>

namespace mj::standin {
namespace {

constexpr Coins kFriendGiftCoins = 1'000;
constexpr int kGiftsPerDay = 10;
constexpr int kSuggestions = 6;
/// The push that tells of a new gift from a friend.
constexpr int kGiftMailAct = 5;

Json friendRow(const Account& account) {
    return Json::object({{"mid", account.id.value},
                         {"nick", account.nick},
                         {"sex", account.sex},
                         {"simg", account.avatar},
                         {"money", account.money}});
}

void listFriends(const WebCall& call) {
    const Account& me = call.account();
    Json list = Json::array();
    for (const UserId id : me.friends) {
        const Account* other = call.server.accounts().find(id);
        if (!other) continue;
        const auto alias = me.aliases.find(id);
        const auto sent = me.giftSentDay.find(id);
        const bool gaveToday = sent != me.giftSentDay.end() && sent->second == call.server.today();
        list.push(friendRow(*other)
                      .set("alias", alias == me.aliases.end() ? "" : alias->second)
                      .set("gift_status", gaveToday ? 1 : 0));
    }
    call.reply(Json::object({{"list", list}, {"max", kMaxFriends}}));
}

void listRequests(const WebCall& call) {
    Json list = Json::array();
    for (const UserId id : call.account().askedBy) {
        if (const Account* other = call.server.accounts().find(id)) {
            list.push(friendRow(*other).set("playstr", other->record()));
        }
    }
    call.reply(Json::object({{"list", list}}));
}

/// People who are not friends yet, those nearest in level first.
void suggestFriends(const WebCall& call) {
    const Account& me = call.account();
    std::vector<const Account*> others;
    for (const auto& [id, other] : call.server.accounts().all()) {
        if (id != me.id && !me.friends.contains(id)) others.push_back(&other);
    }
    std::ranges::stable_sort(others, {}, [&](const Account* other) { return std::abs(other->level - me.level); });
    Json list = Json::array();
    for (const Account* other : others | std::views::take(kSuggestions)) {
        list.push(friendRow(*other).set("playstr", other->record()));
    }
    call.reply(std::move(list));
}

void renameFriend(const WebCall& call) {
    Account& me = call.account();
    const Json& param = call.params["param"];
    const UserId id{param["fmid"].asInt()};
    if (!me.friends.contains(id)) return call.refuse("对方不是您的麻友");
    const std::string alias = param["alias"].asString();
    if (alias.empty()) {
        me.aliases.erase(id);
    } else {
        me.aliases[id] = alias;
    }
    call.reply(Json::object());
}

/// A friend may be given coins from the house once a day.
void giveCoins(const WebCall& call) {
    Account& me = call.account();
    const UserId id{call.params["fmid"].asInt()};
    Account* other = call.server.accounts().find(id);
    if (!other || !me.friends.contains(id)) return call.refuse("对方不是您的麻友");
    const int today = call.server.today();
    if (me.giftSentDay[id] == today) return call.refuse("今天已经赠送过了，明天再来吧");

    me.giftSentDay[id] = today;
    other->gifts.push_back({me.id, call.server.unixTime(), kFriendGiftCoins});
    call.server.push(id, TramissionBd{.iInfoTb = Json::object(
                                          {{"act", kGiftMailAct}, {"num", static_cast<int>(other->gifts.size())}})});
    call.reply(Json::object({{"fmid", id.value}}), "赠送成功");
}

int giftsTakenToday(const Account& me, int today) {
    return me.giftsTakenDay == today ? me.giftsTaken : 0;
}

void listGifts(const WebCall& call) {
    const Account& me = call.account();
    Json list = Json::array();
    for (const FriendGift& gift : me.gifts) {
        const Account* giver = call.server.accounts().find(gift.from);
        if (!giver) continue;
        list.push(Json::object({{"mid", giver->id.value},
                                {"nick", giver->nick},
                                {"sex", giver->sex},
                                {"simg", giver->avatar},
                                {"time", gift.time},
                                {"desc", "送给您" + std::to_string(gift.money) + "金币"}}));
    }
    call.reply(Json::object(
        {{"list", list}, {"award_count", kGiftsPerDay}, {"award_current", giftsTakenToday(me, call.server.today())}}));
}

void collectGift(const WebCall& call) {
    Account& me = call.account();
    const UserId from{call.params["fmid"].asInt()};
    const std::int64_t time = call.params["sendtime"].asInt64();
    const auto gift =
        std::ranges::find_if(me.gifts, [&](const FriendGift& each) { return each.from == from && each.time == time; });
    if (gift == me.gifts.end()) return call.refuse("该礼物已经领取过了");
    const int today = call.server.today();
    const int taken = giftsTakenToday(me, today);
    if (taken >= kGiftsPerDay) return call.refuse("今天领取的礼物已达上限");

    const Coins coins = gift->money;
    me.gifts.erase(gift);
    me.money += coins;
    me.giftsTakenDay = today;
    me.giftsTaken = taken + 1;
    call.reply(Json::object({{"fmid", from.value},
                             {"sendtime", time},
                             {"award_count", kGiftsPerDay},
                             {"award_current", me.giftsTaken},
                             {"money", coins}}),
               "领取成功，获得" + std::to_string(coins) + "金币");
}

/// Which of the numbers asked about belong to players, as number: {mid, isfriend}.
void matchPhones(const WebCall& call) {
    constexpr std::size_t kMostNumbers = 100;
    const Json& phones = call.params["param"]["phone"];
    if (phones.keys().size() > kMostNumbers) return call.refuse("一次查询的号码过多");
    const Account& me = call.account();
    Json found = Json::object();
    for (const std::string& number : phones.keys()) {
        const Account* player = call.server.accounts().findByPhone(number);
        if (!player) continue;
        found.set(number,
                  Json::object({{"mid", player->id.value}, {"isfriend", me.friends.contains(player->id) ? 1 : 0}}));
    }
    call.reply(std::move(found));
}

} // namespace

void addFriendMethods(WebApi& api) {
    api.on("friend#friend_list", listFriends);
    api.on("friend#require_list", listRequests);
    api.on("friend#recommend", suggestFriends);
    api.on("friend#modify_alias", renameFriend);
    api.on("friend#gift_money", giveCoins);
    api.on("friend#gift_list", listGifts);
    api.on("friend#award_gift", collectGift);
    api.on("phonebook#detectPhone", matchPhones);
    api.on("phonebook#sendInvitationSMS", [](const WebCall& call) { call.refuse("暂时无法发送短信"); });
}

} // namespace mj::standin
