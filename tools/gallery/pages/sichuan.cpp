// Sichuan: the choice of the lack suit over a dealt hand, a blood-flow table whose winner's tiles lie marked in the
// rivers and whose seats count their wins, a blood-battle winner laid down across the table, and a result.
#include "anim/anim_manager.h"
#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/rules/sichuan/ding_que_panel.h"
#include "screens/rules/sichuan/sc_card_panel.h"
#include "screens/table/hand_record.h"
#include "screens/table/seat/user_panel.h"
#include "screens/table/table_coord.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/gallery/table_props.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// The player won twice and was checked by nobody; he found the left seat a flower pig.
std::shared_ptr<HandRecord> sichuanWin(GameType type) {
    // The four amounts add up to zero and agree with the entries below. The winner's 2450000 is
    // 800000 and 850000 from his two wins, 600000 from iHuaZhuInfos and 200000 in iGfxyMoney. The
    // second amount is the 400000 and 850000 taken from user 1002 plus that same 200000. Change
    // one number and the others have to follow.
    auto record = sampleRecord(type, 1, {2450000, -1450000, -400000, -600000});
    // The record's own winning tile is emptied because there is no single one: each entry of
    // iWinInfos carries its own iHuCard, 5s and 8s.
    record->iResult.iHuCard.reset();
    for (auto& [id, entry] : record->players) {
        entry.result.iHandCards = parseTiles("123s 456s 789s 22s 5s");
        if (entry.iLocalSeatId == SEAT_1) {
            entry.result.iGfxyMoney = 200000;
            // In each win iTurnMoney is what the listed losers pay together: two times 400000
            // makes 800000, and one payer of 850000 makes 850000.
            entry.result.iWinInfos = {
                {.iHuType = ScHuType::SelfDrawnDoubled,
                 .iHuCard = parseTile("5s"),
                 .iBeiHuInfos = {{UserId{1002}, -400000, -400000}, {UserId{1003}, -400000, -400000}},
                 .iFanStr = "清一色",
                 .iFanExtra = {"自摸+1"},
                 .iTurnMoney = 800000},
                {.iHuType = ScHuType::OnDiscard,
                 .iHuCard = parseTile("8s"),
                 .iBeiHuInfos = {{UserId{1002}, -850000, -850000}},
                 .iFanStr = "清对",
                 .iFanExtra = {"根+1"},
                 .iTurnMoney = 850000}};
            entry.result.iHuaZhuInfos = {{entry.result.iUserId, UserId{1004}, 600000, 600000}};
        }
    }
    return record;
}

void clearStage() {
    // Handles to all children are gathered before the first is destroyed, so that the loop does
    // not walk the child list while destroy changes it. The test on each handle skips a child that
    // has already gone along with another.
    std::vector<Handle<DrawingBase>> all;
    for (DrawingBase* child : stageRoot().getChildren()) all.emplace_back(*child);
    for (Handle<DrawingBase>& child : all)
        if (child) child->destroy();
}

// What one table needs, reused for all three tables of the page. The panels are plain pointers to
// children of the holders and are valid only while those live. The data and the users belong to
// this struct and outlive each table.
struct Seats {
    std::array<GameData, 4> data;
    std::array<UserData, 4> users;
    std::vector<Handle<Node>> holders;
    std::vector<ScCardPanel*> panels;

    // Empties both lists together, as a panel pointer must not remain once its holder is
    // destroyed. The data and users keep their values, so seatEveryone has to set again whatever
    // the next table shows differently.
    void clear() {
        for (Handle<Node>& holder : holders)
            if (holder) holder->destroy();
        holders.clear();
        panels.clear();
    }
};

// Appends one holder and one panel for each seat, so clear must come before a second call;
// otherwise panels[0] would still be the panel of the previous table. The lacks are read by seat
// index, like the data and the users.
void seatEveryone(Seats& seats, QuietPanelHost& host, const std::array<DingQueType, 4>& lacks) {
    for (const LocalSeat seat : kLocalSeats) {
        GameData& game = seats.data[seat.index()];
        UserData& user = seats.users[seat.index()];
        user.nick.set(kSampleNicks[seat.index()]);
        // The factor grows with the seat's value, so no two seats show the same amount.
        user.setMoney(1234567 * (seat.value + 1));
        game.isPlaying.set(true);
        game.isExist.set(true);
        game.setQueType(lacks[seat.index()]);
        auto& holder = stageRoot().add<Node>();
        // The holder spans the stage, and the panel and the user view inside it have levels of
        // their own: the holder's level orders the seats among themselves, the inner ones order
        // the parts of one seat.
        holder.setFillParent(true, true);
        holder.setLevel(RoomCoord::of(seat).playerLevel);
        seats.holders.push_back(holder);
        auto& panel = holder.add<ScCardPanel>(seat, game, host);
        panel.setLevel(RoomCoord::of(seat).cardPanelLayer);
        seats.panels.push_back(&panel);
        auto& views = holder.add<UserPanel>(seat, user, game);
        views.setLevel(RoomCoord::of(seat).userPanelLayer);
        views.onEnterRoom();
        views.onGameReadyStart(seat == SEAT_2);
    }
}

/// A blood-flow seat's count of wins, as its seat lays it out.
void addHuBadge(LocalSeat seat, int hus, int zimos) {
    auto& badge = stageRoot().add<BaseLayer>("roomHuInfoView");
    badge.setPos(RoomCoord::of(seat).huViewPos);
    badge.setLevel(90);
    // Both halves share one background. With wins of both kinds it is 200 wide and the halves move
    // apart to 45 and -40; with one kind it is 114 wide and the visible half stays at 0. With two
    // zeros both halves are hidden, but nothing here hides the background.
    const bool both = hus > 0 && zimos > 0;
    badge.getControl("hu_view")->setVisible(hus > 0);
    badge.getControl("zimo_view")->setVisible(zimos > 0);
    badge.getControl<Text>("hu_view/hu_num")->setText("X" + std::to_string(hus));
    badge.getControl<Text>("zimo_view/zimo_num")->setText("X" + std::to_string(zimos));
    auto* bg = badge.getControl<Image>("info_bg");
    bg->setSize(both ? 200 : 114, bg->getSize().height);
    badge.getControl("hu_view")->setX(both ? 45 : 0);
    badge.getControl("zimo_view")->setX(both ? -40 : 0);
}

const GalleryPage sichuan("sichuan", [](Studio& studio) {
    // Declared first and therefore destroyed last, after the host and the seats.
    const TablePageServices services(GameType::SCXZMJ);
    G_RoomCfg->playType.set(ScmjPlayType::DingQue | ScmjPlayType::Huan3);

    // The lack suit is being chosen.
    addTable();
    QuietPanelHost host;
    Seats seats;
    seatEveryone(seats, host, {DingQueType::NONE, DingQueType::NONE, DingQueType::NONE, DingQueType::NONE});
    // Every seat gets thirteen hidden tiles, the player's own too; his are drawn over with real
    // ones just below.
    for (ScCardPanel* panel : seats.panels) panel->reDrawHandCards(Tiles(13, kHiddenTile));
    ScCardPanel& mine = *seats.panels[0];
    mine.setHandCards(parseTiles("1239m 5577p 23s 468s"));
    // Drawn from what the panel now holds rather than from the parsed list, so the picture follows
    // the order that setHandCards leaves.
    mine.reDrawHandCards(mine.getHandCards());
    mine.freshHandCardsPos(true);
    for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
        auto& choosing =
            stageRoot().add<Image>(seat == SEAT_3 ? "room/scmj/que_selecting_h.png" : "room/scmj/que_selecting_v.png");
        choosing.setAlign(kAlignCenter);
        // The image is aligned to the centre, so its position is an offset from there: a
        // queViewPos equal to the centre of the display would give zero.
        choosing.setPos(RoomCoord::of(seat).queViewPos - Vec2{display::cx(), display::cy()});
        choosing.setLevel(90);
    }
    // The callback does nothing. The page moves the panel on by itself, calling onSelectQueOver
    // between the two pictures.
    auto& choice = stageRoot().add<DingQuePanel>([](DingQueType) {});
    choice.setLevel(RoomCoord::OperateLayer);
    choice.freshSuggestQue(DingQueType::TONG);
    studio.shoot("lack-suit-choice");
    choice.onSelectQueOver();
    studio.shoot("lack-suit-waiting");
    // The seats go first, while their pointers are still good. clearStage then removes what was
    // added straight to the stage, such as the waiting images and the choice panel.
    seats.clear();
    clearStage();

    // Blood-flow: the player has given up dots; the right seat won twice, the left seat's discard was won on.
    G_RoomCfg->gameType.set(GameType::SCXLMJ);
    G_RoomCfg->playType.set(ScmjPlayType::DingQue | ScmjPlayType::Huan3 | ScmjPlayType::XueLiu);
    addTable();
    seatEveryone(seats, host, {DingQueType::TONG, DingQueType::WAN, DingQueType::TIAO, DingQueType::WAN});
    for (ScCardPanel* panel : seats.panels) {
        panel->reDrawOutCards(parseTiles("19m 28s 37s 46m 19s 28m 46s 28s 37m 55s 11m"));
        panel->reDrawHandCards(Tiles(10, kHiddenTile));
        // The meld stands for three tiles, which with the ten hidden ones makes thirteen. The
        // player's hand below has ten tiles for the same reason, among them 3p and 8p of the suit
        // he gave up.
        panel->onOperateCard(parseTile("5s"), kOpePeng);
    }
    ScCardPanel& flowing = *seats.panels[0];
    flowing.setHandCards(parseTiles("234m 567m 99m 3p 8p"));
    flowing.reDrawHandCards(flowing.getHandCards());
    flowing.freshHandCardsPos(true);
    seats.panels[1]->onXueliuHuPai(true, parseTile("7s"), false);
    // The tile has to be discarded before it can be judged as won on, so both calls name the same
    // 4s.
    seats.panels[3]->doNormalCardOut(parseTile("4s"), nullptr);
    seats.panels[3]->judgeOutCardBeHued(parseTile("4s"));
    // The counts are given by hand, not read from the panels: the first badge shows both halves,
    // the second only one.
    addHuBadge(SEAT_2, 1, 1);
    addHuBadge(SEAT_3, 1, 0);
    studio.shoot("blood-flow");
    seats.clear();
    clearStage();

    // Blood-battle: the opposite seat has won and lies down; the player won on a discard.
    G_RoomCfg->gameType.set(GameType::SCXZMJ);
    G_RoomCfg->playType.set(ScmjPlayType::DingQue | ScmjPlayType::Huan3);
    addTable();
    seatEveryone(seats, host, {DingQueType::TONG, DingQueType::WAN, DingQueType::TIAO, DingQueType::WAN});
    for (ScCardPanel* panel : seats.panels) {
        panel->reDrawOutCards(parseTiles("19m 28s 37s 46m 19s 28m"));
        panel->reDrawHandCards(Tiles(13, kHiddenTile));
    }
    // Neither seatEveryone nor clear resets isHu. This is the last table, so no later one inherits
    // it.
    seats.data[2].isHu.set(true);
    seats.panels[2]->onXuezhanHuPai(false, parseTile("6p"), false);
    ScCardPanel& battling = *seats.panels[0];
    battling.setHandCards(parseTiles("234m 567m 99m 345s 7s"));
    battling.reDrawHandCards(battling.getHandCards());
    battling.freshHandCardsPos(true);
    battling.onXuezhanHuPai(false, parseTile("7s"), false);
    seats.data[0].isHu.set(true);
    studio.shoot("blood-battle");
    seats.clear();

    addBackdrop();
    WindowManager::getInstance().open<GameOverWinDoor>(sichuanWin(GameType::SCXLMJ));
    studio.advance(600ms);
    studio.shoot("result");
    if (auto* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu)) {
        // A missing child and a child that is no button both end as null in the cast, and the
        // callback is then skipped. The callback is called directly, without a touch.
        if (auto* detail = dynamic_cast<Button*>(popup->tryFind("img_bg/btn_detail"))) detail->getEventCallback()({});
        studio.advance(400ms);
        studio.shoot("result-detail");
    }
});

} // namespace
} // namespace mj
