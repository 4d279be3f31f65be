// A seat before its first hand at the table: the player's head, nick and coins beside each other, or, while the seat
// is empty, a button that invites a friend to it. It answers where the table puts its marks meanwhile.
#pragma once

#include "platform/geometry.h"
#include "protocol/seat.h"
#include "screens/table/seat/seat_head.h"
#include "ui/widgets/node.h"

#include <optional>

namespace mj {

class Text;

class UserReadyView : public Node {
public:
    UserReadyView(LocalSeat seat, UserData& user, GameData& game);

    void initView() override;

    /// The invite button shows while nobody sits here and the server leaves friends on.
    void freshInviteVisible();
    /// Shows the user and builds what is missing of head, nick and coins.
    void onEnterRoom();
    void showUserView();
    void hideUserView();
    void onUserExit() { hideUserView(); }
    bool isUserVisible() const;

    // On the screen; none before a user's head was built.
    std::optional<Vec2> getFaceAnimPos() const;
    std::optional<Vec2> getPropAnimPos(bool inFace) const;
    std::optional<Vec2> getReadyTipPos() const;

    Button* inviteButton() const { return m_inviteBtn.get(); }
    Button* headButton() const { return m_head.frame.get(); }

private:
    void initUserInfo();
    std::optional<Vec2> headPos() const;

    LocalSeat m_seat;
    UserData& m_user;
    GameData& m_game;
    Handle<Node> m_headView;
    Handle<Node> m_inviteView;
    Handle<Node> m_infoView;
    Handle<Button> m_inviteBtn;
    SeatHead m_head;
    Handle<Text> m_nickText;
    SeatMoney m_money;
    Handle<Button> m_chargeBtn;
};

} // namespace mj
