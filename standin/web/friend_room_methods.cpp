/*
 * Serves the web side of friend rooms: what the creation screen offers, the bills of series
 * played, the invitation text, and the tip to the room's master. Bills come from the server's
 * rooms, and a player gets details of a bill only when listed among its players. Both bill views
 * use meAndOthers to put the caller apart from the rest. Tipping alone changes money, and it marks
 * the bill so that the same player cannot tip twice.
 */
#include "protocol/packets/friend_notices.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <memory>

namespace mj::standin {
namespace {

constexpr std::size_t kBillsPerPage = 10;

/// A choice of the creation screen: its value as text, and its label.
using Choices = std::vector<std::pair<const char*, const char*>>;

/// The options that each rule set offers, as far as the stand-in plays them.
Choices firstOptions(GameType type) {
    // An empty list makes giveRoomConfig leave the field out of the offer altogether.
    switch (type) {
    case GameType::GBMJ: return {{"0", "不限番"}};
    case GameType::GDMJ: return {{"0", "不买马"}};
    // Its tables always let green dragons make kongs as red ones do.
    case GameType::WHMJ: return {{"1", "红中发财杠"}};
    default: return {};
    }
}
Choices secondOptions(GameType type) {
    return type == GameType::WHMJ ? Choices{{"0", "口口翻"}} : Choices{};
}

// Turns the pairs into an object keyed by value, such as {"4": "4局", "8": "8局"}.
Json choices(const Choices& list) {
    Json object = Json::object();
    for (const auto& [value, label] : list) object.set(value, label);
    return object;
}

void giveRoomConfig(const WebCall& call) {
    Json levels = Json::object();
    for (const Level& level : friendLevels()) {
        // Levels whose rules the rooms cannot play are not offered.
        if (!call.server.rooms().canPlay(level.gameType)) continue;
        Json offer = Json::object({{"money", level.fee},
                                   {"basepoint", Json::object({{"1", "1分"}})},
                                   {"roundnum", choices({{"4", "4局"}, {"8", "8局"}, {"16", "16局"}})}});
        if (const Choices first = firstOptions(level.gameType); !first.empty()) offer.set("playtype", choices(first));
        if (const Choices second = secondOptions(level.gameType); !second.empty()) {
            offer.set("playtype2", choices(second));
        }
        levels.set(std::to_string(level.id), std::move(offer));
    }
    call.reply(Json::object({{"level", friendLevels().front().id}, {"list", std::move(levels)}}));
}

/// The player first, then the other three.
template <class Describe>
std::pair<Json, Json> meAndOthers(const Bill& bill, UserId me, Describe describe) {
    // Stays a default Json if the player is not in the bill, so callers pass a bill that the
    // player took part in. The others keep their order from the bill. The callback gets the index
    // rather than the id, so that it can also look up the score at the same place.
    Json mine;
    Json others = Json::array();
    for (std::size_t i = 0; i < bill.players.size(); ++i) {
        if (bill.players[i] == me) {
            mine = describe(i);
        } else {
            others.push(describe(i));
        }
    }
    return {std::move(mine), std::move(others)};
}

/// The first option of a room of these rules, or 0: Guobiao's is the least fan to win, Guangdong's the horses.
int firstOption(const Bill& bill, GameType type) {
    // The meaning of the first option depends on the rules, so the list asks once for each kind
    // and the one that does not apply is 0. A Guangdong bill whose first option is 4 gives
    // "horsenum" 4 and "minfan" 0.
    return bill.gameType == type && !bill.options.empty() ? bill.options.front() : 0;
}

/// Pages follow on from the last one shown: page 0 starts again from the newest.
class BillPages {
public:
    void list(const WebCall& call) {
        Server& server = call.server;
        const UserId me = call.account().id;
        // A reference into the map: a first request creates the entry at 0, and the loop below
        // moves the stored position on for the next request.
        std::size_t& shown = m_shown[me];
        // Any page number but 0 just means to go on; it is not used to work out a position.
        if (call.params["page"].asInt() == 0) shown = 0;

        const auto bills = server.rooms().bills().of(me);
        Json list = Json::array();
        // With 23 bills the replies hold 10, 10 and 3, leaving the position at 10, 20 and 23; a
        // further request gets an empty list.
        for (; shown < bills.size() && list.size() < kBillsPerPage; ++shown) {
            const Bill& bill = *bills[shown];
            auto [mine, others] = meAndOthers(bill, me, [&](std::size_t i) {
                // A player whose account is not found still appears, with an empty nickname.
                const Account* player = server.accounts().find(bill.players[i]);
                return Json::object({{"mid", bill.players[i].value}, {"nick", player ? player->nick : ""}});
            });
            list.push(Json::object({{"bid", bill.id},
                                    {"basechip", bill.basePoint},
                                    {"creator", bill.master.value},
                                    {"timestamp", bill.time},
                                    {"type", static_cast<int>(bill.gameType)},
                                    {"level", bill.level},
                                    {"playtype", bill.playType},
                                    {"total", bill.rounds},
                                    {"horsenum", firstOption(bill, GameType::GDMJ)},
                                    {"minfan", firstOption(bill, GameType::GBMJ)},
                                    {"me", std::move(mine)},
                                    {"play", std::move(others)}}));
        }
        call.reply(Json::object({{"list", std::move(list)}}));
    }

private:
    std::map<UserId, std::size_t> m_shown;
};

void giveBillDetail(const WebCall& call) {
    const UserId me = call.account().id;
    const Bill* bill = call.server.rooms().bills().find(call.params["bid"].asString());
    // A bill that does not exist and one that the caller did not play in get the same refusal, so
    // the answer does not tell them apart.
    if (!bill || std::ranges::find(bill->players, me) == bill->players.end()) return call.refuse("账单不存在");

    Json hands = Json::array();
    for (const auto& scores : bill->hands) {
        auto [mine, others] = meAndOthers(*bill, me, [&](std::size_t i) {
            // The scores of a hand stand in the same order as the bill's players, so one index
            // serves both.
            return Json::object({{"mid", bill->players[i].value}, {"money", scores[i]}});
        });
        hands.push(Json::object({{"me", std::move(mine)}, {"play", std::move(others)}}));
    }
    call.reply(Json::object({{"bid", bill->id}, {"list", std::move(hands)}}));
}

// The text is put together from the request's own fields and is the same for each channel; no room
// is looked up.
void giveInviteText(const WebCall& call) {
    const Json& fields = call.params["fields"];
    const std::string text = "房间号" + call.params["fid"].asString() + "，" + fields["roundnum"].asString() + "局" +
                             fields["gamename"].asString() + "，快来一起打麻将！";
    Json channels = Json::object();
    for (const char* channel : {"weixin", "qq", "sms"}) {
        channels.set(channel, Json::object({{"desc", text}, {"icon", ""}, {"url", "http://127.0.0.1/"}}));
    }
    call.reply(std::move(channels));
}

/// The big winner of a finished series may pass the master's fee back to him, once. The fee is what the master paid,
/// whatever the request says, and the server tells the table, so that nobody can announce a tip that was not paid.
void tipMaster(const WebCall& call) {
    Account& giver = call.account();
    Bill* bill = call.server.rooms().bills().find(call.params["battleid"].asString());
    if (!bill || std::ranges::find(bill->players, giver.id) == bill->players.end()) return call.refuse("对局不存在");
    const Level* level = friendLevel(bill->level);
    // Comes before the check for the big winner, so that a master who won is told the real reason.
    if (giver.id == bill->master) return call.refuse("不能打赏自己");
    if (!level || !bill->mayTip(giver.id)) return call.refuse("只有大赢家才能打赏房主");
    if (std::ranges::find(bill->tippedBy, giver.id) != bill->tippedBy.end()) return call.refuse("您已经打赏过房主了");
    // The level's fee counts per round: a fee of 100 over 8 rounds makes a tip of 800.
    const Coins fee = level->fee * bill->rounds;
    if (giver.money < fee) return call.refuse("您的金币不足");

    Account& master = *call.server.accounts().find(bill->master);
    // All refusals lie above, so the mark and both sides of the payment are made together or not
    // at all. The mark is kept in the bill itself, which is why it is fetched as non-const, and it
    // is what turns down a second request.
    bill->tippedBy.push_back(giver.id);
    giver.money -= fee;
    master.money += fee;
    call.reply(Json::object({{"money", giver.money}}));

    const FriendRoomRewardMasterResp told{giver.id, master.id, fee, bill->roomNumber,
                                          RewardNames{giver.nick, master.nick}};
    // The notice goes to each player of the bill, the giver included, after the giver's own reply
    // has been given.
    for (const UserId player : bill->players) call.server.push(player, told);
}

void addFriendRoomMethods(WebApi& api) {
    api.on("battle#room_config", giveRoomConfig);
    // The handler's copy of the pointer keeps the page positions alive after this function
    // returns, so they last from one request to the next.
    auto pages = std::make_shared<BillPages>();
    api.on("battle#billing", [pages](const WebCall& call) { pages->list(call); });
    api.on("battle#billing_detail", giveBillDetail);
    api.on("battle#invite_content", giveInviteText);
    // Acknowledged with an empty object; nothing is counted.
    api.on("battle#invite_statistics", [](const WebCall& call) { call.reply(Json::object()); });
    api.on("award#room_gift_money", tipMaster);
}

} // namespace

// Initialising this constant is what passes addFriendRoomMethods to webSubject; nothing here calls
// that function directly.
const bool kFriendRoomSubject = webSubject("friend_room", addFriendRoomMethods);

} // namespace mj::standin
