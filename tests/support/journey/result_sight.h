// What a hand's result shows the player: every text of its main page whole in sight, none under the row of tiles or cut
// by a picture drawn over it, and the list under the winner's line ending on a whole row, with its bar in sight when it
// holds more rows than it shows and clear of its texts; on Sichuan's page of the other seats, each seat's tiles clear
// of its head and amount; nothing of either page under the title, and the best-win icon clear of the main page's
// lines, pictures and texts.
//
//     expectResultInSight(*resultPopup(), "a Changsha win at 1280");
#pragma once

#include <string_view>

namespace mj {

class GameWindow;

/// Checks the open result popup once it has shown; the failures name `what`.
void expectResultInSight(GameWindow& popup, std::string_view what);
/// Checks Sichuan's page of the other seats, once it has shown: each seat's tiles clear of its head and amount, and
/// all of it clear of the title.
void expectDetailInSight(GameWindow& popup, std::string_view what);

} // namespace mj
