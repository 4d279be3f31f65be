/*
 * Lays out the snapshot that puts a returning player back into a running hand. ReconnSuccess::wire
 * handles the game type first, then the table, the other players, the player's own tiles and the
 * parts that belong to single rule sets. Melds and discards travel in another shape than the
 * record keeps, so their helpers go through temporary lists and append to the record on reading,
 * which therefore has to start out empty.
 */
#include "protocol/packets/snapshot.h"

#include "protocol/json_text.h"

#include <algorithm>

namespace mj {
namespace {

constexpr std::size_t kChowSize = 3;

struct Kong {
    Tile tile;
    bool isConcealed = false;
};

struct Discard {
    Tile tile;
    DiscardState state = DiscardState::Plain;
};

/// The melds travel sorted by kind, and a chow as its three tiles.
void wireMelds(Wire& io, std::vector<MeldEntry>& melds) {
    Tiles chows;
    Tiles pungs;
    std::vector<Kong> kongs;
    for (const auto [op, tile] : melds) {
        if (op & kOpeAnyChi) std::ranges::copy(chowTiles(op, tile), std::back_inserter(chows));
        if (op & kOpePeng) pungs.push_back(tile);
        // The wire tells just concealed from not concealed, so any other kong reads back as
        // kOpePengGang.
        if (op & kOpeAnyGang) kongs.push_back({tile, op == kOpeAnGang});
    }
    io.tiles(Width::Int16, chows).tiles(Width::Int16, pungs);
    io.list(Width::Int16, kongs, [&](Kong& kong) { io.byte(kong.tile).byte(kong.isConcealed); });
    if (!io.reading()) return;

    // The second tile of each three stands for the chow: six tiles give melds from indices 1 and
    // 4. Whatever chow was written, it reads back as kOpeMiddleChi, and melds come back grouped by
    // kind.
    for (std::size_t middle = 1; middle < chows.size(); middle += kChowSize) {
        melds.push_back({kOpeMiddleChi, chows[middle]});
    }
    for (const Tile tile : pungs) melds.push_back({kOpePeng, tile});
    for (const Kong kong : kongs) melds.push_back({kong.isConcealed ? kOpeAnGang : kOpePengGang, kong.tile});
}

void wireRiver(Wire& io, GameType rules, CardsInfo& cards) {
    std::vector<Discard> discards;
    for (std::size_t i = 0; i < cards.iOutCardTb.size(); ++i) {
        // The state list may be shorter than the tile list; tiles beyond its end count as Plain.
        const bool hasState = i < cards.iOutCardStateTb.size();
        discards.push_back({cards.iOutCardTb[i], hasState ? cards.iOutCardStateTb[i] : DiscardState::Plain});
    }
    io.list(Width::Int16, discards, [&](Discard& discard) { io.byte(discard.tile).byte(discard.state); });
    if (!io.reading()) return;

    for (const auto [tile, state] : discards) {
        // Sichuan drops claimed discards and keeps the state of the rest, so both lists stay
        // parallel. The other rule sets drop each discard that is not Plain and store no states:
        // Plain, Claimed, Plain leaves two tiles.
        const bool isGone = isSichuan(rules) ? state == DiscardState::Claimed : state != DiscardState::Plain;
        if (isGone) continue;
        cards.iOutCardTb.push_back(tile);
        if (isSichuan(rules)) cards.iOutCardStateTb.push_back(state);
    }
}

void wireCardsInfo(Wire& io, GameType rules, CardsInfo& cards) {
    if (rules != GameType::WHMJ) io.tiles(Width::Int16, cards.iHuaCardTb);
    wireMelds(io, cards.iExtraCardsTb);
    wireRiver(io, rules, cards);
}

/// Gives the lack-suit flag as it travelled.
int wireSichuanSeat(Wire& io, GameType rules, SichuanSeat& seat) {
    // Kept as an int because the caller gets the value as it came, while the seat counts as having
    // a lack suit, and a suit byte follows, just for 1.
    int dingQueFlag = seat.iIsDingQue;
    io.byte(dingQueFlag, 0);
    seat.iIsDingQue = dingQueFlag == 1;
    if (seat.iIsDingQue) io.byte(seat.iDingQueType);

    io.byte(seat.iIsHu);
    if (seat.iIsHu) io.byte(seat.iHuType, 0).byte(seat.iHuCard, 0);
    if (seat.iIsHu && rules == GameType::SCXLMJ) {
        io.list(Width::Byte, seat.iHuInfos,
                [&](XueLiuWin& win) { io.int32(win.iHuType, 0).int32(win.iFanType, 0).byte(win.iHuCard, 0); });
    }
    return dingQueFlag;
}

void wireOtherPlayer(Wire& io, GameType rules, OtherPlayer& player) {
    io.int32(player.iUserId).int16(player.iSeatId).int16(player.iIsAi).int16(player.iIsTing).int16(player.iHandCount);
    // Keeps a count from the wire within 0 to kMaxHandTiles; -1 becomes 0.
    player.iHandCount = std::clamp(player.iHandCount, 0, kMaxHandTiles);
    jsonText(io, player.iUserInfo).int32(player.iMoney);
    if (rules == GameType::WHMJ) io.int32(player.iDoubleNum, 1);
    wireCardsInfo(io, rules, player.iExtraCards);
    if (isSichuan(rules)) wireSichuanSeat(io, rules, player.sichuan);
}

void wireTableInfo(Wire& io, ReconnSuccess& snapshot) {
    TableConfig& config = snapshot.iConfig;
    io.byte(config.iPlayType);
    if (config.iGameType == GameType::GDMJ) io.int32(config.iLevel).filler(Width::Int16);
    io.int16(snapshot.iMySeatId).int32(snapshot.iMyMoney).int16(snapshot.iIsTing);
    if (config.iGameType == GameType::SHMJ) {
        // Shanghai sends iDi before iTai, the reverse of the other branch, and its own options
        // follow once the three numbers have passed.
        config.shanghai.wire(io.int32(config.iDi).int32(config.iTai).int16(config.iTotalQuan));
    } else {
        io.int32(config.iTai).int32(config.iDi).int16(config.iTotalQuan);
    }
    io.int16(config.iOutTime).int16(config.iOpTime).int16(config.iCurQuan);
    io.int16(snapshot.iEastSeatId).int16(snapshot.iBankSeatId).int16(snapshot.iShaiziNum).int16(snapshot.iRemainCount);
}

/// The three rule flags here replace the play type that headed the packet.
void wireSichuanTrailer(Wire& io, ReconnSuccess& snapshot) {
    TableConfig& config = snapshot.iConfig;
    // The seat block comes before the other two flags on the wire, so it must run first. This bit
    // comes from the player's own seat, not from the play type, which is replaced after both calls
    // below have used it.
    const int dingQue = scmjFlagBit(wireSichuanSeat(io, config.iGameType, snapshot.sichuan), ScmjPlayType::DingQue);
    const int xueLiu = wireScmjFlag(io, Width::Byte, config.iPlayType, ScmjPlayType::XueLiu);
    const int huan3 = wireScmjFlag(io, Width::Byte, config.iPlayType, ScmjPlayType::Huan3);
    config.iPlayType = dingQue | xueLiu | huan3;
    io.byte(snapshot.isAddFanCard, 0);
}

} // namespace

void ReconnSuccess::wire(Wire& io) {
    io.int32(iConfig.iGameType);
    // When isRecord() says no, the game type is all that travels.
    if (!isRecord()) return;
    const GameType rules = iConfig.iGameType;

    wireTableInfo(io, *this);
    io.list(Width::Int16, iOtherPlayers, [&](OtherPlayer& player) { wireOtherPlayer(io, rules, player); });
    // The hand passes through io before wireCardsInfo runs, as it is part of the argument.
    wireCardsInfo(io.hand(Width::Int16, iMyHandCardTb), rules, iMyExtraCards);
    if (rules == GameType::GBMJ) io.int32(iConfig.iStandard, 0);
    if (rules == GameType::WHMJ) io.int32(iMyDoubleNum, 1).byte(iLaiZi, 0);
    if (isSichuan(rules)) wireSichuanTrailer(io, *this);
    // The room number goes ahead of the friend-room fields, which close the packet.
    iConfig.wireFriendRoom(io.int32(iConfig.iRoomId, 0));
}

} // namespace mj
