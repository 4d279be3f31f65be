// How a hand ended, for every rule set, as far as the server tells. The table adds seats, users and melds.
#pragma once

#include "base/enum_from.h"
#include "protocol/coins.h"
#include "protocol/operation.h"
#include "protocol/seat.h"
#include "protocol/user_id.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj {

enum class RoundType { Win = 1, Lose = 2, Draw = 3 };

/// A player's part in a won hand. Wuhan, Guangdong and Sichuan do not tell it.
enum class HuType { None = 0, SelfDrawn = 1, OnDiscard = 2, DealtIn = 3, Plain = 4, WrongHu = 5, DealtInWrongHu = 6 };

constexpr auto enumValues(HuType) {
    return enumsFromTo<HuType::None, HuType::DealtInWrongHu>();
}

/// The kind of one Sichuan win, or of a loss to it.
enum class ScHuType { LostToSelfDrawn = -1, Lost = 0, OnDiscard = 1, SelfDrawnDoubled = 2, SelfDrawn = 3 };

constexpr auto enumValues(ScHuType) {
    return enumsFromTo<ScHuType::LostToSelfDrawn, ScHuType::SelfDrawn>();
}

/// The cap that a Wuhan payment reached.
enum class FengDingType { None = 0, FengDing = 1, JinDing = 2, YangGuangDing = 3, HaDing = 4 };

constexpr auto enumValues(FengDingType) {
    return enumsFromTo<FengDingType::None, FengDingType::HaDing>();
}

/// A scoring pattern. Shanghai sends no value; Wuhan's is a multiplier in tenths.
struct Fan {
    int iFanId = 0;
    int iFanNum = 0;

    bool operator==(const Fan&) const = default;
};

struct Horse {
    Tile card;
    bool flag = false; ///< a hit
};

// Sichuan sends each amount twice: as the rules have it, and ("Real") as far as the payer's coins reached.

struct ScLoser {
    UserId iUserId;
    Coins iLoseMoney = 0; ///< negative
    Coins iRealLoseMoney = 0;
};

struct ScWinInfo {
    ScHuType iHuType = ScHuType::OnDiscard;
    Tile iHuCard;
    bool iIsQiangGangHu = false;
    std::vector<ScLoser> iBeiHuInfos;
    std::string iFanStr;
    int iFanNum = 0;
    std::vector<std::string> iFanExtra;
    int iFanAllCount = 0;
    Coins iTurnMoney = 0;
    Coins iRealTurnMoney = 0;
};

/// The checker gains what the "flower pig", who still holds three suits, loses. The amounts' sign means nothing.
struct HuaZhuInfo {
    UserId iUserId;
    UserId iHuaZhuUserId;
    Coins iHuaZhuMoney = 0;
    Coins iHuaZhuRealMoney = 0;
};

/// The checker gains what a player without a ready hand loses. The amounts' sign means nothing.
struct DajiaoInfo {
    UserId iUserId;
    UserId iDajiaoUserId;
    int iDajiaoFanshu = 0;
    Coins iDajiaoMoney = 0;
    Coins iDajiaoRealMoney = 0;
};

struct ScOperation {
    OpValue iOpValue = kOpeCancel; ///< travels as one byte, so only the lowest seven bits do
    Tile iOpCard;
};

struct PlayerResult {
    UserId iUserId;
    std::optional<Coins> iMoney; ///< after the hand; a drawn hand may fail to name it
    Coins iTurnMoney = 0;        ///< won or lost in the hand
    int iExp = 0;
    int iLevel = 0;
    Tiles iHandCards; ///< the concealed tiles; a winner's include the winning one
    int iStatus = 1;  ///< 0 offline, 1 online
    HuType iHuType = HuType::None;
    std::vector<Fan> iFansTb;

    // Hebei and Changsha: base, pattern and kong score
    int iJichuFen = 0;
    int iFanFen = 0;
    int iGangFen = 0;

    // Shanghai
    std::vector<UserId> iCbUsers; ///< bound to this player by a contract

    // Wuhan, and Guangdong's chicken hu
    int iDoubleNum = 1;
    FengDingType iFengDingType = FengDingType::None;
    int iIsBaoHu = 0;
    int iIsBaoSanjia = 0;
    int iIsBaoZiMo = 0;

    // Guangdong's push-down hu, and Sichuan
    Coins iGfxyMoney = 0;                           ///< kong money, part of `iTurnMoney`
    std::optional<std::vector<Horse>> iHorseResult; ///< the winner's, when horses were bought
    int iHorseNum = 0;                              ///< the hits among them

    // Sichuan
    ServerSeat iSeatId;
    std::vector<ScOperation> iOperations;
    std::vector<ScWinInfo> iWinInfos;
    std::vector<HuaZhuInfo> iHuaZhuInfos; ///< the checks that this player made
    std::vector<DajiaoInfo> iDajiaoInfos;
    Coins iRealGfxyMoney = 0;
    Coins iHjzyMoney = 0; ///< kong money passed on to a winner
    Coins iRealHjzyMoney = 0;
    Coins iRealTurnMoney = 0;
    int iTopWin = 0;

    RoundType roundType() const {
        return iTurnMoney > 0 ? RoundType::Win : iTurnMoney < 0 ? RoundType::Lose : RoundType::Draw;
    }
};

/// One winner of a Guangdong chicken hu.
struct JphHuInfo {
    UserId iUserId;
    Tile iCard;
    UserId iPaoUserId; ///< who dealt in
    int iFanNum = 0;
};

/// The tile that Changsha turns up after a hand.
struct BirdCatch {
    bool iZhaNiaoStatus = false; ///< the bird hit
    Tile iNiaoCard;
    UserId iZhaNiaoUid;
};

struct HandResult {
    std::map<UserId, PlayerResult> iPlayerResult;
    std::optional<Tile> iHuCard; ///< none in a drawn hand, in a chicken hu and in Sichuan
    UserId iHuOrPaoUserId;       ///< the winner or who dealt in; not in Guangdong and Sichuan

    // Guangdong
    std::optional<int> iPlayType; ///< `GdmjPlayType`, in a won hand
    std::map<UserId, JphHuInfo> iGD_JPH_HuInfos;
    UserId iGD_HuUserId;                   ///< the winner of a push-down hu
    std::optional<UserId> iBeiQiangUserId; ///< whose kong was robbed
    std::optional<UserId> iGangHuaUserId;  ///< who won on a kong's replacement tile
    std::optional<Fan> iGD_TDH_BigFan;
    bool iGD_Horse_Flag = false;

    // Changsha
    std::optional<BirdCatch> bird;
};

} // namespace mj
