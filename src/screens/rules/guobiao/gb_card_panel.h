// The hand panel of Guobiao tables: flowers are replaced after the deal and as they are drawn.
#pragma once

#include "screens/table/hand/card_panel.h"

namespace mj {

class GbCardPanel : public CardPanel {
public:
    using CardPanel::CardPanel;

    void onGaiPaiOver(bool isNormal) override;
    void onGameStartBd(int flowers) override;
    void onAddCard(Tile value, Tiles flowers) override;
};

} // namespace mj
