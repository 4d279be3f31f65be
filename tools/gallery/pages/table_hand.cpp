// A table late in a hand: every seat with its head, coins and flowers, four melds, a river past its fourth line and
// a laid-down hand, and the player's own hand standing with a raised tile.
#include "engine/drawing/stage.h"
#include "engine/res_text.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/table/hand/gb_card_panel.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/table_props.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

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
    services.create<ShieldData>(false);
    services.create(MyBaseInfoData);
    services.create(G_RoomCfg);
    G_RoomCfg->gameType.set(GameType::GBMJ);
    addTable();
    QuietSeat host;
    std::array<GameData, 4> data;
    // Long names and large amounts, as the views must take them.
    std::array<UserData, 4> users;
    const std::array<const char*, 4> nicks{"一二三四五六七八九十", "稳坐钓鱼台的老茶客", "江南烟雨", "Wanderer"};
    const std::array<Coins, 4> coins{987654321, 1234567, 99999999, 20000};
    std::vector<CardPanel*> panels;
    std::vector<Handle<UserPanel>> seats;
    for (const LocalSeat seat : kLocalSeats) {
        GameData& game = data[seat.index()];
        UserData& user = users[seat.index()];
        user.nick.set(nicks[seat.index()]);
        user.setSex(seat == SEAT_2 ? Sex::Man : Sex::Woman);
        user.setMoney(coins[seat.index()]);
        game.isPlaying.set(true);
        game.isExist.set(true);
        auto& holder = stageRoot().add<Node>();
        holder.setFillParent(true, true);
        holder.setLevel(RoomCoord::of(seat).playerLevel);
        panels.push_back(&holder.add<GbCardPanel>(seat, game, host));
        panels.back()->setLevel(RoomCoord::of(seat).cardPanelLayer);
        auto& views = holder.add<UserPanel>(seat, user, game);
        views.setLevel(RoomCoord::of(seat).userPanelLayer);
        views.onEnterRoom();
        views.onGameReadyStart(false);
        game.huaNum.set(static_cast<int>(seat.value) + 1);
        seats.push_back(views);
    }
    // The banker's mark, where the table puts it.
    auto& zhuang = stageRoot().add<Image>("room_pin/zhuang.png");
    zhuang.setLevel(5);
    zhuang.setPos(seats[1]->getZhuangPos().value_or(Vec2{}));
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
    for (Handle<UserPanel>& seat : seats)
        if (seat) seat->getParent()->destroy();
});

} // namespace
} // namespace mj
