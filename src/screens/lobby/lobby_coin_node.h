// A number drawn as a row of pictures, one for each character of a text that the caller has already formatted: the
// coins of the lobby, and the amounts of awards, results, the shop and the seats.
#pragma once

#include "ui/widgets/node.h"

#include <map>
#include <optional>
#include <string>

namespace mj {

/// Its size is that of the row drawn last, so that aligning it in its parent aligns the row.
class LobbyCoinNode : public Node {
public:
    using CharMap = std::map<char, std::string>;

    /// "lobby/number/…": the digits, "," "." "w" "y" "-" and "x".
    static const CharMap& defaultMap();
    /// `prefix`, a character and ".png" for each digit, and with `marks` for "," "." "w" and "y" as "d", "p", "w"
    /// and "y".
    static CharMap digitMap(std::string_view prefix, bool marks = true);
    /// "room/awardNum/…": the digits of a gain or a loss, with "," "." "w" "y" and both signs.
    static CharMap awardMap(bool win);

    /// Without a map the default one.
    explicit LobbyCoinNode(std::optional<CharMap> map = {});

    /// Replaces the row. A character without a picture is left out. The pictures overlap by 2 units (a comma by 3,
    /// moved 1 to the left; a "c" not at all, moved 2 to the right); `scale` shrinks the advances, not the height.
    void setNumber(std::string_view text, float scale = 1);
    /// The same at full size, or smaller when that would be wider than `room`, centred in the full height, so that
    /// the largest amount stays within its frame.
    void fitNumber(std::string_view text, float room);

private:
    CharMap m_map;
};

} // namespace mj
