// A seat at a Sichuan table. Besides the common seat it chooses the lack suit and shows it at the head, takes the
// money of each win during the hand and of the kongs' wind and rain with rising amounts, goes into its won state,
// shows in blood-flow how often it has won, and after a blood-battle win offers the player another table.
#pragma once

#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "screens/rules/sichuan/sc_card_panel.h"
#include "screens/table/seat/player.h"

namespace mj {

class BaseLayer;
class DingQuePanel;
class Image;

class ScPlayer : public Player {
public:
    /// Each queued rising amount waits this much longer than the one before it.
    static constexpr Millis kMoneyAnimStep = 1500ms;
    /// The hu badge's background when it shows one count, and when it shows both.
    static constexpr float kBadgeNarrow = 114;
    static constexpr float kBadgeWide = 200;

    ScPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game);

    void initView() override;
    ScCardPanel& scCardPanel() const;

    void clearTableForGame() override;
    bool onGameOver(const PlayerResult& result, std::optional<Tile> huCard) override;
    void requestOutCard(Tile tile, bool ting) override;

    // The lack suit
    void createQuePane();
    /// None during a reconnect: nothing is suggested then.
    void onDingQueStartBd(std::optional<DingQueType> suggested);
    void onDingQueResultRsp(DingQueType suit);
    void requestSelectQue(DingQueType suit);
    DingQuePanel* dingQuePanel() const;
    /// The picture of a seat that is still choosing, at another seat.
    Image* queSelecting() const { return m_queSelecting.get(); }

    // Wins and their money
    void updateHupaiTimes(ScHuType type);
    /// `done` runs when the amount has risen.
    void onGameHuPaiBd(const ScHuInfo& hu, std::function<void()> done);
    void onGameHuPaiLose(const ScLoss& loss, Coins transferred, std::optional<Tile> huCard);
    void _changeToHuPaiState(ScHuType type, std::optional<Tile> huCard, bool reconnect);
    void onGfxyBd(Coins amount);
    void playGfxyAnim(GangType type);
    /// The hu badge of blood-flow; none in blood-battle.
    BaseLayer* huBadge() const { return m_huBadge.get(); }

private:
    void addMoneyNow(Coins amount);
    void _playMoneyAnim(Coins amount, std::function<void()> done);
    void showMoneyRise(Coins amount);
    void freshHuBadge();

    Handle<Node> m_queNode;
    Handle<DingQuePanel> m_quePanel;
    Handle<Image> m_queSelecting;
    Handle<BaseLayer> m_huBadge;
    Scope m_scBinds{*this};
};

/// The four seats of a Sichuan table.
RoomSeat& addScPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game);

} // namespace mj
