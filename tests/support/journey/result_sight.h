// What a hand's result shows the player: every text of its main page whole in sight, none under the row of tiles, and
// the list under the winner's line ending on a whole row, with its bar in sight when it holds more rows than it shows
// and clear of its texts.
//
//     expectResultInSight(*resultPopup(), "a Changsha win at 1280");
#pragma once

#include <string_view>

namespace mj {

class GameWindow;

/// Checks the open result popup once it has shown; the failures name `what`.
void expectResultInSight(GameWindow& popup, std::string_view what);

} // namespace mj
