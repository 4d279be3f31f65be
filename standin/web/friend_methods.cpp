/*
 * Answers the requests about a player's friends: the list itself, those who have asked to become
 * friends, suggestions, private names for friends, and which phone numbers belong to players. The
 * lists share friendRow for the common fields and add their own to it. Only renaming changes an
 * account; the other handlers read the caller's account and look up the rest by id or number.
 */
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <algorithm>
#include <ranges>

namespace mj::standin {
namespace {

constexpr int kSuggestions = 6;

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
    // Friends are kept as ids, and one whose account cannot be found is left out of the list.
    for (const UserId id : me.friends) {
        const Account* other = call.server.accounts().find(id);
        if (!other) continue;
        const auto alias = me.aliases.find(id);
        const auto sent = me.giftSentDay.find(id);
        // Only the day of a gift is compared, so the status falls back to 0 by itself when the
        // server's day changes.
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

/// People who are not friends yet, those nearest in level first and of those the lower ids. Only the suggestions are
/// put in order, not everyone.
void suggestFriends(const WebCall& call) {
    const Account& me = call.account();
    std::vector<std::pair<int, const Account*>> others;
    for (const auto& [id, other] : call.server.accounts().all()) {
        if (id != me.id && !me.friends.contains(id)) others.emplace_back(std::abs(other.level - me.level), &other);
    }
    // Capped by the number of candidates, because partial_sort must not be given a middle beyond
    // the end: with four others it is 4, not 6.
    const auto shown = static_cast<std::ptrdiff_t>(std::min<std::size_t>(others.size(), kSuggestions));
    // For a caller at level 10, players at levels 12, 9 and 10 have distances 2, 1 and 0 and come
    // out as 10, 9, 12. The id settles ties, so equal distances have a fixed order.
    std::ranges::partial_sort(others, others.begin() + shown, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->id < b.second->id;
    });
    Json list = Json::array();
    for (const auto& [distance, other] : others | std::views::take(shown)) {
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
    // An empty name removes the entry, and listFriends then shows the friend as one who was never
    // renamed.
    if (alias.empty()) {
        me.aliases.erase(id);
    } else {
        me.aliases[id] = alias;
    }
    call.reply(Json::object());
}

/// Which of the numbers asked about belong to players, as number: {mid, isfriend}.
void matchPhones(const WebCall& call) {
    constexpr std::size_t kMostNumbers = 100;
    const Json& phones = call.params["param"]["phone"];
    // The numbers are the keys of the object; its values are not read. Too many are refused
    // outright instead of cut short, and numbers without a player are simply absent from the
    // reply.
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

void addFriendMethods(WebApi& api) {
    api.on("friend#friend_list", listFriends);
    api.on("friend#require_list", listRequests);
    api.on("friend#recommend", suggestFriends);
    api.on("friend#modify_alias", renameFriend);
    api.on("phonebook#detectPhone", matchPhones);
    // No message is sent: each request gets the same refusal.
    api.on("phonebook#sendInvitationSMS", [](const WebCall& call) { call.refuse("暂时无法发送短信"); });
}

} // namespace

const bool kFriendSubject = webSubject("friend", addFriendMethods);

} // namespace mj::standin
