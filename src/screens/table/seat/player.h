// One seat at the table: its state, its hand panel, its ready view and head, and for the player's own seat the
// offers, the ready-hand hints and the requests to the server. The room passes every table event for the seat here.
#pragma once

#include "screens/table/hand/card_panel.h"
#include "screens/table/room_seat.h"
#include "screens/table/room_variant.h"
#include "screens/table/seat/operate_panel.h"
#include "screens/table/seat/user_panel.h"

#include <functional>

namespace mj {

class AnimationBase;
class Button;
class Image;
class Text;
class TingTipView;

class Player : public RoomSeat, public CardPanelHost, public OperatePanelHost {
public:
    using MakeCardPanel = std::function<CardPanel&(Player& seat)>;
    using MakeUserPanel = std::function<UserPanel&(Player& seat)>;

    Player(RoomController& room, LocalSeat seat, UserData& user, GameData& game, MakeCardPanel makeCardPanel,
           MakeUserPanel makeUserPanel);

    void initView() override;

    CardPanel& cardPanel() const { return *m_cardPanel; }
    UserPanel& userPanel() const { return *m_userPanel; }
    OperatePanel* operatePanel() const { return m_operatePanel.get(); }
    TingTipView* tingTipView() const { return m_tingTipView.get(); }

    // Seating and readiness
    void initPlayerInfo(const SeatedPlayer& player) override;
    void clearTableForGame() override;
    void onEnterRoom(bool ready) override;
    void onUserExit() override;
    void onUserReady() override;
    void onCancelUserReady() override;
    void showReadyView(bool shown) override;

    // The deal
    void onGameReadyStart(bool bank) override;
    void setHandAndHuaCards(const Tiles& hand, const Tiles& flowers) override;
    void onDealCardBd(const Tiles& hand, const Tiles& flowers) override;
    void onDealCardStep(int first, int last) override;
    void onDealCardOver(bool normal) override;
    void onGameStartBd(const HuaInfo& flowers) override;
    void onSwapCardStartBd(const SwapCardStartBd& start) override;
    void onSwapCardRsp(const Tiles& hand, const Tiles& received) override;

    // Turns
    void onAddCard(Tile tile, const Tiles& flowers) override;
    void onOutCard(Tile tile, bool ting, bool ai) override;
    void onOperateCard(Tile tile, const OpInfo& info) override;
    void switchBuGangToPeng(Tile tile) override;
    bool judgeRemoveOperateCard(OpValue operation, Tile tile) override;
    void jugdePlayEmotionShengQi(LocalSeat acting, std::optional<LocalSeat> lastOut) override;
    void showCardUpTip(std::optional<Tile> tile) override;
    void showTableCardUpTip(std::optional<Tile> tile) override;

    // Offers, hints and requests
    void hideOperatePanel() override;
    bool isOperatePanelShown() const override { return isOperating(); }
    bool isOperating() const;
    void showOperatePanel(Tile tile, const OpInfo& info);
    void dealOpAfterAddCard(Tile tile, const OpInfo& info) override;
    void dealOpAfterOtherOutCard(Tile tile, const OpInfo& info) override;
    void dealOpAfterOwnOperate(Tile tile, const OpInfo& info) override;
    void onQiangGangHuBd(Tile tile, const OpInfo& info) override;
    void onCancelOperate(bool hadHu);
    /// Every clock that ends comes here.
    void onTimerClockOver() override;
    void reduceCardForTingInfo(Tile tile) override { reduceCardForTingInfo(tile, 1); }
    void reduceCardForTingInfo(Tile tile, int count);
    void reduceOperateCardForTingInfo(LocalSeat acting, Tile tile, OpValue operation) override;
    void freshUserTingInfo(Tile tile, bool ting, bool reconnect) override;
    void showTingStatus(bool ting, bool reconnect);
    void showSimpleTingTip();
    void showTingTipView(const std::vector<TingHint>& hints, bool autoHide);
    void requestAi(bool on) override;
    void requestHuan3Cards(const Tiles& tiles);
    bool onTouch(const Touch& touch) override;

    // Coming back, trusteeship and the end
    void reconnTable(const Tiles& hand, const CardsInfo& cards, bool ai) override;
    void onUserAi(bool ai) override;
    void freshUserAiInfo(bool ai);
    bool onGameOver(const PlayerResult& result, std::optional<Tile> huCard) override;
    void onFreshMoneyRsp(const FreshMoneyRsp& money) override;

    // Talk
    void showChatWord(const std::string& text) override;
    void showChatFace(int face) override;
    void sendPropToPlayer(int prop, LocalSeat target) override;

    // What the room reads
    Tiles getHandCards() const override;
    std::vector<MeldEntry> getExtraCards() const override;
    std::optional<OpValue> getOperateAnim() const override;
    std::optional<Vec2> getReadyTipPos() const override;
    std::optional<Vec2> getZhuangPos() const override;
    std::optional<Vec2> getUserHeadAbsolutePos() const override;
    std::optional<Vec2> getFaceAnimPos() const;
    std::optional<Vec2> getPropAnimPos(bool inFace) const;
    /// Whether talk at the seat takes its in-game form.
    bool getIsInGamePos() const;

    // What the hand panel asks
    void requestOutCard(Tile tile, bool ting) override;
    void showOutCardFinger(Vec2 pos) override;
    void showTingTipView(const std::vector<TingHint>& hints) override { showTingTipView(hints, false); }
    void hideTingTipView() override;
    void forceReconnect() override;
    void playOutCardSound(Tile tile) override;
    void playOperateSound(OpValue operation) override;

    // What the operation panel asks
    void requestTakeOperate(OpValue operation, Tile tile, bool hadHu) override;
    void onOperateHidden() override;
    void onSelectTing() override;

protected:
    /// The banner of an operation at this seat replaces the one before.
    void playOperateAnim(OpValue operation, Tile tile, const Tiles& meld);
    /// The ready view with only the change-table button, in the player's bar: for a player whose hand is over before
    /// the table's.
    void showChangeBtn();
    /// The change-table button at the size of `place`, its text at `place`'s size.
    void fitChangeBtn(const ReadyButtons& place);
    /// Where the player's buttons stand between hands, from the ready view, which is at the ready mark.
    Vec2 readyButtonsOffset() const;
    /// The seat's banner is now `anim`, which plays for `operation`; the one before ends.
    void holdOperateAnim(AnimationBase& anim, OpValue operation);

private:
    void buildReadyView();
    void freshTingInfo(const TingInfos& infos);
    void showSwapBar();

    /// The guide's tips on the discards of a hand: the player's own first and second, and the first of the seat
    /// before him.
    void guideOnDiscard(bool ai);

    MakeCardPanel m_makeCardPanel;
    MakeUserPanel m_makeUserPanel;
    /// This hand's discards; the player's own count only where he chose them himself.
    int m_handDiscards = 0;
    Handle<CardPanel> m_cardPanel;
    Handle<UserPanel> m_userPanel;
    Handle<OperatePanel> m_operatePanel;
    Handle<TingTipView> m_tingTipView;
    Handle<Timer> m_tingTipHide;
    Handle<DrawingBase> m_tingIcon;
    Handle<DrawingBase> m_readyView;
    Handle<Button> m_readyBtn;
    Handle<Button> m_changeBtn;
    Handle<Image> m_readyImage;
    ReadyButtons m_readyButtons;
    Handle<DrawingBase> m_swapBar;
    Handle<Node> m_chatHolder;
    Handle<Node> m_faceHolder;
    Handle<AnimationBase> m_operateAnim;
    OpValue m_operateAnimOp = kOpeCancel;
    Scope m_binds{*this};
};

/// Adds a seat to the room, with its hand panel made by `makeCardPanel` and its seat panel by `makeUserPanel`.
RoomSeat& addPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game,
                    Player::MakeCardPanel makeCardPanel, Player::MakeUserPanel makeUserPanel);

/// The seats of a rule set whose hand panel is `Panel` and whose seat panel is `Views`.
template <class Panel, class Views = UserPanel>
RoomVariant::SeatFactory seatsWith() {
    return [](RoomController& room, LocalSeat seat, UserData& user, GameData& game) -> RoomSeat& {
        return addPlayer(
            room, seat, user, game,
            [](Player& owner) -> CardPanel& { return owner.add<Panel>(owner.seat(), owner.getGameData(), owner); },
            [](Player& owner) -> UserPanel& {
                return owner.add<Views>(owner.seat(), owner.getUserData(), owner.getGameData());
            });
    };
}

} // namespace mj
