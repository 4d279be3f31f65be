// Changsha: a table in its sea-bottom round, the panel face down and face up, the bird's flight, and a result whose
// bird hit a loser.
#include "anim/anim_manager.h"
#include "base/json.h"
#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "main/registries.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/rules/changsha/cs_card_panel.h"
#include "screens/table/anim/bird_anim.h"
#include "screens/table/anim/tile_reel.h"
#include "screens/table/hand_record.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/gallery/table_props.h"
#include "ui/ui_services.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// The player won on the sea-bottom tile; the bird hit the right seat.
std::shared_ptr<HandRecord> changshaWin() {
    auto record = std::make_shared<HandRecord>();
    record->gameType = GameType::CSMJ;
    record->iType = 1;
    record->iResult.iHuCard = parseTile("5s");
    const std::array nicks{"一二三四五六七八九十", "稳坐钓鱼台的老茶客", "江南烟雨", "Wanderer"};
    const std::array<Coins, 4> amounts{1800000, -1200000, -300000, -300000};
    const std::array types{HuType::SelfDrawn, HuType::Plain, HuType::Plain, HuType::Plain};
    for (int seat = 1; seat <= 4; ++seat) {
        const std::size_t i = static_cast<std::size_t>(seat - 1);
        SeatResult entry;
        entry.result.iUserId = seat == 1 ? MyUserData->id.get() : UserId{1000 + seat};
        entry.iLocalSeatId = LocalSeat{seat};
        entry.result.iTurnMoney = amounts[i];
        entry.result.iHuType = types[i];
        entry.iWin = amounts[i] > 0;
        auto user = std::make_shared<UserData>();
        user->id.set(entry.result.iUserId);
        user->nick.set(nicks[i]);
        entry.iUserData = user;
        if (seat == 1) {
            entry.result.iFansTb = {{11, 6}, {10, 6}};
            entry.result.iHandCards = parseTiles("123s 456s 789s 234s 5s");
        }
        record->players.emplace(entry.result.iUserId, std::move(entry));
    }
    record->iResult.bird = BirdCatch{.iZhaNiaoStatus = true, .iNiaoCard = parseTile("2m"), .iZhaNiaoUid = UserId{1002}};
    return record;
}

const GalleryPage changsha("changsha", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    createAnimServices(services);
    registerWindows(WindowConfigMap::getInstance());
    services.create<ShieldData>(false);
    services.create(MyBaseInfoData);
    services.create(MyUserData);
    services.create(MyFanXingConfig);
    services.create(G_RoomCfg);
    MyFanXingConfig->fill(Json::decode(R"({"4": {"5": "小胡", "10": "清一色", "11": "海底捞月"}})"));
    MyUserData->id.set(UserId{1001});
    G_RoomCfg->gameType.set(GameType::CSMJ);

    addTable();
    QuietSeat host;
    std::array<GameData, 4> data;
    std::array<UserData, 4> users;
    const std::array<const char*, 4> nicks{"一二三四五六七八九十", "稳坐钓鱼台的老茶客", "江南烟雨", "Wanderer"};
    std::vector<Handle<Node>> holders;
    std::vector<CsCardPanel*> panels;
    for (const LocalSeat seat : kLocalSeats) {
        GameData& game = data[seat.index()];
        UserData& user = users[seat.index()];
        user.nick.set(nicks[seat.index()]);
        user.setMoney(2345678 * (seat.value + 1));
        game.isPlaying.set(true);
        game.isExist.set(true);
        auto& holder = stageRoot().add<Node>();
        holder.setFillParent(true, true);
        holder.setLevel(RoomCoord::of(seat).playerLevel);
        holders.push_back(holder);
        auto& panel = holder.add<CsCardPanel>(seat, game, host);
        panel.setLevel(RoomCoord::of(seat).cardPanelLayer);
        panels.push_back(&panel);
        auto& views = holder.add<UserPanel>(seat, user, game);
        views.setLevel(RoomCoord::of(seat).userPanelLayer);
        views.onEnterRoom();
        views.onGameReadyStart(seat == SEAT_2);
    }
    for (CsCardPanel* panel : panels) {
        panel->reDrawOutCards(parseTiles("19m 28p 37s 46m 55p 19s 28m 37p 46s 19p 28s 37m 46p 55s 11m 99p 88s"));
        panel->reDrawHandCards(Tiles(10, kHiddenTile));
        panel->onOperateCard(parseTile("5p"), kOpePeng);
    }
    CsCardPanel& mine = *panels[0];
    mine.setHandCards(parseTiles("123s 456s 789s 2s"));
    mine.reDrawHandCards(mine.getHandCards());
    mine.freshHandCardsPos(true);

    const Handle<AnimManyou> panel = stageRoot().add<AnimManyou>();
    panel->setLevel(100);
    panel->setPos(display::cx(), display::cy());
    panel->play(ManyouParams{});
    studio.advance(600ms);
    studio.shoot("sea-bottom");
    panel->updateCardValue(parseTile("5s"));
    studio.advance(300ms);
    studio.shoot("sea-bottom-shown");
    panel->destroy();

    for (const LocalSeat seat : {SEAT_4, SEAT_2}) {
        const Handle<AnimZhaNiao> bird = stageRoot().add<AnimZhaNiao>();
        bird->setLevel(100);
        bird->setPos(display::cx(), display::cy());
        ZhaNiaoParams params = birdFlightTo(seat);
        params.zhaNiaoStatus = seat == SEAT_4;
        params.zhaNiaoCard = parseTile("4p");
        bird->play(params);
        studio.filmstrip(12, 200ms, seat == SEAT_4 ? "bird-hit" : "bird-missed");
        if (bird) bird->destroy();
    }
    for (Handle<Node>& holder : holders)
        if (holder) holder->destroy();

    addBackdrop();
    WindowManager::getInstance().showWindow(WindowTag::GameOverWinPopu, changshaWin());
    studio.advance(600ms);
    studio.shoot("result");
});

} // namespace
} // namespace mj
