// The turns of a hand. Each event is one record for all rule sets; only its layout on the wire differs.
//
// `iFanLeast` says how an offer falls short of the room's least fan: 0 it does not, 1 to 99 the win does, above 100 the
// ready hand does.
#pragma once

#include "base/enum_from.h"
#include "protocol/coins.h"
#include "protocol/command.h"
#include "protocol/packets/ting.h"

namespace mj {

struct OwnGrabCardBd {
    static constexpr auto command = Command::OwnGrabCardBd;
    Tiles iHuaCards;           ///< flowers drawn and replaced on the way
    std::optional<Tile> iCard; ///< none when the wall gave only flowers
    OpValue iOpValue = kOpeCancel;
    Tiles iAnCards; ///< up to four tiles that may make a concealed kong; empty slots are left out
    Tiles iBuCards; ///< likewise those that may be added to a pung
    int iCanTing = 0;
    TingInfos iTingInfos;
    int iFanLeast = 0; ///< Guobiao, Guangdong and Shanghai

    // Wuhan
    bool iIsHaiDi = false; ///< one of the wall's last tiles

    // Sichuan
    bool bGrabFinalCard = false;
    std::chrono::seconds iOperateTime{};

    void wire(Wire& io, GameType rules);
};

struct OtherGrabCardBd {
    static constexpr auto command = Command::OtherGrabCardBd;
    UserId iUserId;
    Tiles iHuaCards;

    void wire(Wire& io, GameType rules);
};

struct RequestOutCard {
    static constexpr auto command = Command::RequestOutCard;
    Tile iCard;
    bool iIsTing = false;

    void wire(auto& io) { io.byte(iCard).int16(iIsTing); }
};

/// Anyone's discard, the player's own included.
struct OutCardBd {
    static constexpr auto command = Command::OutCardBd;
    UserId iUserId;
    Tile iCard;
    OpValue iOpValue = kOpeCancel; ///< offered to the receiver
    bool iIsTing = false;          ///< the discard declares a ready hand
    int iFanLeast = 0;
    bool iIsAi = false;                  ///< trusteeship made the discard
    int iDoubleNum = 1;                  ///< Wuhan: the discarder's multiple
    std::chrono::seconds iOperateTime{}; ///< Sichuan

    void wire(Wire& io, GameType rules);
};

/// Takes one operation of an offer; a default one passes.
struct RequestOperate {
    static constexpr auto command = Command::RequestOperate;
    OpValue iOpValue = kOpeCancel;
    Tile iCard;

    void wire(auto& io) { io.int32(iOpValue).byte(iCard); }
};

/// Someone chows, pungs, kongs or wins.
struct OperateBd {
    static constexpr auto command = Command::OperateBd;
    UserId iUserId;
    OpValue iOpValue = kOpeCancel;
    Tile iCard;
    ServerSeat iTargetSeatId; ///< whose tile is taken
    int iCanTing = 0;
    TingInfos iTingInfos; ///< for the operating player, after the meld
    int iFanLeast = 0;    ///< Guobiao, Shanghai and Wuhan

    // Wuhan
    bool iKaiKouFlag = false; ///< this operation opened the hand
    int iDoubleNum = 1;

    void wire(Wire& io, GameType rules);
};

struct OperateCancelBd {
    static constexpr auto command = Command::OperateCancelBd;
    UserId iUserId;
    ServerSeat iSeatId;
    std::chrono::seconds iOutTime{};

    void wire(auto& io) { io.int32(iUserId).int32(iSeatId).int16(iOutTime); }
};

/// The receiver may rob the kong that someone is adding this tile to.
struct QiangGangHuBd {
    static constexpr auto command = Command::QiangGangHuBd;
    OpValue iOpValue = kOpeCancel;
    Tile iCard;
    ServerSeat iSeatId;
    int iFanLeast = 0;

    void wire(auto& io) { io.int16(iOpValue).byte(iCard).byte(iSeatId).byte(iFanLeast); }
};

/// A concealed kong is "rain", any other "wind".
enum class GangType { Wind = 1, Rain = 2 };

constexpr auto enumValues(GangType) {
    return enumsFromTo<GangType::Wind, GangType::Rain>();
}

struct GfxyFee {
    UserId iUserId;
    Coins iTurnMoney = 0;
    Coins iMoney = 0; ///< after paying; Sichuan sends none
};

/// A kong is paid for at once: Hebei, Changsha, Guangdong and Sichuan.
struct GfxyBd {
    static constexpr auto command = Command::GfxyBd;
    UserId iUserId; ///< who made the kong
    Coins iTurnMoney = 0;
    Coins iMoney = 0; ///< after being paid; Sichuan sends none
    GangType iGangType = GangType::Wind;
    bool iZiGang = false; ///< Sichuan: the kong took a discard, whose player is the first to pay
    std::vector<GfxyFee> iGfxyFees;

    void wire(Wire& io, GameType rules);
};

enum class ManYouCode { Hidden = 1, Shown = 2, Offered = 3 };

constexpr auto enumValues(ManYouCode) {
    return enumsFromTo<ManYouCode::Hidden, ManYouCode::Offered>();
}

/// Changsha: the wall's last tile goes round the table.
struct HaiDiManYouBd {
    static constexpr auto command = Command::HaiDiManYouBd;
    ManYouCode iCode = ManYouCode::Hidden;
    Tile iCard;
    UserId iUserId; ///< whose turn it is to decide

    void wire(auto& io) { io.int32(iCode).int32(iCard, 0).int32(iUserId, 0); }
};

/// Shanghai: two players are now bound by a contract.
struct SH_ChengBaoBd {
    static constexpr auto command = Command::SH_ChengBaoBd;
    std::string iMsg;

    void wire(auto& io) { io.string(iMsg); }
};

} // namespace mj
