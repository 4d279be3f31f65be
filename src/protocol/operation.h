// What a player can do with a tile, as the bits in which the server offers it and the client answers.
#pragma once

#include "protocol/tile.h"

#include <array>
#include <cstdint>

namespace mj {

/// One operation or a set of them; test a set with `if (offer & kOpePeng)`.
enum OpValue : std::int32_t {
    kOpeCancel = 0x000,     ///< nothing; as an answer, a pass
    kOpeRightChi = 0x001,   ///< chow with the taken tile highest
    kOpeMiddleChi = 0x002,  ///< chow with the taken tile in the middle
    kOpeLeftChi = 0x004,    ///< chow with the taken tile lowest
    kOpePeng = 0x008,       ///< pung
    kOpePengGang = 0x010,   ///< kong on a discard
    kOpeHuaGang = 0x020,    ///< flower kong
    kOpeHu = 0x040,         ///< win on a discard
    kOpePengGangHu = 0x080, ///< win by robbing a kong
    kOpeHuaHu = 0x100,      ///< win with eight flowers
    kOpeAnGang = 0x200,     ///< concealed kong
    kOpeBuGang = 0x400,     ///< kong added to an exposed pung
    kOpeZiMo = 0x800,       ///< self-drawn win
    kOpeTing = 0x1000,      ///< declare a ready hand
    kOpeManYou = 0x2000,    ///< Changsha's sea-bottom roaming
    kOpeNoGuo = 0x4000,     ///< this offer cannot be passed

    // These never travel: they only choose an animation.
    kOpeGameStart = 0x10000,
    kOpeBuHua = 0x20000,   ///< flower replacement
    kOpeKaiBao = 0x40000,  ///< Shanghai's kai-bao
    kOpeHzGang = 0x80000,  ///< kong of red dragons
    kOpeFcGang = 0x100000, ///< kong of green dragons
    kOpeLzGang = 0x200000, ///< kong of the wild tile
};

constexpr OpValue operator|(OpValue a, OpValue b) {
    return static_cast<OpValue>(+a | +b);
}
constexpr OpValue operator&(OpValue a, OpValue b) {
    return static_cast<OpValue>(+a & +b);
}
constexpr OpValue operator~(OpValue a) {
    return static_cast<OpValue>(~+a);
}
constexpr OpValue& operator|=(OpValue& a, OpValue b) {
    return a = a | b;
}
constexpr OpValue& operator&=(OpValue& a, OpValue b) {
    return a = a & b;
}

inline constexpr OpValue kOpeAnyChi = kOpeRightChi | kOpeMiddleChi | kOpeLeftChi;
/// The three kongs that make a meld.
inline constexpr OpValue kOpeAnyGang = kOpePengGang | kOpeAnGang | kOpeBuGang;

/// The higher claim wins.
enum OpPriority {
    kPriorityNone = 0,
    kPriorityOut = 0x1,
    kPriorityGiveup = 0x2,
    kPriorityChi = 0x4,
    kPriorityPeng = 0x8,
    kPriorityGang = 0x10,
    kPriorityHu = 0x20,
};

/// The rank of the best operation in an offer.
constexpr OpPriority priorityOf(OpValue offer) {
    if (offer & (kOpeHu | kOpeZiMo)) return kPriorityHu;
    if (offer & kOpeAnyGang) return kPriorityGang;
    if (offer & kOpePeng) return kPriorityPeng;
    if (offer & kOpeAnyChi) return kPriorityChi;
    return kPriorityNone;
}

/// The three tiles, lowest first, of the chow that one chow bit makes with the taken tile.
constexpr std::array<Tile, 3> chowTiles(OpValue chow, Tile taken) {
    const Tile lowest = taken - ((chow & kOpeRightChi) ? 2 : (chow & kOpeMiddleChi) ? 1 : 0);
    return {lowest, lowest + 1, lowest + 2};
}

} // namespace mj
