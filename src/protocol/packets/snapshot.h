// A hand in progress, as a player who comes back to it may see it.
#pragma once

#include "base/enum_from.h"
#include "protocol/command.h"
#include "protocol/packets/hand_result.h"
#include "protocol/packets/player_info.h"
#include "protocol/packets/table_config.h"

namespace mj {

/// A reader gives `kOpeMiddleChi`, `kOpePeng`, `kOpeAnGang` or `kOpePengGang`; a writer takes any chow or kong bit.
struct MeldEntry {
    OpValue opValue = kOpeCancel;
    Tile card;

    bool operator==(const MeldEntry&) const = default;
};

enum class DiscardState { Plain = 0, Claimed = 1, WonOn = 2 };

constexpr auto enumValues(DiscardState) {
    return enumsFromTo<DiscardState::Plain, DiscardState::WonOn>();
}

/// What lies open in front of one player.
struct CardsInfo {
    Tiles iHuaCardTb;
    std::vector<MeldEntry> iExtraCardsTb; ///< as read: the chows, then the pungs, then the kongs
    Tiles iOutCardTb;                     ///< the discards that are still in the river
    /// Sichuan: the state of each of those. A writer takes a missing one as plain.
    std::vector<DiscardState> iOutCardStateTb;
};

struct XueLiuWin {
    ScHuType iHuType = ScHuType::OnDiscard;
    int iFanType = 0;
    Tile iHuCard;
};

/// A Sichuan player's lack suit and wins so far.
struct SichuanSeat {
    bool iIsDingQue = false; ///< the lack-suit rule is in play; the snapshot's play type follows the player's own flag
    DingQueType iDingQueType = DingQueType::NONE;
    bool iIsHu = false;
    ScHuType iHuType = ScHuType::Lost; ///< of the first win
    Tile iHuCard;
    std::vector<XueLiuWin> iHuInfos; ///< blood-flow: every win
};

struct OtherPlayer {
    UserId iUserId;
    ServerSeat iSeatId;
    bool iIsAi = false;
    bool iIsTing = false;
    int iHandCount = 0; ///< 0 to 14, whatever the wire said
    TablePlayerInfo iUserInfo;
    Coins iMoney = 0;
    CardsInfo iExtraCards;
    int iDoubleNum = 1; ///< Wuhan
    SichuanSeat sichuan;

    /// The concealed hand, face down.
    Tiles handCards() const { return Tiles(static_cast<std::size_t>(iHandCount), kHiddenTile); }
};

/// Answers a room entry in place of `LoginRoomRsp`. Its own game type chooses the layout.
struct ReconnSuccess {
    static constexpr auto command = Command::ReconnSuccess;
    TableConfig iConfig;
    ServerSeat iMySeatId;
    Coins iMyMoney = 0;
    bool iIsTing = false;
    ServerSeat iEastSeatId;
    ServerSeat iBankSeatId;
    int iShaiziNum = 0;
    int iRemainCount = 0; ///< tiles in the wall
    std::vector<OtherPlayer> iOtherPlayers;
    Tiles iMyHandCardTb;
    CardsInfo iMyExtraCards;

    // Wuhan
    int iMyDoubleNum = 1;
    Tile iLaiZi;

    // Sichuan
    SichuanSeat sichuan;
    int isAddFanCard = 0;

    /// A snapshot of unknown rules cannot be read, and decodes to no record.
    bool isRecord() const { return isKnown(iConfig.iGameType); }

    void wire(Wire& io);
};

} // namespace mj
