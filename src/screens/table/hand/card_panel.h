// One seat's tiles at the table: the concealed hand, the melds, the river and the flowers, as values and as tile
// widgets. The seat object owns one and drives it from the table's packets; only the player's own panel (seat 1)
// shows faces in the hand and takes the finger. The panel fills the screen, so its positions are screen positions.
#pragma once

#include "engine/drawing/touch.h"
#include "model/table/game_data.h"
#include "protocol/operation.h"
#include "screens/table/card.h"
#include "screens/table/hand/hand_layout.h"
#include "screens/table/hand/meld_row.h"
#include "screens/table/hand/river_tiles.h"
#include "ui/widgets/node.h"

#include <optional>
#include <utility>
#include <vector>

namespace mj {

/// The new-player tips that a seat's discards may call for.
enum class HandGuide { FirstOutCard, LeZi, NotChi };

/// What the panel asks of its seat and, through it, of the room.
class CardPanelHost {
public:
    virtual ~CardPanelHost() = default;

    /// Sends the player's discard; `ting` declares a ready hand with it.
    virtual void requestOutCard(Tile tile, bool ting) = 0;
    /// Asks the room to grey the tiles of that value in every seat's river and melds; none brings them all back.
    virtual void showTableCardUpTip(std::optional<Tile> value) = 0;
    /// The room's pointer over the newest discard, at a point on the screen.
    virtual void showOutCardFinger(Vec2 pos) = 0;
    virtual void showTingTipView(const std::vector<TingHint>& hints) = 0;
    virtual void hideTingTipView() = 0;
    /// The hand and the server disagree: reconnect, and let the snapshot rebuild the table.
    virtual void forceReconnect() = 0;
    /// In the seat player's voice.
    virtual void playOutCardSound(Tile tile) = 0;
    virtual void playOperateSound(OpValue operation) = 0;
    virtual void onHandGuide(HandGuide /*guide*/) {}
};

/// A meld of the reconnect snapshot.
struct SnapshotMeld {
    Tile card;
    OpValue opValue = kOpeCancel;
};

class CardPanel : public Node {
public:
    using MeldGroup = MeldRow::Group;

    static constexpr Millis kCoverTime = 600ms;
    static constexpr Millis kFlowerTick = 800ms;
    /// The flower animation is centred as a box of this size on its point, over the panel's tiles.
    static constexpr Size kFlowerAnimBox{850, 400};
    static constexpr int kFlowerAnimLevel = 51;

    CardPanel(LocalSeat seat, GameData& gameData, CardPanelHost& host);

    LocalSeat seat() const { return m_seat; }
    GameData& gameData() const { return m_data; }
    const SeatCardCoord& coord() const { return m_coord; }

    // Model and layout

    /// Empties the panel for a new hand.
    void clearTableForGame();
    void enableSelect(bool flag);
    bool isSelectEnabled() const { return m_selectFlag; }
    /// Stores both lists at once; draws nothing.
    void setHandAndHuaCards(Tiles values, Tiles flowers);
    void setHandCards(Tiles values) { m_handCards = std::move(values); }
    const Tiles& getHandCards() const { return m_handCards; }
    const std::vector<MeldRecord>& getExtraCards() const { return m_extraCards; }
    const Tiles& getOutCards() const { return m_outCards; }
    const Tiles& getHuaCards() const { return m_huaCards; }
    /// The widgets, in the order shown.
    std::vector<Card*> handTiles() const;
    std::vector<Card*> riverTiles() const;
    const std::vector<MeldGroup>& meldGroups() const { return m_melds.groups(); }
    Card* lastOutCard() const { return m_river.newest(); }

    /// Places the values in their order, without sorting and without a gap.
    void reDrawHandCards(const Tiles& values = {});
    void freshHandCardsPos(bool sortFlag, bool isAddCard = false);
    void resetHandCardPosAndLayer();
    void resetExtraCardPosAndLayer();
    /// A tile of the hand at the cursor; a drawn one stands apart.
    Card& createOneHandCard(Tile value, bool isAddCard = false);

    void clearHandCards();
    void clearOutCards();
    void clearExtraCards();

    /// The tile that a value would leave: at seat 1 the last with that value, elsewhere the last of all.
    std::pair<Card*, std::size_t> findCardByValue(Tile value) const;
    void deleteCardImageByValue(Tile value);
    std::optional<Tile> deleteCardValueByValue(Tile value);
    void deleteCardImageAndValueByValue(Tile value, int count = 1);
    void deleteCardImageByCard(Card& tile);

    // Deal, draw, flowers and melds

    void onDealCardBd(Tiles values, Tiles flowers);
    /// Places the dealt values `first` to `last`, counted from 1.
    void onDealCardStep(int first, int last);
    /// `isNormal` is false when the deal was cut short.
    void onDealCardOver(bool isNormal);
    virtual void onGaiPaiOver(bool isNormal);
    /// The flowers of the deal are replaced.
    void gaiPaiOverBuHua(bool isNormal);
    /// The flowers that the seat was dealt, from the start broadcast.
    virtual void onGameStartBd(int /*flowers*/) {}
    /// Records a draw; the rule set's panel places the tile.
    virtual void onAddCard(Tile value, Tiles flowers);
    /// Places a drawn tile that shows the drawn flowers one by one before it.
    Card& addCardBuHua(Tile value, Tiles flowers);
    /// Places a drawn tile with a plain drop.
    Card& addCardBounce(Tile value);
    /// Gives the tiles of the meld made, empty when none.
    Tiles onOperateCard(Tile value, OpValue bits);
    void switchPengToBuGang(Tile value);
    void switchBuGangToPeng(Tile value);
    void reDrawExtraCards(const std::vector<SnapshotMeld>& melds);
    /// Lays the hand down after the melds; a winning tile stands apart at the end.
    void onGameOver(const Tiles& values, std::optional<Tile> winningTile);
    void switchAnGangToMing();

    // Meld layout

    void createOneExtraCardTb(const MeldRecord& record);
    void reDrawExtraHandCards(const Tiles& values, bool isMing);
    virtual Card& createOneExtraHandCard(Tile value, const std::string& bgFrame, const std::string& faceFormat,
                                         bool isLast, bool isMing, int place);

    // The river

    void resetOutCardPosAndLayer();
    Card& createOneOutCard(Tile value, OutCardState state = OutCardState::Plain);
    virtual void doNormalCardOut(Tile value, Card* handTile);
    void playOutCardAnim(Card& handTile);
    /// Takes the newest river tile back when a claim names it.
    bool judgeRemoveOperateCard(OpValue bits, Tile value);
    void reDrawOutCards(const Tiles& values, const std::vector<OutCardState>& states = {});

    // The finger, selection and discards (seat 1)

    void onTouch(const Touch& touch);
    void setSelectCardUp(std::size_t index, Card& tile, FingerAction action);
    void setCardUp(std::size_t index, Card& tile, bool noScale);
    void resetHandCards(bool force = false);
    /// Greys this seat's river and meld tiles of that value; none brings them all back.
    void showCardUpTip(std::optional<Tile> value);
    void freshTingInfo(const TingInfos& infos);
    void onSelectTing();
    void cancelTing();
    void clearTingTipIcon();
    /// The server's discard for this seat.
    virtual void onOutCard(Tile value);
    void dealServerOutCard(Tile value);
    void dealLocalOutCard(Card& tile, std::size_t index);
    void playOutCardSwitchAnim(std::size_t index);

    // Swapping three and the lack suit (seat 1)

    void onSwapCardStartBd(const Tiles& suggested);
    void onSwapCardRsp(Tiles newValues, const Tiles& received);
    /// The raised tiles, in hand order.
    std::vector<Card*> getUpCards() const;
    bool hasDingQueCard() const;
    void freshDingQueState();

protected:
    CardPanelHost& host() const { return m_host; }

    /// A tile of a hand laid down, at the hand's cursor moved by `offset`, in meld art, scale and level.
    Card& placeExtraHandCard(Tile value, const std::string& bgFrame, const std::string& faceFormat, int place,
                             Vec2 offset);
    /// Moves the laid-down hand's cursor past that tile, as it is drawn, and on by `gap`.
    void advanceExtraHandCard(const Card& tile, int place, Vec2 gap = {});
    /// The opposite seat's face-down tile of a laid-down hand, in that seat's perspective; other seats keep theirs.
    void adapterGaiCardForSeat3(Card& tile, int place);

private:
    std::optional<std::size_t> raisedIndex() const;
    Card* touchedCard(Vec2 point, std::optional<std::size_t> raised, std::size_t& index) const;
    bool mayDiscard() const;
    bool lackAllows(const Card& tile) const;
    void layOutHand();
    void sortHand();
    void selectOnSwap(std::size_t index, Card& tile, FingerAction action);
    void swapAnimation(const std::vector<std::size_t>& assigned, const Tiles& received);
    void dropTile(Card& tile, float height);
    /// Centred on the point, or on the middle of the screen.
    void playFlowerAnim(std::optional<Vec2> centre = std::nullopt);
    void removeHandTileAt(std::size_t index);
    bool isBloodBattleWinner() const;

    LocalSeat m_seat;
    GameData& m_data;
    CardPanelHost& m_host;
    SeatCardCoord m_coord;
    RiverTiles m_river;
    MeldRow m_melds;

    Tiles m_handCards;
    Tiles m_huaCards;
    Tiles m_outCards;
    std::vector<MeldRecord> m_extraCards;
    Tiles m_myOutCards;
    Tiles m_beforeOutCards;

    std::vector<Handle<Card>> m_cardsVector;

    std::optional<Vec2> m_handCardPos;
    int m_cardLayer = 0;

    bool m_selectFlag = false;
    Handle<Card> m_lastOutHandCard;
    Handle<Timer> m_gaiPaiAnim;
    bool m_touchBegin = false;
    float m_fingerY = 0;
    Vec2 m_select;
    bool m_isDingQueCardLeft = false;
    Handle<Card> m_lastHuanDownCard;
};

} // namespace mj
