#include "model/settings/game_config.h"

#include "base/enum_from.h"
#include "engine/dict.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace mj {
namespace {

constexpr char kDictName[] = "gameConfig";

GameType storedType(const Dict& dict, std::string_view key, GameType fallback) {
    return enumFrom(dict.getInt(key), fallback);
}

std::string accountKey(ServerType server) {
    return fmt::format("server{}", static_cast<int>(server));
}

} // namespace

void GameConfig::load() {
    Dict dict(kDictName);
    dict.load();
    m_lastType = storedType(dict, "lastType", GameType::GBMJ);
    m_lastSecondType = storedType(dict, "lastSecondType", GameType::GDMJ);
    if (m_lastSecondType == m_lastType)
        m_lastSecondType = m_lastType == GameType::GBMJ ? GameType::GDMJ : GameType::GBMJ;

    lastSuffix = dict.getString("lastSuffix");
    lastUserType = enumFrom(dict.getInt("lastUserType"), UserType::None);
    lastPayId = dict.getInt("lastPayId");
    getuiId = dict.getString("getuiId");
    registered = dict.getBoolean("registered");
    autoReady = dict.getBoolean("autoReady", true);

    m_accountList.clear();
    const Json servers = Json::decode(dict.getString("accountList"));
    for (const std::string& server : servers.keys()) {
        for (const Json& account : servers[server].items()) m_accountList[server].push_back(account.asString());
    }
}

void GameConfig::save() const {
    Json servers = Json::object();
    for (const auto& [server, accounts] : m_accountList) {
        servers.set(server, Json::array({accounts.begin(), accounts.end()}));
    }

    Dict dict(kDictName);
    dict.setInt("lastType", static_cast<int>(m_lastType));
    dict.setInt("lastSecondType", static_cast<int>(m_lastSecondType));
    dict.setString("lastSuffix", lastSuffix);
    dict.setInt("lastUserType", static_cast<int>(lastUserType));
    dict.setInt("lastPayId", lastPayId);
    dict.setString("getuiId", getuiId);
    dict.setBoolean("registered", registered);
    dict.setBoolean("autoReady", autoReady);
    dict.setString("accountList", servers.encode());
    dict.save();
}

void GameConfig::setLastType(GameType type) {
    if (type != m_lastType) m_lastSecondType = std::exchange(m_lastType, type);
}

void GameConfig::addAccount(ServerType server, UserId user, std::string_view suffix, std::string_view nick) {
    std::vector<std::string>& accounts = m_accountList[accountKey(server)];
    const std::string mark = fmt::format("-{}-", user.value);
    if (std::ranges::any_of(accounts, [&](std::string_view known) { return known.find(mark) != known.npos; })) return;
    accounts.insert(accounts.begin(), fmt::format("{}{}{}-{}", static_cast<int>(server), mark, suffix, nick));
    if (accounts.size() > kMaxAccounts) accounts.resize(kMaxAccounts);
}

void GameConfig::removeAccount(ServerType server, std::string_view record) {
    std::erase(m_accountList[accountKey(server)], record);
}

std::vector<std::string> GameConfig::getAccountList(ServerType server) const {
    const auto accounts = m_accountList.find(accountKey(server));
    return accounts == m_accountList.end() ? std::vector<std::string>() : accounts->second;
}

} // namespace mj
