/*
 * Computes where drawings stand beside or between others, and scrolls long text through a label on
 * a timer.
 */
#include "ui/drawing_tools.h"

#include "ui/tool_kit.h"

namespace mj::ToolKit {

Vec2 getNextImagePos(Vec2 position, const DrawingBase& drawing, float space, std::optional<float> width) {
    return position + Vec2{width.value_or(drawing.getSize().width) + space, 0};
}

float getMidPosOf2Img(const DrawingBase& left, const DrawingBase& middle, const DrawingBase& right, Beside beside) {
    // The gap is measured in absolute positions, so the neighbours may have different parents; its
    // start is in the chosen neighbour's own coordinates. A left one at 100, 50 wide, and a right
    // one at 250 leave a gap of 100, so a middle 40 wide goes to 150 + 30 = 180.
    const float gap = right.getAbsolutePos().x - left.getAbsolutePos().x - left.getSize().width;
    const float gapStart = beside == Beside::Left ? left.getPos().x + left.getSize().width : right.getPos().x - gap;
    return gapStart + (gap - middle.getSize().width) / 2;
}

Handle<Timer> CharacterMovement(Text& label, const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return {};
    return label.every(1s, [&label, text, bytes](int tick) {
        const std::size_t length = utf8len(text);
        // The start runs from 1 to `length` and wraps: with 4 characters, tick 5 starts at 2.
        const std::string rest = utf8_substring(text, static_cast<std::size_t>(tick) % length + 1, length);
        label.setText(getSubStr(rest + "   " + text, bytes));
    });
}

} // namespace mj::ToolKit
