/*
 * Lays out the bodies that settle a hand, one field after another. The same calls serve reading
 * and writing, so their order is the format. `StopRoundBd::wire` starts with the play type and end
 * type, because these and the rules choose between a drawn hand, two Guangdong forms and the
 * general won hand. The Sichuan end packet has its own path: the players first, then two flat
 * lists of checks that a reader files under those players. Both of these packets keep their
 * players in the map of a `HandResult`, where later steps look up records that earlier ones made.
 */
#include "protocol/packets/stop_round.h"

#include "protocol/packets/by_user.h"

#include <algorithm>

namespace mj {
namespace {

// A drawn hand uses this alone: its money has gone ahead in a separate list, and it carries no
// status.
Wire& wireOutcome(Wire& io, PlayerResult& player) {
    return io.int32(player.iTurnMoney).int32(player.iExp).int32(player.iLevel);
}

Wire& wireStanding(Wire& io, PlayerResult& player) {
    return wireOutcome(io.int16(player.iStatus).int32(present(player.iMoney)), player);
}

/// Everyone's money, then everyone's hand.
void wireDrawnHand(Wire& io, GameType rules, HandResult& result) {
    auto& players = result.iPlayerResult;
    // GDMJ and SHMJ bodies hold exactly `PLAYER_COUNT` records and state no count. The others
    // state one, which serves both lists below.
    const bool isCounted = rules != GameType::GDMJ && rules != GameType::SHMJ;
    const auto count = isCounted ? wireCount(io, Width::Int32, players) : PLAYER_COUNT;

    // The second list works on a copy made before the first, so a writer has the hands ready and a
    // reader keeps the two passes apart.
    auto hands = players;
    wireByUser(io, count, players, [&](PlayerResult& player) { io.int32(present(player.iMoney)); });
    wireByUser(io, count, hands,
               [&](PlayerResult& player) { wireOutcome(io, player).hand(Width::Int32, player.iHandCards); });
    // Each record of the second list replaces the whole record of the first, so the money must be
    // saved into it beforehand. An id that is only in the second list gets a new record with
    // default money.
    for (auto& [id, hand] : hands) {
        hand.iMoney = players[id].iMoney;
        players[id] = std::move(hand);
    }
}

void wireFans(Wire& io, GameType rules, std::vector<Fan>& fans) {
    io.list(Width::Int16, fans, [&](Fan& fan) {
        // One fallback serves both the id and the number: 1 under WHMJ, −1 elsewhere. SHMJ fans
        // have an id but no number.
        const int fallback = rules == GameType::WHMJ ? 1 : -1;
        io.int32(fan.iFanId, fallback);
        if (rules != GameType::SHMJ) io.int32(fan.iFanNum, fallback);
    });
}

void wireWonHand(Wire& io, GameType rules, int endType, HandResult& result) {
    // An HBMJ hand of end type 3, for example, goes from the standing straight to the tiles. WHMJ
    // leaves the win type out even with 1 or 2.
    const bool hasHuType = rules != GameType::WHMJ && (endType == 1 || endType == 2);
    const bool hasScores = rules == GameType::HBMJ || rules == GameType::CSMJ || isSichuan(rules);

    io.int32(result.iHuOrPaoUserId);
    wireByUser(io, PLAYER_COUNT, result.iPlayerResult, [&](PlayerResult& player) {
        wireStanding(io, player);
        if (hasHuType) io.int32(player.iHuType);
        if (rules == GameType::WHMJ) io.byte(player.iFengDingType, 0).int32(player.iDoubleNum, 1);
        if (rules == GameType::SHMJ) io.userIds(Width::Int16, player.iCbUsers);
        // The hand is part of an argument, so it passes over the wire before `wireFans` begins its
        // list.
        wireFans(io.hand(Width::Int32, player.iHandCards), rules, player.iFansTb);
        if (hasScores) io.int32(player.iJichuFen).int32(player.iFanFen).int32(player.iGangFen);
    });
    io.byte(present(result.iHuCard)).filler(Width::Byte);
}

void wireGuangdongFan(Wire& io, Fan& fan) {
    io.byte(fan.iFanId).byte(fan.iFanNum);
}

// The winners have a counted list of their own, keyed by user, so several can win one hand. The
// standings of all four players follow it, winners or not.
void wireChickenHu(Wire& io, HandResult& result) {
    auto& winners = result.iGD_JPH_HuInfos;
    wireByUser(io, wireCount(io, Width::Byte, winners), winners,
               [&](JphHuInfo& win) { io.byte(win.iCard).int32(win.iPaoUserId).int32(win.iFanNum); });
    wireByUser(io, PLAYER_COUNT, result.iPlayerResult, [&](PlayerResult& player) {
        wireStanding(io, player).int32(player.iIsBaoHu).int32(player.iIsBaoSanjia).int32(player.iIsBaoZiMo);
        io.int32(player.iDoubleNum).hand(Width::Int32, player.iHandCards);
        io.list(Width::Int16, player.iFansTb, [&](Fan& fan) { wireGuangdongFan(io, fan); });
    });
    io.filler(Width::Byte);
}

// Call this only after the winner's id and the players have passed, since it looks that winner up.
// A flag of 0 ends the block at once.
void wireHorses(Wire& io, HandResult& result) {
    io.byte(result.iGD_Horse_Flag);
    if (!result.iGD_Horse_Flag) return;

    PlayerResult nobody;
    // `find` adds no record for an id that is not among the players. The list then goes through
    // `nobody`, so a reader still consumes its bytes but keeps no horses.
    const auto found = result.iPlayerResult.find(result.iGD_HuUserId);
    PlayerResult& winner = found != result.iPlayerResult.end() ? found->second : nobody;
    auto& horses = present(winner.iHorseResult);
    io.list(Width::Byte, horses, [&](Horse& horse) { io.byte(horse.card).byte(horse.flag); });
    // This number does not travel. It is counted from the flags in both directions: flags 1, 0, 1
    // give 2.
    winner.iHorseNum = static_cast<int>(std::ranges::count(horses, true, &Horse::flag));
}

void wirePushDownHu(Wire& io, HandResult& result) {
    const auto user = [&](UserId& id) { io.int32(id); };
    const auto fan = [&](Fan& value) { wireGuangdongFan(io, value); };

    io.int32(result.iGD_HuUserId).byte(present(result.iHuCard));
    io.optional(Width::Byte, result.iBeiQiangUserId, user).optional(Width::Byte, result.iGangHuaUserId, user);
    io.optional(Width::Byte, result.iGD_TDH_BigFan, fan);
    wireByUser(io, PLAYER_COUNT, result.iPlayerResult, [&](PlayerResult& player) {
        wireStanding(io.int32(player.iGfxyMoney), player).hand(Width::Int32, player.iHandCards);
        // A reader's value comes from the byte below. When it is set, a single fan follows, with
        // no count before it.
        bool hasBigFan = !player.iFansTb.empty();
        io.byte(hasBigFan);
        if (hasBigFan) io.repeat(1, player.iFansTb, fan);
    });
    wireHorses(io.filler(Width::Byte), result);
}

void wireSichuanWin(Wire& io, ScWinInfo& win) {
    io.byte(win.iHuType, 0).byte(win.iHuCard, 0).byte(win.iIsQiangGangHu);
    io.list(Width::Int16, win.iBeiHuInfos, [&](ScLoser& loser) {
        io.int32(loser.iUserId, 0).int64(loser.iLoseMoney, 0).int64(loser.iRealLoseMoney, 0);
    });
    io.string(win.iFanStr).byte(win.iFanNum, 0).strings(Width::Int16, win.iFanExtra).int16(win.iFanAllCount, 0);
    io.int64(win.iTurnMoney, 0).int64(win.iRealTurnMoney, 0);
}

void wireSichuanPlayer(Wire& io, PlayerResult& player) {
    // The experience goes out twice: here as filler, and at the end of the record as the field
    // that a reader keeps.
    io.filler(Width::Int32, player.iExp).int32(player.iLevel, 0).byte(player.iSeatId, 0);
    io.list(Width::Int16, player.iOperations, [&](ScOperation& meld) { io.byte(meld.iOpCard, 0).byte(meld.iOpValue); });
    io.hand(Width::Int16, player.iHandCards);
    io.list(Width::Int16, player.iWinInfos, [&](ScWinInfo& win) { wireSichuanWin(io, win); });
    io.int64(player.iGfxyMoney, 0).int64(player.iRealGfxyMoney, 0);
    io.int64(player.iHjzyMoney, 0).int64(player.iRealHjzyMoney, 0);
    io.int64(player.iTurnMoney, 0).int64(player.iRealTurnMoney, 0);
    io.int64(present(player.iMoney), 0).byte(player.iTopWin, 0).int32(player.iExp, 0);
}

/// Everyone's checks of one kind travel as one list. Each is filed under its checker, or dropped without one.
template <class Check>
void wireChecks(Wire& io, HandResult& result, std::vector<Check> PlayerResult::*listOf, auto each) {
    std::vector<Check> checks;
    for (const auto& [id, player] : result.iPlayerResult) {
        checks.insert(checks.end(), (player.*listOf).begin(), (player.*listOf).end());
    }
    io.list(Width::Int16, checks, each);
    // A writer stops here. Its checks are still in the players' lists, and filing them again would
    // double each one.
    if (!io.reading()) return;

    for (const Check& check : checks) {
        const auto checker = result.iPlayerResult.find(check.iUserId);
        if (checker != result.iPlayerResult.end()) (checker->second.*listOf).push_back(check);
    }
}

} // namespace

void StopRoundBd::wire(Wire& io, GameType rules) {
    io.byte(iPlayType).int16(iType).filler(Width::Int32);
    // Tested before the rules, so a drawn GDMJ hand takes the drawn layout too and leaves
    // `iResult.iPlayType` untouched.
    if (isDrawn()) {
        wireDrawnHand(io, rules, iResult);
    } else if (rules == GameType::GDMJ) {
        iResult.iPlayType = iPlayType;
        // Every play type other than JPH takes the push-down layout.
        iPlayType == GdmjPlayType::JPH ? wireChickenHu(io, iResult) : wirePushDownHu(io, iResult);
    } else {
        wireWonHand(io, rules, iType, iResult);
    }
    // This block closes a CSMJ body after a drawn hand as well as a won one.
    if (rules == GameType::CSMJ) {
        BirdCatch& bird = present(iResult.bird);
        io.byte(bird.iZhaNiaoStatus).byte(bird.iNiaoCard, 0).int32(bird.iZhaNiaoUid, 0);
    }
}

// The win type and fan number take 16 bits here but one byte in `wireSichuanWin`, so the two
// layouts cannot share code.
void ScHuInfo::wire(Wire& io) {
    io.int32(iUserId, 0).int32(iExp, 0).int32(iLevel, 0).int16(iHuType, 0).byte(iHuCard, 0);
    io.list(Width::Int16, iLoseInfos, [&](ScLoss& loss) { io.int32(loss.iUserId, 0).int64(loss.iTurnMoney, 0); });
    io.string(iFanStr).int16(iFanNum, 0).strings(Width::Int16, iFanExtra).int16(iFanAllNum, 0);
    io.byte(iQiangGangHu).int64(iHjzyMoney, 0).int64(iTurnMoney, 0);
}

void StopRoundScEndBd::wire(Wire& io) {
    auto& players = iResult.iPlayerResult;
    const auto eachPlayer = [&](PlayerResult& player) { wireSichuanPlayer(io, player); };
    // The players must come first: a check whose checker has no record yet would be dropped.
    wireByUser(io, wireCount(io, Width::Int32, players), players, eachPlayer, 0);
    wireChecks(io, iResult, &PlayerResult::iHuaZhuInfos, [&](HuaZhuInfo& check) {
        io.int32(check.iUserId, 0).int32(check.iHuaZhuUserId, 0);
        io.int64(check.iHuaZhuMoney, 0).int64(check.iHuaZhuRealMoney, 0);
    });
    wireChecks(io, iResult, &PlayerResult::iDajiaoInfos, [&](DajiaoInfo& check) {
        io.int32(check.iUserId, 0).int32(check.iDajiaoUserId, 0).int16(check.iDajiaoFanshu, 0);
        io.int64(check.iDajiaoMoney, 0).int64(check.iDajiaoRealMoney, 0);
    });
}

} // namespace mj
