// Changsha: a table in its sea-bottom round, the panel face down and face up, the bird's flight, and a result whose
// bird hit a loser.
#include "anim/anim_manager.h"
#include "base/json.h"
#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/rules/changsha/bird_anim.h"
#include "screens/rules/changsha/cs_card_panel.h"
#include "screens/rules/tile_reel.h"
#include "screens/table/hand_record.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/gallery/table_props.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// The player won on the sea-bottom tile; the bird hit the right seat.
std::shared_ptr<HandRecord> changshaWin() {
    // The four amounts add up to zero, and the seat that the bird hits pays 1,200,000 where the
    // other two losers pay 300,000 each.
    auto record = sampleRecord(GameType::CSMJ, 1, {1800000, -1200000, -300000, -300000});
    record->iResult.iHuCard = parseTile("5s");
    for (auto& [user, entry] : record->players)
        entry.result.iHuType = entry.iLocalSeatId == SEAT_1 ? HuType::SelfDrawn : HuType::Plain;
    SeatResult& me = seatOf(*record, SEAT_1);
    // Ids 11 and 10 get their names from the table that the page fills before it opens this
    // result.
    me.result.iFansTb = {{11, 6}, {10, 6}};
    // Thirteen tiles wait here on a single 5s. The winning 5s set above pairs it.
    me.result.iHandCards = parseTiles("123s 456s 789s 234s 5s");
    record->iResult.bird = BirdCatch{.iZhaNiaoStatus = true, .iNiaoCard = parseTile("2m"), .iZhaNiaoUid = UserId{1002}};
    return record;
}

const GalleryPage changsha("changsha", [](Studio& studio) {
    // Declared first and so destroyed last, after the seats and handles that the rest of the page
    // creates.
    const TablePageServices services(GameType::CSMJ);
    MyFanXingConfig->fill({{"4", {{"5", "小胡"}, {"10", "清一色"}, {"11", "海底捞月"}}}});

    addTable();
    SampleSeats seats([](Node& holder, LocalSeat seat, GameData& game,
                         CardPanelHost& host) -> CardPanel& { return holder.add<CsCardPanel>(seat, game, host); },
                      SEAT_2,
                      [](LocalSeat seat, UserData& user, GameData&) { user.setMoney(2345678 * (seat.value + 1)); });
    seats.lay(parseTiles("19m 28p 37s 46m 55p 19s 28m 37p 46s 19p 28s 37m 46p 55s 11m 99p 88s"), parseTile("5p"),
              kOpePeng);
    CardPanel& own = *seats.panels[0];
    // Ten tiles: together with one meld of three they make a hand of thirteen.
    own.setHandCards(parseTiles("123s 456s 789s 2s"));
    own.reDrawHandCards(own.getHandCards());
    own.freshHandCardsPos(true);

    const Handle<AnimManyou> panel = stageRoot().add<AnimManyou>();
    panel->setLevel(100);
    panel->setPos(display::cx(), display::cy());
    // The parameters are left at their defaults and name no tile. The tile comes later through
    // updateCardValue, on the same panel, so both shots show one animation.
    panel->play(ManyouParams{});
    studio.advance(600ms);
    studio.shoot("sea-bottom");
    panel->updateCardValue(parseTile("5s"));
    studio.advance(300ms);
    studio.shoot("sea-bottom-shown");
    // The panel has to go before the bird flies, or it would stay on the stage during the strips.
    panel->destroy();

    for (const LocalSeat seat : {SEAT_4, SEAT_2}) {
        const Handle<AnimZhaNiao> bird = stageRoot().add<AnimZhaNiao>();
        bird->setLevel(100);
        bird->setPos(display::cx(), display::cy());
        ZhaNiaoParams params = birdFlightTo(seat);
        // Only the flight to SEAT_4 counts as a hit, and the strip's name below follows the same
        // test.
        params.zhaNiaoStatus = seat == SEAT_4;
        params.zhaNiaoCard = parseTile("4p");
        bird->play(params);
        // Twelve frames at 200 ms film 2.4 seconds of the flight.
        studio.filmstrip(12, 200ms, seat == SEAT_4 ? "bird-hit" : "bird-missed");
        // The handle is tested because the bird may already be gone when the strip ends.
        if (bird) bird->destroy();
    }
    // The seats are cleared before the backdrop and the result take over the stage.
    seats.clear();

    addBackdrop();
    WindowManager::getInstance().open<GameOverWinDoor>(changshaWin());
    studio.advance(600ms);
    studio.shoot("result");
});

} // namespace
} // namespace mj
