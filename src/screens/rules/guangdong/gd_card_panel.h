// The hand panel of the rule sets without flowers: a drawn tile drops into place with a bounce.
#pragma once

#include "screens/table/hand/card_panel.h"

namespace mj {

class GdCardPanel : public CardPanel {
public:
    using CardPanel::CardPanel;

    void onAddCard(Tile value, Tiles flowers) override;
};

} // namespace mj
