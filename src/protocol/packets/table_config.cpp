/*
 * Carries the friend-room block of a table's setup, and turns single bits of a Sichuan play type
 * into flags and back.
 */
#include "protocol/packets/table_config.h"

namespace mj {

void FriendRoomInfo::wire(Wire& io) {
    io.int32(iRoomId, 0).int32(iTableId, 0).int32(iUserId, 0).int32(iMahjongCode, 0).int32(iRoundNum, 0);
    io.int32(iPlayType, 0).int32(iDi, 0).filler(Width::Int32).int32(iIsHuan3, 0).filler(Width::Int32);
    for (int& option : iExtra) io.int32(option, 0);
    io.int32(iRoundCount, 0).int32(iRealMoney, 0);
}

void FriendRoomBillEntry::wire(Wire& io) {
    io.int32(id).int16(seatId, 0).list(Width::Int16, battleScoreList, [&](Coins& score) { io.int32(score); });
}

void ShanghaiStakes::wire(Wire& io) {
    io.int16(iSH_LeZi).int16(iSH_DiFen).int16(iSH_HuaZhi).int16(iSH_HuangZhuang).int16(iSH_KaiBao);
}

void TableConfig::wireFriendRoom(Wire& io) {
    io.optional(Width::Byte, iFriendRoomInfo);
    if (!isFriendRoom()) return;

    // The bill has a flag of its own before its list, so an empty bill costs only the flag.
    bool hasBill = !iFriendRoomBillInfo.empty();
    io.int16(hasBill);
    if (hasBill) io.list(Width::Int16, iFriendRoomBillInfo);
}

// The bit is returned, not stored, so the caller must combine the results. With bit 4, a play type
// of 6 sends 1 and gives 4; a flag read as 2 gives 0.
int wireScmjFlag(Wire& io, Width width, int playType, int bit) {
    int flag = (playType & bit) ? 1 : 0;
    io.number(width, flag, 0);
    return scmjFlagBit(flag, bit);
}

} // namespace mj
