// The current table as a whole: stakes, seats, winds, the wall and the rules. Views redraw by binding to it.
#pragma once

#include "base/global.h"
#include "base/property.h"
#include "model/constants.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/table_config.h"

#include <map>

namespace mj {

enum class ScHuType;
class UserData;

/// Wuhan's play type has the kong option in its low byte and the fan option above it.
namespace WhmjPlayType {
inline constexpr int FacaiGang = 0x0001; ///< green dragons make kongs as red ones do
inline constexpr int KaiKouFan = 0x0100;
} // namespace WhmjPlayType

struct ChatRecord {
    std::string nick;
    std::string chatInfo;
};

/// The friends to invite once the room that the player is opening has been entered.
struct FriendRoomInvitations {
    int iPlayType = 0;
    int iRoundNum = 0;
    std::vector<FriendRoomInvitee> iPlayers;
};

/// It outlives a table, and what no reset touches keeps the last table's value. A counter below 0 is hidden.
class RoomConfig {
public:
    static constexpr std::chrono::seconds kDefaultTime{10};

    /// The fee for a hand.
    Property<Coins> tai{100};
    /// The base stake.
    Property<Coins> di{100};
    Property<int> level{0};
    Property<int> roomId{0};
    Property<std::string> roomName;
    /// 0 away from a table.
    Property<GameType> gameType;
    Property<int> playType{0};
    Property<int> fanLeast{0};
    /// The player is readied on arrival.
    Property<bool> isQuickStart{false};
    /// Written whenever a change of table has brought another level.
    Property<bool> playChanged{false};

    /// To discard, to answer an offer, and to look at the dealt tiles.
    Property<std::chrono::seconds> outTime{kDefaultTime};
    Property<std::chrono::seconds> opTime{kDefaultTime};
    Property<std::chrono::seconds> obTime{kDefaultTime};

    Property<ServerSeat> bankSeat;
    Property<ServerSeat> eastSeat;
    Property<ServerSeat> mySeat;
    /// The prevailing wind and the banker's, 0 East to 3 North.
    Property<int> curQuan{0};
    Property<int> ju{0};

    Property<bool> isPlaying{false};
    Property<int> readyCount{0};
    /// Tiles left in the wall.
    Property<int> remainNum{-1};
    /// Flowers replaced after the deal, by all seats.
    Property<int> dealHuaNum{0};
    /// Whose discard can still be claimed; the next draw ends that.
    Property<std::optional<LocalSeat>> lastOutPlayer;
    /// Who discarded last in this hand.
    Property<std::optional<LocalSeat>> lastOutSeatId;
    /// Oldest first.
    Property<std::vector<ChatRecord>> chatHistory;

    /// Shanghai: a flower's value, the drawn hands before this one, and 1 when the dice double it.
    Property<int> huaFen{-1};
    Property<int> huangZhuang{-1};
    Property<int> kaiBao{-1};
    /// Wuhan's wildcard.
    Property<Tile> laiZi;
    Property<bool> showLaiZi{false};
    /// Changsha's sea-bottom tile.
    Property<Tile> manYouCard{kMissingTile};
    /// Sichuan: the server's switch for bankruptcy aid, and the money animations that are queued.
    Property<bool> openBankrupt{false};
    Property<int> moneyAnimNum{0};

    Property<bool> isFriendRoom{false};
    Property<std::optional<FriendRoomInfo>> friendRoomInfo;
    /// The nickname of the room's master, known once that player has a seat.
    std::string iMasterName;
    std::optional<FriendRoomInvitations> friendInviteData;
    int friendRoomLevel = 22;
    /// When each user was last asked to be a friend.
    std::map<UserId, Timestamp> addFriendMap;

    /// The wall is down to the seven tiles at which the guide explains a drawn hand.
    Signal<> onHuangFanGuide;

    void initInfo(const TableConfig& config, std::optional<ServerSeat> seat = {});
    /// Hides the counters in the table's centre.
    void resetGameTable();
    void onGameOver();
    void clearForExitRoom();

    int getSeatOffset() const { return PLAYER_COUNT - mySeat->value; }
    LocalSeat getLocalSeatId(ServerSeat seat) const { return toLocalSeat(seat, mySeat.get()); }
    ServerSeat getServerSeatId(LocalSeat seat) const { return toServerSeat(seat, mySeat.get()); }
    LocalSeat getLocalBankSeat() const { return getLocalSeatId(bankSeat.get()); }
    LocalSeat getLocalEastSeat() const { return getLocalSeatId(eastSeat.get()); }

    /// The table tells, for as long as `table` lives, who sits at it.
    void setPlayerFinder(const Owner& table, std::function<UserData*(UserId)> finder);
    /// Null away from a table, and for a user without a seat or who has left his.
    UserData* getPlayerInRoomById(UserId user) const;

    void addReadyCount(int players = 1) { readyCount.set(readyCount.get() + players); }
    void addChatRecord(std::string nick, std::string chatInfo);
    void reduceRemainNum(int tiles);
    void addMoneyAnimNum(int animations = 1) { moneyAnimNum.set(moneyAnimNum.get() + animations); }
    void reduceMoneyAnimNum() { addMoneyAnimNum(-1); }

    /// Such as "东风南局".
    std::string getFengju() const;
    /// The rule set's name, then the room's in brackets.
    std::string getGameName() const;

    bool getIsFriendRoomCompletedRound() const;
    bool getIsFriendRoomMaster(UserId user) const;

    bool getIsXueliu() const { return gameType.get() == GameType::SCXLMJ; }
    bool getIsXuezhan() const { return gameType.get() == GameType::SCXZMJ; }
    bool getIsDingQue() const { return hasLackAndSwapRule(ScmjPlayType::DingQue); }
    bool getIsHuan3() const { return hasLackAndSwapRule(ScmjPlayType::Huan3); }
    static bool isScZimo(ScHuType type);
    bool isFacaiGang() const;
    bool isKaiKouFan() const { return playType.get() >= WhmjPlayType::KaiKouFan; }
    /// The wildcard, or a dragon that is laid out as a kong by itself.
    bool isWhLaiZi(Tile tile) const;

    /// Results include the bankruptcy aid, whatever the server's switch says.
    bool getOpenBankrupt() const { return true; }
    Coins getMoneyForUse(Coins money, Coins realMoney) const { return getOpenBankrupt() ? money : realMoney; }

private:
    /// Whether the play type holds a choice that it carries only at a set whose rooms offer a suit to play out and a
    /// swap of three.
    bool hasLackAndSwapRule(int bit) const;
    void endHand();

    Life m_table;
    std::function<UserData*(UserId)> m_playerFinder;
};

extern Global<RoomConfig> G_RoomCfg;

} // namespace mj
