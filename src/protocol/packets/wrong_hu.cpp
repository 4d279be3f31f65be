/*
 * Carries the false-win account, where each player's record stops early unless that player
 * declared falsely.
 */
#include "protocol/packets/wrong_hu.h"

namespace mj {
namespace {

/// The hand and the flowers travel as one list.
void wireHeldTiles(Wire& io, CuoHuPlayer& player) {
    Tiles held = player.iHandCardTb;
    held.insert(held.end(), player.iHuaCardTb.begin(), player.iHuaCardTb.end());
    io.tiles(Width::Int16, held);
    if (!io.reading()) return;
    // Flowers are told from the hand by index alone: tiles from `kHuapaiIndexStart` up go to the
    // flowers, the rest to the hand.
    for (const Tile tile : held) (tile >= kHuapaiIndexStart ? player.iHuaCardTb : player.iHandCardTb).push_back(tile);
}

void wirePlayer(Wire& io, bool isReconn, CuoHuPlayer& player) {
    io.int32(player.iUserId);
    if (isReconn) io.int32(player.iCuoHuMoney);
    io.byte(player.iIsCuoHu);
    if (!player.iIsCuoHu) return;

    std::vector<UserId> payees;
    // The payees are not kept. A reader takes their entries off the wire and drops them, and a
    // writer sends an empty list.
    io.list(Width::Int16, payees, [&](UserId& payee) { io.int32(payee).filler(Width::Int32); });
    wireHeldTiles(io, player);
    io.tiles(Width::Int16, player.iChiCardTb).tiles(Width::Int16, player.iPengCardTb);
    io.tiles(Width::Int16, player.iMingCardTb).tiles(Width::Int16, player.iAnCardTb);
    io.list(Width::Int16, player.iFansTb, [&](Fan& fan) { io.int32(fan.iFanId).int32(fan.iFanNum); });
    io.byte(player.iCuoHuCard).int32(player.iCuoHuFan).int32(player.iQihuFan);
}

} // namespace

void CuoHuInfo::wire(Wire& io, bool isReconn) {
    io.int32(iStandard);
    // Without the rule in play, the body ends after the flag.
    if (iStandard) io.list(Width::Int16, iCuoHuResult, [&](CuoHuPlayer& player) { wirePlayer(io, isReconn, player); });
}

} // namespace mj
