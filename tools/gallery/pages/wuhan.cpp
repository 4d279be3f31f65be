// Wuhan: a table in play with wildcards in the hand and every seat's multiple and kongs, the wildcard's reel, and a
// result with its drawer closed and open.
#include "base/json.h"
#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "main/registries.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/results/game_over_popu.h"
#include "screens/results/wuhan_panel.h"
#include "screens/rules/wuhan/wh_card_panel.h"
#include "screens/table/anim/tile_reel.h"
#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/gallery/table_props.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

void nameWuhanPatterns() {
    const char* names[] = {"大胡基础分",   "小胡基础分", "开口",     "红中发财杠",   "赖子杠",
                           "暗杠",         "明杠",       "自摸小胡", "放冲输点小胡", "自摸大胡",
                           "放冲输点大胡", "硬胡",       "口口番",   "庄家小胡",     "赢家底倍"};
    Json table = Json::object();
    Json wuhan = Json::object();
    for (int id = 1; id <= 15; ++id) wuhan.set(std::to_string(id), Json(std::string(names[id - 1])));
    table.set(std::to_string(static_cast<int>(GameType::WHMJ)), wuhan);
    MyFanXingConfig->fill(table);
}

/// A self-drawn big hu of the player's, against a capped loser and a gold cap.
std::shared_ptr<HandRecord> wuhanWin() {
    auto record = std::make_shared<HandRecord>();
    record->gameType = GameType::WHMJ;
    record->iType = 1;
    record->iResult.iHuCard = parseTile("5p");
    const std::array nicks{"一二三四五六七八九十", "稳坐钓鱼台的老茶客", "江南烟雨", "Wanderer"};
    const std::array<Coins, 4> amounts{2400000, -800000, -800000, -800000};
    const std::array<int, 4> multiples{80, 8, 4, 16};
    const std::array caps{FengDingType::None, FengDingType::FengDing, FengDingType::JinDing, FengDingType::None};
    const std::vector<std::vector<Fan>> fans{
        {{1, 100}, {10, 20}, {12, 20}, {3, 20}}, {{3, 20}, {4, 40}}, {{9, 20}, {7, 20}}, {{3, 20}, {5, 40}, {6, 15}}};
    for (int seat = 1; seat <= 4; ++seat) {
        const std::size_t i = static_cast<std::size_t>(seat - 1);
        SeatResult entry;
        entry.result.iUserId = seat == 1 ? MyUserData->id.get() : UserId{1000 + seat};
        entry.iLocalSeatId = LocalSeat{seat};
        entry.result.iTurnMoney = amounts[i];
        entry.result.iDoubleNum = multiples[i];
        entry.result.iFengDingType = caps[i];
        entry.result.iFansTb = fans[i];
        entry.iWin = amounts[i] > 0;
        auto user = std::make_shared<UserData>();
        user->id.set(entry.result.iUserId);
        user->nick.set(nicks[i]);
        entry.iUserData = user;
        if (seat == 1) {
            entry.result.iHandCards = parseTiles("123m 456m 789m 11p 23p 5p");
            entry.iExtraCards = {{kOpePeng, parseTile("9s")}};
        }
        record->players.emplace(entry.result.iUserId, std::move(entry));
    }
    return record;
}

const GalleryPage wuhan("wuhan", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    registerWindows(WindowConfigMap::getInstance());
    services.create<ShieldData>(false);
    services.create(MyBaseInfoData);
    services.create(MyUserData);
    services.create(MyFanXingConfig);
    services.create(G_RoomCfg);
    nameWuhanPatterns();
    MyUserData->id.set(UserId{1001});
    RoomConfig& room = *G_RoomCfg;
    room.gameType.set(GameType::WHMJ);
    room.playType.set(0x0001);
    room.laiZi.set(parseTile("5p"));
    room.showLaiZi.set(true);

    addTable();
    QuietSeat host;
    std::array<GameData, 4> data;
    std::array<UserData, 4> users;
    const std::array<const char*, 4> nicks{"一二三四五六七八九十", "稳坐钓鱼台的老茶客", "江南烟雨", "Wanderer"};
    std::vector<WhCardPanel*> panels;
    std::vector<Handle<UserPanel>> seats;
    for (const LocalSeat seat : kLocalSeats) {
        GameData& game = data[seat.index()];
        UserData& user = users[seat.index()];
        user.nick.set(nicks[seat.index()]);
        user.setMoney(1234567 * (seat.value + 1));
        game.isPlaying.set(true);
        game.isExist.set(true);
        auto& holder = stageRoot().add<Node>();
        holder.setFillParent(true, true);
        holder.setLevel(RoomCoord::of(seat).playerLevel);
        auto& panel = holder.add<WhCardPanel>(seat, game, host, WhCardPanel::OnWildKong{});
        panel.setLevel(RoomCoord::of(seat).cardPanelLayer);
        panels.push_back(&panel);
        auto& views = holder.add<UserPanel>(seat, user, game);
        views.setLevel(RoomCoord::of(seat).userPanelLayer);
        views.onEnterRoom();
        views.onGameReadyStart(seat == SEAT_1);
        game.whDoubleNum.set(1 << seat.value);
        game.hzOutNum.set(seat.value % 2);
        game.fcOutNum.set(seat == SEAT_3 ? 2 : 0);
        game.lzOutNum.set(seat == SEAT_1 ? 1 : 0);
        seats.push_back(views);
    }
    for (WhCardPanel* panel : panels) {
        panel->reDrawOutCards(parseTiles("19m 28p 37s 1234z 46m"));
        panel->reDrawHandCards(Tiles(10, kHiddenTile));
        panel->onOperateCard(parseTile("3m"), kOpeMiddleChi);
    }
    WhCardPanel& mine = *panels[0];
    mine.setHandCards(parseTiles("5z 6z 5p 23m 456m 78s 9p"));
    mine.reDrawHandCards(mine.getHandCards());
    mine.freshHandCardsPos(true);
    mine.showLaiziCardAnim();
    if (UserGameView* view = seats[0]->gameView()) view->badges().playLaiziAnim();
    studio.advance(1s);
    studio.shoot("table");

    const Handle<AnimLaizi> reel = stageRoot().add<AnimLaizi>();
    reel->setLevel(100);
    reel->setPos(display::cx(), display::cy());
    reel->play(LaiziParams{.cardValue = parseTile("5p")});
    studio.filmstrip(12, 280ms, "reel");
    if (reel) reel->destroy();
    for (Handle<UserPanel>& seat : seats)
        if (seat) seat->getParent()->destroy();

    addBackdrop();
    WindowManager::getInstance().showWindow(WindowTag::GameOverWinPopu, wuhanWin());
    studio.advance(600ms);
    studio.shoot("result");
    auto* popup =
        dynamic_cast<GameOverWinPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu));
    if (popup && popup->wuhanPanel()) popup->wuhanPanel()->toggleDrawer();
    studio.advance(400ms);
    studio.shoot("result-drawer");
});

} // namespace
} // namespace mj
