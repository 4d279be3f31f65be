// Friend rooms with several games on one stand-in: one player opens a room, the others join it by its number, they
// play its series, vote on leaving and end with the bill, through the game's own requests.
#include "anim/particle/particle_system.h"
#include "app/app.h"
#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/requests/friend_requests.h"
#include "app/requests/room_requests.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "model/social/friend_data.h"
#include "model/table/room_config.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/common/animation_particles.h"
#include "screens/friend_room/friend_room_popu.h"
#include "screens/table/friend_table.h"
#include "screens/table/popups/invite_friend_popu.h"
#include "screens/table/seat/operate_panel.h"
#include "standin/accounts.h"
#include "standin/room/bills.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "standin/rules/changsha.h"
#include "support/journey/table_journey.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace mj {
namespace {

// Room levels handed to requestCreateFriendRoom. The level settles the rules of play: the Wuhan
// one ends in GameType::WHMJ, and the Changsha one is paired with the Changsha kong points. The
// Guobiao level is the default of open(), so tests that don't depend on the rules use it.
constexpr int kGuobiaoRoom = 180;
constexpr int kWuhanRoom = 580;
constexpr int kChangshaRoom = 680;

// Games are addressed by index, and code about one game runs inside as(client, ...), which decides
// whose room, windows and My...Data it reaches. Where a friend room is opened, game 0 opens it and
// so is its master. Checks come from two sides: tableOf() and server.accounts() tell what the
// server holds, G_RoomCfg and the windows what a game has been told. The two may differ for a
// moment, so tests wait for a game to catch up.
class FriendRoomsJourney : public TableJourney {
protected:
    // Both halves are needed: callers dereference room() as soon as this is true, and the state
    // alone doesn't promise that the room object is there.
    static bool inRoom() { return StateChange::currentState() == States::Room && room(); }

    /// The game opens a room as its master; gives the room's number.
    int open(int client, int level = kGuobiaoRoom, int rounds = 4) {
        // The lambda returns a value, so a failed wait is an EXPECT, since ASSERT works only in
        // functions that return void. After a failure the code goes on, and a missing
        // friendRoomInfo gives 0; callers that can't go on without a room check for a number above
        // 0.
        return as(client, [&] {
            app->rooms.requestCreateFriendRoom({.level = level, .roundNum = rounds});
            EXPECT_TRUE(advanceUntil(inRoom, 3s));
            const auto& info = G_RoomCfg->friendRoomInfo.get();
            return info ? info->iRoomId : 0;
        });
    }

    /// The game types the number on the keypad; false when it is not let in.
    bool join(int client, int number) {
        // A refusal is seen only as the room not appearing, so a refused join uses up the whole
        // three seconds. The message that explains it is left on the screen for the test to check.
        return as(client, [&] {
            app->rooms.requestLoginFriendRoomByRoomId(number);
            return advanceUntil(inRoom, 3s);
        });
    }

    // Needs a game that is already in the room, because room() is dereferenced at once. Tests call
    // it for the guests only.
    void ready(int client) {
        as(client, [&] { room()->friendTable().requestReady(); });
    }

    /// Everyone lets the server play each hand, and gets ready for the next, until `done`: after closing the result,
    /// or, without `closeResults`, as soon as the hand is over, over the result.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done, Millis limit = 900s, bool closeResults = true) {
        // The limit is counted in steps of game time: 900 s allows 9000 passes. done() is tested
        // before the limit, so a condition met by the very last step still counts as success.
        constexpr Millis kStep = 100ms;
        // For each game, the number of the hand after which it last asked to be ready. It starts
        // at 0, so while handNumber() is still 0 nothing is requested here, and guests must have
        // called ready() themselves before the first hand.
        std::vector<int> readyFor(clientCount(), 0);
        // A drawn hand shows no result: its player gets ready after a while all the same.
        std::vector<int> waited(clientCount(), 0);
        for (; !done(); limit -= kStep) {
            if (limit <= 0ms) return false;
            for (int client = 0; client < clientCount(); ++client) {
                // Looked up again on each pass, since a player may have no seat: the fourth game
                // in the full-room test is turned away and is simply passed over.
                standin::Table* table = tableOf(client);
                if (!table || !table->friendSeries()) continue;
                const standin::Seat& seat = table->seats()[table->seatOf(idOf(client))];
                const standin::FriendSeries& series = *table->friendSeries();
                // A return in this lambda ends only this game's turn; the loop goes on with the
                // next game.
                as(client, [&] {
                    if (!inRoom() || !room()->mySelf()) return;
                    // Asked only when the server and the game agree that a hand is under way. The
                    // request is repeated on later passes until the server marks the seat as
                    // played by itself.
                    if (table->isPlaying() && G_RoomCfg->isPlaying.get() && !seat.isTrustee) me().requestAi(true);
                    // After the result has shown, once for each hand.
                    if (table->isPlaying() || seat.isReady || series.isOver() ||
                        readyFor[client] == series.handNumber())
                        return;
                    // Counts only passes on which no result is up. The first 49 return here and
                    // the 50th goes on, which at 100 ms a pass is about 5 s of patience after a
                    // drawn hand. A result that is showing skips the wait, and so does a call with
                    // closeResults off.
                    if (closeResults && !resultPopup() && ++waited[client] < 50) return;
                    waited[client] = 0;
                    // Noted before the request goes out, so the next pass doesn't ask again while
                    // the server has yet to mark the seat ready.
                    readyFor[client] = series.handNumber();
                    if (closeResults) {
                        // The window is the winning or the losing one depending on the player, and
                        // after a drawn hand neither is up, so both tags are closed without
                        // looking.
                        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
                        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverLosePopu);
                    }
                    room()->friendTable().requestReady();
                });
            }
            // Time moves once a pass, after the games have had their turns. Moved into the inner
            // loop, it would make the limit and the waiting count depend on how many games there
            // are.
            advance(kStep);
        }
        return true;
    }

    // Null when the player sits at no table, which the tests use as proof that a room has ended or
    // that he has left it.
    standin::Table* tableOf(int client) { return server.rooms().tableOf(idOf(client)); }
    /// Whether the first game's friend room has played this many hands and is between hands; false without a room.
    bool betweenHands(int hands) {
        // Judged by the server alone. A game may still believe that the hand is running, so a test
        // that goes on to press Back first waits for that game's own isPlaying to fall.
        const standin::Table* table = tableOf(0);
        return table && table->friendSeries() && table->friendSeries()->handNumber() == hands && !table->isPlaying();
    }

    /// Two play a hand, the guest leaves, which ends the room, and then, the top scorer, tips the master from the
    /// lobby, where neither sits at the table any more.
    void tipTheMasterFromTheLobby() {
        // A fatal failure inside a helper leaves only that helper. The macro passes it on, so that
        // nothing below runs without two started games.
        ASSERT_NO_FATAL_FAILURE(startClients(2));
        const int number = open(0);
        ASSERT_TRUE(join(1, number));
        ready(1);
        // No call for the master's readiness is needed before the first hand. The two seats left
        // over go to bots once their wait for friends has passed, which the limit of playUntil
        // amply covers.
        ASSERT_TRUE(playUntil([&] { return betweenHands(1); }));
        ASSERT_TRUE(advanceUntil([&] { return !as(1, [&] { return G_RoomCfg->isPlaying.get(); }); }, 5s));
        // After a played hand, leaving needs consent. The master's yes is the only answer given
        // here, because the remaining two seats hold bots.
        as(1, [&] { room()->onBack(); });
        as(0, [&] { tapWhenShown("messageBox/right_btn"); });
        for (int client = 0; client < 2; ++client) {
            // The assertion stands outside the lambda on purpose. Inside, a failure would leave
            // only the lambda, and the helper would go on to look for the bill of a room that
            // never ended. Here it ends the helper with the message that the test of ignored
            // leaves looks for.
            ASSERT_TRUE(as(
                client, [&] { return advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s); }))
                << "game " << client << " is still at the table";
        }

        // The guest came out on top.
        standin::Bill* kept = server.rooms().bills().find(as(0, [] { return MyFriendRoomOverResultData->battleId; }));
        // This is the server's own record, found by the battleId that the master's game received.
        // The scores are changed in it, so the tip is asked for against the changed scores.
        ASSERT_NE(kept, nullptr) << "no bill of the room was kept";
        // Scores are kept in the order of the bill's players, so the guest's position there says
        // which score is his.
        const auto guest = std::ranges::find(kept->players, idOf(1));
        ASSERT_NE(guest, kept->players.end());
        // How a hand played by the server ends isn't known beforehand, so the outcome is set:
        // three times -10 and 30 for the guest still add up to 0. A guest at index 2 gets {-10,
        // -10, 30, -10}.
        std::array<Coins, 4> scores{-10, -10, -10, -10};
        scores[static_cast<std::size_t>(guest - kept->players.begin())] = 30;
        // Replaces whatever hands were kept, so the totals come from this one alone.
        kept->hands = {scores};
        const Coins before = server.accounts().find(idOf(0))->money;
        as(1, [&] {
            // The tip is requested directly and not through its window, so the receiver has to be
            // filled in first.
            MyFriendRoomRewardMasterData->masterId = idOf(0);
            globalRequestRewardMaster();
            ASSERT_TRUE(
                advanceUntil([] { return shownToast().find("成功获得您打赏的房费") != std::string::npos; }, 3s));
        });
        const Coins after = server.accounts().find(idOf(0))->money;
        // Only a gain is demanded here; the exact sum is checked in the test of the full series.
        // The gain is established on the server first, and only then must the master's own game
        // show the same balance.
        ASSERT_GT(after, before);
        as(0, [&] { EXPECT_TRUE(advanceUntil([&] { return MyUserData->money.get() == after; }, 3s)); });
    }

    /// Whether any of the game's texts, or the text of a message box, reads so.
    static bool shows(std::string_view text) {
        // The whole text must match, not a part of it, and hidden texts don't count. One generic
        // lambda serves both widget types, as each has isShown() and getText().
        const auto reads = [&](auto* each) { return each->isShown() && each->getText() == text; };
        return std::ranges::any_of(below<Text>(root()), reads) || std::ranges::any_of(below<TextView>(root()), reads);
    }

    // Despite its name, containsWindowByTag gives the window itself, or null when it isn't open,
    // so the result serves both as a question and as a handle. The other window helpers here rely
    // on the same.
    static GameWindow* billPopup() {
        return WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomBillPopu);
    }
    static GameWindow* tipPopup() {
        return WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomRewardMasterPopu);
    }

    static GameWindow* voteBox() {
        return WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomLeaveApplyPopu);
    }

    /// Friends on the stand-in, which both games learn as they ask for their friends.
    void befriend(int client, int other) {
        // The friendship is entered in both accounts, since each one keeps its own set of friends.
        server.accounts().find(idOf(client))->friends.insert(idOf(other));
        server.accounts().find(idOf(other))->friends.insert(idOf(client));
        // Pairs each game with the friend it has to learn of. For befriend(0, 2), game 0 waits for
        // the id of game 2 and game 2 for the id of game 0.
        for (const auto& [game, friendId] : {std::pair{client, idOf(other)}, std::pair{other, idOf(client)}}) {
            as(game, [&] {
                globalRequestFriendList(false);
                EXPECT_TRUE(advanceUntil([&] { return MyFriendData->getFriendById(friendId) != nullptr; }, 3s));
            });
        }
    }

    // Null while the page is closed. friendRows() and tickedCount() dereference it unchecked, so a
    // test must first have waited for the page to open.
    static FriendRoomPopu* createPage() {
        return dynamic_cast<FriendRoomPopu*>(
            WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomPopu));
    }
    /// The rows of friends whom the create page offers to invite, top to bottom.
    static std::vector<DrawingBase*> friendRows() {
        // The list is the holder's first child, not the holder itself. The cast to a reference
        // throws if that child is no ScrollView, so a changed layout shows up at once.
        auto& holder = createPage()->find("img_inner_bg/room_view/img_friend_bg/friend_list");
        return dynamic_cast<ScrollView&>(*holder.getChildren().front()).getChildren();
    }
    /// The create page's row of this friend, found by the name it shows.
    static DrawingBase* friendRow(const std::string& nick) {
        // Rows show a shortened nick, so the wanted one is cut in the same way before comparing.
        // Two friends whose shortened nicks are equal can't be told apart, and the upper row would
        // be returned.
        for (DrawingBase* row : friendRows())
            if (row->find<Text>("nick_text").getText() == ToolKit::subStr(nick, 12)) return row;
        return nullptr;
    }
    // False for an unticked row and for a missing one alike. Where the difference matters, check
    // friendRow() as well.
    static bool ticked(const std::string& nick) {
        DrawingBase* row = friendRow(nick);
        return row && row->find("check_btn/checked").isShown();
    }
    static std::string tickedCount() {
        return createPage()->find<Text>("img_inner_bg/room_view/img_friend_bg/num_bg/num_text").getText();
    }

    /// Opens the invitation from the first empty seat's button.
    void inviteFromEmptySeat() {
        // All buttons below the room are searched by name, as seats share the name btn_invite. The
        // isShown() test picks a seat that offers the invitation at the moment.
        const auto buttons = below<Button>(*room());
        const auto seat = std::ranges::find_if(
            buttons, [](const Button* button) { return button->getName() == "btn_invite" && button->isShown(); });
        ASSERT_NE(seat, buttons.end()) << "no empty seat offers an invitation";
        tap(**seat);
        advance(400ms);
        ASSERT_NE(invitePopup(), nullptr);
    }
    static GameWindow* invitePopup() {
        return WindowManager::getInstance().containsWindowByTag(WindowTag::InviteFriendPopu);
    }
    /// The candidates' rows that the invitation shows.
    static std::vector<DrawingBase*> inviteRows() {
        // Looks the list up by its full path, so the invitation must be open when this is called.
        auto& list = find<ScrollView>("windowManager/InviteFriendPopu/inviteFriendPopu/img_bg/view_left/sc_friend");
        return list.getChildren();
    }
    /// The parameters of the share that a tap on the invitation's button hands the device, if any.
    std::optional<std::string> shareOf(std::string_view button) {
        // What an earlier tap left is erased first; otherwise a button that does nothing would
        // seem to have shared the previous text. With the entry gone, such a button gives an empty
        // optional.
        nativeMemory()->erase(native::kGameShare);
        tap("windowManager/InviteFriendPopu/inviteFriendPopu/img_bg/view_right/" + std::string(button));
        return nativeMemory()->getString(native::kGameShare, std::string(native::kGameShare) + "_parm");
    }
    /// The invitations' shares that the server is told of, with their parameters, from now on.
    const std::vector<Json>& countShares() {
        // Packets of other kinds give a null request and are passed over. A request is recognised
        // by its m and p fields joined with #, and its api part is what gets kept. Each call adds
        // another listener, so one call per test is enough; a second would record each share
        // twice.
        server.requested.connect(scope, [this](const Packet& packet) {
            const auto* request = packet.as<PhpRequest>();
            if (request && request->envelope["m"].asString() + "#" + request->envelope["p"].asString() ==
                               "battle#invite_statistics")
                m_counted.push_back(request->envelope["api"]);
        });
        // A reference to the member, not a copy, so a test that keeps it sees shares counted
        // later. References to single elements wouldn't survive a push_back.
        return m_counted;
    }
    static bool noCandidate(std::string_view text) {
        const auto& tip = find<Text>("windowManager/InviteFriendPopu/inviteFriendPopu/img_bg/view_left/none_tip");
        return tip.isShown() && tip.getText() == text;
    }
    // Empty when no box is open, which lets callers wait for the box and its text with a single
    // condition.
    static std::string inviteBoxText() {
        auto* box = WindowManager::getInstance().containsWindowByTag(WindowTag::InviteGamePopu);
        return box ? box->find<TextView>("img_bg/content_text").getText() : std::string{};
    }

private:
    std::vector<Json> m_counted;
};

TEST_F(FriendRoomsJourney, FourPlayersPlayAShortSeriesToItsBillAndTheWinnerTipsTheMaster) {
    ASSERT_NO_FATAL_FAILURE(startClients(4));
    // Taken before the room is opened, so that the fee is caught whenever it is charged.
    const Coins before = server.accounts().find(idOf(0))->money;
    const int number = open(0);
    ASSERT_GT(number, 0);
    for (int client = 1; client < 4; ++client) {
        ASSERT_TRUE(join(client, number)) << "game " << client;
        ready(client);
    }
    // Compares addresses: the last guest must sit at the very same table object as the master, not
    // at another one like it.
    EXPECT_EQ(tableOf(3), tableOf(0));
    EXPECT_TRUE(std::ranges::none_of(tableOf(0)->seats(), &standin::Seat::isBot)) << "no bot takes a friend's seat";

    ASSERT_TRUE(playUntil([&] { return as(0, [&] { return MyFriendRoomOverResultData->init.get(); }); }));
    // 4 * 200 makes 800, the same sum that the tip hands back to the master further down.
    EXPECT_EQ(server.accounts().find(idOf(0))->money, before - 4 * 200) << "the master paid for the series";
    for (int client = 0; client < 4; ++client) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([] { return MyFriendRoomOverResultData->init.get(); }, 2s));
            const FriendRoomOverResultData& bill = *MyFriendRoomOverResultData;
            EXPECT_EQ(bill.status, SeriesStatus::Completed);
            EXPECT_EQ(bill.roundNum, 4);
            ASSERT_EQ(bill.count(), 4);
            // Points only move between the players, so the four totals of a finished series cancel
            // out.
            Coins sum = 0;
            for (const auto& row : bill.getData()) sum += row->battleScore;
            EXPECT_EQ(sum, 0);
            EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRealRoundCount, 4);
        });
    }

    // The last hand's result hands over to the bill, at the table.
    for (int client = 0; client < 4; ++client) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([] { return billPopup() != nullptr; }, 15s));
            // init marks a bill that is still to be shown, and it has fallen by the time the
            // window is up. The bill's rows stay readable after that, and the search for the giver
            // below relies on them.
            EXPECT_FALSE(MyFriendRoomOverResultData->init.get()) << "shown once";
            EXPECT_TRUE(shows("已跟麻友搓麻4局，点【继续组局】可继续开房搓麻"));
            EXPECT_TRUE(shows("继续组局"));
        });
    }

    // The top scorer who is not the master tips him the fee that he paid, as he closes the bill.
    const auto& rows = as(0, [&] { return MyFriendRoomOverResultData->getData(); });
    // The first row is taken as the top scorer's. The search starts at 1, so a winning master
    // leaves this empty, and so does a top score that isn't above 0.
    std::optional<int> giver;
    for (int client = 1; client < 4; ++client)
        if (rows.front()->battleScore > 0 && rows.front()->id == idOf(client)) giver = client;
    // The players who mustn't see the offer come first. If there is no giver, the comparison with
    // an empty optional is false for each client, so all four are checked.
    for (int client = 0; client < 4; ++client) {
        if (client == giver) continue;
        as(client, [&] {
            tap("friendRoomBillPopu/img_bg/btn_close");
            advance(500ms);
            EXPECT_EQ(billPopup(), nullptr);
            EXPECT_EQ(tipPopup(), nullptr) << "only the top scorer who is not the master is offered the tip";
        });
    }
    if (!giver) return; // the master won, or nobody did
    // Read again here, because the balance from the start of the test still included the fee. The
    // tip has to raise exactly this amount by 800.
    const Coins masterCoins = server.accounts().find(idOf(0))->money;
    as(*giver, [&] {
        // Checks that the player's own game agrees with the row found through the master's copy of
        // the bill, since the offer depends on it.
        ASSERT_TRUE(MyFriendRoomOverResultData->isSelfTheHighestScore());
        tap("friendRoomBillPopu/img_bg/btn_close");
        advance(500ms);
        ASSERT_NE(tipPopup(), nullptr);
        EXPECT_TRUE(shows("800"));
        tap("FriendRoomRewardMasterPopu/img_bg/right_btn");
        ASSERT_TRUE(advanceUntil([] { return shownToast().find("成功获得您打赏的房费") != std::string::npos; }, 3s));
        EXPECT_EQ(tipPopup(), nullptr);
    });
    EXPECT_EQ(server.accounts().find(idOf(0))->money, masterCoins + 800);
    as(0, [&] {
        EXPECT_TRUE(advanceUntil([] { return shownToast().find("打赏800金币房费给您") != std::string::npos; }));
    });
}

TEST_F(FriendRoomsJourney, FourPlayersWhoGetReadyAtOnceOverEachHandsResultPlayTheSeriesToItsBill) {
    ASSERT_NO_FATAL_FAILURE(startClients(4));
    const int number = open(0);
    ASSERT_GT(number, 0);
    for (int client = 1; client < 4; ++client) {
        ASSERT_TRUE(join(client, number)) << "game " << client;
        ready(client);
    }
    // Each winner's coins rain over the result that everyone leaves open, in four games that share the process.
    int rains = 0;
    // Holds the emitter last seen in each game. A pointer that differs from it means that a new
    // rain has begun, so one rain seen over many passes is counted once.
    std::vector<const ParticleNode*> rainOf(4, nullptr);
    // Handed to playUntil as its end condition, it also serves as the observer, because playUntil
    // calls it on each pass before anything else.
    const auto seriesOver = [&] {
        // Kept apart from the loop that asks for the bills: that one returns at the first game
        // without a bill, and in a shared loop the games after it would go unwatched.
        for (int client = 0; client < 4; ++client) {
            as(client, [&] {
                const ParticleNode* rain = AnimationParticles::coinEmitter();
                if (rain && rain != rainOf[client]) {
                    ++rains;
                    EXPECT_TRUE(rain->isWithin(stageRoot())) << "game " << client << " shows another game's rain";
                }
                // Set to null as well when a rain has ended, so that a later emitter which happens
                // to get the same address still counts as new.
                rainOf[client] = rain;
            });
        }
        for (int client = 0; client < 4; ++client)
            if (!as(client, [] { return MyFriendRoomOverResultData->init.get(); })) return false;
        return true;
    };
    ASSERT_TRUE(playUntil(seriesOver, 900s, false));
    EXPECT_GT(rains, 0) << "nobody won a hand";
    // The last result, closed, hands over to the bill.
    for (int client = 0; client < 4; ++client) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 15s));
            // The window's path depends on how the last hand went for this player, so its tag
            // decides which close button to press. No result was closed earlier, so the last one
            // must still be open here.
            const bool won = resultPopup()->tag() == WindowTag::GameOverWinPopu;
            tapWhenShown(std::string(won ? "gameOverWinPopu" : "gameOverLosePopu") + "/img_bg/close_btn");
            ASSERT_TRUE(advanceUntil([] { return billPopup() != nullptr; }, 3s));
            EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRealRoundCount, 4);
            EXPECT_TRUE(shows("继续组局"));
        });
    }
}

TEST_F(FriendRoomsJourney, ALeaveThatOneRefusesKeepsTheRoomAndOneThatAllGrantEndsIt) {
    ASSERT_NO_FATAL_FAILURE(startClients(4));
    // Eight rounds leave the series far from its end after one hand, so the room can end only
    // through the vote.
    const int number = open(0, kGuobiaoRoom, 8);
    for (int client = 1; client < 4; ++client) {
        ASSERT_TRUE(join(client, number));
        ready(client);
    }
    // One hand, so that leaving needs the others' consent.
    ASSERT_TRUE(playUntil([&] { return betweenHands(1); }));
    ASSERT_TRUE(advanceUntil([&] { return !as(1, [&] { return G_RoomCfg->isPlaying.get(); }); }, 5s));

    // shows() compares whole texts, so the asker's nick has to be part of the expected sentence.
    const std::string asked = as(1, [&] { return MyUserData->nick.get(); }) + " 申请离开房间，是否同意？";
    as(1, [&] { room()->onBack(); });
    // The asker himself isn't in the list; the question goes to the other three seats.
    for (int client : {0, 2, 3}) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([] { return voteBox() != nullptr; }, 3s));
            EXPECT_TRUE(advanceUntil([&] { return shows(asked); }, 1s));
        });
    }
    as(0, [&] {
        // The room waits for his answer: Back and the shade neither close the box nor reach the table.
        display().push(KeyInput{Key::Back});
        advance(300ms);
        tapAt({20, 20});
        advance(500ms);
        EXPECT_NE(voteBox(), nullptr);
        // This is the question that Back raises for a master at the table, so its absence shows
        // that the key didn't get past the box.
        EXPECT_FALSE(shows("是否确定解散房间？"));
    });
    // One no is enough: the request falls while games 0 and 3 still have their boxes open. Their
    // late answers are given further down, to show that they no longer count.
    as(2, [&] { tapWhenShown("messageBox/left_btn"); });
    const std::string refused = as(2, [&] { return MyUserData->nick.get(); }) + " 不同意离开房间";
    as(1, [&] { ASSERT_TRUE(advanceUntil([&] { return shownToast() == refused; }, 3s)); });
    EXPECT_NE(tableOf(1), nullptr) << "refused, he stays";
    for (int client : {0, 3}) as(client, [&] { tapWhenShown("messageBox/right_btn"); });
    // Nothing is expected to happen, so there is no condition to wait for. Time has to pass all
    // the same, or a wrongly granted leave wouldn't yet show.
    advance(1s);
    EXPECT_NE(tableOf(1), nullptr) << "their yes came to a request that was refused";

    // A fresh request needs fresh answers, and this time all three agree. The master answers
    // first, and the stale entry is planted while the others still have to decide, so that it is
    // waiting when the room ends.
    as(1, [&] { room()->onBack(); });
    as(0, [&] {
        tapWhenShown("messageBox/right_btn");
        advance(1s);
        // A request that still waits when the room ends is of no later room.
        MyFriendRoomLeaveApplyData->add({.iUserId = idOf(3), .iNick = "stale"});
    });
    for (int client : {2, 3}) as(client, [&] { tapWhenShown("messageBox/right_btn"); });
    for (int client = 0; client < 4; ++client) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
            EXPECT_EQ(MyFriendRoomOverResultData->status, SeriesStatus::CutShort);
            EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRealRoundCount, 1) << "one hand was really played";
            // Covers the entry planted in the master's game too: had it survived, it would come up
            // in his next room.
            EXPECT_EQ(MyFriendRoomLeaveApplyData->count(), 0);
        });
    }
    EXPECT_EQ(tableOf(0), nullptr);
}

TEST_F(FriendRoomsJourney, AWrongNumberAndAFullRoomAreRefusedAndAMasterWhoLeavesDissolvesTheRoom) {
    ASSERT_NO_FATAL_FAILURE(startClients(4));
    const int number = open(0);
    // A neighbouring number, so that it differs from the real one as little as possible and stays
    // at six digits: 999999 would become 1000000, hence the step back to 100000.
    const int wrong = number == 999'999 ? 100'000 : number + 1;
    EXPECT_FALSE(join(1, wrong));
    as(1, [&] { EXPECT_TRUE(advanceUntil([] { return shows("该房间不存在！"); }, 3s)); });

    for (int client : {1, 2}) {
        // The refusal left a box in game 1's lobby, which has to go before the right number is
        // tried.
        as(client, [&] { closeLobbyPopups(); });
        ASSERT_TRUE(join(client, number));
        ready(client);
    }
    // The last seat waits 30 s for a friend; then a bot takes it, and the series begins without the latecomer.
    ASSERT_TRUE(playUntil([&] { return betweenHands(1); }));
    EXPECT_EQ(std::ranges::count_if(tableOf(0)->seats(), &standin::Seat::isBot), 1);
    // Master, two guests and the bot fill the four seats, so the refusal comes from the room being
    // full and not from its number.
    EXPECT_FALSE(join(3, number));
    as(3, [&] { EXPECT_TRUE(advanceUntil([] { return shows("房间已满，无法进入"); }, 3s)); });

    // The master asks to dissolve the room: one refuses, and the master hears it in the words of his question.
    const std::string asked = as(0, [&] { return MyUserData->nick.get(); }) + " 申请解散房间，是否同意？";
    // Unlike a guest, the master first confirms a question of his own, and only his yes sends the
    // request to the others. The wait for isPlaying is there because the server ends the hand
    // before his game has heard of it.
    const auto askToDissolve = [&] {
        as(0, [&] {
            ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 5s));
            room()->onBack();
            tapWhenShown("messageBox/right_btn");
        });
    };
    askToDissolve();
    as(1, [&] {
        // Both are asked for together, so that an open box with another request's text doesn't
        // pass.
        ASSERT_TRUE(advanceUntil([&] { return voteBox() && shows(asked); }, 5s));
        tap("messageBox/left_btn");
    });
    const std::string refused = as(1, [&] { return MyUserData->nick.get(); }) + " 不同意解散房间";
    as(0, [&] { ASSERT_TRUE(advanceUntil([&] { return shownToast() == refused; }, 3s)); });
    // His box is still open from the refused request. Answering it clears the way for the second
    // one, and his yes mustn't end the room.
    as(2, [&] { tapWhenShown("messageBox/right_btn"); });
    EXPECT_NE(tableOf(0), nullptr) << "refused, the room stays";

    // Asked again, the others agree.
    askToDissolve();
    for (int client : {1, 2}) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([&] { return voteBox() && shows(asked); }, 5s));
            tap("messageBox/right_btn");
        });
    }
    // Game 3 never got in, so only the first three have a series that was cut short.
    for (int client = 0; client < 3; ++client) {
        as(client, [&] {
            EXPECT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
            EXPECT_EQ(MyFriendRoomOverResultData->status, SeriesStatus::CutShort);
            // The bill of a series cut short shows without a hand's result, and in the lobby offers a quick start.
            ASSERT_TRUE(advanceUntil([] { return billPopup() != nullptr; }, 3s));
            EXPECT_TRUE(shows("快速开始"));
            EXPECT_FALSE(shows("已跟麻友搓麻1局，点【继续组局】可继续开房搓麻"));
        });
    }
    EXPECT_EQ(tableOf(1), nullptr);
}

TEST_F(FriendRoomsJourney, AMasterWithABoxOverAHandsResultPutsBothAwayAndThenDissolvesTheRoom) {
    // With a single game the test reads its globals directly, without as(0, ...). The other tests
    // that start just one game do the same.
    ASSERT_NO_FATAL_FAILURE(startClients(1));
    ASSERT_GT(open(0), 0);
    ASSERT_NO_FATAL_FAILURE(boxOverTheFirstResult());
    // The pause lets a window finish closing, so that the next key meets the state that this one
    // left.
    const auto back = [this] {
        display().push(KeyInput{Key::Back});
        advance(1s);
    };
    // While it is open, the question that leaving would ask is dropped.
    room()->onBack();
    advance(1s);
    EXPECT_FALSE(shows("是否确定解散房间？"));

    tapWhenShown("messageBox/left_btn");
    advance(1s);
    EXPECT_FALSE(shows("您是否确定将 小茉莉 从您的好友列表删除？")) << "取 消 puts the box away";
    ASSERT_NE(resultPopup(), nullptr);
    // Two presses, two layers: the first is used up by the result and the second reaches the
    // table. If one press did both, the question would come up while the player only meant to
    // close the result.
    back();
    EXPECT_EQ(resultPopup(), nullptr) << "Back puts the result away";
    back();
    ASSERT_TRUE(shows("是否确定解散房间？")) << "Back at the table asks whether to dissolve the room";
    // No vote follows, since the other seats hold no people to ask; his own yes is enough to end
    // the room.
    tapWhenShown("messageBox/right_btn");
    EXPECT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    EXPECT_EQ(tableOf(0), nullptr);
}

TEST_F(FriendRoomsJourney, AMasterBackInTheLobbySeesTheCoinsOfATipPaidThere) {
    tipTheMasterFromTheLobby();
}

TEST_F(FriendRoomsJourney, AgainstAServerThatNeverCarriesOutAGrantedLeaveTheJourneyFailsAndDoesNotCrash) {
    server.rooms().house().ignoresGrantedLeaves = true;
    testing::TestPartResultArray failures;
    {
        // While this reporter lives, failures on this thread go into the array and don't fail the
        // test. The block ends its life right after the helper, so the assertions below count as
        // usual.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        tipTheMasterFromTheLobby();
    }
    ASSERT_GT(failures.size(), 0) << "the room stayed, and the journey did not notice";
    // Messages are joined because the array may hold more than one failure, and the expected one
    // needn't be the first.
    std::string told;
    for (int i = 0; i < failures.size(); ++i) told += failures.GetTestPartResult(i).message();
    EXPECT_THAT(told, testing::HasSubstr("is still at the table"));
    // Everyone is still seated, and the games go on.
    EXPECT_NE(tableOf(1), nullptr);
    for (int client = 0; client < 2; ++client) as(client, [] { EXPECT_TRUE(inRoom()); });
}

TEST_F(FriendRoomsJourney, OnePlayerAloneGetsBotsAfterThirtySecondsAndPlaysAWuhanHand) {
    ASSERT_NO_FATAL_FAILURE(startClients(1));
    const int number = open(0, kWuhanRoom);
    ASSERT_GT(number, 0);
    // One second short of the thirty after which bots come, so the seats must still be empty.
    // Stopping exactly on the limit would leave the outcome to the order of events.
    advance(29s);
    EXPECT_FALSE(G_RoomCfg->isPlaying.get());
    EXPECT_EQ(std::ranges::count_if(tableOf(0)->seats(), &standin::Seat::isEmpty), 3) << "the seats wait for friends";
    // The one call covers both the rest of the wait for bots and the hand itself.
    ASSERT_TRUE(playUntil([&] { return betweenHands(1); }));
    EXPECT_EQ(std::ranges::count_if(tableOf(0)->seats(), &standin::Seat::isBot), 3);
    EXPECT_EQ(G_RoomCfg->gameType.get(), GameType::WHMJ);
    EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRoomId, number);
}

TEST_F(FriendRoomsJourney, AKongPaidInMidHandCountsOnceInTheSeatsScoresWhichAgreeWithTheScoreSheet) {
    ASSERT_NO_FATAL_FAILURE(startClients(1));
    // The player deals himself a concealed kong, and the wall runs out soon after.
    server.rooms().chooseWall({.mine = "1111p 234m 567s 99s 3m", .myDraws = "7m 8m", .drawsLeft = 8});
    // The wall was chosen before the room opens, so that the first deal already uses it. His 13
    // tiles, 4 + 3 + 3 + 2 + 1, hold all four 1p, which is what makes the concealed kong possible.
    ASSERT_GT(open(0, kChangshaRoom), 0);
    // Sixty seconds leave room for the half minute in which the seats wait for friends, and for
    // the deal after it.
    ASSERT_TRUE(advanceUntil([] { return inRoom() && room()->mySelf() && me().isOperating(); }, 60s));
    ASSERT_TRUE(me().operatePanel()->bundle().gang);
    tap("operatePanel/gangBtn");
    // Each of the other three pays the kong's points, so the seat gains three times the single
    // price, and it must show that while the hand is still running.
    const Coins kong = 3 * standin::Changsha::kConcealedKongPoints;
    ASSERT_TRUE(advanceUntil([&] { return room()->seatModel(SEAT_1).game->battleScore.get() == kong; }, 5s));

    // The end condition is tested before a pass sends any request, so the run stops right after
    // the first hand: nobody has got ready and, with closing switched off, the result is
    // untouched.
    ASSERT_TRUE(playUntil([&] { return betweenHands(1); }, 900s, false));
    advance(2s);
    const BillPtr& bill = room()->friendTable().bill();
    ASSERT_NE(bill, nullptr);
    const BillRow totals = bill->totalScores();
    const standin::Table& table = *tableOf(0);
    // Three figures must agree for each seat: what the table shows, the sum on the score sheet,
    // and the server's own count. A kong added once when it was paid and again with the hand's
    // result would make the first one differ.
    for (const LocalSeat seat : kLocalSeats) {
        const SeatModel& model = room()->seatModel(seat);
        const Coins shown = model.game->battleScore.get();
        EXPECT_EQ(shown, totals[static_cast<std::size_t>(seat.index())]) << "seat " << seat.value;
        // Local seats are numbered from the player's own view and the server's are not, so the
        // server's seat is found through the user's id.
        const standin::Seat& kept = table.seats()[table.seatOf(model.user->id.get())];
        ASSERT_NE(kept.score, nullptr);
        EXPECT_EQ(shown, *kept.score) << "seat " << seat.value;
    }
}

TEST_F(FriendRoomsJourney, TheCreatePageTicksAtMostThreeOnlineFriendsAndTheRoomInvitesEachOfThem) {
    // One host and four friends, one more than the page lets him tick, so that the refusal of the
    // fourth can be tried.
    ASSERT_NO_FATAL_FAILURE(startClients(5));
    std::vector<std::string> nicks;
    for (int client = 1; client < 5; ++client) {
        ASSERT_NO_FATAL_FAILURE(befriend(0, client));
        nicks.push_back(as(client, [] { return MyUserData->nick.get(); }));
    }
    // nicks starts with client 1, so client 3 is found at index 2. The ASSERT needs a void lambda,
    // and callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop when a row is missing.
    const auto tick = [&](int client) {
        DrawingBase* row = friendRow(nicks[static_cast<std::size_t>(client - 1)]);
        ASSERT_NE(row, nullptr) << "no row for game " << client;
        tap(row->find("check_btn"));
    };
    const auto isTicked = [&](int client) { return ticked(nicks[static_cast<std::size_t>(client - 1)]); };
    as(0, [&] {
        tap("btn_create_room");
        ASSERT_TRUE(advanceUntil([] { return createPage() && !createPage()->offers().empty(); }, 3s));
        ASSERT_TRUE(advanceUntil([] { return friendRows().size() == 4; }, 3s));
        advance(400ms);
        EXPECT_EQ(tickedCount(), "0/3");
        for (int client = 1; client <= 3; ++client) {
            ASSERT_NO_FATAL_FAILURE(tick(client));
            EXPECT_TRUE(isTicked(client));
            EXPECT_EQ(tickedCount(), fmt::format("{}/3", client));
        }
        // A fourth is refused, and the three stay.
        ASSERT_NO_FATAL_FAILURE(tick(4));
        EXPECT_EQ(shownToast(), "最多选择3个好友哦");
        EXPECT_FALSE(isTicked(4));
        EXPECT_EQ(tickedCount(), "3/3");
        EXPECT_EQ(createPage()->selectedFriends().size(), 3U);
    });

    // A ticked friend who goes is dropped from the list, and from the count.
    endClient(3);
    as(0, [&] {
        ASSERT_TRUE(advanceUntil([&] { return friendRows().size() == 3; }, 3s));
        EXPECT_EQ(friendRow(nicks[2]), nullptr);
        EXPECT_EQ(tickedCount(), "2/3");
        EXPECT_TRUE(isTicked(1));
        EXPECT_TRUE(isTicked(2));

        // A friend whom his row still shows, greyed, after he went is not ticked; unticking is always allowed.
        const FriendPtr fourth = MyFriendData->getFriendById(idOf(4));
        // Changed only in the host's own data, not on the server, so the friend's row stays in the
        // list and can still be tapped.
        fourth->isOnline.set(false);
        ASSERT_NO_FATAL_FAILURE(tick(4));
        EXPECT_EQ(shownToast(), "好友不在线");
        EXPECT_FALSE(isTicked(4));
        EXPECT_EQ(tickedCount(), "2/3");
        const FriendPtr second = MyFriendData->getFriendById(idOf(2));
        second->isOnline.set(false);
        // The same tap that is refused for the fourth goes through here, because it takes a tick
        // away: 2/3 becomes 1/3 although the friend is offline.
        ASSERT_NO_FATAL_FAILURE(tick(2));
        EXPECT_FALSE(isTicked(2));
        EXPECT_EQ(tickedCount(), "1/3");
        second->isOnline.set(true);
        fourth->isOnline.set(true);
        // Both are online again and ticked once more, which brings 1/3 to 3/3, so the room is
        // created with the friends 1, 2 and 4.
        for (int client : {2, 4}) ASSERT_NO_FATAL_FAILURE(tick(client));
        EXPECT_EQ(tickedCount(), "3/3");

        tap(createPage()->find("img_inner_bg/room_view/img_create_bg/create_room_btn"));
        ASSERT_TRUE(advanceUntil(inRoom, 5s));
    });

    // Once the room is there, each ticked friend's game is asked in, by the master, to its number.
    const std::string invitation = fmt::format("您的麻友 {} 在房间{}", as(0, [] { return MyUserData->nick.get(); }),
                                               as(0, [] { return G_RoomCfg->friendRoomInfo.get()->iRoomId; }));
    for (int client : {1, 2, 4}) {
        as(client, [&] {
            ASSERT_TRUE(advanceUntil([&] { return !inviteBoxText().empty(); }, 3s)) << "game " << client;
            EXPECT_THAT(inviteBoxText(), testing::StartsWith(invitation));
        });
    }
    as(0, [] { EXPECT_FALSE(G_RoomCfg->friendInviteData) << "sent once"; });
}

TEST_F(FriendRoomsJourney, AFriendInvitedFromAnEmptySeatHearsOfTheRoomAndTakesASeat) {
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    ASSERT_NO_FATAL_FAILURE(befriend(0, 1));
    const std::string guest = as(1, [] { return MyUserData->nick.get(); });
    const int number = open(0);
    int shares = 0;
    as(0, [&] {
        // Counts the closing of the share panel as the room reports it, so that the test can tell
        // that the tap on the share button was carried through.
        listen<ShareClosed>(*room(), [&] { ++shares; });
        ASSERT_NO_FATAL_FAILURE(inviteFromEmptySeat());
        ASSERT_TRUE(advanceUntil([] { return inviteRows().size() == 1; }, 3s));
        EXPECT_EQ(inviteRows()[0]->find<Text>("text_nick").getText(), ToolKit::subStr(guest, 12));
        // The notice belongs to tables where strangers are listed; the test at a table of coins
        // expects it to be shown.
        EXPECT_FALSE(isShown("windowManager/InviteFriendPopu/inviteFriendPopu/img_bg/view_left/img_notice"));
        // The server has written the room's link by now; sharing it opens the device's panel.
        tap("windowManager/InviteFriendPopu/inviteFriendPopu/img_bg/view_right/btn_apply_weixin");
        EXPECT_TRUE(advanceUntil([&] { return shares == 1; }, 2s));
    });

    // The friend comes by the number meanwhile: the next answer of who is about leaves nobody, and no row.
    ASSERT_TRUE(join(1, number));
    as(0, [&] {
        // Asks for the list now, so that the test doesn't depend on when the open invitation would
        // renew it by itself.
        globalRequestOnlineList();
        ASSERT_TRUE(advanceUntil([] { return noCandidate("暂无可邀请麻友"); }, 3s));
        EXPECT_TRUE(inviteRows().empty()) << "rows of those who were there stay under the text";
        display().push(KeyInput{Key::Back});
        advance(500ms);
        EXPECT_EQ(invitePopup(), nullptr);
    });

    // He goes again before the first hand, and is called back from the seat he left.
    as(1, [&] {
        // No hand has been played yet, so he leaves at once and nobody is asked for consent.
        room()->onBack();
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 3s));
        closeLobbyPopups();
    });
    as(0, [&] {
        // The server has to have freed the seat before its button is looked for. tableOf() reads
        // the server, so it works from inside the other game.
        ASSERT_TRUE(advanceUntil([&] { return tableOf(1) == nullptr; }, 3s));
        ASSERT_NO_FATAL_FAILURE(inviteFromEmptySeat());
        ASSERT_TRUE(advanceUntil([] { return inviteRows().size() == 1; }, 3s));
        tap(inviteRows()[0]->find("btn_invite"));
        EXPECT_EQ(shownToast(), "成功发送邀请信息，请耐心等待");
        advance(400ms);
        EXPECT_EQ(invitePopup(), nullptr);
    });
    const std::string host = as(0, [] { return MyUserData->nick.get(); });
    as(1, [&] {
        ASSERT_TRUE(advanceUntil([&] { return !inviteBoxText().empty(); }, 3s));
        EXPECT_THAT(inviteBoxText(), testing::StartsWith("您的麻友 " + host + " 在房间" + std::to_string(number)));
        // The box's right button accepts, and it leads straight into the room without the number
        // being typed.
        tapWhenShown("messageBox/right_btn");
        EXPECT_TRUE(advanceUntil(inRoom, 3s));
    });
    EXPECT_EQ(tableOf(1), tableOf(0));
}

TEST_F(FriendRoomsJourney, TheInvitationsShareButtonsHandTheDeviceTheServersTextsAndAFriendRoomCountsEachShare) {
    ASSERT_NO_FATAL_FAILURE(startClients(1));
    // Listening starts before the room exists, and the reference keeps growing with each share, so
    // the cases below compare sizes before and after their own tap.
    const std::vector<Json>& counted = countShares();
    const int number = open(0);
    // The server has no text for QQ, and none of the SMS's own link.
    server.web().scriptNext("battle#invite_content", Json::decode(R"({"status": 1, "data": {
        "weixin": {"desc": "微信里的邀请", "icon": "", "url": "http://127.0.0.1/weixin"},
        "sms": {"desc": "短信里的邀请", "icon": ""}}})"));
    ASSERT_NO_FATAL_FAILURE(inviteFromEmptySeat());
    // Gives the scripted answer time to arrive; a tap before it would find no texts.
    advance(1s);

    // One row for each share button: what the device is to receive, and the channel name under
    // which the share is counted.
    struct Case {
        const char* button;
        const char* channel;
        std::optional<ShareType> type; ///< none: the button does nothing
        const char* content;
        std::string link;
    };
    const Case cases[] = {
        {"btn_apply_weixin", "weixin", ShareType::kSHARE_WECGAR_URL, "微信里的邀请", "http://127.0.0.1/weixin"},
        {"btn_apply_qq", "qq", std::nullopt, "", ""},
        {"btn_apply_contact", "sms", ShareType::kSHARE_PHONE_SMS, "短信里的邀请",
         HallConfig::getInstance().getDomain() + HallConfig::shareSuffix},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.channel);
        // Measured afresh for each case, so that the growth by one belongs to this tap alone.
        const std::size_t before = counted.size();
        const auto sent = shareOf(one.button);
        // The report to the server goes out after the tap. The pause also gives a wrong report
        // from the silent button time to show up.
        advance(500ms);
        if (!one.type) {
            EXPECT_FALSE(sent);
            EXPECT_EQ(counted.size(), before) << "nothing shared, nothing counted";
            continue;
        }
        ASSERT_TRUE(sent);
        const Json share = Json::decode(*sent);
        EXPECT_EQ(share["title"].asString(), "一起玩麻将");
        EXPECT_EQ(share["content"].asString(), one.content);
        EXPECT_EQ(share["image_type"].asString(), "local");
        EXPECT_EQ(share["shareType"].asInt(), static_cast<int>(*one.type));
        // Read as an int because the share's parameters travel as JSON text, in which the type is
        // a plain number.
        EXPECT_EQ(share["friends"].asInt(), 1);
        EXPECT_EQ(share["params"].size(), 0U);
        EXPECT_EQ(share["target_url"].asString(), one.link);
        ASSERT_EQ(counted.size(), before + 1);
        // The share is counted under the room's number, the same one that friends type to join.
        EXPECT_EQ(counted.back()["fid"].asInt(), number);
        EXPECT_EQ(counted.back()["type"].asString(), one.channel);
    }
}

TEST_F(FriendRoomsJourney, AtATableOfCoinsAPlayerWhoIsNoFriendIsListedUnderTheNoticeAndInvited) {
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    const std::string other = as(1, [] { return MyUserData->nick.get(); });
    as(0, [&] {
        ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
        // Opened directly and not through a seat's button, since this table is no friend room.
        WindowManager::getInstance().open<InviteFriendPopu>();
        // Known only by id at first, he is listed once his details have come.
        ASSERT_TRUE(advanceUntil([] { return inviteRows().size() == 1; }, 3s));
        advance(400ms);
        EXPECT_TRUE(isShown("windowManager/InviteFriendPopu/inviteFriendPopu/img_bg/view_left/img_notice"));
        EXPECT_EQ(inviteRows()[0]->find<Text>("text_nick").getText(), ToolKit::subStr(other, 12));
        // Away from friend rooms a share is not counted.
        const std::vector<Json>& counted = countShares();
        EXPECT_TRUE(shareOf("btn_apply_weixin"));
        tap(inviteRows()[0]->find("btn_invite"));
        EXPECT_EQ(shownToast(), "成功发送邀请信息，请耐心等待");
        advance(500ms);
        EXPECT_TRUE(counted.empty());
    });
    const std::string host = as(0, [] { return MyUserData->nick.get(); });
    as(1, [&] {
        ASSERT_TRUE(advanceUntil([&] { return !inviteBoxText().empty(); }, 3s));
        // A stranger is introduced as a player, while a friend's invitation begins with other
        // words. Only the beginning is compared, up to the place's name.
        EXPECT_THAT(inviteBoxText(), testing::StartsWith("玩家 " + host + " 在 "));
    });
}

TEST_F(FriendRoomsJourney, BeforeTheFirstHandEverySeatsReadyMarkLeavesThePlayersReadyButtonInSight) {
    ASSERT_NO_FATAL_FAILURE(startClients(3));
    const int number = open(0, kWuhanRoom);
    ASSERT_TRUE(join(1, number));
    ASSERT_TRUE(join(2, number));
    ready(1);
    // The third game sits across from the master, who is ready as he opens the room, and beside the second.
    as(2, [&] {
        advance(1s);
        // Converts two opposite corners to the surface and sorts them, because the conversion may
        // swap their order. Corners at (300, 200) and (200, 150) give a Rect at (200, 150) that is
        // 100 wide and 50 high.
        const auto onScreen = [](const DrawingBase& drawing) {
            const Vec2 a = drawing.convertPointToSurface({});
            const Vec2 b = drawing.convertPointToSurface({drawing.getSize().width, drawing.getSize().height});
            return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        };
        const Rect button = onScreen(find("readyBtn"));
        ASSERT_TRUE(find("readyBtn").isShown());
        int marks = 0;
        for (const Image* mark : below<Image>(*room())) {
            // Marks are recognised by their picture, as the seats share the same one, and hidden
            // ones can't cover anything.
            if (mark->getFile() != "room_pin/ready.png" || !mark->isShown()) continue;
            ++marks;
            const Rect both = onScreen(*mark).intersection(button);
            // One side without extent is enough to keep the two apart, so a mark that only touches
            // the button's edge still passes.
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << mark->path();
        }
        // Also makes sure that the loop had something to check: with no mark found, the test for
        // overlap would pass without saying anything. The third player hasn't got ready, so he
        // adds none.
        EXPECT_EQ(marks, 2) << "the master's and the second game's";
    });
}

} // namespace
} // namespace mj
