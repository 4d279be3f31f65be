/*
 * Creates the two views of a seat on demand and keeps both afterwards, hiding the one before it
 * shows or builds the other. Events go to the views that exist. The banker and head positions need
 * only a game view, shown or not, whereas the tip, face and prop positions need a view that shows,
 * with the ready view asked first.
 */
#include "screens/table/seat/user_panel.h"

#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_ready_view.h"
#include "screens/table/table_coord.h"

namespace mj {

UserPanel::UserPanel(LocalSeat seat, UserData& user, GameData& game) : m_seat(seat), m_user(user), m_game(game) {}

void UserPanel::initView() {
    Node::initView();
    setFillParent(true, true);
    showUserReadyView();
}

void UserPanel::showUserReadyView() {
    if (m_gameView) m_gameView->hideUserView();
    if (m_readyView) {
        m_readyView->showUserView();
        return;
    }
    // A new ready view has only its containers and the invite button; its onEnterRoom builds the
    // user's parts.
    auto& view = add<UserReadyView>(m_seat, m_user, m_game);
    view.setPos(RoomCoord::of(m_seat).userReadyPos);
    m_readyView = view;
}

void UserPanel::showUserGameView() {
    if (m_readyView) m_readyView->hideUserView();
    if (m_gameView) {
        m_gameView->showUserView();
        return;
    }
    m_gameView = add<UserGameView>(m_seat, m_user, m_game);
}

void UserPanel::clearTableForGame(bool /*reconnect*/) {
    if (m_gameView) m_gameView->clearTableForGame();
}

void UserPanel::onEnterRoom() {
    // An existing game view decides the choice even while hidden, so a seat does not go back to
    // the ready view here.
    if (m_gameView) {
        showUserGameView();
        m_gameView->onEnterRoom();
        return;
    }
    showUserReadyView();
    // Unchecked, as the call above has set the handle; an override of showUserReadyView must
    // therefore still run this class's version.
    m_readyView->onEnterRoom();
}

void UserPanel::onGameReadyStart(bool /*bank*/) {
    showUserGameView();
}

void UserPanel::onUserExit() {
    if (m_readyView) m_readyView->onUserExit();
    if (m_gameView) m_gameView->onUserExit();
}

void UserPanel::onGameOver(HuType huType) {
    if (m_gameView) m_gameView->onGameOver(huType);
}

bool UserPanel::readyShowsUser() const {
    return m_readyView && m_readyView->isUserVisible();
}

bool UserPanel::gameShows() const {
    return m_gameView && m_gameView->isShown();
}

std::optional<Vec2> UserPanel::getZhuangPos() const {
    if (!m_gameView) return std::nullopt;
    return m_gameView->getZhuangPos();
}

std::optional<Vec2> UserPanel::getReadyTipPos() const {
    if (readyShowsUser()) return m_readyView->getReadyTipPos();
    if (gameShows()) return m_gameView->getReadyTipPos();
    return std::nullopt;
}

std::optional<Vec2> UserPanel::getFaceAnimPos() const {
    if (readyShowsUser()) return m_readyView->getFaceAnimPos();
    if (gameShows()) return m_gameView->getFaceAnimPos();
    return std::nullopt;
}

std::optional<Vec2> UserPanel::getPropAnimPos(bool inFace) const {
    if (readyShowsUser()) return m_readyView->getPropAnimPos(inFace);
    if (gameShows()) return m_gameView->getPropAnimPos(inFace);
    return std::nullopt;
}

bool UserPanel::getIsInGamePos() const {
    return !readyShowsUser();
}

std::optional<Vec2> UserPanel::getUserHeadAbsolutePos() const {
    if (!m_gameView) return std::nullopt;
    return m_gameView->getUserHeadAbsolutePos();
}

} // namespace mj
