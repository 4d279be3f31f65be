// Wuhan's part in a hand's result popup: its columns of multiples and caps, and their drawer, in place of the header
// line and the list.
#pragma once

#include "screens/results/result_variant.h"

namespace mj {

class WuhanResultPanel;

class WuhanResultVariant : public ResultVariant {
public:
    bool freshFans(GameOverWinPopu& popup, DrawingBase& header) override;
};

/// The panel of a Wuhan result popup; none before its fans show, or in another rule set's.
WuhanResultPanel* wuhanPanelOf(const GameOverWinPopu& popup);

} // namespace mj
