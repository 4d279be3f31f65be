// A hand panel's host that asks for nothing, for hand panels shown without a seat or a room around them.
#pragma once

#include "screens/table/hand/card_panel.h"

#include <optional>
#include <vector>

namespace mj {

struct QuietPanelHost : CardPanelHost {
    void requestOutCard(Tile, bool) override {}
    void showTableCardUpTip(std::optional<Tile>) override {}
    void showOutCardFinger(Vec2) override {}
    void showTingTipView(const std::vector<TingHint>&) override {}
    void hideTingTipView() override {}
    void forceReconnect() override {}
    void playOutCardSound(Tile) override {}
    void playOperateSound(OpValue) override {}
};

} // namespace mj
