/*
 * Lays out the bodies of the deal and of the report of all hands. One chain of calls on `Wire`
 * both reads and writes, so the order and widths of the calls are the format itself.
 */
#include "protocol/packets/deal.h"

#include "protocol/packets/by_user.h"

namespace mj {

void DealCardBd::wire(Wire& io, GameType rules) {
    // Rules without a case put nothing on the wire and leave the record's fields as they were.
    switch (rules) {
    case GameType::GBMJ:
    case GameType::HBMJ:
    case GameType::CSMJ:
        io.int16(iShaiziNum).int16(present(iCurQuan)).int16(iBankSeatId);
        io.hand(Width::Int32, iHandCards).tiles(Width::Byte, iBuhuaCards);
        break;
    case GameType::GDMJ:
        // A user id that comes twice leaves one map entry, the later, so a read can add fewer than
        // `PLAYER_COUNT`.
        wireByUser(io, PLAYER_COUNT, iGD_FengInfos, [&](int& wind) { io.byte(wind); });
        io.int16(iGD_DicNum).byte(iGD_DicFlag).int16(iShaiziNum).int32(iGD_BankUserId).byte(iGD_QuanNum);
        io.int32(present(iCurQuan)).hand(Width::Int32, iHandCards);
        break;
    case GameType::SHMJ:
        shanghai.wire(io.int16(iShaiziNum).int16(iBankSeatId));
        io.hand(Width::Int32, iHandCards).tiles(Width::Byte, iBuhuaCards).int32(iSH_ShaiziNum1).int32(iSH_ShaiziNum2);
        break;
    case GameType::WHMJ:
        io.int16(iShaiziNum).int16(present(iCurQuan)).int16(iBankSeatId).hand(Width::Int32, iHandCards).byte(iLaiZi, 0);
        break;
    case GameType::SCXZMJ:
    case GameType::SCXLMJ:
        // Here the banker's seat precedes the dice and takes one byte, not two.
        io.byte(iBankSeatId, 0).int16(iShaiziNum, 2).hand(Width::Int32, iHandCards).byte(iAddFanCard, 0).int32(iTai, 0);
        break;
    }
}

void RobotCardsBd::wire(Wire& io) {
    // The closing 0 replaces the helper's default id fallback of -1.
    wireByUser(
        io, PLAYER_COUNT, iCardsInfo, [&](Tiles& cards) { io.hand(Width::Int32, cards); }, 0);
}

} // namespace mj
