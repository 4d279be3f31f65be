// Both Sichuan rule sets from the table's first tap to the result: the swap of three, the choice of the lack suit,
// the hand played for the player by the server, a cut link in the middle of it, and the result popup; and a
// blood-battle winner who goes to another table or to the lobby while a second person plays the hand on.
#include "app/app.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/record_data.h"
#include "model/table/room_config.h"
#include "protocol/packets/stop_round.h"
#include "screens/rules/sichuan/ding_que_panel.h"
#include "screens/rules/sichuan/sc_player.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seating.h"
#include "standin/play/hand.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "support/journey/table_match.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

class SichuanTable : public TableJourney {
protected:
    static ScPlayer* seat(LocalSeat local) { return dynamic_cast<ScPlayer*>(room()->getPlayer(local)); }

    /// The button of the swap bar that sends the raised tiles.
    Button* swapConfirm() {
        for (Text* text : below<Text>(*seat(SEAT_1)))
            if (text->getText() == "确定" && text->isShown()) return dynamic_cast<Button*>(text->getParent());
        return nullptr;
    }

    /// Swaps the suggested tiles and gives up the suggested suit, by taps.
    void settleByTaps() {
        ASSERT_TRUE(advanceUntil([this] { return swapConfirm() != nullptr; }, 20s)) << "no swap bar";
        tap(*swapConfirm());
        ASSERT_TRUE(advanceUntil(
            [] {
                const DingQuePanel* panel = seat(SEAT_1)->dingQuePanel();
                return panel && panel->isShown() && !panel->isWaiting();
            },
            20s))
            << "no lack-suit choice";
        DingQuePanel& panel = *seat(SEAT_1)->dingQuePanel();
        ASSERT_TRUE(panel.isFlashing());
        tap(*panel.button(DingQueType::WAN));
        ASSERT_TRUE(
            advanceUntil([] { return room()->seatModel(SEAT_1).game->queType.get() != DingQueType::NONE; }, 10s));
    }
};

class SichuanJourney : public SichuanTable, public testing::WithParamInterface<GameType> {
protected:
    void sitDown(standin::ChosenWall wall) {
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        server.rooms().chooseWall(std::move(wall));
        app->rooms.requestEnterRoom(GetParam(), true);
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 5s));
    }
};

TEST_P(SichuanJourney, AHandIsSwappedChosenPlayedCutAndSettled) {
    // The player holds no characters after the swap, so the suggestion is to give them up.
    sitDown({.mine = "123s 45p 789p 111p 99p", .opposite = "123s 456p 789s 2p 3p 55s"});
    settleByTaps();
    EXPECT_EQ(G_RoomCfg->remainNum.get(), table().hand()->state().wall.size());
    EXPECT_EQ(room()->seatModel(SEAT_1).game->queType.get(), DingQueType::WAN);
    for (const LocalSeat other : {SEAT_2, SEAT_3, SEAT_4}) {
        EXPECT_NE(room()->seatModel(other).game->queType.get(), DingQueType::NONE) << other.value;
        EXPECT_FALSE(seat(other)->queSelecting()->isShown());
    }
    EXPECT_FALSE(seat(SEAT_1)->dingQuePanel()->isShown());

    // A few turns on, the link goes; the game comes back to the same hand, lack suits and all.
    advance(20s);
    ASSERT_FALSE(table().hand()->state().isOver);
    for (const auto& link : machine.network.links()) link->cut();
    ASSERT_TRUE(advanceUntil([] { return room() && room()->enterType() == EnterType::ET_RECONN; }, 30s));
    advance(2s);
    EXPECT_EQ(room()->seatModel(SEAT_1).game->queType.get(), DingQueType::WAN);
    standinHeld = true;
    advance(1s);
    const auto differences = tableDifferences(*room(), table().hand()->state());
    EXPECT_TRUE(differences.empty()) << fmt::format("{}", fmt::join(differences, "\n"));
    standinHeld = false;

    // The server plays for the player to the hand's end, whose result opens.
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 900s));
    const HandRecord& record = *room()->handEnding().lastRecord();
    EXPECT_EQ(record.gameType, GetParam());
    EXPECT_EQ(record.players.size(), 4u);
    EXPECT_FALSE(record.isDrawn());
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 30s)) << "no result";
    EXPECT_FALSE(room()->isChaAnimPlaying);
}

TEST_P(SichuanJourney, ASelfDrawnWinIsSettledAtOnceAndShowsByTheRulesOfTheSet) {
    // Everyone swaps 123s for 123s; the player draws the 6p that completes his hand.
    sitDown({.mine = "123s 45p 789p 111p 99p",
             .right = "123s 78p 222p 345p 55p",
             .opposite = "123s 111m 222m 333m 4m",
             .left = "123s 1234m 5678m 9m",
             .myDraws = "6p"});
    settleByTaps();
    ASSERT_TRUE(advanceUntil(
        [] {
            auto* button = seat(SEAT_1)->tryFind("huBtn");
            return button && button->isShown();
        },
        20s))
        << "no win offered";
    const Coins before = MyUserData->money.get();
    tap(*seat(SEAT_1)->tryFind("huBtn"));
    ASSERT_TRUE(advanceUntil([] { return room()->seatModel(SEAT_1).game->isHu.get(); }, 5s));
    GameData& mine = *room()->seatModel(SEAT_1).game;
    EXPECT_EQ(mine.zimoTimes.get(), 1);
    EXPECT_GT(MyUserData->money.get(), before);
    EXPECT_FALSE(table().hand()->state().isOver);

    auto& panel = seat(SEAT_1)->scCardPanel();
    if (GetParam() == GameType::SCXLMJ) {
        // The hand stands and plays on; the winning tile lies marked in the player's river, and the badge counts.
        ASSERT_EQ(panel.riverTiles().size(), 1u);
        EXPECT_TRUE(panel.riverTiles().front()->isHuColor());
        EXPECT_EQ(panel.handTiles().size(), 13u);
        ASSERT_NE(seat(SEAT_1)->huBadge(), nullptr);
        EXPECT_TRUE(seat(SEAT_1)->huBadge()->isShown());
    } else {
        // The player is out of the hand, and may change table while the others play on.
        EXPECT_EQ(seat(SEAT_1)->huBadge(), nullptr);
        EXPECT_TRUE(panel.riverTiles().empty());
        EXPECT_FALSE(table().hand()->referee().isInPlay(table().seatOf(MyUserData->id.get())));
    }
    standinHeld = true;
    advance(1s);
    const auto differences = tableDifferences(*room(), table().hand()->state());
    EXPECT_TRUE(differences.empty()) << fmt::format("{}", fmt::join(differences, "\n"));
}

TEST_P(SichuanJourney, AnEndSealsTheCheckedSeatsKeepsTheMoneyAndLeavesOutAUserWithoutASeat) {
    sitDown({});
    settleByTaps();
    standinHeld = true;
    StopRoundScEndBd end;
    for (const LocalSeat local : kLocalSeats) {
        const UserId user = room()->seatModel(local).user->id.get();
        end.iResult.iPlayerResult[user] = {.iUserId = user, .iMoney = 10'000, .iTurnMoney = 0};
    }
    // The player found the right seat a flower pig.
    const UserId me = MyUserData->id.get();
    const UserId right = room()->seatModel(SEAT_2).user->id.get();
    end.iResult.iPlayerResult[me].iTurnMoney = 3200;
    end.iResult.iPlayerResult[me].iHuaZhuInfos = {{me, right, 3200, 3200}};
    const UserId stranger{987654};
    end.iResult.iPlayerResult[stranger] = {.iUserId = stranger, .iMoney = 10'000, .iTurnMoney = 500};
    server.push(MyUserData->id.get(), end);
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 5s));
    const HandRecord& record = *room()->handEnding().lastRecord();
    EXPECT_EQ(record.players.size(), 4u);
    EXPECT_FALSE(record.players.contains(stranger));
    ASSERT_TRUE(advanceUntil([] { return room()->isChaAnimPlaying; }, 5s)) << "no seal";
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu), nullptr);
    ASSERT_TRUE(advanceUntil(
        [] { return WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu) != nullptr; }, 10s));
    EXPECT_FALSE(room()->isChaAnimPlaying);
    const auto& records = MyRecordData->getAllRecord();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().userId, right);
    EXPECT_EQ(records.front().iTurnMoney, 3200);
}

INSTANTIATE_TEST_SUITE_P(BothSets, SichuanJourney, testing::Values(GameType::SCXZMJ, GameType::SCXLMJ));

enum class WinnerGoes { ToAnotherTable, ToTheLobby };

/// Two people at a blood-battle coin table; the one who wins goes while the other plays the hand to its result.
class BloodBattleWinnerJourney : public SichuanTable, public testing::WithParamInterface<WinnerGoes> {};

TEST_P(BloodBattleWinnerJourney, TheWinnerGoesMidHandAndTheOtherPlaysToTheResult) {
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    const auto inRoom = [] { return StateChange::currentState() == States::Room && room(); };
    as(0, [&] { app->rooms.requestEnterRoom(GameType::SCXZMJ); });
    ASSERT_TRUE(as(0, [&] { return advanceUntil(inRoom, 5s); }));
    const Handle<standin::Table> table(server.rooms().tableOf(idOf(0)));
    ASSERT_TRUE(table);
    as(1, [&] { app->rooms.requestLoginRoomByRoomId(GameType::SCXZMJ, table->id(), table->level().id); });
    ASSERT_TRUE(as(1, [&] { return advanceUntil(inRoom, 5s); }));
    ASSERT_EQ(server.rooms().tableOf(idOf(1)), table.get());

    // The wall is dealt as the first person at the table sees it: he draws the tile that completes his hand.
    const int winner = table->seatOf(idOf(0)).index() < table->seatOf(idOf(1)).index() ? 0 : 1;
    const int other = 1 - winner;
    server.rooms().chooseWall({.mine = "123s 45p 789p 111p 99p",
                               .right = "123s 78p 222p 345p 55p",
                               .opposite = "123s 111m 222m 333m 4m",
                               .left = "123s 1234m 5678m 9m",
                               .myDraws = "6p"});
    for (const int client : {0, 1}) as(client, [] { room()->seating().requestReady(); });
    ASSERT_TRUE(advanceUntil([&] { return table->isPlaying(); }, 10s));
    // The server plays for the other, who sees the whole hand.
    as(other, [&] { ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s)); });
    as(other, [] { me().requestAi(true); });

    const ServerSeat winnersSeat = table->seatOf(idOf(winner));
    Coins afterWin = 0;
    as(winner, [&] {
        ASSERT_NO_FATAL_FAILURE(settleByTaps());
        ASSERT_TRUE(advanceUntil([] { return isShown("operatePanel/huBtn"); }, 20s)) << "no win offered";
        tap("operatePanel/huBtn");
        ASSERT_TRUE(advanceUntil([] { return isShown("changeBtn"); }, 5s)) << "no change of table offered";
        // The hand goes on without him; what it owed him is paid.
        ASSERT_FALSE(table->hand()->state().isOver);
        afterWin = server.accounts().find(idOf(winner))->money;
        EXPECT_GT(table->hand()->state()[winnersSeat].gain, 0);
        if (GetParam() == WinnerGoes::ToAnotherTable) {
            tap("changeBtn");
            EXPECT_NE(shownToast(), "请在游戏结束后进行");
            ASSERT_TRUE(advanceUntil(
                [&] {
                    const standin::Table* now = server.rooms().tableOf(idOf(winner));
                    return now && now != table.get() && G_RoomCfg->roomId.get() == now->id();
                },
                5s));
            EXPECT_EQ(room()->enterType(), EnterType::ET_NORMAL);
            EXPECT_NE(shownToast(), "牌局已经结束，请继续下一局吧");
            // What was still to rise of the last hand's money stays behind with it.
            EXPECT_FALSE(advanceUntil([] { return !below<AnimAddMoney>(*room()).empty(); }, 6s))
                << "an amount of the last table rose at this one";
        } else {
            room()->onBack();
            ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
            ASSERT_TRUE(advanceUntil([&] { return server.rooms().tableOf(idOf(winner)) == nullptr; }, 5s));
        }
    });

    // The other plays on to the result, where the winner's seat is still his.
    as(other, [&] {
        ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 900s));
        const HandRecord& record = *room()->handEnding().lastRecord();
        ASSERT_TRUE(record.players.contains(idOf(winner)));
        EXPECT_EQ(record.players.at(idOf(winner)).result.iRealTurnMoney, table->hand()->state()[winnersSeat].gain);
        EXPECT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 30s)) << "no result";
    });
    ASSERT_TRUE(table->hand()->state().isOver);
    EXPECT_EQ(table->refusedMoves(), 0);

    // Nothing of the hand changed his coins after his win, and his game knows what he has.
    Coins expected = afterWin;
    standin::Table* now = server.rooms().tableOf(idOf(winner));
    if (GetParam() == WinnerGoes::ToAnotherTable) {
        ASSERT_NE(now, nullptr);
        ASSERT_NE(now, table.get());
        // A hand at his new table may have begun meanwhile.
        if (const standin::Hand* next = now->hand())
            expected += next->state()[now->seatOf(idOf(winner))].gain - now->level().fee;
    } else {
        EXPECT_EQ(now, nullptr);
    }
    EXPECT_EQ(server.accounts().find(idOf(winner))->money, expected);
    as(winner, [&] {
        EXPECT_TRUE(
            advanceUntil([&] { return MyUserData->money.get() == server.accounts().find(idOf(winner))->money; }, 5s));
    });
}

INSTANTIATE_TEST_SUITE_P(ByTheWayHeGoes, BloodBattleWinnerJourney,
                         testing::Values(WinnerGoes::ToAnotherTable, WinnerGoes::ToTheLobby));

} // namespace
} // namespace mj
