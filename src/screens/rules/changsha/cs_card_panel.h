// The hand panel of Changsha tables: no flowers, and a drawn tile drops in with a short bounce.
#pragma once

#include "screens/table/hand/card_panel.h"

namespace mj {

class CsCardPanel : public CardPanel {
public:
    using CardPanel::CardPanel;

    void onAddCard(Tile value, Tiles flowers) override;
};

} // namespace mj
