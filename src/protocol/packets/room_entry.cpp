/*
 * Lays out the two packets that describe a room to a player who has got a seat. The game type goes
 * first in both, because later fields depend on it.
 */
#include "protocol/packets/room_entry.h"

namespace mj {

void LoginRoomRsp::wire(Wire& io) {
    io.int32(iConfig.iGameType).byte(iConfig.iPlayType).int32(iConfig.iDi).int32(iConfig.iTai);
    io.int16(iConfig.iTotalQuan).int32(iMySeatId).int32(iMyMoney).list(Width::Int32, iPlayersInfo);
    io.int16(iConfig.iOutTime).int16(iConfig.iOpTime);
    if (iConfig.iGameType == GameType::GBMJ) io.int32(iConfig.iStandard);
    io.filler(Width::Byte).int32(iConfig.iRoomId);
    iConfig.wireFriendRoom(io);
}

void RoomInfoBd::wire(Wire& io) {
    io.int32(iGameType).int32(iLevel).int32(iTableType).int32(iTableId).string(iRoomName);
    io.int32(iFanLeast).int32(iUnknown).int32(iObTime);
    if (!isSichuan(iGameType)) {
        io.int16(iExtra1, 0).int16(iExtra2, 0);
        return;
    }
    io.int32(iDaoJu);
    // An unset play type is written as 0, and is set from the flags afterwards.
    const int playType = iPlayType.value_or(0);
    // Each flag has its own statement because the operands of | have no fixed order of evaluation,
    // while the wire does.
    const int dingQue = wireScmjFlag(io, Width::Int16, playType, ScmjPlayType::DingQue);
    const int xueLiu = wireScmjFlag(io, Width::Byte, playType, ScmjPlayType::XueLiu);
    const int huan3 = wireScmjFlag(io, Width::Byte, playType, ScmjPlayType::Huan3);
    iPlayType = dingQue | xueLiu | huan3;
    io.byte(iAddFanCard, 0).int32(present(iOpenBankrupt), 0);
}

} // namespace mj
