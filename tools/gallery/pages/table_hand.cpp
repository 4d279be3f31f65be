// A table late in a hand: every seat with four melds, a river past its fourth line and a laid-down hand, and the
// player's own hand standing with a raised tile.
#include "engine/drawing/stage.h"
#include "engine/res_text.h"
#include "model/table/room_config.h"
#include "screens/table/hand/gb_card_panel.h"
#include "tools/gallery/gallery.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

struct QuietSeat : CardPanelHost {
    void requestOutCard(Tile, bool) override {}
    void showCardUpTip(std::optional<Tile>) override {}
    void showOutCardFinger(Vec2) override {}
    void showTingTipView(const std::vector<TingHint>&) override {}
    void hideTingTipView() override {}
    void forceReconnect() override {}
    void playOutCardSound(Tile) override {}
    void playOperateSound(OpValue) override {}
    void playFlowerAnim(Vec2) override {}
};

void addTable() {
    DrawingBase& root = stageRoot();
    const Size screen = Stage::getInstance().size();
    Image& left = root.add<Image>("room/table.png");
    Image& right = root.add<Image>("room/table.png");
    left.setSize(screen.width / 2, screen.height);
    right.setSize(screen.width / 2, screen.height);
    right.setPos(screen.width / 2, 0);
    right.setMirror(true, false);
}

void lay(CardPanel& panel, int discards, bool laidDown) {
    const Tiles all = parseTiles("123456789m 123456789p 123456789s 1234567z");
    Tiles river;
    for (int i = 0; i < discards; ++i) river.push_back(all[static_cast<std::size_t>(i * 7) % all.size()]);
    panel.reDrawOutCards(river);
    panel.reDrawHandCards(Tiles(13, kHiddenTile));
    panel.onOperateCard(parseTile("3m"), kOpeMiddleChi);
    panel.onOperateCard(parseTile("9p"), kOpePengGang);
    panel.onOperateCard(parseTile("5z"), kOpeAnGang);
    panel.onOperateCard(parseTile("4s"), kOpePeng);
    if (laidDown) panel.onGameOver(parseTiles("77m"), parseTile("7m"));
}

const GalleryPage tableHand("table-hands", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    services.create(G_RoomCfg);
    G_RoomCfg->gameType.set(GameType::GBMJ);
    addTable();
    QuietSeat host;
    std::array<GameData, 4> data;
    std::vector<CardPanel*> panels;
    for (const LocalSeat seat : kLocalSeats) {
        data[seat.index()].isPlaying.set(true);
        panels.push_back(&stageRoot().add<GbCardPanel>(seat, data[seat.index()], host));
    }
    for (CardPanel* panel : panels) lay(*panel, 30, true);
    studio.advance(1s);
    studio.shoot("laid-down");

    for (CardPanel* panel : panels) panel->clearTableForGame();
    for (CardPanel* panel : panels) lay(*panel, 28, false);
    CardPanel& mine = *panels[0];
    mine.reDrawHandCards(parseTiles("1z"));
    mine.onAddCard(parseTile("6s"), {});
    mine.setCardUp(1, *mine.handTiles()[1], false);
    studio.advance(1s);
    studio.shoot("playing");
});

} // namespace
} // namespace mj
