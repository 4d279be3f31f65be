// Guangdong, Hebei and Shanghai: each table in play, and each result: chicken hu with two winners, push-down hu with
// its horses and kong money, Hebei's three parts and Shanghai's contract.
#include "base/json.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/results/game_over_popu.h"
#include "screens/rules/guangdong/gd_card_panel.h"
#include "screens/rules/guobiao/gb_card_panel.h"
#include "screens/table/hand_record.h"
#include "screens/table/seat/user_panel.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/gallery/table_props.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

// Builds invented hand records and table scenes for three rule sets and photographs them. The
// pattern names are filled first, because the records carry only pattern ids. The tables come
// next, each cleared after its shot, and then the results open one at a time over a shared
// backdrop. The global game type is switched before each table and each result, so the order of
// those calls matters.
void namePatterns() {
    // Each pattern id used by the records below has its name here, under its own game type. The
    // same id can mean different patterns: 10 is one thing for Hebei and another for Shanghai.
    const std::pair<GameType, std::vector<std::pair<int, const char*>>> tables[] = {
        {GameType::GDMJ, {{1, "鸡胡"}, {4, "混一色"}, {20, "自摸"}, {23, "三元牌"}, {32, "清一色"}}},
        {GameType::HBMJ, {{10, "青一色"}, {15, "门清"}}},
        {GameType::SHMJ, {{8, "清一色"}, {10, "开宝"}, {11, "荒番"}}},
    };
    FanXingNames::Table all;
    for (const auto& [type, names] : tables) {
        // This reference points into the new last entry of the outer table. It is used only until
        // the next round appends another entry, so growth of the table can't leave it dangling.
        auto& one =
            all.emplace_back(std::to_string(static_cast<int>(type)), FanXingNames::Table::value_type::second_type{})
                .second;
        for (const auto& [id, name] : names) one.emplace_back(std::to_string(id), name);
    }
    // The three games are handed over in one call, after the whole table is built.
    MyFanXingConfig->fill(all);
}

/// A record of four players with these changes of money, each a self-drawn winner or a plain loser.
std::shared_ptr<HandRecord> record(GameType type, int endType, const std::array<Coins, 4>& amounts) {
    auto made = sampleRecord(type, endType, amounts);
    // The sign of the money decides: with 4,800, 3,200, -8,000 and 0, the first two seats become
    // winners, and the seat with 0 counts as plain.
    for (auto& [user, seat] : made->players)
        seat.result.iHuType = seat.result.iTurnMoney > 0 ? HuType::SelfDrawn : HuType::Plain;
    return made;
}

std::shared_ptr<HandRecord> pushDownWin() {
    // The winner's 1,560,000 is three payments of 520,000.
    auto made = record(GameType::GDMJ, 1, {1'560'000, -520'000, -520'000, -520'000});
    HandResult& result = made->iResult;
    result.iPlayType = GdmjPlayType::TDH;
    result.iGD_HuUserId = MyUserData->id.get();
    result.iGD_TDH_BigFan = Fan{32, 4};
    result.iGD_Horse_Flag = true;
    SeatResult& me = seatOf(*made, SEAT_1);
    me.result.iHandCards = parseTiles("123p 456p 789p 11p 234p 5p");
    // Two of the four horses are marked as hits, and iHorseNum has to agree with that number.
    me.result.iHorseResult = std::vector<Horse>{
        {parseTile("1m"), true}, {parseTile("3s"), false}, {parseTile("5z"), true}, {parseTile("8p"), false}};
    me.result.iHorseNum = 2;
    // Kong money balances too: 60,000 for the winner is 20,000 from each of the other three.
    me.result.iGfxyMoney = 60'000;
    for (auto& [user, seat] : made->players)
        if (user != MyUserData->id.get()) seat.result.iGfxyMoney = -20'000;
    return made;
}

std::shared_ptr<HandRecord> chickenHuWin() {
    // Two winners share one payer: 4,800 and 3,200 make up the 8,000 lost by the third seat.
    auto made = record(GameType::GDMJ, 2, {4'800, 3'200, -8'000, 0});
    HandResult& result = made->iResult;
    result.iPlayType = GdmjPlayType::JPH;
    const UserId payer{1003};
    // Each winner has an entry under their own user id. The fans match the money at 800 apiece: 6
    // x 800 is 4,800 and 4 x 800 is 3,200.
    for (const auto& [user, fans] : {std::pair{MyUserData->id.get(), 6}, std::pair{UserId{1002}, 4}})
        result.iGD_JPH_HuInfos[user] = {
            .iUserId = user, .iCard = parseTile("5p"), .iPaoUserId = payer, .iFanNum = fans};
    SeatResult& me = seatOf(*made, SEAT_1);
    me.result.iHandCards = parseTiles("123m 456m 777z 11p 23p 5p");
    me.result.iFansTb = {{4, 3}, {23, 1}, {1, 1}};
    return made;
}

std::shared_ptr<HandRecord> hebeiWin() {
    auto made = record(GameType::HBMJ, 1, {21'000, -7'000, -7'000, -7'000});
    // One row for each seat: base, patterns and kongs. The winner's 6 + 12 + 3 is 21 and a loser's
    // -2 - 4 - 1 is -7, a thousandth of the amounts above. Each column also adds up to zero.
    const std::array<std::array<int, 3>, 4> parts{{{6, 12, 3}, {-2, -4, -1}, {-2, -4, -1}, {-2, -4, -1}}};
    for (auto& [user, seat] : made->players) {
        // The row is picked by local seat, so the order in which the players are stored doesn't
        // matter.
        const auto& [base, patterns, kongs] = parts[seat.iLocalSeatId.index()];
        seat.result.iJichuFen = base;
        seat.result.iFanFen = patterns;
        seat.result.iGangFen = kongs;
    }
    SeatResult& me = seatOf(*made, SEAT_1);
    me.result.iHandCards = parseTiles("123s 456s 789s 11s 234s 5s");
    me.result.iFansTb = {{10, 3}, {15, 1}};
    return made;
}

std::shared_ptr<HandRecord> shanghaiWin() {
    auto made = record(GameType::SHMJ, 2, {36'000, 0, 0, -36'000});
    SeatResult& me = seatOf(*made, SEAT_1);
    // This replaces the self-drawn mark that record() gave the seat for its positive money.
    me.result.iHuType = HuType::OnDiscard;
    me.result.iHandCards = parseTiles("123p 456p 789p 11p 34p 5p");
    me.result.iFansTb = {{8, 0}, {10, 0}, {11, 0}};
    // The contract is entered on both sides: the winner names the payer, and the payer names the
    // winner.
    me.result.iCbUsers = {UserId{1004}};
    made->players.at(UserId{1004}).result.iCbUsers = {MyUserData->id.get()};
    return made;
}

// The flowers flag selects both the kind of card panel and whether the seats get flower counts.
struct TableShot {
    const char* name;
    GameType type;
    bool flowers;
};

/// Four seats with heads, rivers and melds, and the player's own hand standing.
void shootTable(Studio& studio, const TableShot& shot) {
    // Set before the table and its panels are built, so that they are created under the game being
    // shown.
    G_RoomCfg->gameType.set(shot.type);
    addTable();
    SampleSeats seats(
        [&](Node& holder, LocalSeat seat, GameData& game, CardPanelHost& host) -> CardPanel& {
            if (shot.flowers) return holder.add<GbCardPanel>(seat, game, host);
            return holder.add<GdCardPanel>(seat, game, host);
        },
        SEAT_1, [](LocalSeat seat, UserData& user, GameData&) { user.setMoney(1'234'567 * (seat.value + 1)); });
    // Every seat gets its own seat value as its flower count, which makes the seats easy to tell
    // apart.
    if (shot.flowers)
        for (const LocalSeat seat : kLocalSeats) seats.data[seat.index()].huaNum.set(seat.value);
    seats.lay(parseTiles("19m 28p 37s 1234z 46m"), parseTile("6p"), kOpePeng);
    CardPanel& me = *seats.panels[0];
    me.setHandCards(parseTiles("23m 456m 78s 99s 5z"));
    me.reDrawHandCards(me.getHandCards());
    me.freshHandCardsPos(true);
    // The hand is laid out first and the 1m is added as an eleventh tile, completing 123m with the
    // 23m already held.
    me.onAddCard(parseTile("1m"), {});
    studio.advance(1s);
    studio.shoot(std::string(shot.name) + "-table");
    seats.clear();
}

const GalleryPage regions("regions", [](Studio& studio) {
    // One set of services lasts for the whole page. It starts as Guangdong, and later steps change
    // only the configured game type.
    const TablePageServices services(GameType::GDMJ);
    namePatterns();
    MyUserData->nick.set(kSampleNicks[0]);

    for (const TableShot& shot :
         {TableShot{"guangdong", GameType::GDMJ, false}, TableShot{"hebei", GameType::HBMJ, false},
          TableShot{"shanghai", GameType::SHMJ, true}})
        shootTable(studio, shot);

    addBackdrop();
    // All four records are made before the first window opens, and they read the player's id while
    // being built.
    const std::pair<const char*, std::shared_ptr<HandRecord>> results[] = {{"guangdong-push-down", pushDownWin()},
                                                                           {"guangdong-chicken-hu", chickenHuWin()},
                                                                           {"hebei", hebeiWin()},
                                                                           {"shanghai", shanghaiWin()}};
    for (const auto& [name, made] : results) {
        G_RoomCfg->gameType.set(made->gameType);
        WindowManager::getInstance().open<GameOverWinDoor>(made);
        studio.advance(600ms);
        studio.shoot(fmt::format("{}-result", name));
        // The window is closed and given 400 ms before the next one opens, to keep one result out
        // of the next one's picture.
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
        studio.advance(400ms);
    }
});

} // namespace
} // namespace mj
