// A seat while hands are played. The player's own seat has the information bar along the bottom (head, nick, coins
// or score, the quick charge); another seat has its head where the table's side leaves room, with a box for its coins
// beside it. The view shows trusteeship, the kind of the last hand's win, the rule set's badges and a player's
// leaving, and works out from its head where the table places the banker mark, talk, props and the ready tip.
#pragma once

#include "protocol/packets/hand_result.h"
#include "protocol/seat.h"
#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/seat_head.h"
#include "ui/widgets/node.h"

#include <optional>

namespace mj {

class AnimationBase;
class Text;

class UserGameView : public Node {
public:
    UserGameView(LocalSeat seat, UserData& user, GameData& game);

    void initView() override;

    LocalSeat seat() const { return m_seat; }
    UserData& userData() const { return m_user; }
    GameData& gameData() const { return m_game; }
    /// Everything the view shows; the view counts as shown while this is.
    Node& infoView() const { return *m_infoView; }
    /// The player's own bar; none at another seat.
    Image* bar() const { return m_bg.get(); }
    Button* headButton() const { return m_head.frame.get(); }
    Mask* headImage() const { return m_head.picture.get(); }
    GameViewBadges& badges() { return m_badges; }

    /// The badge of the player's own seat, the robot over another's head.
    void showAiStatus(bool ai);
    AnimationBase* aiAnim() const { return m_aiAnim.get(); }

    void onEnterRoom() { showUserView(); }
    void showUserView();
    void hideUserView();
    bool isShown() const;
    /// Another player's leaving plays its animation first.
    void onUserExit();

    /// The coin or score box beside another seat's head.
    void showBattleScoreView();

    // Anchors on the screen. The banker's is remembered from its first answer.
    std::optional<Vec2> getZhuangPos() const;
    Vec2 getChatWordPos() const;
    std::optional<Vec2> getFaceAnimPos() const;
    std::optional<Vec2> getPropAnimPos(bool inFace) const;
    std::optional<Vec2> getHuImgPos() const;
    std::optional<Vec2> getReadyTipPos() const;
    std::optional<Vec2> getUserHeadAbsolutePos() const;

    /// Shows how the hand was won or lost at this seat: by an own draw, on a discard, or by the discard that won.
    void onGameOver(HuType huType);
    Image* huImage() const { return m_imgHu.get(); }
    /// Removes the hand's marks.
    void clearTableForGame();

private:
    void initMineInfo();
    void initOtherInfo();

    LocalSeat m_seat;
    UserData& m_user;
    GameData& m_game;
    Handle<Node> m_infoView;
    Handle<Image> m_bg;
    SeatHead m_head;
    Handle<Text> m_nickText;
    SeatMoney m_money;
    Handle<Button> m_chargeBtn;
    Handle<Node> m_scoreNode;
    Handle<Image> m_scoreBg;
    Handle<LobbyCoinNode> m_scoreText;
    Handle<AnimationBase> m_aiAnim;
    mutable std::optional<Vec2> m_zhuangPos;
    Handle<Image> m_imgHu;
    GameViewBadges m_badges{*this};
};

} // namespace mj
