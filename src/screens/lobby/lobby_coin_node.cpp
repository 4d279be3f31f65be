/*
 * Draws a text as a row of pictures by looking each character up in a map from character to
 * picture file. The static functions build such maps, and an object draws from the one it was
 * built with. Each drawing starts from nothing: the old pictures go, then the size grows with each
 * picture placed. fitNumber reads that size to decide whether a second, smaller drawing is needed.
 */
#include "screens/lobby/lobby_coin_node.h"

#include "ui/widgets/image.h"

namespace mj {

const LobbyCoinNode::CharMap& LobbyCoinNode::defaultMap() {
    static const CharMap map = [] {
        CharMap digits = digitMap("lobby/number/");
        digits['-'] = "lobby/number/-.png";
        digits['x'] = "lobby/number/x.png";
        return digits;
    }();
    return map;
}

LobbyCoinNode::CharMap LobbyCoinNode::digitMap(std::string_view prefix, bool marks) {
    CharMap map;
    const auto picture = [prefix](char name) { return std::string(prefix) + name + ".png"; };
    for (char digit = '0'; digit <= '9'; ++digit) map[digit] = picture(digit);
    if (!marks) return map;
    map[','] = picture('d');
    map['.'] = picture('p');
    map['w'] = picture('w');
    map['y'] = picture('y');
    return map;
}

LobbyCoinNode::CharMap LobbyCoinNode::awardMap(bool win) {
    const std::string word = win ? "win" : "lose";
    const std::string folder = "room/awardNum/";
    CharMap map;
    for (char digit = '0'; digit <= '9'; ++digit) map[digit] = folder + word + digit + ".png";
    for (const char unit : {'w', 'y'}) map[unit] = folder + word + unit + ".png";
    map[','] = folder + word + "_comma.png";
    map['.'] = folder + word + "_point.png";
    // Both signs are in either map, and their pictures do not depend on `win`.
    map['+'] = folder + "win+.png";
    map['-'] = folder + "lose-.png";
    return map;
}

LobbyCoinNode::LobbyCoinNode(std::optional<CharMap> map) : m_map(map ? std::move(*map) : defaultMap()) {}

void LobbyCoinNode::setNumber(std::string_view text, float scale) {
    removeAllChildren();
    setSize(0, 0);
    float x = 0;
    for (const char character : text) {
        const auto file = m_map.find(character);
        if (file == m_map.end()) continue;
        auto& image = add<Image>(file->second);
        const Size size = image.getSize();
        float advance = size.width - 2;
        if (character == ',') {
            advance = size.width - 3;
            x -= 1;
        } else if (character == 'c') {
            advance = size.width;
            // None of the maps built here has a "c", so this applies only to a map that the caller
            // passes in.
            x += 2;
        }
        if (scale != 1) image.setSize(advance * scale, size.height * scale);
        image.setPos(x, 0);
        x += advance * scale;
        // The height is the picture's unscaled one, so a shrunk row still takes up the full
        // height.
        setSize(x, size.height);
    }
}

void LobbyCoinNode::fitNumber(std::string_view text, float room) {
    setNumber(text);
    const Size full = getSize();
    if (full.width <= room) return;
    // A row 200 wide in a room of 150 gets the scale 0.75: a picture 40 high becomes 30 and then
    // moves down by 5.
    setNumber(text, room / full.width);
    for (DrawingBase* image : getChildren()) image->setY((full.height - image->getSize().height) / 2);
}

} // namespace mj
