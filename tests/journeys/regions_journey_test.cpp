// Guangdong, Hebei and Shanghai from the lobby to the result: kong money changes hands at once, a push-down winner's
// horses show before the result, and a Hebei hand is settled in its three parts.
#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/guide_config.h"
#include "model/table/room_config.h"
#include "screens/rules/guangdong/buy_horse_anim.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/anim/operate_anim.h"
#include "screens/table/dealer.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "standin/room/levels.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

class RegionsJourney : public TableJourney {
protected:
    /// Seats the player at a table of that tier; at Guangdong's, push-down hu unless `play` says otherwise.
    void sitAt(GameType rules, int tier, standin::ChosenWall wall, std::optional<int> play = {}) {
        startGame();
        // A fatal failure inside a helper returns from that helper alone, so the wrapper is what
        // stops this method as well.
        ASSERT_NO_FATAL_FAILURE(signIn());
        // The wall has to be chosen before the player takes a seat, since the deal that follows
        // uses it.
        server.rooms().chooseWall(std::move(wall));
        // Without `play` the first level of the right rule-set and tier matches, whatever its play
        // type; with it the play type must agree too.
        const auto level = std::ranges::find_if(standin::levels(), [&](const standin::Level& each) {
            return each.gameType == rules && each.tier() == tier && (!play || each.playType == play);
        });
        // `level` is dereferenced from here on, so an end iterator has to stop the method first.
        ASSERT_NE(level, standin::levels().end());
        // A margin of 1'000 over the entry sum lets the player in and still keeps a quick start
        // from choosing a higher tier. A level that asks for 5'000, say, would give him 6'000.
        server.accounts().find(MyUserData->id.get())->money = level->toEnter + 1'000;
        if (!play) {
            // A quick start seats the player at the highest level that his coins enter, of the first play.
            ASSERT_NO_FATAL_FAILURE(enterRoom(rules));
        } else {
            // A new player is offered the rule-set chooser first, and puts it away.
            closeLobbyPopups();
            advance(1s);
            MyUserData->setMoney(level->toEnter + 1'000);
            app->rooms.requestLoginRoomByLevel(rules, level->id);
            // The state alone is not enough: the steps below use `room()`, which must exist as
            // well.
            ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 3s));
            ASSERT_NO_FATAL_FAILURE(tapReady());
        }
        untilPlaying();
    }

    /// Taps the player's ready button once it shows.
    void tapReady() {
        // Looks the button up afresh at each poll, by its label, and gives null while the room,
        // the player's seat or the shown button is still missing. The label must be a direct child
        // of the button to be recognised.
        const auto button = []() -> Button* {
            if (!room() || !room()->mySelf()) return nullptr;
            for (Text* label : below<Text>(*room()->mySelf())) {
                auto* parent = dynamic_cast<Button*>(label->getParent());
                if (label->getText() == "准 备" && parent && parent->isShown()) return parent;
            }
            return nullptr;
        };
        ASSERT_TRUE(advanceUntil([&] { return button() != nullptr; }, 5s)) << "the ready button";
        tap(*button());
    }
    /// A kong record pushed by hand: its maker is not at the table, and the right-hand seat pays.
    void pushKongOfAnAbsentMaker(Coins payerMoney) {
        // The payer is taken from the client's right-hand seat, so the fee names a user who really
        // sits at the table, while 987654 stands for nobody there. The fee's fields are the payer,
        // the change of -200 and the sum he is left with, which each test picks for itself.
        const UserId payer = room()->seatModel(SEAT_2).user->id.get();
        server.push(MyUserData->id.get(), GfxyBd{.iUserId = UserId{987654},
                                                 .iTurnMoney = 200,
                                                 .iMoney = 5000,
                                                 .iGfxyFees = {{payer, -200, payerMoney}}});
    }
    /// What the seats show against what the stand-in's players hold.
    void expectSeatsShowTheStandinsCoins() {
        // Local seats are counted from the player and server seats from the table, so the two are
        // matched through the user id and never by seat number.
        for (const LocalSeat seat : kLocalSeats) {
            const UserData& user = *room()->seatModel(seat).user;
            const auto place = table().seats().seatOf(user.id.get());
            ASSERT_TRUE(place);
            EXPECT_EQ(user.money.get(), table().seats()[*place].coins()) << seat.value;
        }
    }
};

TEST_F(RegionsJourney, AConcealedKongIsPaidAtOnceAndShownOverEverySeat) {
    // The thirteen tiles already hold four 1p, so the kong can be offered at the first draw, 2z.
    // The 3z is next in line, for the draw that replaces the kong.
    sitAt(GameType::GDMJ, 1, {.mine = "1111p 234m 567s 99s 1z", .myDraws = "2z 3z"});
    EXPECT_LE(G_RoomCfg->remainNum.get(), 136);
    EXPECT_EQ(G_RoomCfg->getLocalBankSeat(), SEAT_1) << "the banker named by user id sits here";
    ASSERT_TRUE(offered());
    // The first kong of a new player comes with a tip that lies over the button, and takes its tap.
    tap("guideManager/newGuide/guide_copy_btn");
    const auto myMelds = [this] { return table().hand()->state()[table().seatOf(MyUserData->id.get())].meldCount(); };
    ASSERT_TRUE(advanceUntil([&] { return myMelds() == 1; }, 5s));
    advance(500ms);
    // The money is taken at once, before its changes show.
    expectSeatsShowTheStandinsCoins();
    // Half a second after the kong no seat may show its change yet; 1.2 seconds later, at 1.7
    // seconds in all, every seat must show exactly one.
    for (const LocalSeat seat : kLocalSeats) EXPECT_TRUE(below<AnimAddMoney>(*room()->getPlayer(seat)).empty());
    advance(1200ms);
    for (const LocalSeat seat : kLocalSeats)
        EXPECT_EQ(below<AnimAddMoney>(*room()->getPlayer(seat)).size(), 1u) << seat.value;
}

// Plays a self-drawn win through its fixed order: the record arrives, the horses are revealed, and
// the result opens after they have gone.
TEST_F(RegionsJourney, APushDownWinnerDrawsHorsesBeforeTheResultAndTheCoinsAddUp) {
    // Three runs of characters, one of dots and a lone 5p make thirteen tiles; the drawn 5p
    // completes the pair and the hand.
    sitAt(GameType::GDMJ, 1, {.mine = "123m 456m 789m 123p 5p", .myDraws = "5p"});
    // The coins are noted before the win is taken, so that the differences further down hold the
    // payment.
    standin::BySeat<Coins> before;
    for (const ServerSeat seat : kServerSeats) before[seat] = table().seats()[seat].coins();
    ASSERT_TRUE(offered());
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 10s));
    const HandRecord& record = *room()->handEnding().lastRecord();
    EXPECT_EQ(record.iResult.iPlayType, GdmjPlayType::TDH);
    ASSERT_TRUE(record.iResult.iGD_Horse_Flag);

    ASSERT_TRUE(advanceUntil([] { return !below<BuyHorseAnim>(*room()).empty(); }, 5s)) << "the horses show";
    const BuyHorseAnim& horses = *below<BuyHorseAnim>(*room()).front();
    // The record is already here at this point, so an early popup would show up as a failure of
    // this check.
    EXPECT_EQ(resultPopup(), nullptr) << "the result waits for the horses";
    const auto& mine = record.mine()->result;
    ASSERT_TRUE(mine.iHorseResult);
    // One tick goes by for each entry of `iHorseResult`, so four entries would take four ticks.
    // After that the hits counted on the screen must equal the number in the record.
    advance(BuyHorseAnim::kTick * static_cast<int>(mine.iHorseResult->size()));
    EXPECT_EQ(horses.hits(), mine.iHorseNum);
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 5s));
    EXPECT_TRUE(below<BuyHorseAnim>(*room()).empty());

    // Less the table fee, what one player won the others lost.
    Coins total = 0;
    // Adds up the four changes: a winner's +300 against three times -100 would give 0.
    for (const ServerSeat seat : kServerSeats) total += table().seats()[seat].coins() - before[seat];
    EXPECT_EQ(total, 0);
    // A total of 0 would also come out if no coins had moved at all; the winner's gain rules that
    // out.
    EXPECT_GT(mine.iTurnMoney, 0);
    expectSeatsShowTheStandinsCoins();
}

// Puts the banker on a seat other than the player's, so that a client which simply marked the
// player himself would fail.
TEST_F(RegionsJourney, AGuangdongDealMarksTheBankerItNamesByUserIdAndNoOtherSeat) {
    sitAt(GameType::GDMJ, 1, {.banker = SEAT_3});
    // The count of tiles left is compared with the wall below, so the wait asks for a count of 0
    // or more besides the end of the deal.
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing() && G_RoomCfg->remainNum.get() >= 0; }, 10s));
    EXPECT_EQ(G_RoomCfg->getLocalBankSeat(), SEAT_3);
    EXPECT_EQ(G_RoomCfg->bankSeat.get(), table().hand()->state().banker);
    // All the seats are checked, so a second mark left on a wrong seat fails as well as a missing
    // one.
    for (const LocalSeat seat : kLocalSeats)
        EXPECT_EQ(room()->seatModel(seat).game->isBank.get(), seat == SEAT_3) << seat.value;
    EXPECT_EQ(G_RoomCfg->remainNum.get(), table().hand()->state().wall.size());
}

TEST_F(RegionsJourney, GuangdongStillTakesThePayersMoneyWhenTheKongMakerHasLeft) {
    // Naming `JPH` sends `sitAt` by way of the level request, as a quick start would lead to the
    // first play, push-down hu.
    sitAt(GameType::GDMJ, 2, {}, GdmjPlayType::JPH);
    EXPECT_EQ(G_RoomCfg->playType.get(), GdmjPlayType::JPH);
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing(); }, 10s));
    pushKongOfAnAbsentMaker(4321);
    advance(200ms);
    // The figure is the sum given in the fee's last field, taken over as it stands; it is not the
    // old money less 200.
    EXPECT_EQ(room()->seatModel(SEAT_2).user->money.get(), 4321);
}

// The same pushed record as in the test before, but with the room marked as a friend room the
// amount must go to `battleScore`, which may be negative, and leave the coins alone.
TEST_F(RegionsJourney, InAFriendRoomKongMoneyMovesTheScoresAndNotTheCoins) {
    sitAt(GameType::GDMJ, 1, {});
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing(); }, 10s));
    const Coins coins = room()->seatModel(SEAT_2).user->money.get();
    // The flag is set by hand at an ordinary table once the deal is over, so the kong record is
    // what meets the changed setting.
    G_RoomCfg->isFriendRoom.set(true);
    pushKongOfAnAbsentMaker(-200);
    advance(200ms);
    EXPECT_EQ(room()->seatModel(SEAT_2).game->battleScore.get(), -200);
    EXPECT_EQ(room()->seatModel(SEAT_2).user->money.get(), coins);
    // `G_RoomCfg` is shared state, so the flag is put back. The checks above are EXPECTs and do
    // not return, which lets this line run even when one of them fails.
    G_RoomCfg->isFriendRoom.set(false);
}

// The counterpart of the Guangdong test: Hebei must ignore the sum of 4321 that Guangdong takes
// over, and show no change of money on the payer's seat.
TEST_F(RegionsJourney, HebeiPaysNothingForAKongWhoseMakerHasLeft) {
    sitAt(GameType::HBMJ, 1, {});
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing(); }, 10s));
    const Coins before = room()->seatModel(SEAT_2).user->money.get();
    pushKongOfAnAbsentMaker(4321);
    // Longer than the 1.7 seconds within which the Guangdong kong shows its change, so an
    // animation started by mistake would have had time to appear.
    advance(2s);
    EXPECT_NE(room()->seatModel(SEAT_2).user->money.get(), 4321);
    // The hand plays on during the two seconds and may charge this seat for a real kong, hence a
    // lower bound in place of equality with `before`.
    EXPECT_GE(room()->seatModel(SEAT_2).user->money.get(), before - 1'000) << "at most a kong of the hand";
    EXPECT_TRUE(below<AnimAddMoney>(*room()->getPlayer(SEAT_2)).empty());
}

TEST_F(RegionsJourney, AHebeiWinIsSettledInItsThreePartsAndItsResultOpens) {
    // The drawn 1p joins 111p to a concealed kong, and its replacement, 9m, pairs the lone 9m. The
    // hand then stands as one kong, three runs and a pair.
    sitAt(GameType::HBMJ, 1, {.mine = "111p 234m 567s 789s 9m", .myDraws = "1p 9m"});
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing() && G_RoomCfg->remainNum.get() >= 0; }, 10s));
    EXPECT_EQ(G_RoomCfg->remainNum.get(), table().hand()->state().wall.size()) << "the wall of 136";
    // Noted before the kong and not just before the win, so that the sum of the changes covers the
    // kong's part too.
    standin::BySeat<Coins> before;
    for (const ServerSeat seat : kServerSeats) before[seat] = table().seats()[seat].coins();
    ASSERT_TRUE(offered());
    tap("guideManager/newGuide/guide_copy_btn");
    ASSERT_TRUE(offered()) << "the kong's replacement wins";
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 15s));
    EXPECT_EQ(resultPopup()->tag(), WindowTag::GameOverWinPopu);
    EXPECT_EQ(GuideConfig::getInstance().count("firstJieSuanHbmj"), 1) << "the settlement tip comes with the result";

    const HandRecord& record = *room()->handEnding().lastRecord();
    int points = 0;
    int kongs = 0;
    for (const auto& [user, seat] : record.players) {
        // Base, fan and kong points are added over all the players. The kong points are also
        // summed by themselves, since a total of 0 could hide two parts that are wrong by opposite
        // amounts.
        points += seat.result.iJichuFen + seat.result.iFanFen + seat.result.iGangFen;
        kongs += seat.result.iGangFen;
    }
    EXPECT_EQ(points, 0) << "what the winner scores the others lose";
    EXPECT_EQ(kongs, 0);
    // Four kong scores of 0 would also add up to 0, so the winner's own must be above it.
    EXPECT_GT(record.mine()->result.iGangFen, 0) << "the concealed kong";
    Coins total = 0;
    for (const ServerSeat seat : kServerSeats) total += table().seats()[seat].coins() - before[seat];
    EXPECT_EQ(total, 0);
    expectSeatsShowTheStandinsCoins();
}

// Covers two deals at one table: the first opens with kai-bao and ends drawn, the second starts
// without kai-bao but with the doubling carried over.
TEST_F(RegionsJourney, AShanghaiHandShowsItsStakesOpensWithKaiBaoAndHidesThemAtItsEnd) {
    // `drawsLeft` keeps the wall short enough to run out soon, which gives the drawn hand needed
    // below. The equal dice, 3 and 3, go with kai-bao; the later 1 and 2 do not.
    sitAt(GameType::SHMJ, 1, {.mine = "1f 123m 456m 789m 12p", .drawsLeft = 3, .dice = std::array{3, 3}});
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->kaiBao.get() >= 0; }, 5s));
    // Finds the label anew at each call, so the same helper reads the texts of the first deal and
    // of the second.
    const auto label = [](std::string_view name) { return room()->find<Text>(name).getText(); };
    EXPECT_EQ(label("hua_fen"), "花分:1");
    EXPECT_EQ(label("huang_zhuang"), "荒番:无");
    EXPECT_EQ(label("kai_bao"), "开宝:是");
    EXPECT_TRUE(isShown("kai_bao"));
    EXPECT_TRUE(advanceUntil(
        [] {
            // The banner is an animation that comes and goes, so the running ones are searched at
            // each poll. The cast passes over any under this tag that is not an `OperateAnim`.
            for (AnimationBase* anim : AnimManager::getInstance().animsOf(AnimationTag::Operate)) {
                const auto* banner = dynamic_cast<OperateAnim*>(anim);
                if (banner && banner->kind() == OperateKind::kaiBao) return true;
            }
            return false;
        },
        5s))
        << "the kai-bao banner follows the dice";
    // The dealt flower is replaced as in Guobiao.
    ASSERT_TRUE(advanceUntil(
        [this] { return !table().hand()->state()[table().seatOf(MyUserData->id.get())].flowers.empty(); }, 5s));

    // The wall runs out: a drawn hand hides the stakes, and the next deal shows a doubling to come.
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 60s));
    EXPECT_TRUE(room()->handEnding().lastRecord()->isDrawn());
    EXPECT_FALSE(isShown("kai_bao"));
    EXPECT_FALSE(isShown("hua_fen"));
    // The value falls back to -1 between hands, which is why the wait for 0 or more further down
    // can tell the next deal from this one.
    EXPECT_EQ(G_RoomCfg->huangZhuang.get(), -1);
    // The next wall must be chosen before the ready request goes out, because being ready is what
    // brings on the next deal.
    server.rooms().chooseWall({.dice = std::array{1, 2}});
    EventDispatcher::getInstance().dispatch(RequestReady{});
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->huangZhuang.get() >= 0; }, 30s));
    // One drawn hand lies behind, hence the 1 in the brackets where the first deal said that there
    // was none.
    EXPECT_EQ(label("huang_zhuang"), "荒番:有(1)");
    EXPECT_EQ(label("kai_bao"), "开宝:否");
}

TEST_F(RegionsJourney, AShanghaiTableRebuiltAfterADropStillShowsThePlayersFlowers) {
    // The draws come in this order: 1z, which is discarded, then the flower 2f, then 5s in its
    // place. None of them pairs the lone 9s, so the hand is not won before the link drops.
    sitAt(GameType::SHMJ, 1, {.mine = "123m 456m 789m 123p 9s", .myDraws = "1z 2f 5s"});
    ASSERT_TRUE(advanceUntil([] { return myTurn(); }, 10s));
    discard("1z");
    // The next draw is a flower, replaced by the 5s; the link drops just after.
    ASSERT_TRUE(advanceUntil([] { return me().getGameData().backHuaNum.get() == 1; }, 20s));
    machine.network.link().cut();
    // `room()` is tested first since it may be null while the table is rebuilt; the enter type
    // then tells the rebuilt room from the one before the drop.
    ASSERT_TRUE(advanceUntil([] { return room() && room()->enterType() == EnterType::ET_RECONN; }, 10s));
    advance(1s);
    EXPECT_EQ(me().getGameData().huaNum.get(), 1);
    const Node* flowers = me().userPanel().gameView()->badges().huaView();
    ASSERT_NE(flowers, nullptr);
    EXPECT_TRUE(flowers->isShown()) << "the count of the player's flowers";
}

TEST_F(RegionsJourney, AShanghaiTableComesBackAfterADropWithItsStakesAndItsWindRound) {
    // Equal dice again, so kai-bao is on and there is a stake other than "no" to bring back.
    sitAt(GameType::SHMJ, 1, {.mine = "1f 123m 456m 789m 12p", .dice = std::array{4, 4}});
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing() && G_RoomCfg->remainNum.get() >= 0; }, 10s));
    advance(2s);
    machine.network.link().cut();
    ASSERT_TRUE(advanceUntil([] { return room() && room()->enterType() == EnterType::ET_RECONN; }, 10s));
    // After the return the stakes must be the deal's own values: 1 for kai-bao, 1 for the flower
    // points, and 0 for the doubling, which differs from the -1 held between hands.
    EXPECT_EQ(G_RoomCfg->kaiBao.get(), 1);
    EXPECT_EQ(G_RoomCfg->huaFen.get(), 1);
    EXPECT_EQ(G_RoomCfg->huangZhuang.get(), 0);
    EXPECT_EQ(G_RoomCfg->curQuan.get(), table().hand()->state().windRound);
    EXPECT_TRUE(isShown("kai_bao"));
    EXPECT_EQ(G_RoomCfg->remainNum.get(), table().hand()->state().wall.size());
    // The hand has to be playable to its end after the return. `drawsLeft` is not set here, so the
    // limit is ten times the 60 seconds given to the shortened hand.
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 600s));
}

TEST_F(RegionsJourney, AShanghaiContractIsToldAsAToast) {
    sitAt(GameType::SHMJ, 1, {});
    ASSERT_TRUE(advanceUntil([] { return !room()->dealer().dealing(); }, 10s));
    // Two different texts, one after the other, so the second pass also proves that the newer
    // message is the one on top.
    for (const char* text : {"上家给你吃碰三次，由他承包", "对家给下家吃碰三次，由他承包"}) {
        server.push(MyUserData->id.get(), SH_ChengBaoBd{text});
        advance(200ms);
        DrawingBase* toast = stageRoot().tryFind("alarmTip");
        // The toast is looked up by name after each push and may be absent, so it is checked
        // before its texts are read.
        ASSERT_NE(toast, nullptr);
        const auto texts = below<Text>(*toast);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front()->getText(), text);
    }
    // Each asks for the guide's contract tip too, which a new player sees up to five times.
    EXPECT_EQ(GuideConfig::getInstance().count("firstChengBaoShmj"), 2);
}

TEST_F(RegionsJourney, WhileTheHorsesShowNothingAboveTheTableTakesATouch) {
    sitAt(GameType::GDMJ, 1, {.mine = "123m 456m 789m 123p 5p", .myDraws = "5p"});
    ASSERT_TRUE(offered());
    // The player had opened the toolbar, which lies on the screen above the table.
    tap("tool_node/expand_btn");
    advance(300ms);
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return !below<BuyHorseAnim>(*room()).empty(); }, 10s)) << "the horses show";
    // A handle and not a reference, because the animation goes away before the test ends; the
    // handle turns false then, which is checked below.
    const Handle<BuyHorseAnim> horses = *below<BuyHorseAnim>(*room()).front();
    advance(BuyHorseAnim::kTick);

    // Each of the bar's buttons, in sight above the reveal, and the table's own do nothing.
    constexpr std::string_view kBar = "tool_node/tool_clip/tool_view/";
    ASSERT_TRUE(isShown(std::string(kBar) + "set_btn"));
    for (const std::string& button :
         {std::string(kBar) + "set_btn", std::string(kBar) + "help_btn", std::string(kBar) + "quit_btn",
          std::string("tool_node/expand_btn"), std::string("chat_btn1"), std::string("box_btn")}) {
        // The touch goes to the place where the button lies, so whatever covers it there has the
        // chance to take it.
        tapAt(centerOf(find(button)));
        advance(300ms);
        // No window may open, and the state must stay `Room`, which catches the quit button
        // leading back to the lobby.
        EXPECT_TRUE(WindowManager::getInstance().getVisibleTb().empty()) << button;
        EXPECT_EQ(StateChange::currentState(), States::Room) << button;
    }
    EXPECT_TRUE(isShown(std::string(kBar) + "set_btn")) << "the bar stayed open";
    // Six taps with 300 ms after each take 1.8 seconds. If the horses had gone by then, the last
    // taps would have tested nothing.
    EXPECT_TRUE(horses);

    // Once the horses have handed over to the result, which folds the bar away, the bar answers again.
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 5s));
    EXPECT_FALSE(horses);
    // The result is closed first so that it does not lie over the toolbar when its button is
    // tapped again.
    WindowManager::getInstance().closeWindowByTag(resultPopup()->tag());
    advance(500ms);
    tap("tool_node/expand_btn");
    advance(300ms);
    tap(std::string(kBar) + "set_btn");
    advance(500ms);
    EXPECT_NE(WindowManager::getInstance().containsWindowByTag(WindowTag::RoomSetting), nullptr);
}

// Goes by the lobby's cards instead of `sitAt`: the first card's room is left before the hand
// begins, the second's is played up to the horses and the result.
TEST_F(RegionsJourney, GuangdongsLevelCardsNameTheirPlayAndAPushDownCardLeadsToAHandThatShowsHorses) {
    startGame();
    signIn();
    closeLobbyPopups();
    advance(1s);
    const auto openLevelPage = [this] {
        tapWhenShown("first_mahjong_view/btn_more_game");
        advance(1s);
        tapWhenShown("second_mahjong_view/gdmj");
        advance(1s);
    };
    const auto cardOf = [this](std::string_view play) -> std::string {
        // Cards are numbered from 1 without a gap, so the first number not shown ends the search.
        // An empty path means that no card bears the text, and the caller checks for it.
        for (int card = 1; isShown(fmt::format("third_mahjong_view/card_{}", card)); ++card) {
            const std::string path = fmt::format("third_mahjong_view/card_{}", card);
            if (stageRoot().find<Text>(path + "/info_text1").getText() == play) return path + "/entrance_btn";
        }
        return {};
    };
    openLevelPage();
    // A new player's coins let him into the lowest tier of either play.
    for (const auto& [play, type] : {std::pair{"鸡胡", GdmjPlayType::JPH}, {"推倒胡·买马", GdmjPlayType::TDH}}) {
        SCOPED_TRACE(play);
        const std::string card = cardOf(play);
        ASSERT_FALSE(card.empty()) << "no card says " << play;
        // The cards of the second play lie further along the list.
        for (int drags = 0; drags < 5 && !Rect::at({}, Stage::getInstance().size()).contains(centerOf(find(card)));
             ++drags) {
            // A drag to the left brings later cards into view, and the second lets the list come
            // to rest before the card's centre is measured again. Five drags are the most, so the
            // loop ends even if the card stays outside the stage.
            drag("third_mahjong_view/entrance_view", {-400, 0});
            advance(1s);
        }
        // Chosen on both passes, though the first leaves the room without being ready; the winning
        // 5p matters to the push-down hand.
        server.rooms().chooseWall({.mine = "123m 456m 789m 123p 5p", .myDraws = "5p"});
        tap(card);
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 5s));
        // The name may come after the room has opened, so it is awaited before the play type and
        // the name are compared.
        ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->roomName.get().empty(); }, 2s));
        EXPECT_EQ(G_RoomCfg->playType.get(), type);
        EXPECT_EQ(G_RoomCfg->roomName.get(), std::string("新手场·") + play);
        if (type == GdmjPlayType::JPH) {
            room()->leaveToLobby();
            ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
            advance(1s);
            // The second visit offers a guest the phone registration, which he puts away.
            WindowManager::getInstance().closeWindowByTag(WindowTag::TelRegisterPopu);
            advance(500ms);
            // The lobby may come back on the page of levels already, in which case the way through
            // the first two pages is not there to be tapped.
            if (!isShown("third_mahjong_view")) openLevelPage();
            continue;
        }
        // Entering by a card seats the player without making him ready, so the hand waits for this
        // tap.
        tapReady();
        untilPlaying();
        ASSERT_TRUE(offered());
        tap("operatePanel/huBtn");
        ASSERT_TRUE(advanceUntil([] { return !below<BuyHorseAnim>(*room()).empty(); }, 10s)) << "the horses show";
        ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 10s));
    }
}

// Runs the whole round by taps for three rule-sets in one session, so each pass also shows that
// the one before left the lobby usable.
TEST_F(RegionsJourney, EachRuleSetIsEnteredFromItsLevelCardAndWonToItsResultByTaps) {
    startGame();
    signIn();
    // A new player is offered the rule-set chooser first, and puts it away.
    closeLobbyPopups();
    advance(1s);
    for (const auto& [rules, name] :
         {std::pair{GameType::GDMJ, "gdmj"}, {GameType::HBMJ, "hbmj"}, {GameType::SHMJ, "shmj"}}) {
        SCOPED_TRACE(name);
        // The same hand wins under all three rule-sets, by the 5p that pairs the lone one. It is
        // chosen anew in each pass, ahead of the entry.
        server.rooms().chooseWall({.mine = "123m 456m 789m 123p 5p", .myDraws = "5p"});
        // From the second visit on, the lobby offers a guest the phone registration, which he puts away.
        WindowManager::getInstance().closeWindowByTag(WindowTag::TelRegisterPopu);
        advance(500ms);
        // The lobby comes back on the page of the rule set last played.
        for (int back = 0; back < 3 && !isShown("first_mahjong_view/btn_more_game"); ++back) {
            // From the page of levels two steps lead back to the first page; the loop allows three
            // and stops as soon as the wanted button shows.
            tapWhenShown("LobbyLayout/back_btn");
            advance(1s);
        }
        tapWhenShown("first_mahjong_view/btn_more_game");
        advance(1s);
        tapWhenShown(std::string("second_mahjong_view/") + name);
        advance(1s);
        tapWhenShown("third_mahjong_view/card_1/entrance_btn");
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 5s));
        // A missing variant must end the test here, as the next line dereferences it.
        ASSERT_NE(room()->variant(), nullptr);
        EXPECT_EQ(room()->variant()->type(), rules);
        tapReady();
        ASSERT_TRUE(offered());
        tap("operatePanel/huBtn");
        ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 20s));
        EXPECT_EQ(resultPopup()->tag(), WindowTag::GameOverWinPopu);
        tapWhenShown("gameOverWinPopu/img_bg/close_btn");
        // The result has to be gone before the player leaves, so the next pass cannot mistake this
        // popup for its own.
        ASSERT_TRUE(advanceUntil([] { return resultPopup() == nullptr; }, 2s));
        room()->onBack();
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 3s));
        // Gives the lobby time to settle before the next pass closes the registration popup and
        // looks for its page.
        advance(2s);
    }
}

} // namespace
} // namespace mj
