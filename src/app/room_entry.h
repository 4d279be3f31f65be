// Whether and how the player sits down at a table, gets ready, changes table or moves to another stake, and what he
// is offered when his coins do not suffice.
#pragma once

#include "model/table/level_config_data.h"
#include "protocol/packets/room_entry.h"

#include <functional>
#include <optional>
#include <utility>

namespace mj {

/// A lobby login has found the player at a table that is to be entered afresh: the room clears what it shows.
struct RequestReconn {};

/// What a friend room is opened with: its rules by their friend-room level, the hands of its series, and the options.
struct FriendRoomChoice {
    int level = 0;
    int roundNum = 0;
    int playType = 0;
    int basePoint = 1;
    bool dingQue = false;
    bool huan3 = false;
    std::vector<int> extend;
};

/// Every entry that is sent shows the room-entry loader first. A level without a row lets the server decide. The
/// server takes no entry on a connection before the lobby has signed the player in on it, so an entry asked for
/// while a new connection signs in waits for that.
class RoomEntry {
public:
    /// The level by which a friend room is entered by its number, whatever its rules.
    static constexpr int kFriendRoomByIdLevel = 180;

    /// Refuses a type that is not offered, a closed connection, a player who is not signed in (who is asked to) and,
    /// unless he comes back to a hand, a broke player (who is offered coins).
    bool checkCanEnterRoom(std::optional<GameType> type, bool reconnect) const;
    /// Any table of the type; the last one played when none is given.
    void requestEnterRoom(std::optional<GameType> type = {}, bool quickStart = false, bool reconnect = false);
    /// Within the level's limits, or else coins are offered, or a higher level suggested.
    bool checkCanEnterRoomVarLevel(GameType type, int level) const;
    void requestLoginRoomByLevel(GameType type, int level);
    /// One table; a friend room's level is not tested for coins.
    void requestLoginRoomByRoomId(GameType type, int roomId, int level);
    /// A friend room by its number, without any test.
    void requestLoginFriendRoomByRoomId(int roomId);
    /// Opens a friend room with these choices, whose master the player becomes; he is ready at once. The fee is the
    /// creator's to test.
    void requestCreateFriendRoom(FriendRoomChoice choice);

    /// Enough coins to play on at the level.
    bool checkReadyByGameAndLevel(GameType type, int level) const;
    /// The current table's when not given. Offers coins instead when they do not suffice and some level would suit.
    void requestRoomReady(std::optional<GameType> type = {}, std::optional<int> level = {});
    /// The current level's row and the one suggested for the player's coins at the current rules.
    std::pair<std::optional<LevelConfig>, std::optional<LevelConfig>> findChangeRoomConfig() const;
    /// Away from a friend room: the player has outgrown this level and a higher one suits him.
    bool judgeNeedGoAdvance() const;
    /// Up when a higher level suits and no kind is given. A change without the coins to play on offers coins and
    /// gives `Down`, sending nothing.
    ChangeDeskType requestChangeDesk(std::optional<ChangeDeskType> type = {});
    /// The current level, else the one suggested for the coins at the last rules played.
    std::optional<int> getSuggestLevel() const;

    /// A connection is made; its sign-in has yet to be answered.
    void onConnected() { m_signedIn = false; }
    /// The lobby has signed the player in on this connection. An entry that waited goes now, with this login, unless
    /// the player is being taken back to a table instead or has given the entry up.
    void onSignedIn(bool comingBack);

private:
    static RoomLogin roomLogin();
    static void showLoader();
    /// Sends the entry that `send` makes, now or once the connection is signed in.
    void sendEntry(std::function<void()> send);

    bool m_signedIn = false;
    std::function<void()> m_waiting;
};

} // namespace mj
