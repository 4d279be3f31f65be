/*
 * Moves daily coins between friends through the receiver's mail box: giving puts a dated gift
 * there, and the coins join the receiver's money only when he collects it through the web API.
 * `give` serves both the players, who reach it by a web method, and the bots, whose gifts
 * `signedIn` sets off. The state is in the accounts: the giver keeps the day of his last gift to
 * each friend, the receiver the waiting gifts and his count for the day.
 */
#include "standin/social/friend_gifts.h"

#include "protocol/packets/pushes.h"
#include "standin/server.h"

#include <algorithm>

namespace mj::standin {
namespace {

constexpr Coins kFriendGiftCoins = 1'000;
constexpr int kGiftsPerDay = 10;
/// The push that tells of a new gift from a friend.
constexpr int kGiftMailAct = 5;
/// How likely a bot friend is to remember a player who signs in, once a day.
constexpr double kBotGiftChance = 0.5;

// The count holds only for the day stored beside it, so nothing is reset at midnight: 7 taken on
// day 100 reads as 7 that day and as 0 on day 101.
int giftsTakenToday(const Account& me, int today) {
    return me.giftsTakenDay == today ? me.giftsTaken : 0;
}

} // namespace

FriendGifts::FriendGifts(Server& server, std::uint64_t seed) : m_server(server), m_random(seed) {
    addMethods();
}

std::string FriendGifts::give(Account& from, Account& to) {
    if (!from.friends.contains(to.id)) return "对方不是您的麻友";
    const int today = m_server.today();
    const auto sent = from.giftSentDay.find(to.id);
    if (sent != from.giftSentDay.end() && sent->second == today) return "今天已经赠送过了，明天再来吧";

    from.giftSentDay[to.id] = today;
    // Old mail goes before the new gift is added, so that `num` in the push counts the box as it
    // then stands.
    to.dropOldMail(m_server.unixTime());
    to.gifts.push_back({from.id, m_server.unixTime(), kFriendGiftCoins});
    m_server.push(to.id, TramissionBd{.iInfoTb = Json::object(
                                          {{"act", kGiftMailAct}, {"num", static_cast<int>(to.gifts.size())}})});
    return {};
}

// Each bot decides once a day: both outcomes leave today's date in its `giftSentDay`, so another
// sign-in draws nothing more. The bot must have the player as a friend too, since `give` looks at
// the giver's list.
void FriendGifts::signedIn(Account& player) {
    for (const UserId id : player.friends) {
        Account* other = m_server.accounts().find(id);
        if (!other || !other->isBot || !other->friends.contains(player.id)) continue;
        const auto sent = other->giftSentDay.find(player.id);
        if (sent != other->giftSentDay.end() && sent->second == m_server.today()) continue;
        // A bot that does not think of the player today does not on his next sign-in either.
        if (m_random.chance(kBotGiftChance)) {
            give(*other, player);
        } else {
            other->giftSentDay[player.id] = m_server.today();
        }
    }
}

void FriendGifts::addMethods() {
    WebApi& api = m_server.web();

    // The player is the connection's: a "mid" in the request names nobody.
    api.on("friend#gift_money", [this](const WebCall& call) {
        const UserId id{call.params["fmid"].asInt()};
        Account* other = call.server.accounts().find(id);
        if (!other) return call.refuse("对方不是您的麻友");
        const std::string refusal = give(call.account(), *other);
        if (!refusal.empty()) return call.refuse(refusal);
        call.reply(Json::object({{"fmid", id.value}}), "赠送成功");
    });

    api.on("friend#gift_list", [](const WebCall& call) {
        Account& me = call.account();
        me.dropOldMail(call.server.unixTime());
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
        call.reply(Json::object({{"list", list},
                                 {"award_count", kGiftsPerDay},
                                 {"award_current", giftsTakenToday(me, call.server.today())}}));
    });

    api.on("friend#award_gift", [](const WebCall& call) {
        Account& me = call.account();
        me.dropOldMail(call.server.unixTime());
        const UserId from{call.params["fmid"].asInt()};
        const std::int64_t time = call.params["sendtime"].asInt64();
        // Giver and time together pick out the gift, as `gift_list` showed them in `mid` and
        // `time`. A collected gift has left the box, so a second request is refused here.
        const auto gift = std::ranges::find_if(
            me.gifts, [&](const FriendGift& each) { return each.from == from && each.time == time; });
        if (gift == me.gifts.end()) return call.refuse("该礼物已经领取过了");
        const int today = call.server.today();
        const int taken = giftsTakenToday(me, today);
        if (taken >= kGiftsPerDay) return call.refuse("今天领取的礼物已达上限");

        // The amount is copied first, since `erase` makes `gift` invalid.
        const Coins coins = gift->money;
        me.gifts.erase(gift);
        me.money += coins;
        // Day and count change together, since the count means nothing without its day. With 9
        // taken the tenth gift is paid and the count becomes 10; the next request is refused.
        me.giftsTakenDay = today;
        me.giftsTaken = taken + 1;
        call.reply(Json::object({{"fmid", from.value},
                                 {"sendtime", time},
                                 {"award_count", kGiftsPerDay},
                                 {"award_current", me.giftsTaken},
                                 {"money", coins}}),
                   "领取成功，获得" + std::to_string(coins) + "金币");
    });
}

} // namespace mj::standin
