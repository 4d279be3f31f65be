/*
 * Derives a tab's shape from its place in the row, then its picture file from shape and choice.
 */
#include "screens/common/title_tabs.h"

#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr Color kChosenTitle{255, 235, 85};

const char* nameOf(TitleTabSide side) {
    switch (side) {
    case TitleTabSide::Left: return "left";
    case TitleTabSide::Mid: return "mid";
    case TitleTabSide::Right: return "right";
    }
    return "mid";
}

} // namespace

// Index 0 is tested first, so the single tab of a row of one is Left, not Right.
TitleTabSide titleTabSide(std::size_t index, std::size_t count) {
    if (index == 0) return TitleTabSide::Left;
    return index + 1 == count ? TitleTabSide::Right : TitleTabSide::Mid;
}

void showTitleTab(Button& tab, Text& title, TitleTabSide side, bool chosen) {
    tab.enableAnim(false);
    // A chosen middle tab gets common/scenc_title_mid_bg2.png.
    tab.setFile(fmt::format("common/scenc_title_{}_bg{}.png", nameOf(side), chosen ? 2 : 1));
    title.setTextColor(chosen ? kChosenTitle : kWhite);
}

} // namespace mj
