// The hand panel of Wuhan tables: wildcards glow, the guide speaks of wildcards and red dragons in the hand, and a
// discarded wildcard or dragon is a kong that leaves no tile in the river.
#pragma once

#include "screens/table/hand/card_panel.h"

#include <functional>

namespace mj {

class WhCardPanel : public CardPanel {
public:
    /// A wildcard tile leaves the hand as a kong; the seat shows it.
    using OnWildKong = std::function<void(Tile)>;

    WhCardPanel(LocalSeat seat, GameData& gameData, CardPanelHost& host, OnWildKong onWildKong);

    void onAddCard(Tile value, Tiles flowers) override;
    void onGaiPaiOver(bool isNormal) override;
    void onGameStartBd(int flowers) override;
    void doNormalCardOut(Tile value, Card* handTile) override;
    void onOutCard(Tile value) override;

    /// The player's own panel only: every wildcard of the hand glows.
    void showLaiziCardAnim();

    /// Own draws so far; whether the tips of two wildcards and of a red dragon have been shown. They last as long
    /// as the panel.
    int drawCount() const { return m_quanFlag; }

private:
    OnWildKong m_onWildKong;
    bool m_laiziFlag = false;
    bool m_zhongFlag = false;
    int m_quanFlag = 0;
};

} // namespace mj
