#include "protocol/tile.h"

#include <fmt/core.h>

#include <ostream>
#include <stdexcept>

namespace mj {
namespace {

constexpr int kWindCount = 4;

Tile tileOf(int digit, char letter) {
    switch (letter) {
    case 'm': return {Suit::Characters, digit};
    case 'p': return {Suit::Dots, digit};
    case 's': return {Suit::Bamboo, digit};
    case 'z': return digit <= kWindCount ? Tile{Suit::Winds, digit} : Tile{Suit::Dragons, digit - kWindCount};
    case 'f': return {Suit::Flowers, digit};
    default: return kMissingTile;
    }
}

char letterOf(Tile tile) {
    constexpr std::string_view kLetterBySuit = "mpszzf";
    return kLetterBySuit[static_cast<std::size_t>(tile.suit())];
}

char digitOf(Tile tile) {
    return static_cast<char>('0' + tile.rank() + (tile.suit() == Suit::Dragons ? kWindCount : 0));
}

[[noreturn]] void refuse(std::string_view notation) {
    throw std::invalid_argument(fmt::format("bad tile notation \"{}\"", notation));
}

} // namespace

Tiles parseTiles(std::string_view notation) {
    Tiles tiles;
    std::string digits;
    for (const char c : notation) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (!digits.empty()) {
            for (const char digit : digits) {
                tiles.push_back(tileOf(digit - '0', c));
                if (!tiles.back().hasFace()) refuse(notation);
            }
            digits.clear();
        } else if (c == '?') {
            tiles.push_back(kHiddenTile);
        } else if (c != ' ') {
            refuse(notation);
        }
    }
    if (!digits.empty()) refuse(notation);
    return tiles;
}

Tile parseTile(std::string_view notation) {
    const Tiles tiles = parseTiles(notation);
    if (tiles.size() != 1) refuse(notation);
    return tiles.front();
}

std::string toString(Tile tile) {
    if (tile.hasFace()) return {digitOf(tile), letterOf(tile)};
    return tile.isHidden() ? "?" : fmt::format("<{:#04x}>", tile.value() & 0xFF);
}

std::string toString(const Tiles& tiles) {
    std::string text;
    for (const Tile tile : tiles) {
        const std::string next = toString(tile);
        const bool sameGroup = !text.empty() && text.back() == next.back();
        if (sameGroup && tile.hasFace()) text.pop_back();
        if (!sameGroup && !text.empty()) text += ' ';
        text += next;
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, Tile tile) {
    return out << toString(tile);
}

} // namespace mj
