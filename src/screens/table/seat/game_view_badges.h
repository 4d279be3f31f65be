// The small marks that some rule sets add to a seat's in-game view: the flower count (Guobiao, Shanghai), Wuhan's
// multiplier, wildcard tag and kong counters, the Sichuan lack-suit icon with its flight from the choice, the Sichuan
// won-seat mark, and a counter of the wall's tiles for the own bar. Each is made at most once and then follows its
// field of the seat's data or of the room's configuration, for as long as the view lives.
#pragma once

#include "base/owner.h"
#include "platform/geometry.h"
#include "protocol/tile.h"

#include <map>

namespace mj {

class Card;
class DrawingBase;
class Image;
class Node;
class Text;
class UserGameView;

class GameViewBadges {
public:
    explicit GameViewBadges(UserGameView& view);

    /// The badges that the table's rule set shows from the start.
    void addForGameType();

    void showHuaViewForGbAndSh();
    void showDoubleNumForWh();
    /// The player's own seat only.
    void showLaiZiForWh();
    /// Flies the wildcard from the middle of the screen into its tag.
    void playLaiziAnim();
    void showGangViewForWh();
    void showDingQueViewForSC();
    /// Flies the lack-suit icon from the choice at `quePos`, on the screen, to its place.
    void playQueAnim(Vec2 quePos);
    void showXueZhanHuIcon();
    void showRemainView();
    /// The marks of one hand go.
    void clearTableForGame();

    Node* huaView() const { return m_huaView.get(); }
    Image* huaNumView() const { return m_huaNumView.get(); }
    Node* doubleView() const { return m_doubleView.get(); }
    Node* doubleNumNode() const { return m_doubleNumNode.get(); }
    Node* laiziView() const { return m_laiziView.get(); }
    Card* laiziCard() const { return m_laiziCard.get(); }
    Node* gangView() const { return m_gangView.get(); }
    Image* gangBg() const { return m_gangBg.get(); }
    /// In the order they were added.
    std::vector<Tile> gangTiles() const { return m_gangOrder; }
    Card* gangCard(Tile tile) const;
    Node* queView() const { return m_queView.get(); }
    Image* queIcon() const { return m_queIcon.get(); }
    Vec2 queHome() const { return m_queHome; }
    Image* iconHu() const { return m_iconHu.get(); }
    Node* remainView() const { return m_remainView.get(); }
    Text* remainText() const { return m_remainText.get(); }

private:
    enum class Kind { Hua, Double, Laizi, Gang, Que, Remain };
    /// A group for the badge, on the own bar or around another seat's head.
    Node& addGroup(Kind kind);
    void drawDoubleNum(int value);
    void rebuildGang();
    void addGangCounter(Tile tile, int count);

    UserGameView& m_view;
    Handle<Node> m_huaView;
    Handle<Image> m_huaNumView;
    Handle<Node> m_doubleView;
    Handle<Node> m_doubleNumNode;
    Handle<Node> m_laiziView;
    Handle<Card> m_laiziCard;
    Handle<Node> m_gangView;
    Handle<Image> m_gangBg;
    std::map<Tile, Handle<Card>> m_gangCards;
    std::vector<Tile> m_gangOrder;
    Handle<Node> m_queView;
    Handle<Image> m_queIcon;
    Vec2 m_queHome;
    Handle<Image> m_iconHu;
    Handle<Node> m_remainView;
    Handle<Text> m_remainText;
    /// What follows the fields and ends the badges' flights: it ends with the view, also for the lack-suit icon,
    /// which lies in the seat.
    Scope m_own;
};

} // namespace mj
