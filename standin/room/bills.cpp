#include "standin/room/bills.h"

#include "base/enum_from.h"

#include <algorithm>

namespace mj::standin {

std::array<Coins, 4> Bill::totals() const {
    std::array<Coins, 4> sums{};
    for (const auto& hand : hands) {
        for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += hand[i];
    }
    return sums;
}

bool Bill::mayTip(UserId player) const {
    const auto seat = std::ranges::find(players, player);
    if (seat == players.end() || player == master) return false;
    const auto sums = totals();
    const Coins mine = sums[static_cast<std::size_t>(seat - players.begin())];
    return mine > 0 && mine == std::ranges::max(sums);
}

void Bills::load(const Json& saved) {
    for (const Json& fields : saved.items()) {
        const auto gameType = knownEnum<GameType>(fields["gameType"].asInt());
        if (!gameType) continue;
        Bill bill{.id = fields["id"].asString(),
                  .roomNumber = fields["roomNumber"].asInt(),
                  .gameType = *gameType,
                  .level = fields["level"].asInt(),
                  .playType = fields["playType"].asInt(),
                  .basePoint = fields["basePoint"].asInt64(),
                  .master = UserId{fields["master"].asInt()},
                  .rounds = fields["rounds"].asInt(),
                  .time = fields["time"].asInt64()};
        for (std::size_t i = 0; i < bill.players.size(); ++i) bill.players[i] = UserId{fields["players"][i].asInt()};
        for (const Json& hand : fields["hands"].items()) {
            auto& scores = bill.hands.emplace_back();
            for (std::size_t i = 0; i < scores.size(); ++i) scores[i] = hand[i].asInt64();
        }
        for (const Json& giver : fields["tippedBy"].items()) bill.tippedBy.push_back(UserId{giver.asInt()});
        for (const Json& option : fields["options"].items()) bill.options.push_back(option.asInt());
        m_bills.push_back(std::move(bill));
    }
}

Json Bills::save() const {
    Json saved = Json::array();
    for (const Bill& bill : m_bills) {
        Json players = Json::array();
        for (const UserId id : bill.players) players.push(id.value);
        Json hands = Json::array();
        for (const auto& hand : bill.hands) hands.push(Json::array({hand[0], hand[1], hand[2], hand[3]}));
        Json tippedBy = Json::array();
        for (const UserId giver : bill.tippedBy) tippedBy.push(giver.value);
        Json options = Json::array();
        for (const int option : bill.options) options.push(option);
        saved.push(Json::object({{"id", bill.id},
                                 {"roomNumber", bill.roomNumber},
                                 {"gameType", static_cast<int>(bill.gameType)},
                                 {"level", bill.level},
                                 {"playType", bill.playType},
                                 {"basePoint", bill.basePoint},
                                 {"master", bill.master.value},
                                 {"rounds", bill.rounds},
                                 {"time", bill.time},
                                 {"players", std::move(players)},
                                 {"hands", std::move(hands)},
                                 {"tippedBy", std::move(tippedBy)},
                                 {"options", std::move(options)}}));
    }
    return saved;
}

std::vector<const Bill*> Bills::of(UserId player) const {
    std::vector<const Bill*> found;
    for (auto bill = m_bills.rbegin(); bill != m_bills.rend(); ++bill) {
        if (std::ranges::find(bill->players, player) != bill->players.end()) found.push_back(&*bill);
    }
    return found;
}

const Bill* Bills::find(std::string_view id) const {
    const auto found = std::ranges::find(m_bills, id, &Bill::id);
    return found == m_bills.end() ? nullptr : &*found;
}

Bill* Bills::find(std::string_view id) {
    return const_cast<Bill*>(std::as_const(*this).find(id));
}

} // namespace mj::standin
