/*
 * Starts the wildcard tag's animation at the player's own seat, once its in-game view exists.
 */
#include "screens/rules/wuhan/wh_user_panel.h"

#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/user_game_view.h"

namespace mj {

void WhUserPanel::playLaiziAnim() {
    if (seat() == SEAT_1 && gameView()) gameView()->badges().playLaiziAnim();
}

} // namespace mj
