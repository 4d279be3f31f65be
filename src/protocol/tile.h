// A mahjong tile as it travels, and a short notation for tiles in tests and logs.
#pragma once

#include "base/enum_from.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

enum class Suit { Characters = 0, Dots = 1, Bamboo = 2, Winds = 3, Dragons = 4, Flowers = 5 };

/// The suit that a Sichuan player gives up. The three suits have the values of `Suit`.
enum class DingQueType { NONE = -1, WAN = 0, TONG = 1, TIAO = 2 };

constexpr auto enumValues(DingQueType) {
    return enumsFromTo<DingQueType::NONE, DingQueType::TIAO>();
}

/// One signed byte: the suit in the high four bits, the rank in the low four. The default is a face-down tile.
class Tile {
public:
    constexpr Tile() = default;
    constexpr explicit Tile(int value) : m_value(static_cast<std::int8_t>(value)) {}
    constexpr Tile(Suit suit, int rank) : Tile(static_cast<int>(suit) * 16 + rank) {}

    constexpr int value() const { return m_value; }
    constexpr Suit suit() const { return static_cast<Suit>(m_value >> 4); }
    constexpr int rank() const { return m_value & 0x0F; }

    constexpr bool isHidden() const { return m_value == 0; }
    /// Characters, dots or bamboo: the tiles that form chows.
    constexpr bool isNumber() const {
        return isOf(Suit::Characters, 9) || isOf(Suit::Dots, 9) || isOf(Suit::Bamboo, 9);
    }
    constexpr bool isHonour() const { return isOf(Suit::Winds, 4) || isOf(Suit::Dragons, 3); }
    constexpr bool isFlower() const { return isOf(Suit::Flowers, 8); }
    /// One of the 42 faces of a set; not a face-down tile, a hint's group or a stray byte.
    constexpr bool hasFace() const { return isNumber() || isHonour() || isFlower(); }
    constexpr bool belongsTo(DingQueType lack) const {
        return isNumber() && static_cast<int>(suit()) == static_cast<int>(lack);
    }

    /// The tile that many ranks further; it has no face once it leaves the suit's ranks.
    constexpr Tile operator+(int ranks) const { return Tile(m_value + ranks); }
    constexpr Tile operator-(int ranks) const { return Tile(m_value - ranks); }
    constexpr auto operator<=>(const Tile&) const = default;

private:
    constexpr bool isOf(Suit wanted, int ranks) const { return suit() == wanted && rank() >= 1 && rank() <= ranks; }

    std::int8_t m_value = 0;
};

using Tiles = std::vector<Tile>;

inline constexpr Tile kHiddenTile{};
/// What a tile reads as when its packet ends before it.
inline constexpr Tile kMissingTile{-1};
inline constexpr Tile kRedDragon{0x41};
inline constexpr Tile kGreenDragon{0x42};
inline constexpr Tile kWhiteDragon{0x43};
inline constexpr Tile kHuapaiIndexStart{0x51};
inline constexpr Tile kHuapaiIndexEnd{0x58};
/// Only in winning-tile hints: any 2, 5 or 8.
inline constexpr Tile kAny258Tile{0x61};
/// Only in winning-tile hints: any tile at all.
inline constexpr Tile kAnyTile{0x62};

inline constexpr int kGangCardsCount = 4;
inline constexpr int kMaxHandTiles = 14;

/// Reads "55m 345p 456s 11z 2f ?". Ranks precede their suit: m characters, p dots, s bamboo, f flowers, and z with
/// 1 to 4 the winds and 5 to 7 the red, green and white dragon. "?" is a face-down tile.
/// Throws std::invalid_argument on anything else.
Tiles parseTiles(std::string_view notation);
/// As `parseTiles`, for exactly one tile.
Tile parseTile(std::string_view notation);

/// The notation of `parseTiles`, in the given order. A byte that is no tile shows as "<0x61>".
std::string toString(const Tiles& tiles);
std::string toString(Tile tile);
std::ostream& operator<<(std::ostream& out, Tile tile);

} // namespace mj
