/*
 * Lays out the turn packets of a hand, with the same calls for reading and writing. Each wire
 * method passes its fields through io in packet order, and the rule set handed in decides which of
 * them travel. Draws and Sichuan kong payments are shaped differently in the record, so helpers
 * build a temporary list and sort it back into the record when io.reading() is true.
 */
#include "protocol/packets/play.h"

#include "protocol/packets/by_user.h"

namespace mj {
namespace {

constexpr int kKongSlots = 4;
constexpr int kSichuanOperateSeconds = 8;

// Guangdong counts no tile as a flower, so whatever it draws lands in iCard.
bool countsAsFlower(Tile tile, GameType rules) {
    if (rules == GameType::GDMJ) return false;
    return isSichuan(rules) ? tile.isFlower() : tile >= kHuapaiIndexStart;
}

/// The flowers and the tile that ends the draw travel as one list.
void wireDrawnTiles(Wire& io, GameType rules, OwnGrabCardBd& draw) {
    Tiles tiles = draw.iHuaCards;
    if (draw.iCard) tiles.push_back(*draw.iCard);
    io.tiles(Width::Int32, tiles);
    if (!io.reading()) return;

    // Two flowers followed by a plain tile give two iHuaCards and that tile as iCard. With flowers
    // alone, iCard is not touched.
    for (const Tile tile : tiles) {
        if (countsAsFlower(tile, rules)) {
            draw.iHuaCards.push_back(tile);
        } else {
            draw.iCard = tile;
        }
    }
}

void wireKongSlots(Wire& io, Tiles& candidates) {
    io.repeat(kKongSlots, candidates, [&](Tile& tile) { io.byte(tile); });
    // This also runs on writing, after the slots have gone out, so the record itself loses its
    // faceless tiles.
    std::erase_if(candidates, [](Tile tile) { return !tile.hasFace(); });
}

void wireSichuanPayers(Wire& io, GfxyBd& kong) {
    const auto payer = [&](GfxyFee& fee) { io.int32(fee.iUserId).int32(fee.iTurnMoney); };
    auto& fees = kong.iGfxyFees;
    if (!kong.iZiGang) {
        io.list(Width::Byte, fees, payer);
        return;
    }
    // The discarder stands before the count of the others.
    if (fees.empty()) fees.emplace_back();
    payer(fees.front());
    // With three payers the wire holds the discarder, the count 2, then the other two. When a
    // fresh record is read, fees holds just the discarder here, so the others start empty and are
    // appended below.
    std::vector<GfxyFee> others(fees.begin() + 1, fees.end());
    const auto count = wireCount(io, Width::Byte, others);
    // A count above PLAYER_COUNT is not followed, which bounds what a packet can make this read.
    if (count <= PLAYER_COUNT) io.repeat(count, others, payer);
    if (io.reading()) fees.insert(fees.end(), others.begin(), others.end());
}

} // namespace

void OwnGrabCardBd::wire(Wire& io, GameType rules) {
    wireDrawnTiles(io, rules, *this);
    io.int32(iOpValue);
    wireKongSlots(io, iAnCards);
    wireKongSlots(io, iBuCards);

    if (isSichuan(rules)) {
        io.byte(bGrabFinalCard).filler(Width::Byte).filler(Width::Byte).int32(iOperateTime, kSichuanOperateSeconds);
    } else {
        io.filler(Width::Byte);
    }
    // Guangdong has iFanLeast before the ready-hand block, Guobiao and Shanghai after it.
    if (rules == GameType::GDMJ) io.filler(Width::Byte).byte(iFanLeast);
    if (rules == GameType::WHMJ) io.filler(Width::Byte).byte(iIsHaiDi);
    wireTing(io, rules, iCanTing, iTingInfos);
    if (rules == GameType::GBMJ || rules == GameType::SHMJ) io.byte(iFanLeast);
}

void OtherGrabCardBd::wire(Wire& io, GameType rules) {
    io.int32(iUserId).tiles(Width::Int32, iHuaCards).filler(Width::Byte);
    // The tiles must still pass through io to reach the filler behind them; they are dropped
    // afterwards, in line with countsAsFlower.
    if (rules == GameType::GDMJ) iHuaCards.clear();
}

void OutCardBd::wire(Wire& io, GameType rules) {
    io.int32(iUserId).byte(iCard).int32(iOpValue).byte(iIsTing).byte(iFanLeast);
    if (isSichuan(rules)) io.int32(iOperateTime);
    io.int32(iIsAi);
    if (rules == GameType::WHMJ) io.int32(iDoubleNum, 1);
}

void OperateBd::wire(Wire& io, GameType rules) {
    io.int32(iUserId).int32(iOpValue).byte(iCard).int32(iTargetSeatId);
    if (isSichuan(rules)) io.filler(Width::Byte).filler(Width::Byte);
    if (rules == GameType::WHMJ) io.filler(Width::Byte).byte(iFanLeast).byte(iKaiKouFlag).int32(iDoubleNum, 1);
    wireTing(io, rules, iCanTing, iTingInfos);
    if (rules == GameType::GBMJ || rules == GameType::SHMJ) io.byte(iFanLeast);
}

void GfxyBd::wire(Wire& io, GameType rules) {
    io.int32(iUserId).int32(iTurnMoney);
    if (isSichuan(rules)) {
        // The chain is evaluated before the call, so iZiGang is already read when
        // wireSichuanPayers picks its layout.
        wireSichuanPayers(io.int16(iGangType).byte(iZiGang), *this);
        return;
    }
    io.int32(iMoney).int16(iGangType);
    io.list(Width::Byte, iGfxyFees,
            [&](GfxyFee& fee) { io.int32(fee.iUserId).int32(fee.iTurnMoney).int32(fee.iMoney); });
}

} // namespace mj
