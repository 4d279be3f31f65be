// What table pages share: a hand panel's host that asks for nothing, and the table's cloth across the screen.
#pragma once

#include "engine/drawing/stage.h"
#include "screens/table/hand/card_panel.h"
#include "ui/widgets/image.h"

namespace mj {

struct QuietSeat : CardPanelHost {
    void requestOutCard(Tile, bool) override {}
    void showTableCardUpTip(std::optional<Tile>) override {}
    void showOutCardFinger(Vec2) override {}
    void showTingTipView(const std::vector<TingHint>&) override {}
    void hideTingTipView() override {}
    void forceReconnect() override {}
    void playOutCardSound(Tile) override {}
    void playOperateSound(OpValue) override {}
    void playFlowerAnim(Vec2) override {}
};

inline void addTable() {
    DrawingBase& root = stageRoot();
    const Size screen = Stage::getInstance().size();
    Image& left = root.add<Image>("room/table.png");
    Image& right = root.add<Image>("room/table.png");
    left.setSize(screen.width / 2, screen.height);
    right.setSize(screen.width / 2, screen.height);
    right.setPos(screen.width / 2, 0);
    right.setMirror(true, false);
}

} // namespace mj
