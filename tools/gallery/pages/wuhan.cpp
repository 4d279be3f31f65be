// Wuhan: a table in play with wildcards in the hand and every seat's multiple and kongs, the wildcard's reel, and a
// result with its drawer closed and open.
#include "base/json.h"
#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/results/game_over_popu.h"
#include "screens/rules/tile_reel.h"
#include "screens/rules/wuhan/wh_card_panel.h"
#include "screens/rules/wuhan/wuhan_panel.h"
#include "screens/rules/wuhan/wuhan_result.h"
#include "screens/table/hand_record.h"
#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/gallery/table_props.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

void nameWuhanPatterns() {
    const char* names[] = {"大胡基础分",   "小胡基础分", "开口",     "红中发财杠",   "赖子杠",
                           "暗杠",         "明杠",       "自摸小胡", "放冲输点小胡", "自摸大胡",
                           "放冲输点大胡", "硬胡",       "口口番",   "庄家小胡",     "赢家底倍"};
    FanXingNames::Table table{{std::to_string(static_cast<int>(GameType::WHMJ)), {}}};
    for (int id = 1; id <= 15; ++id) table.front().second.emplace_back(std::to_string(id), names[id - 1]);
    MyFanXingConfig->fill(table);
}

/// A self-drawn big hu of the player's, against a capped loser and a gold cap.
std::shared_ptr<HandRecord> wuhanWin() {
    auto record = sampleRecord(GameType::WHMJ, 1, {2400000, -800000, -800000, -800000});
    const std::array<int, 4> multiples{80, 8, 4, 16};
    const std::array caps{FengDingType::None, FengDingType::FengDing, FengDingType::JinDing, FengDingType::None};
    const std::vector<std::vector<Fan>> fans{
        {{1, 100}, {10, 20}, {12, 20}, {3, 20}}, {{3, 20}, {4, 40}}, {{9, 20}, {7, 20}}, {{3, 20}, {5, 40}, {6, 15}}};
    for (auto& [user, entry] : record->players) {
        const std::size_t i = entry.iLocalSeatId.index();
        entry.result.iDoubleNum = multiples[i];
        entry.result.iFengDingType = caps[i];
        entry.result.iFansTb = fans[i];
    }
    SeatResult& me = seatOf(*record, SEAT_1);
    me.result.iHandCards = parseTiles("123m 456m 789m 11p 23p 5p");
    me.iExtraCards = {{kOpePeng, parseTile("9s")}};
    return record;
}

const GalleryPage wuhan("wuhan", [](Studio& studio) {
    const TablePageServices services(GameType::WHMJ);
    nameWuhanPatterns();
    RoomConfig& room = *G_RoomCfg;
    room.playType.set(0x0001);
    room.laiZi.set(parseTile("5p"));
    room.showLaiZi.set(true);

    addTable();
    SampleSeats seats(
        [](Node& holder, LocalSeat seat, GameData& game, CardPanelHost& host) -> CardPanel& {
            return holder.add<WhCardPanel>(seat, game, host, WhCardPanel::OnWildKong{});
        },
        SEAT_1, [](LocalSeat seat, UserData& user, GameData&) { user.setMoney(1234567 * (seat.value + 1)); });
    for (const LocalSeat seat : kLocalSeats) {
        GameData& game = seats.data[seat.index()];
        game.whDoubleNum.set(1 << seat.value);
        game.hzOutNum.set(seat.value % 2);
        game.fcOutNum.set(seat == SEAT_3 ? 2 : 0);
        game.lzOutNum.set(seat == SEAT_1 ? 1 : 0);
    }
    seats.lay(parseTiles("19m 28p 37s 1234z 46m"), parseTile("3m"), kOpeMiddleChi);
    auto& own = static_cast<WhCardPanel&>(*seats.panels[0]);
    own.setHandCards(parseTiles("5z 6z 5p 23m 456m 78s 9p"));
    own.reDrawHandCards(own.getHandCards());
    own.freshHandCardsPos(true);
    own.showLaiziCardAnim();
    if (UserGameView* view = seats.views[0]->gameView()) view->badges().playLaiziAnim();
    studio.advance(1s);
    studio.shoot("table");

    const Handle<AnimLaizi> reel = stageRoot().add<AnimLaizi>();
    reel->setLevel(100);
    reel->setPos(display::cx(), display::cy());
    reel->play(LaiziParams{.cardValue = parseTile("5p")});
    studio.filmstrip(12, 280ms, "reel");
    if (reel) reel->destroy();
    seats.clear();

    addBackdrop();
    WindowManager::getInstance().open<GameOverWinDoor>(wuhanWin());
    studio.advance(600ms);
    studio.shoot("result");
    auto* popup =
        dynamic_cast<GameOverWinPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu));
    if (WuhanResultPanel* panel = popup ? wuhanPanelOf(*popup) : nullptr) panel->toggleDrawer();
    studio.advance(400ms);
    studio.shoot("result-drawer");
});

} // namespace
} // namespace mj
