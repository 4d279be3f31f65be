// The views of the user at one seat: the ready view while the seat waits for its first hand at this table, the
// in-game view from then on. The panel switches between them and answers where the table places its marks at the
// seat, from whichever view shows. A rule set that adds marks of its own derives from it.
#pragma once

#include "protocol/packets/hand_result.h"
#include "protocol/seat.h"
#include "ui/widgets/node.h"

#include <optional>

namespace mj {

class GameData;
class UserData;
class UserGameView;
class UserReadyView;

class UserPanel : public Node {
public:
    UserPanel(LocalSeat seat, UserData& user, GameData& game);

    /// A rule set's panel calls this first.
    void initView() override;

    LocalSeat seat() const { return m_seat; }
    UserReadyView* readyView() const { return m_readyView.get(); }
    UserGameView* gameView() const { return m_gameView.get(); }

    virtual void showUserReadyView();
    virtual void showUserGameView();
    /// Seats show no emotion figure.
    virtual void playEmotion(int /*emotionType*/) {}
    virtual void clearTableForGame(bool reconnect);
    /// Once the seat has played a hand here, a new user gets the in-game view at once.
    virtual void onEnterRoom();
    virtual void onGameReadyStart(bool bank);
    virtual void onUserExit();
    /// How the hand ended at this seat; the rule sets whose hands tell it call this.
    virtual void onGameOver(HuType huType);

    // On the screen; none where no view can answer.
    virtual std::optional<Vec2> getZhuangPos() const;
    virtual std::optional<Vec2> getReadyTipPos() const;
    virtual std::optional<Vec2> getFaceAnimPos() const;
    virtual std::optional<Vec2> getPropAnimPos(bool inFace) const;
    /// True unless the ready view shows its user.
    virtual bool getIsInGamePos() const;
    virtual std::optional<Vec2> getUserHeadAbsolutePos() const;

private:
    bool readyShowsUser() const;
    bool gameShows() const;

    LocalSeat m_seat;
    UserData& m_user;
    GameData& m_game;
    Handle<UserReadyView> m_readyView;
    Handle<UserGameView> m_gameView;
};

} // namespace mj
