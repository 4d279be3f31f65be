// One seat at the table as the room drives it. The room hands every table event about a seat to that seat's object,
// which turns it into its state, its views and, for the player's own seat, requests to the server.
#pragma once

#include "model/player/user_data.h"
#include "model/table/game_data.h"
#include "platform/geometry.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/hand_result.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/snapshot.h"
#include "protocol/packets/ting.h"
#include "ui/widgets/node.h"

#include <optional>

namespace mj {

class RoomController;
struct Touch;

/// What the room builds from a draw, a discard, an operation or a robbing-the-kong packet for the player's own seat.
struct OpInfo {
    OpValue iOpValue = kOpeCancel;
    Tiles iAnCards; ///< tiles that may make a concealed kong
    Tiles iBuCards; ///< tiles that may be added to a pung
    int iCanTing = 0;
    TingInfos iTingInfos;
    int iFanLeast = 0;
    bool iIsHaiDi = false;
    bool iKaiKouFlag = false;
};

/// The seat's data live in the room, which outlives its seat objects: a reconnect makes the seats afresh.
class RoomSeat : public Node {
public:
    RoomSeat(RoomController& room, LocalSeat seat, UserData& user, GameData& game)
        : m_room(room), m_seat(seat), m_user(user), m_game(game) {}

    LocalSeat seat() const { return m_seat; }
    UserData& getUserData() const { return m_user; }
    GameData& getGameData() const { return m_game; }
    RoomController& getRoom() const { return m_room; }
    bool isPlaying() const { return m_game.isPlaying.get(); }

    // Seating and readiness
    virtual void initPlayerInfo(const SeatedPlayer& player) = 0;
    virtual void clearTableForGame() = 0;
    /// The seats of others take `ready`; the player's own keeps its flag.
    virtual void onEnterRoom(bool ready) = 0;
    virtual void onUserExit() = 0;
    virtual void onUserReady() = 0;
    virtual void onCancelUserReady() = 0;
    virtual void showReadyView(bool shown) = 0;

    // The deal
    /// Charges the table fee and marks the seat as playing.
    virtual void onGameReadyStart(bool bank) = 0;
    /// The tiles are in place before any animation shows them.
    virtual void setHandAndHuaCards(const Tiles& hand, const Tiles& flowers) = 0;
    virtual void onDealCardBd(const Tiles& hand, const Tiles& flowers) = 0;
    /// Tiles `first` to `last`, from 1, arrive.
    virtual void onDealCardStep(int first, int last) = 0;
    /// `normal` is false when the deal was cut short.
    virtual void onDealCardOver(bool normal) = 0;
    virtual void onGameStartBd(const HuaInfo& flowers) = 0;
    virtual void onSwapCardStartBd(const SwapCardStartBd& start) = 0;
    virtual void onSwapCardRsp(const Tiles& hand, const Tiles& received) = 0;

    // Turns
    /// A draw; a hidden one is `kHiddenTile`.
    virtual void onAddCard(Tile tile, const Tiles& flowers) = 0;
    virtual void onOutCard(Tile tile, bool ting, bool ai) = 0;
    virtual void onOperateCard(Tile tile, const OpInfo& info) = 0;
    /// An added kong of `tile` was robbed, and is a pung again.
    virtual void switchBuGangToPeng(Tile tile) = 0;
    /// Takes the seat's last discard back from its river when the operation took it.
    virtual bool judgeRemoveOperateCard(OpValue operation, Tile tile) = 0;
    virtual void jugdePlayEmotionShengQi(LocalSeat acting, std::optional<LocalSeat> lastOut) = 0;
    /// Greys the discards and melds of that tile; none makes all normal again.
    virtual void showCardUpTip(std::optional<Tile> tile) = 0;

    // The player's own seat: offers, hints and requests
    virtual void hideOperatePanel() = 0;
    virtual bool isOperatePanelShown() const = 0;
    /// A clock has ended: the offer goes and a ready-hand choice is given up.
    virtual void onTimerClockOver() { hideOperatePanel(); }
    virtual void dealOpAfterAddCard(Tile tile, const OpInfo& info) = 0;
    virtual void dealOpAfterOtherOutCard(Tile tile, const OpInfo& info) = 0;
    virtual void dealOpAfterOwnOperate(Tile tile, const OpInfo& info) = 0;
    virtual void onQiangGangHuBd(Tile tile, const OpInfo& info) = 0;
    virtual void reduceCardForTingInfo(Tile tile) = 0;
    virtual void reduceOperateCardForTingInfo(LocalSeat acting, Tile tile, OpValue operation) = 0;
    /// After a reconnect no animation or sound plays.
    virtual void freshUserTingInfo(Tile tile, bool ting, bool reconnect) = 0;
    virtual void requestAi(bool on) = 0;
    /// The finger on the table, which only the player's own hand takes. True when it took it.
    virtual bool onTouch(const Touch& touch) = 0;

    // Coming back, trusteeship and the end
    virtual void reconnTable(const Tiles& hand, const CardsInfo& cards, bool ai) = 0;
    virtual void onUserAi(bool ai) = 0;
    /// Lays the hand open and takes the money. True when the seat's level rose.
    virtual bool onGameOver(const PlayerResult& result, std::optional<Tile> huCard) = 0;
    virtual void onFreshMoneyRsp(const FreshMoneyRsp& money) = 0;

    // Talk
    virtual void showChatWord(const std::string& text) = 0;
    virtual void showChatFace(int face) = 0;
    virtual void sendPropToPlayer(int prop, LocalSeat target) = 0;

    // What the room reads
    virtual Tiles getHandCards() const = 0;
    virtual std::vector<MeldEntry> getExtraCards() const = 0;
    /// The operation of the banner playing at the seat, if one does.
    virtual std::optional<OpValue> getOperateAnim() const = 0;
    /// Where marks are placed at the seat, on the screen; none without a seat panel.
    virtual std::optional<Vec2> getReadyTipPos() const = 0;
    virtual std::optional<Vec2> getZhuangPos() const = 0;
    virtual std::optional<Vec2> getUserHeadAbsolutePos() const = 0;

private:
    RoomController& m_room;
    LocalSeat m_seat;
    UserData& m_user;
    GameData& m_game;
};

} // namespace mj
