// A table late in a hand: every seat with its head, coins and flowers, four melds, a river past its fourth line and
// a laid-down hand, and the player's own hand standing with a raised tile.
#include "engine/drawing/stage.h"
#include "engine/res_text.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/rules/guobiao/gb_card_panel.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/table_props.h"
#include "tools/props/quiet_model_host.h"
#include "tools/props/sample_edition.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

// Draws one table in two states and takes a picture of each. The function below fills a seat's
// panel with a river, hidden tiles and four melds, and lays the hand down if asked; the page runs
// it over all panels, clears them, and runs it again without laying down. Only then is the
// player's own hand replaced with real tiles, since the second run has just drawn hidden ones over
// it.
void lay(CardPanel& panel, int discards, bool laidDown) {
    const Tiles all = parseTiles("123456789m 123456789p 123456789s 1234567z");
    Tiles river;
    // Steps of seven through 34 different tiles mix the suits without a repeat until the 34th
    // discard, as 7 and 34 share no factor: index 5 gives 35 % 34 = 1, the 2m.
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
    QuietModelHost host;
    PageServices services;
    createUiServices(services);
    createSampleModels(services, host);
    createSampleEditionAtTable(services);
    G_RoomCfg->gameType.set(GameType::GBMJ);
    addTable();
    // Large amounts, as the views must take them.
    const std::array<Coins, 4> coins{987654321, 1234567, 99999999, 20000};
    SampleSeats seats([](Node& holder, LocalSeat seat, GameData& game,
                         CardPanelHost& host) -> CardPanel& { return holder.add<GbCardPanel>(seat, game, host); },
                      std::nullopt,
                      [&coins](LocalSeat seat, UserData& user, GameData&) {
                          user.setSex(seat == SEAT_2 ? Sex::Man : Sex::Woman);
                          user.setMoney(coins[seat.index()]);
                      });
    for (const LocalSeat seat : kLocalSeats) seats.data[seat.index()].huaNum.set(static_cast<int>(seat.value) + 1);
    const std::vector<CardPanel*>& panels = seats.panels;
    // The banker's mark, where the table puts it.
    auto& zhuang = stageRoot().add<Image>("room_pin/zhuang.png");
    zhuang.setLevel(5);
    // A view without a position for the mark leaves it at the origin.
    zhuang.setPos(seats.views[1]->getZhuangPos().value_or(Vec2{}));
    for (CardPanel* panel : panels) lay(*panel, 30, true);
    studio.advance(1s);
    studio.shoot("laid-down");

    for (CardPanel* panel : panels) panel->clearTableForGame();
    for (CardPanel* panel : panels) lay(*panel, 28, false);
    CardPanel& mine = *panels[0];
    mine.reDrawHandCards(parseTiles("1z"));
    // One tile plus the added one make two, so index 1 below exists; the raised tile must be added
    // first.
    mine.onAddCard(parseTile("6s"), {});
    mine.setCardUp(1, *mine.handTiles()[1], false);
    studio.advance(1s);
    studio.shoot("playing");
    // Cleared while the models and services that the seats were built on still exist.
    seats.clear();
});

} // namespace
} // namespace mj
