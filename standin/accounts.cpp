#include "standin/accounts.h"

#include <algorithm>
#include <array>

namespace mj::standin {
namespace {

constexpr int kFirstBotId = 1001;
constexpr int kFirstGuestId = 100'001;
constexpr int kExpForWin = 10;
constexpr int kExpForPlaying = 2;
/// The client's level-up show counts on this.
constexpr Coins kPrizePerLevel = 100;

/// Men and women in turn.
constexpr std::array kBotNicks{"东风老李", "小茉莉",   "杠上开花", "江南烟雨", "老茶客",   "红中妹妹",
                               "一条小龙", "桂花糕",   "清风明月", "海棠依旧", "巷口王叔", "糖醋小鱼",
                               "半日闲",   "竹影摇窗", "南山樵夫", "春晓",     "稳坐钓台", "梅子青时"};

int expForLevel(int level) {
    return 15 * level * (level - 1);
}

/// The saved fields, for reading and for writing.
void eachSavedField(auto& account, auto visit) {
    visit("id", account.id.value);
    visit("deviceId", account.deviceId);
    visit("nick", account.nick);
    visit("avatar", account.avatar);
    visit("sex", account.sex);
    visit("money", account.money);
    visit("exp", account.exp);
    visit("level", account.level);
    visit("wins", account.wins);
    visit("losses", account.losses);
    visit("draws", account.draws);
    visit("biggestWin", account.biggestWin);
    visit("registeredAt", account.registeredAt);
}

int valueOr(const Json& saved, int fallback) {
    return saved.asInt(fallback);
}
std::int64_t valueOr(const Json& saved, std::int64_t fallback) {
    return saved.asInt64(fallback);
}
std::string valueOr(const Json& saved, const std::string& fallback) {
    return saved.asString(fallback);
}

} // namespace

void Account::recordHand(Coins gain) {
    ++(gain > 0 ? wins : gain < 0 ? losses : draws);
    biggestWin = std::max(biggestWin, gain);
    if (isBot) return;

    exp += gain > 0 ? kExpForWin : kExpForPlaying;
    if (exp >= expForLevel(level + 1)) money += ++level * kPrizePerLevel;
}

std::string Account::playerInfo() const {
    return Json::object({{"nickName", nick},
                         {"sex", sex},
                         {"money", money},
                         {"level", level},
                         {"winCount", wins},
                         {"loseCount", losses},
                         {"deuceCount", draws},
                         {"bimg", avatar},
                         {"simg", avatar}})
        .encode();
}

Accounts::Accounts(const Json& saved) {
    for (const Json& fields : saved.items()) {
        Account account;
        eachSavedField(account, [&](const char* key, auto& field) { field = valueOr(fields[key], field); });
        if (account.id.value >= kFirstGuestId) m_accounts.emplace(account.id, account);
    }
    while (m_botCount < std::ssize(kBotNicks)) addBot();
}

Json Accounts::save() const {
    Json saved = Json::array();
    for (const auto& [id, account] : m_accounts) {
        if (account.isBot) continue;
        Json fields;
        eachSavedField(account, [&](const char* key, const auto& field) { fields.set(key, field); });
        saved.push(std::move(fields));
    }
    return saved;
}

Account* Accounts::find(UserId id) {
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account* Accounts::findByDevice(std::string_view deviceId) {
    for (auto& [id, account] : m_accounts) {
        if (!account.isBot && account.deviceId == deviceId) return &account;
    }
    return nullptr;
}

Account& Accounts::addGuest(std::string deviceId) {
    const UserId id{std::max(kFirstGuestId, m_accounts.rbegin()->first.value + 1)};
    return m_accounts[id] = {.id = id,
                             .deviceId = std::move(deviceId),
                             .nick = "游客" + std::to_string(id.value),
                             .money = kStartingCoins};
}

Account& Accounts::idleBot(Random& random) {
    std::vector<Account*> idle;
    for (auto& [id, account] : m_accounts) {
        if (account.isBot && account.tableId == 0) idle.push_back(&account);
    }
    return idle.empty() ? addBot() : *random.pick(idle);
}

Account& Accounts::addBot() {
    const int number = m_botCount++;
    const UserId id{kFirstBotId + number};
    Random past(static_cast<std::uint64_t>(id.value));
    const int level = past.between(2, 12);
    const int wins = expForLevel(level) / past.between(14, 18);
    return m_accounts[id] = {.id = id,
                             .nick = kBotNicks[number % kBotNicks.size()],
                             .sex = number % 2,
                             .money = past.between(80, 900) * Coins{100},
                             .exp = expForLevel(level),
                             .level = level,
                             .wins = wins,
                             .losses = wins * 2 + past.between(0, wins),
                             .draws = wins / 5,
                             .isBot = true};
}

} // namespace mj::standin
