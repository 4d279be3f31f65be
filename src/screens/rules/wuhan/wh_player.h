// A seat at a Wuhan table: the wildcard reel after the deal, the seat's multiple and its kongs of wildcards and
// dragons, and the sea-bottom draws in which the player may not discard.
#pragma once

#include "screens/table/seat/player.h"

namespace mj {

class AnimLaizi;
class WhCardPanel;
class WhUserPanel;

class WhPlayer : public Player {
public:
    WhPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game);

    void onGameStartBd(const HuaInfo& flowers) override;
    void onDealCardOver(bool normal) override;
    void onOutCard(Tile tile, bool ting, bool ai) override;
    void onOperateCard(Tile tile, const OpInfo& info) override;
    void dealOpAfterAddCard(Tile tile, const OpInfo& info) override;
    void onQiangGangHuBd(Tile tile, const OpInfo& info) override;
    void reconnTable(const Tiles& hand, const CardsInfo& cards, bool ai) override;
    void playOutCardSound(Tile tile) override;
    void clearTableForGame() override;

    /// Takes `multiple` when `force` is set or it differs.
    void freshWhDoubleNum(int multiple, bool force);
    /// Counts a kong of that wildcard tile.
    void addLaiZiNum(Tile tile);
    WhCardPanel& whCardPanel() const;
    WhUserPanel& whUserPanel() const;
    AnimLaizi* laiziReel() const { return m_reel.get(); }

private:
    void resetCounters();
    /// The kong banner and voice of a discarded wildcard tile.
    void playWildKong(Tile tile);
    void afterDeal(bool normal);

    Handle<AnimLaizi> m_reel;
};

} // namespace mj
