// The tabs of a page over the whole screen: a row of title buttons along its top, each with the title text inside.
//
//     for (std::size_t i = 0; i < tabs.size(); ++i)
//         showTitleTab(tabs[i].button, tabs[i].title, titleTabSide(i, tabs.size()), i == chosen);
#pragma once

#include <cstddef>

namespace mj {

class Button;
class Text;

/// Where a tab stands in its row, which gives its ends their shape.
enum class TitleTabSide { Left, Mid, Right };

/// The side of tab `index` of a row of `count`.
TitleTabSide titleTabSide(std::size_t index, std::size_t count);

/// The chosen tab shows its lit picture and a yellow title, the others their plain picture and a white title. A tab
/// keeps its size when pressed.
void showTitleTab(Button& tab, Text& title, TitleTabSide side, bool chosen);

} // namespace mj
