/*
 * Passes both calls on to the badges of the in-game view, and does nothing while there is no such
 * view.
 */
#include "screens/rules/sichuan/sc_user_panel.h"

#include "screens/table/seat/user_game_view.h"

namespace mj {

void ScUserPanel::playQueAnim(Vec2 from) {
    if (UserGameView* view = gameView()) view->badges().playQueAnim(from);
}

void ScUserPanel::showXueZhanHuIcon() {
    if (UserGameView* view = gameView()) view->badges().showXueZhanHuIcon();
}

} // namespace mj
