// What the player chose last: rule sets, the way to sign in and to pay. Whoever changes a stored value saves.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "protocol/game_type.h"
#include "protocol/user_id.h"

#include <map>
#include <string>

namespace mj {

enum class ServerType;

enum class LobbyPage { Home = 1, MoreGames = 2, RoomLevels = 3 };

/// What a phone form hands to the next login. Never stored or logged.
struct PhoneLoginData {
    std::string username;
    std::string password;
    // When registering
    std::string verifycode;
    std::string act;
};

class GameConfig : public Singleton<GameConfig> {
public:
    /// Follows the device id in requests, so that a test build can be several guests.
    std::string lastSuffix;
    UserType lastUserType = UserType::None;
    /// The way of the last order that succeeded, or 0.
    int lastPayId = 0;
    /// The push service's id for this client.
    std::string getuiId;
    /// Some login has succeeded.
    bool registered = false;
    /// The table readies the player for the next hand.
    bool autoReady = true;

    // Not stored
    /// How often the lobby has been entered since the login.
    int lobbyTimes = 0;
    LobbyPage lastPage = LobbyPage::Home;
    std::optional<GameType> suggestGameType;
    /// The least number of seconds between two friend requests to one player.
    int addFriendDiff = 0;
    std::optional<PhoneLoginData> lastLoginData;

    void load();
    void save() const;

    /// The two rule sets chosen last, which always differ.
    GameType getLastType() const { return m_lastType; }
    GameType getLastSecondType() const { return m_lastSecondType; }
    void setLastType(GameType type);

    void addLobbyTimes(int count = 1) { lobbyTimes += count; }

    /// Remembers a test account, unless it is known. A server keeps the newest `kMaxAccounts`.
    void addAccount(ServerType server, UserId user, std::string_view suffix, std::string_view nick);
    void removeAccount(ServerType server, std::string_view record);
    static constexpr std::size_t kMaxAccounts = 50;
    /// Newest first, each as "server-user-suffix-nickname".
    std::vector<std::string> getAccountList(ServerType server) const;

private:
    GameType m_lastType = GameType::GBMJ;
    GameType m_lastSecondType = GameType::GDMJ;
    std::map<std::string, std::vector<std::string>> m_accountList;
};

} // namespace mj
