// What the table reads from an operation word: the options that the operation panel offers, the tiles of a meld and
// the kind of an operation; and the voices that call out discards, operations and chat phrases.
#pragma once

#include "model/constants.h"
#include "protocol/game_type.h"
#include "protocol/operation.h"
#include "protocol/tile.h"

#include <optional>
#include <string>
#include <vector>

namespace mj {

struct OperateOption {
    OpValue operation = kOpeCancel;
    Tile card;

    bool operator==(const OperateOption&) const = default;
};

/// The options of one offer, as the operation panel shows them.
struct OperateData {
    int count = 0;
    bool chi = false;
    std::vector<OperateOption> chiOp; ///< right, middle, then left chow
    bool peng = false;
    bool gang = false;
    std::vector<OperateOption> gangTb; ///< the kong on the discard, then the concealed, then the added ones
    bool manYou = false;
    bool ting = false;
    bool hu = false;
    std::vector<OperateOption> huTb; ///< at most one
    /// The bits that made it into the options.
    OpValue opValue = kOpeCancel;
};

/// The kong lists decide the concealed and added kongs, whatever the word says; a tile of 0 in them is no candidate.
OperateData checkOperateData(OpValue offer, Tile tile, const Tiles& anCards = {}, const Tiles& buCards = {});

struct MeldTiles {
    Tiles cards;
    OpValue operation = kOpeCancel; ///< the one bit that made it, or none
};

/// A concealed kong shows three hidden tiles and then the tile.
MeldTiles getCardsTbByOpAndCard(OpValue operation, Tile tile);

constexpr bool isHuOperate(OpValue word) {
    return (word & (kOpeHu | kOpeZiMo | kOpePengGangHu)) != 0;
}
constexpr bool isAnGangOperate(OpValue word) {
    return (word & kOpeAnGang) != 0;
}
constexpr bool isPengGangOperate(OpValue word) {
    return (word & (kOpePengGang | kOpeBuGang)) != 0;
}
constexpr bool isPengOperate(OpValue word) {
    return (word & kOpePeng) != 0;
}
constexpr bool isChiOperate(OpValue word) {
    return (word & kOpeAnyChi) != 0;
}

/// The voices, in the voice set of the settings. They give the effect that played, if any.
std::optional<std::string> playOutCardSound(Tile tile, Sex sex);
/// Compares the value as a whole: an operation with any other bit says nothing. `variant` picks one recording.
std::optional<std::string> playOperateSound(OpValue operation, Sex sex, GameType type, std::optional<int> variant = {});
/// Only the phrases of the voice set's own list are spoken.
std::optional<std::string> playChatSound(const std::string& text, Sex sex);
/// The phrases that the chat offers, in the dialect of the voice in use; a phrase's position names its voice.
std::vector<std::string> chatPhrases();

} // namespace mj
