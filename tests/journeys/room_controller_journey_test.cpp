// The room controller against the stand-in, with seats and a clock that write down what the room asks of them.
#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/pictures.h"
#include "engine/state_machine.h"
#include "model/friend_room/series_end.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/sound/voices.h"
#include "model/table/room_config.h"
#include "platform/bitmap.h"
#include "platform/gl/gpu.h"
#include "platform/offscreen.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/table_talk.h"
#include "screens/common/announce_anim.h"
#include "screens/guide/guide_manager.h"
#include "screens/results/result_windows.h"
#include "screens/rules/guobiao/guobiao_variant.h"
#include "screens/rules/rule_sets.h"
#include "screens/rules/sichuan/check_anims.h"
#include "screens/table/anim/coin_fly_anim.h"
#include "screens/table/anim/shaizi_anim.h"
#include "screens/table/anim/upgrade_coin_show.h"
#include "screens/table/dealer.h"
#include "screens/table/friend_room_bill_detail_view.h"
#include "screens/table/friend_table.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "screens/table/table_chrome.h"
#include "standin/room/levels.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "support/screenshot.h"
#include "ui/layers/base_state.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <fmt/core.h>

namespace mj {
namespace {

/// What the seats and the clock were told, in order.
std::vector<std::string> g_calls;

// Puts the local seat's number before the words, so seat 1 with "over" becomes "1 over". The tests
// compare these strings whole or by their start, so a change of wording here must be made in their
// expectations too.
void note(LocalSeat seat, std::string what) {
    g_calls.push_back(fmt::format("{} {}", seat.value, what));
}

// A seat without panels. Its overrides keep the flags and tiles of the seat up to date, note the
// calls that the tests look for, and leave the rest empty. What a test reads back is therefore
// what the room controller asked for, in the order it asked.
class NotingSeat : public RoomSeat {
public:
    using RoomSeat::RoomSeat;

    // Only the number of tiles follows the game: a discard takes the last one off, whatever tile
    // was named, and claims leave the hand as it was.
    Tiles hand;
    /// What the end of a hand tells of the seat's level.
    bool levelUp = false;

    // The user data is written before the note, so an unchanged count of "1 info" also means that
    // nobody was written over the player's own data by this way.
    void initPlayerInfo(const SeatedPlayer& player) override {
        getUserData().initPlayerInfo(player);
        note(seat(), "info");
    }
    void clearTableForGame() override {}
    // Seat 1 does not take its ready flag from here; for the player that flag changes through
    // onUserReady and onCancelUserReady alone.
    void onEnterRoom(bool ready) override {
        getGameData().isExist.set(true);
        if (seat() != SEAT_1) getGameData().isReady.set(ready);
    }
    void onUserExit() override { getGameData().isExist.set(false); }
    void onUserReady() override { getGameData().isReady.set(true); }
    void onCancelUserReady() override { getGameData().isReady.set(false); }
    // Both notes end in "ready view", which lets a test look for the latest of either kind by that
    // ending and then see which it was.
    void showReadyView(bool shown) override { note(seat(), shown ? "ready view" : "no ready view"); }
    void onGameReadyStart(bool bank) override {
        getGameData().isPlaying.set(true);
        getGameData().isBank.set(bank);
    }
    void setHandAndHuaCards(const Tiles& tiles, const Tiles&) override { hand = tiles; }
    void onDealCardBd(const Tiles&, const Tiles&) override {}
    void onDealCardStep(int first, int last) override { note(seat(), fmt::format("step {}-{}", first, last)); }
    /// Like the hand panel, takes the replaced flowers off the wall.
    void onDealCardOver(bool normal) override {
        // Uses the number that onGameStartBd stored, so that call has to come first. The number is
        // not reset afterwards: a deal that ended without a new start would take the last hand's
        // flowers off the wall again.
        G_RoomCfg->reduceRemainNum(flowers);
        note(seat(), normal ? "dealt" : "deal cut");
    }
    void onGameStartBd(const HuaInfo& info) override {
        flowers = static_cast<int>(info.iHuaCards.size());
        note(seat(), fmt::format("flowers {}", flowers));
    }
    int flowers = 0;
    void onSwapCardStartBd(const SwapCardStartBd&) override {}
    void onSwapCardRsp(const Tiles&, const Tiles&) override {}
    void onAddCard(Tile tile, const Tiles& flowers) override {
        // The parameter hides the member of the same name. A draw that replaced two flowers takes
        // 3 tiles off the wall: the two flowers and the tile that stays in the hand.
        G_RoomCfg->reduceRemainNum(static_cast<int>(flowers.size()) + 1);
        hand.push_back(tile);
    }
    void onOutCard(Tile, bool, bool) override {
        // An empty hand is left alone, since pop_back on an empty vector is undefined.
        if (!hand.empty()) hand.pop_back();
    }
    void onOperateCard(Tile, const OpInfo&) override {}
    void switchBuGangToPeng(Tile) override {}
    bool judgeRemoveOperateCard(OpValue, Tile) override { return false; }
    void jugdePlayEmotionShengQi(LocalSeat, std::optional<LocalSeat>) override {}
    void showCardUpTip(std::optional<Tile>) override {}
    void hideOperatePanel() override {}
    bool isOperatePanelShown() const override { return false; }
    void dealOpAfterAddCard(Tile, const OpInfo&) override {}
    void dealOpAfterOtherOutCard(Tile, const OpInfo&) override {}
    void dealOpAfterOwnOperate(Tile, const OpInfo&) override {}
    void onQiangGangHuBd(Tile, const OpInfo&) override {}
    void reduceCardForTingInfo(Tile) override {}
    void reduceOperateCardForTingInfo(LocalSeat, Tile, OpValue) override {}
    void freshUserTingInfo(Tile, bool, bool) override {}
    void requestAi(bool) override {}
    bool onTouch(const Touch&) override { return false; }
    // Takes the hand of the snapshot in place of the old one and notes its size, as in "1 rebuilt
    // 14", so a test can tell that the seat was given the tiles of the snapshot it sent.
    void reconnTable(const Tiles& tiles, const CardsInfo&, bool) override {
        hand = tiles;
        note(seat(), fmt::format("rebuilt {}", tiles.size()));
    }
    void onUserAi(bool ai) override { getGameData().isAi.set(ai); }
    // The answer tells the room whether the seat has gained a level. A test sets levelUp
    // beforehand to choose it, since no level is worked out here.
    bool onGameOver(const PlayerResult&, std::optional<Tile>) override {
        getGameData().onGameOver();
        note(seat(), "over");
        return levelUp;
    }
    void onFreshMoneyRsp(const FreshMoneyRsp&) override {}
    void showChatWord(const std::string& text) override { note(seat(), "says " + text); }
    void showChatFace(int) override {}
    void sendPropToPlayer(int prop, LocalSeat target) override {
        note(seat(), fmt::format("throws {} at {}", prop, target.value));
    }
    Tiles getHandCards() const override { return hand; }
    std::vector<MeldEntry> getExtraCards() const override { return {}; }
    std::optional<OpValue> getOperateAnim() const override { return std::nullopt; }
    std::optional<Vec2> getReadyTipPos() const override { return Vec2{}; }
    std::optional<Vec2> getZhuangPos() const override { return Vec2{}; }
    // Gives the zero point rather than no position. The test of the tip's coins reckons from it:
    // with heads elsewhere its expected places would change.
    std::optional<Vec2> getUserHeadAbsolutePos() const override { return Vec2{}; }
};

// Writes into the same list as the seats, so clock calls and seat calls stand in one order. A lit
// seat reads "clock 2 on 1 for 10": the kind as its enum number, the local seat and the seconds. A
// wait names no seat, as in "clock 3 waits 10". Renumbering ClockKind would change these strings.
class NotingClock : public RoomClock {
public:
    void play(LocalSeat seat, std::chrono::seconds time, ClockKind kind) override {
        g_calls.push_back(fmt::format("clock {} on {} for {}", static_cast<int>(kind), seat.value, time.count()));
    }
    void playWait(std::chrono::seconds time, ClockKind kind) override {
        g_calls.push_back(fmt::format("clock {} waits {}", static_cast<int>(kind), time.count()));
    }
    void stop() override {}
    void clearAlarm() override {}
    void setSeatInfo(LocalSeat east) override { g_calls.push_back(fmt::format("clock east on {}", east.value)); }
};

class RoomControllerJourney : public TableJourney {
protected:
    // The noting variant is registered outside the fixture and would outlast it, so the rule sets
    // are registered again for whichever test comes next in the same process.
    ~RoomControllerJourney() override { registerRuleSets(); }

    /// The game registers its own variants as it starts.
    static void useNotingSeats() {
        registerRoomVariant(GameType::GBMJ, [] {
            // Starts from the real Guobiao variant and exchanges just the makers of seats and
            // clock, so whatever else the room asks of its variant is answered as in play.
            auto variant = std::make_unique<GuobiaoVariant>();
            // The room owns the seat it adds, and the maker hands back a reference only. It is
            // called again when the seats are remade, so a pointer to a seat from before must not
            // be used after that.
            variant->makeSeat = [](RoomController& room, LocalSeat seat, UserData& user, GameData& game) -> RoomSeat& {
                return room.add<NotingSeat>(room, seat, user, game);
            };
            variant->makeClock = [](DrawingBase& parent, RoomController&) -> RoomClock& {
                return parent.add<NotingClock>();
            };
            return variant;
        });
    }

    // The order matters. The list is global and may hold an earlier test's calls, so it is emptied
    // first. The game registers its own variants as it starts, so the noting one must come after
    // startGame, yet before enterRoom, where the room makes its seats.
    void sit() {
        g_calls.clear();
        startGame();
        useNotingSeats();
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    }

    // Holds only while the seats come from the noting variant: a cast to a reference throws
    // std::bad_cast for another kind of seat.
    static NotingSeat& seatAt(LocalSeat seat) { return dynamic_cast<NotingSeat&>(*room()->getPlayer(seat)); }

    // Compares whole strings, so asking for "1 dealt" does not count "1 deal cut".
    static long count(std::string_view call) { return std::ranges::count(g_calls, std::string(call)); }
};

TEST_F(RoomControllerJourney, FlowersReachTheSeatsBeforeTheDealEndsAndTheWallIsTheStandinsAfterIt) {
    // The chosen hand has twelve suited tiles and one flower, 1f, which is why seat 1 must note
    // "flowers 1" below.
    server.rooms().chooseWall({.mine = "1m 2m 3m 4m 5m 6m 7m 8m 9m 1p 2p 3p 1f"});
    sit();
    // The flowers come at once; the deal ends after the banner and the dice, or when a draw overtakes it.
    ASSERT_TRUE(advanceUntil([] { return count("1 deal cut") + count("1 dealt") == 1; }, 10s));
    EXPECT_EQ(count("1 flowers 1"), 1);
    for (LocalSeat seat : kLocalSeats) {
        // The iterators point into g_calls, so comparing them compares the order of the calls. No
        // time is advanced in this loop: a new call could move the vector's storage and leave them
        // dangling.
        const auto flowers = std::ranges::find_if(g_calls, [seat](const std::string& call) {
            return call.starts_with(fmt::format("{} flowers", seat.value));
        });
        // Either ending will do, since whether the deal runs to its end or a draw cuts it short
        // depends on when the first draw comes.
        const auto cut = std::ranges::find_if(g_calls, [seat](const std::string& call) {
            return call == fmt::format("{} deal cut", seat.value) || call == fmt::format("{} dealt", seat.value);
        });
        ASSERT_NE(cut, g_calls.end()) << seat.value;
        // A seat that never noted its flowers leaves the first iterator at the end of the list,
        // which does not lie before the cut, so this fails for a missing call as well as for a
        // late one.
        EXPECT_LT(flowers, cut) << seat.value;
    }
    advance(100ms);
    EXPECT_EQ(G_RoomCfg->remainNum.get(), table().hand()->state().wall.size());
}

TEST_F(RoomControllerJourney, ADrawThatOvertakesTheDealCutsItShortForEverySeat) {
    sit();
    // As when the deal and the first draws arrive together after a stall: the draw comes while the dice still roll.
    ASSERT_TRUE(advanceUntil([this] { return room()->dealer().dealing() && G_RoomCfg->isPlaying.get(); }, 10s));
    // The deal must still be open here, or the call below would have nothing to cut short and the
    // counts after it would come from the ordinary ending.
    ASSERT_EQ(count("1 deal cut") + count("1 dealt"), 0);
    room()->dealer().onOwnGrabCardBd(OwnGrabCardBd{});
    // Looks at once, with no time advanced since the draw, so the cut has to reach the four seats
    // within that one call and must not also count as an ordinary end of the deal.
    for (LocalSeat seat : kLocalSeats) {
        EXPECT_EQ(count(fmt::format("{} deal cut", seat.value)), 1) << seat.value;
        EXPECT_EQ(count(fmt::format("{} dealt", seat.value)), 0) << seat.value;
    }
}

TEST_F(RoomControllerJourney, APlayerOnAnImpossibleSeatOrOnMineIsNotSeated) {
    sit();
    // Waits for the table's level before the player's own seat is read, as the second push below
    // is aimed at that seat.
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0; }, 5s));
    const UserId myId = MyUserData->id.get();
    const std::string nick = MyUserData->nick.get();
    // Entering the table may already have noted infos for seat 1, so the check at the end compares
    // with this number and not with zero.
    const auto infos = count("1 info");
    // A table's server seats run from 0 to 3, so seat 7 lies outside them. The player pushed next
    // has a valid seat, but it is the one that the player of this client holds.
    server.push(myId, UserEnterBd{.player = {.iUserId = UserId{99001}, .iSeatId = ServerSeat{7}}});
    server.push(myId, UserEnterBd{.player = {.iUserId = UserId{99002}, .iSeatId = G_RoomCfg->mySeat.get()}});
    advance(200ms);
    EXPECT_EQ(room()->_converUserToSeat(UserId{99001}), std::nullopt);
    EXPECT_EQ(room()->_converUserToSeat(UserId{99002}), std::nullopt);
    // Refusing the two strangers must not unseat the player: the own id still leads to seat 1, and
    // the nick is the one from before the pushes.
    EXPECT_EQ(room()->_converUserToSeat(myId), SEAT_1);
    EXPECT_EQ(MyUserData->nick.get(), nick);
    EXPECT_EQ(count("1 info"), infos);
}

TEST_F(RoomControllerJourney, ChatFromAStrangerIsDroppedAndFromASeatIsKept) {
    sit();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0; }, 5s));
    const UserId myId = MyUserData->id.get();
    const UserId right = room()->seatModel(SEAT_2).user->id.get();
    // The stranger's line goes first. If it were kept, the history would hold two lines with this
    // one at the front, so the size and the front together show which was dropped.
    server.push(myId, UserChat{.iUserId = UserId{99003}, .iChatInfo = "谁"});
    server.push(myId, UserChat{.iUserId = right, .iChatInfo = "你好"});
    advance(200ms);
    ASSERT_EQ(G_RoomCfg->chatHistory->size(), 1u);
    EXPECT_EQ(G_RoomCfg->chatHistory->front().chatInfo, "你好");
    // Keeping a line is not enough: it must also reach the seat of the one who spoke, seat 2 here,
    // as its speech.
    EXPECT_EQ(count("2 says 你好"), 1);
}

TEST_F(RoomControllerJourney, AChangeOfTableKeepsTheSeatsAndAnotherGameTypeRemakesThem) {
    sit();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0; }, 5s));
    // Kept as a plain pointer, because entering another table of the same game type must leave
    // this very seat object in place.
    RoomSeat* first = room()->getPlayer(SEAT_2);
    LoginRoomRsp again{.iConfig = {.iGameType = GameType::GBMJ}, .iMySeatId = G_RoomCfg->mySeat.get()};
    // The packet is handed to the room directly, with the game type it already plays, as on a
    // change of table.
    room()->onEnsureGameType(again);
    EXPECT_EQ(room()->getPlayer(SEAT_2), first);
    EXPECT_EQ(room()->variant()->type(), GameType::GBMJ);

    // Another rule set: the Guobiao seats go, and the new rule set's are made.
    const Handle<RoomSeat> guobiaoSeat = *first;
    LoginRoomRsp other{.iConfig = {.iGameType = GameType::GDMJ}, .iMySeatId = G_RoomCfg->mySeat.get()};
    room()->onEnsureGameType(other);
    // The handle turns false once its seat is destroyed. The plain pointer taken above cannot tell
    // that and is not to be followed from here on.
    EXPECT_FALSE(guobiaoSeat);
    ASSERT_NE(room()->variant(), nullptr);
    EXPECT_EQ(room()->variant()->type(), GameType::GDMJ);
}

// Hands the room a snapshot of a hand under way, three times over, with other numbers of tiles.
// The room must remake its seats from it and find out from the numbers alone whose turn it is to
// discard, then light that seat's clock.
TEST_F(RoomControllerJourney, AReconnectRebuildsTheSeatsAndLightsTheSeatThatMustDiscard) {
    sit();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    const UserId myId = MyUserData->id.get();
    // The tiles in the player's hand, those of local seats 2, 3 and 4 in this order, and the clock
    // call that must follow; an empty string stands for no seat lit.
    struct Case {
        int mine;
        std::array<int, 3> others;
        std::string clock;
    };
    // A hand that has a tile to discard holds two more than a multiple of three. So 14 tiles light
    // seat 1, and 8 tiles, left after claims, light seat 3, the second of the others. With 13 and
    // 10 tiles, one more than a multiple of three, nobody has to discard.
    const Case cases[] = {
        {14, {13, 13, 13}, "clock 2 on 1 for 10"},
        {13, {13, 8, 13}, "clock 2 on 3 for 10"},
        {13, {13, 10, 13}, ""},
    };
    for (const Case& each : cases) {
        // A friend room's East stays with its first banker; the compass puts East at the banker, as at a deal.
        ReconnSuccess snapshot{.iConfig = {.iGameType = GameType::GBMJ, .iOutTime = 10s, .iOpTime = 10s},
                               .iMySeatId = G_RoomCfg->mySeat.get(),
                               .iEastSeatId = G_RoomCfg->getServerSeatId(SEAT_2),
                               .iBankSeatId = G_RoomCfg->getServerSeatId(SEAT_3),
                               .iRemainCount = 60,
                               .iMyHandCardTb = Tiles(static_cast<std::size_t>(each.mine), Tile{0x11})};
        // Local seats count from 1, which is the player, so indices 0, 1 and 2 become seats 2, 3
        // and 4. The ids are those of the players already seated, and the server seat is worked
        // back from the local one.
        for (int other = 0; other < 3; ++other) {
            const LocalSeat seat{other + 2};
            snapshot.iOtherPlayers.push_back({.iUserId = room()->seatModel(seat).user->id.get(),
                                              .iSeatId = G_RoomCfg->getServerSeatId(seat),
                                              .iHandCount = each.others[static_cast<std::size_t>(other)]});
        }
        RoomSeat* before = room()->getPlayer(SEAT_3);
        // Emptied for each case, so the counts of exactly 1 below belong to one rebuilding alone.
        g_calls.clear();
        room()->onEnsureGameType(snapshot);
        EXPECT_NE(room()->getPlayer(SEAT_3), before);
        EXPECT_EQ(room()->enterType(), EnterType::ET_RECONN);
        EXPECT_EQ(G_RoomCfg->remainNum.get(), 60);
        EXPECT_EQ(G_RoomCfg->lastOutPlayer.get(), std::nullopt);
        EXPECT_EQ(count("clock 3 waits 10"), 1);
        // Where nobody must discard, a clock of kind 2 on whatever seat would be wrong, so the
        // check goes by the start of the string and not by a single seat.
        if (each.clock.empty())
            EXPECT_EQ(
                std::ranges::count_if(g_calls, [](const std::string& call) { return call.starts_with("clock 2"); }), 0);
        else
            EXPECT_EQ(count(each.clock), 1) << each.mine;
        EXPECT_EQ(count(fmt::format("1 rebuilt {}", each.mine)), 1);
        // The banker is seat 3 and the East is seat 2, so the two cannot be mixed up unseen: the
        // clock's compass must follow iBankSeatId, while the room configuration's East follows
        // iEastSeatId.
        EXPECT_EQ(count("clock east on 3"), 1);
        EXPECT_EQ(G_RoomCfg->getLocalEastSeat(), SEAT_2);
    }
    EXPECT_EQ(room()->_converUserToSeat(myId), SEAT_1);
}

TEST_F(RoomControllerJourney, EverySeatedPlayerSeesTheEndOfTheHand) {
    sit();
    // Plays the hand to its end by time alone; the record is set only once a hand has ended, so it
    // marks the moment to look at the seats.
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 600s));
    for (LocalSeat seat : kLocalSeats) EXPECT_EQ(count(fmt::format("{} over", seat.value)), 1) << seat.value;
    EXPECT_FALSE(room()->seatModel(SEAT_1).game->isPlaying.get());
    // After the end's animation no result popup is there to lead on, so the player's ready view comes back.
    advance(10s);
    // Searches backwards for the latest call that shows or hides the player's ready view. It
    // matches "1 ready view" and "1 no ready view" alike, and the comparison below then demands
    // the one that shows it.
    const auto last = std::ranges::find_if(g_calls.rbegin(), g_calls.rend(), [](const std::string& call) {
        return call.starts_with("1 ") && call.ends_with("ready view");
    });
    ASSERT_NE(last, g_calls.rend());
    EXPECT_EQ(*last, "1 ready view");
}

TEST_F(RoomControllerJourney, ALevelGainedShowsItsCoinsInsideTheLevelUpAndTheyGoWithIt) {
    sit();
    // Seat 1 will answer the hand's end with a level gained, and the model already holds level 7
    // when the room looks for what that level brings. Both are set long before the hand ends.
    seatAt(SEAT_1).levelUp = true;
    MyUserData->level.set(7);
    // Searches the tree depth first and returns the first match, or null. A std::function is used
    // because the lambda has to call itself by name.
    const std::function<Upgradecoinshow*(DrawingBase&)> findShow = [&](DrawingBase& node) -> Upgradecoinshow* {
        if (auto* show = dynamic_cast<Upgradecoinshow*>(&node)) return show;
        for (DrawingBase* child : node.getChildren())
            if (Upgradecoinshow* found = findShow(*child)) return found;
        return nullptr;
    };
    Handle<Upgradecoinshow> show;
    // The condition stores what it finds as it polls, so the handle points at the show from the
    // very step in which it appears, before it can go again.
    ASSERT_TRUE(advanceUntil([&] { return (show = findShow(*room())) != nullptr; }, 600s));
    EXPECT_EQ(show->getLevel(), -1);
    // The show's parent is the level-up animation and that one's parent is the room, which makes
    // the coins go when the animation does.
    EXPECT_EQ(show->getParent()->getParent(), room()) << "inside the level-up animation";
    ASSERT_NE(show->row(), nullptr);
    std::vector<std::string> pictures;
    // Reads the files of the row's pictures in their order. The reference cast throws if a child
    // of the row is something other than an image.
    for (DrawingBase* picture : show->row()->getChildren())
        pictures.push_back(dynamic_cast<Image&>(*picture).getFile());
    EXPECT_EQ(pictures, upgradeCoinImages(700));
    // The handle is taken while the animation lives; once it has emptied, the show inside must be
    // gone too, without a further wait.
    const Handle<DrawingBase> upgrade = show->getParent();
    ASSERT_TRUE(advanceUntil([&] { return !upgrade; }, 5s));
    EXPECT_FALSE(show);
}

// Two animations with a completion callback are running as the player leaves. Leaving must destroy
// them without taking that for their completion, as a callback run then would act on a table that
// is no more.
TEST_F(RoomControllerJourney, TheTablesAnimationsEndWithItWithoutCallingBack) {
    sit();
    int calls = 0;
    AnimManager& anims = AnimManager::getInstance();
    // Both callbacks raise the same counter, which lives in this test's frame, so one number
    // answers for the two.
    const Handle<AnimationBase> check =
        anims.play<AnimSCCha>(SCChaParams{.animType = AnimSCChaType::AnimChaDaJiao, .onComplete = [&] { ++calls; }});
    const Handle<AnimationBase> dice = anims.play<AniShaiziAnim>(ShaiziParams{.onComplete = [&] { ++calls; }});
    // Shows that both animations are really running; handles that were empty from the start would
    // let the checks after leaving pass for nothing.
    ASSERT_TRUE(check);
    ASSERT_TRUE(dice);
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    EXPECT_FALSE(check);
    EXPECT_FALSE(dice);
    // Gives a callback that was merely delayed the time to come before the counter is read.
    advance(3s);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoomControllerJourney, TheTableHoldsTheVoiceItSpeaksInAndLetsGoOfItAsItIsLeft) {
    // Counts the loaded effect files by the start of their path. An empty folder matches whatever
    // lies under ogg/, which the last check uses to count the lot.
    const auto voicesHeld = [this](std::string_view folder) {
        return std::ranges::count_if(machine.audio.loadedEffects, [&](const std::string& file) {
            return file.starts_with("ogg/" + std::string(folder));
        });
    };
    // Compares the number held in the voice's folder with the number of its lines, so a single
    // line left unloaded shows.
    const auto allHeld = [&](SoundType voice) {
        return voicesHeld(voiceFolder(voice)) == std::ssize(allVoices(voice));
    };
    sit();
    EXPECT_TRUE(allHeld(GameSetting::getInstance().soundType.get()));
    EXPECT_TRUE(std::ranges::all_of(Effects::kAll, [this](std::string_view effect) {
        return machine.audio.loadedEffects.contains(GameSound::getPath(effect));
    }));

    // A voice chosen at the table takes the place of the one before.
    GameSetting::getInstance().soundType.set(SoundType::SHMJ);
    EXPECT_TRUE(allHeld(SoundType::SHMJ));
    // The new voice's files being there does not prove that the old ones went, so the folder
    // common/ is counted on its own.
    EXPECT_EQ(voicesHeld("common/"), 0);

    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    // With the voices gone, the files under ogg/ must be exactly as many as the plain effects,
    // neither more nor fewer.
    EXPECT_EQ(voicesHeld(""), std::ssize(Effects::kAll)) << "only the plain effects are kept";
}

TEST_F(RoomControllerJourney, TheLobbyLetsGoOfTheTablesPagesWhichTheNextTableReadsAheadAgain) {
    // What the GPU holds is counted in pages rather than bytes, since how many texture sheets it keeps spare depends
    // on how long the frames before took.
    startGame();
    const Pictures& pictures = Pictures::getInstance();
    // The playing flag is already set while the dice roll, so the dealer must also have finished
    // before the tiles can be taken to lie on the table.
    const auto dealt = [this] { return G_RoomCfg->isPlaying.get() && !room()->dealer().dealing(); };
    ASSERT_NO_FATAL_FAILURE(signIn());
    screenshot();
    // The lobby's pages before a table was entered, against which the lobby afterwards is
    // measured. The screenshot before it has the lobby drawn, so that the count is not taken from
    // a scene still undrawn.
    const int inLobby = pictures.pagesHeld("");
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    ASSERT_TRUE(advanceUntil(dealt, 20s));
    screenshot();
    // The number of tile pages that had to be read at the moment they were drawn at the first
    // table; the second table is compared with it at the end.
    const int tilesRead = pictures.pagesReadWhenDrawn("card_pin/");
    for (const std::string_view tablePages : {"card_pin/", "room_pin/"})
        ASSERT_GT(pictures.pagesHeld(tablePages), 0) << tablePages;
    ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 5min));
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    screenshot();
    for (const std::string_view tablePages : {"card_pin/", "room_pin/"})
        EXPECT_EQ(pictures.pagesHeld(tablePages), 0) << "the lobby holds the table's pages " << tablePages;
    // Fewer pages than before are fine, more are not: the checks above look at two folders, this
    // one catches whatever else the table might leave behind.
    EXPECT_LE(pictures.pagesHeld(""), inLobby) << "the lobby holds more than before the table";

    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    ASSERT_TRUE(advanceUntil(dealt, 20s));
    screenshot();
    // The count goes on from the first table, so the same number means that the second table drew
    // its tiles without reading one more page in the middle of a frame.
    EXPECT_EQ(pictures.pagesReadWhenDrawn("card_pin/"), tilesRead) << "the tiles waited to be decoded";
}

/// Only the tables of a rule set that buys horses draw their page.
constexpr std::string_view kHorsePictures = "animation/roomAnim/horseAnim/";

// The hostesses go with the guide's tips but no tip shows them; only the table's chat shows its own, when opened.
TEST_F(RoomControllerJourney, TheTableReadsAheadNoHostessForTheGuidesTips) {
    startGame();
    const Pictures& pictures = Pictures::getInstance();
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 20s));
    // Without tips due there would be no reason to read a hostess ahead, and the zeros below would
    // prove nothing.
    ASSERT_FALSE(GuideManager::getInstance().picturesDue(GameType::GBMJ).empty()) << "a new player has tips due";
    for (const GameType type : kGameTypes) {
        // The prefix comes from the rule set's own row, and the loop goes through the whole list
        // of game types, so a hostess read ahead by another rule set's row would show too.
        const std::string_view hostess = ruleSetRow(type).chatHostess;
        EXPECT_EQ(pictures.pagesWaiting(hostess) + pictures.pagesHeld(hostess), 0) << hostess;
    }
    // Nor the horses of a set that buys them.
    EXPECT_GT(pictures.pagesWaiting("animation/roomAnim/peng") + pictures.pagesHeld("animation/roomAnim/peng"), 0);
    // The banner page checked just above lies in the neighbouring path and must be there, which
    // shows that reading ahead has begun; a zero here is then a choice and not mere delay.
    EXPECT_EQ(pictures.pagesWaiting(kHorsePictures) + pictures.pagesHeld(kHorsePictures), 0);
}

// The claims' banners are read ahead at every table, the horses that share their folder only where they are bought.
TEST_F(RoomControllerJourney, OnlyATableOfARuleSetThatBuysHorsesReadsTheirPageAhead) {
    startGame();
    const Pictures& pictures = Pictures::getInstance();
    // A page goes from waiting to held as it is read, so the sum does not depend on how far the
    // readers have come.
    const auto readAhead = [&pictures](std::string_view prefix) {
        return pictures.pagesWaiting(prefix) + pictures.pagesHeld(prefix);
    };
    ASSERT_NO_FATAL_FAILURE(signIn());
    // A table of a set that buys none reads them not, as the test above shows at Guobiao's.
    ASSERT_FALSE(ruleSetRow(GameType::GBMJ).buysHorses);
    ASSERT_TRUE(ruleSetRow(GameType::GDMJ).buysHorses);
    const auto level = std::ranges::find_if(standin::levels(), [](const standin::Level& each) {
        return each.gameType == GameType::GDMJ && each.tier() == 1;
    });
    ASSERT_NE(level, standin::levels().end());
    server.accounts().find(MyUserData->id.get())->money = level->toEnter + 1'000;
    MyUserData->setMoney(level->toEnter + 1'000);
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GDMJ));
    // Waits for the game type as well as for play, so that the pages are counted only at a table
    // of the rule set asked for.
    ASSERT_TRUE(
        advanceUntil([] { return G_RoomCfg->gameType.get() == GameType::GDMJ && G_RoomCfg->isPlaying.get(); }, 20s));
    EXPECT_GT(readAhead("animation/roomAnim/peng"), 0);
    EXPECT_GT(readAhead(kHorsePictures), 0);
}

TEST_F(RoomControllerJourney, TheTableLetsGoOfTheLobbysPagesWhichAreReadAheadAgainForTheWayBack) {
    // Whether a frame scans a painting, which holds a copy of its pixels meanwhile, then hangs on frames alone, not on
    // how long they took.
    offscreenGpu().workSteadily(true);
    startGame();
    const Pictures& pictures = Pictures::getInstance();
    ASSERT_NO_FATAL_FAILURE(signIn());
    screenshot();
    // What the lobby holds once drawn. It must be above 0, or the comparison at the table would
    // have nothing to fall below.
    const int inLobby = pictures.pagesHeld("lobby/");
    ASSERT_GT(inLobby, 0);
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 20s));
    screenshot();
    screenshot();
    // Some of the lobby's pages hold pictures that the table shows too, such as the coin and the digits.
    EXPECT_LT(pictures.pagesHeld("lobby/"), inLobby) << "the table holds all the lobby's pages";
    // What the table has read ahead is counted once it is read, however busy the machine keeps the readers.
    pictures.settleReadAhead();
    // The bytes of pictures held on the CPU at the first table, taken after the readers have
    // finished. The second table is held against this number.
    const std::size_t atTable = Bitmap::heldBytes();
    // Taken at the table, before the way back, so a rise of this count later can only come from
    // pages read since then.
    const int readWhenDrawn = pictures.pagesReadWhenDrawn("lobby/");
    ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 5min));
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    advance(1s);
    screenshot();
    // Pages must be held again before the next check means something: a lobby that drew nothing
    // would also have read nothing while drawing.
    EXPECT_GT(pictures.pagesHeld("lobby/"), 0);
    EXPECT_EQ(pictures.pagesReadWhenDrawn("lobby/"), readWhenDrawn) << "the lobby waited for its pages to be decoded";

    // What was read for the way back and not drawn is not carried to the next table.
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 20s));
    screenshot();
    screenshot();
    pictures.settleReadAhead();
    // Allows 1 << 20, that is 1,048,576 bytes, above the first table. Lobby pictures that were
    // read ahead, left undrawn and carried along would add to the second table's sum and not to
    // the first's.
    EXPECT_LE(Bitmap::heldBytes(), atTable + (1U << 20U)) << "pictures held on the CPU";
}

TEST_F(RoomControllerJourney, ThreeReadyPlayersCountDownOverTheFourth) {
    sit();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    advance(100ms);
    const UserId myId = MyUserData->id.get();
    // Takes one of four players out of readiness, which leaves the three that start the countdown.
    // The hand in play does not keep the notice from being counted.
    server.push(myId, UserCancelReadyBd{.iUserId = room()->seatModel(SEAT_3).user->id.get()});
    advance(100ms);
    EXPECT_EQ(G_RoomCfg->readyCount.get(), 3);
    // Joins the files of the tens and the ones. If either picture is missing the string is empty,
    // so a comparison fails with a readable difference instead of following a null pointer.
    auto digits = [this] {
        const auto* tens = stageRoot().tryFind<Image>("readyTip/num1");
        const auto* ones = stageRoot().tryFind<Image>("readyTip/num2");
        return tens && ones ? tens->getFile() + " " + ones->getFile() : std::string{};
    };
    ASSERT_TRUE(isShown("readyTip/time_view"));
    // The picture's name ends in its digit, so win1 and win1 read 11.
    EXPECT_EQ(digits(), "room/awardNum/win1.png room/awardNum/win1.png");
    // Three seconds take the countdown from 11 to 8, still written with two digits as 08.
    advance(3s);
    EXPECT_EQ(digits(), "room/awardNum/win0.png room/awardNum/win8.png");
    // Twenty seconds are far more than the 8 that remain: the countdown must stop at 00 and
    // neither go below it nor begin anew.
    advance(20s);
    EXPECT_EQ(digits(), "room/awardNum/win0.png room/awardNum/win0.png");

    // With the fourth ready again there is nobody left to wait for, so the tip has to go.
    server.push(myId, UserReadyBd{.iUserId = room()->seatModel(SEAT_3).user->id.get()});
    advance(100ms);
    EXPECT_FALSE(isShown("readyTip/time_view"));
}

TEST_F(RoomControllerJourney, PropsTrusteeshipAndMoneyNoticesReachTheirSeats) {
    sit();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0; }, 5s));
    const UserId myId = MyUserData->id.get();
    UserData& right = *room()->seatModel(SEAT_2).user;
    const UserId opposite = room()->seatModel(SEAT_3).user->id.get();
    // A round sum to reckon from: 1000 less 200 for the first prop and 100 for the second leaves
    // the 700 expected below.
    right.setMoney(1000);

    // A first target of -1 throws nothing, but the prop is paid for all the same.
    server.push(myId, UserProp{.mid = right.id.get(), .changeMoney = 200, .data = {{.tagmid = UserId{-1}, .pid = 3}}});
    server.push(myId, UserProp{.mid = right.id.get(), .changeMoney = 100, .data = {{.tagmid = opposite, .pid = 5}}});
    advance(200ms);
    EXPECT_EQ(right.money.get(), 700);
    EXPECT_EQ(count("2 throws 3 at 3"), 0);
    // The note names thrower, prop and target by local seat: seat 2 throws prop 5 at seat 3, who
    // was given in the packet by user id.
    EXPECT_EQ(count("2 throws 5 at 3"), 1);

    // Only the player's own trusteeship is announced by a sound.
    const int before = machine.audio.timesPlayed(Effects::AudioTwoGuan);
    // Two notices that must stay silent, each for its own reason: the first is about another
    // player, the second switches the player's own trusteeship off.
    server.push(myId, UserAiBd{.iUserId = right.id.get(), .iAiType = true});
    server.push(myId, UserAiBd{.iUserId = myId, .iAiType = false});
    advance(200ms);
    EXPECT_EQ(machine.audio.timesPlayed(Effects::AudioTwoGuan), before);
    // Silence does not mean that the notice was ignored: the neighbour's flag has changed all the
    // same.
    EXPECT_TRUE(room()->seatModel(SEAT_2).game->isAi.get());
    server.push(myId, UserAiBd{.iUserId = myId, .iAiType = true});
    advance(200ms);
    // Switched on for the player, it sounds exactly once more than before the notices.
    EXPECT_EQ(machine.audio.timesPlayed(Effects::AudioTwoGuan), before + 1);

    // A notice names the seats whose coins it tells; one that cannot be read is passed over as it is read.
    server.push(myId, NoticeMoneyChangeRsp{.iUserInfos = {{opposite, 4321}}});
    advance(200ms);
    // The neighbour is not named in the notice and keeps the 700 left after the props, while the
    // seat that is named takes the sum as it was sent, not as something to add.
    EXPECT_EQ(right.money.get(), 700);
    EXPECT_EQ(room()->seatModel(SEAT_3).user->money.get(), 4321);
}

class FriendRoomJourney : public RoomControllerJourney {
protected:
    static constexpr int kRoomNumber = 123456;

    /// The player masters a friend room of eight hands, in its third hand, with three friends.
    void enterFriendRoom(std::vector<FriendRoomBillEntry> bill = {}, int hands = 8) {
        sit();
        ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0; }, 5s));
        advance(100ms);
        const ServerSeat mine = G_RoomCfg->mySeat.get();
        LoginRoomRsp entry{.iMySeatId = mine};
        entry.iConfig = {.iGameType = GameType::GBMJ,
                         .iTai = 100,
                         .iFriendRoomInfo = FriendRoomInfo{.iRoomId = kRoomNumber,
                                                           .iUserId = MyUserData->id.get(),
                                                           .iRoundNum = hands,
                                                           .iRoundCount = 3,
                                                           .iRealMoney = 5000},
                         .iFriendRoomBillInfo = std::move(bill)};
        // Seats the friends in turn after the player, wrapping round at 4. With the player on
        // server seat 2, users 99011, 99012 and 99013 get server seats 3, 0 and 1, and thus always
        // local seats 2, 3 and 4, which the tests rely on.
        for (int other = 1; other < PLAYER_COUNT; ++other)
            entry.iPlayersInfo.push_back(
                {.iUserId = UserId{99010 + other}, .iSeatId = ServerSeat{(mine.value + other) % 4}});
        // The player's id is known only after signing in, so callers leave it out of the bill and
        // it is filled in here. An entry that has an id keeps it.
        for (FriendRoomBillEntry& each : entry.iConfig.iFriendRoomBillInfo)
            if (!each.id.valid()) each.id = MyUserData->id.get();
        // The entry goes straight to the room without passing through the connection, so the room
        // information is put into the shared configuration by hand before it.
        G_RoomCfg->friendRoomInfo.set(entry.iConfig.iFriendRoomInfo);
        room()->onEnsureGameType(entry);
    }
};

TEST_F(FriendRoomJourney, TheBillOfAnEntryIsTakenInSeatOrderWhateverTheOrderOfItsPlayers) {
    std::vector<FriendRoomBillEntry> bill;
    // Seats 4, 2, 1 and 3, two hands each; the player's own id is filled in on entering.
    for (int local : {4, 2, 1, 3})
        bill.push_back(
            {.id = local == 1 ? UserId{} : UserId{99010 + local - 1}, .battleScoreList = {local * 10, local * 100}});
    enterFriendRoom(bill);

    const BillPtr& taken = room()->friendTable().bill();
    ASSERT_NE(taken, nullptr);
    ASSERT_EQ(taken->count(), 2u);
    // The bill comes by player, the sheet needs it by hand. A row is one hand and its columns are
    // local seats 1 to 4, so seat 3's scores of 30 and 300 land in the third column of the two
    // rows, though they were sent last.
    EXPECT_EQ(taken->getData()[0], (BillRow{10, 20, 30, 40}));
    EXPECT_EQ(taken->getData()[1], (BillRow{100, 200, 300, 400}));
    // The number in brackets is the hand under way out of the hands agreed on: iRoundCount 3 and
    // iRoundNum 8 from the entry.
    EXPECT_EQ(find<Text>("text_friend_room_info").getText(), "房间号：123456（3/8）");
    EXPECT_TRUE(isShown("view_friend_room_info"));
}

/// The texts at or below a drawing, in the order drawn.
std::vector<std::string> textsBelow(const DrawingBase& drawing) {
    // A drawing's own text comes before those of its children, and a child's whole subtree before
    // the next child. The tests lean on this order when they pick texts by their index.
    std::vector<std::string> texts;
    if (const auto* text = dynamic_cast<const Text*>(&drawing)) texts.push_back(text->getText());
    for (const DrawingBase* child : drawing.getChildren())
        for (std::string& inner : textsBelow(*child)) texts.push_back(std::move(inner));
    return texts;
}

/// What the screen's root holds at or below the level of `drawing`, drawn after it: siblings draw by level, then in the
/// order they came.
std::vector<std::string> drawnOverOnRoot(const DrawingBase& drawing) {
    // Sorts a copy of the list, so the tree itself stays as it is. The sort is stable, which keeps
    // siblings of one level in the order they were added, and so in the order they are drawn.
    std::vector<DrawingBase*> order = stageRoot().getChildren();
    std::ranges::stable_sort(order, {}, &DrawingBase::getLevel);
    std::vector<std::string> over;
    // The drawing must be a direct child of the root. What follows it in the sorted list has its
    // level or a higher one, so the test for a level not above it leaves exactly the siblings of
    // the same level that were added later.
    for (auto after = std::next(std::ranges::find(order, &drawing)); after < order.end(); ++after)
        if ((*after)->getLevel() <= drawing.getLevel()) over.push_back((*after)->path());
    return over;
}

// Depth first, the colour of the first text that reads exactly as wanted, or nothing if there is
// none. Where a text occurs several times, as "0" does, the first one answers for them.
std::optional<Color> colourOf(const DrawingBase& drawing, std::string_view wanted) {
    if (const auto* text = dynamic_cast<const Text*>(&drawing); text && text->getText() == wanted)
        return text->getTextColor();
    for (const DrawingBase* child : drawing.getChildren())
        if (const auto found = colourOf(*child, wanted)) return found;
    return std::nullopt;
}

TEST_F(FriendRoomJourney, TheScoreSheetListsAnEntrysHandsAtOnceAndSlidesOutFromItsTab) {
    std::vector<FriendRoomBillEntry> bill;
    for (int local : {1, 2, 3, 4}) {
        // Two scores for each seat: 15 and 0, then -15 and 5, then 0 with -5 for seat 3 and 0 with
        // -10 for seat 4. The four totals are therefore +15, -10, -5 and -10.
        const std::vector<Coins> scores = local == 1   ? std::vector<Coins>{15, 0}
                                          : local == 2 ? std::vector<Coins>{-15, 5}
                                                       : std::vector<Coins>{0, -5 * (local - 2)};
        bill.push_back({.id = local == 1 ? UserId{} : UserId{99010 + local - 1}, .battleScoreList = scores});
    }
    enterFriendRoom(bill);
    FriendRoomBillDetailView* sheet = room()->friendTable().billSheet();
    ASSERT_NE(sheet, nullptr) << "a bill that came with the entry shows at once";
    const auto& content = sheet->find<ScrollView>("sv_bill_content");
    // Eight numbered rows, of which the two played have their scores; the rest are blank.
    const auto rows = textsBelow(content.getContent());
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "+15", "-15", "0", "0", "2", "0", "+5", "-5", "-10", "3", "4", "5",
                                              "6", "7", "8"}));
    EXPECT_EQ(colourOf(content.getContent(), "+15"), (Color{255, 255, 95}));
    EXPECT_EQ(colourOf(content.getContent(), "-15"), (Color{50, 250, 30}));
    EXPECT_EQ(colourOf(content.getContent(), "0"), kWhite);
    // Heading and totals lie on the panel; a total of 0 has no sign.
    auto panel = textsBelow(sheet->find<DrawingBase>("img_bg"));
    // The list lies inside the panel and its texts come first, so as many as the list has are cut
    // off the front. Left over are the heading at 0, the four nicks at 1 to 4, and the totals with
    // their label from 5 on.
    panel.erase(panel.begin(), panel.begin() + static_cast<std::ptrdiff_t>(rows.size()));
    ASSERT_GE(panel.size(), 10u);
    EXPECT_EQ(panel[0], "牌局数");
    EXPECT_EQ(panel[1], ToolKit::subStr(room()->friendTable().bill()->nicks[0], 12));
    EXPECT_EQ(std::vector(panel.begin() + 5, panel.begin() + 10),
              (std::vector<std::string>{"总", "+15", "-10", "-5", "-10"}));
    // The clock and the room's number after it make way for the tab, and the announcement bar for both.
    const auto& clock = find<DrawingBase>("room/time_view");
    EXPECT_EQ(clock.getPos().x, 130);
    const auto& number = find<DrawingBase>("room/view_friend_room_info/text_friend_room_info");
    EXPECT_GE(number.convertPointToSurface({}).x, clock.convertPointToSurface({clock.getSize().width, 0}).x);
    // Measures anew at each call, since the bar and the number move while the test runs; a value
    // kept from before would hide that.
    const auto barStart = [this] { return find<DrawingBase>("announceBg").convertPointToSurface({}).x; };
    const auto numberEnd = [&number] { return number.convertPointToSurface({number.getSize().width, 0}).x; };
    EXPECT_GE(barStart(), numberEnd());
    // The table placing the bar again, as it does when it comes back to the front, keeps it so.
    room()->resume({});
    EXPECT_GE(barStart(), numberEnd());
    // Kept for the end of the test, where the tab is gone and the number must have moved back to
    // the left.
    const float numberBesideTab = number.convertPointToSurface({}).x;

    // Closed, only the tab is on the screen; it slides the sheet out and back.
    advance(1s);
    // The tab's place when the sheet is closed, near the left edge of the screen. The slides that
    // follow are measured from it.
    const float closedTab = centerOf(sheet->find<DrawingBase>("btn_detail")).x;
    EXPECT_LT(closedTab, 60);
    tap("btn_detail");
    advance(400ms);
    EXPECT_TRUE(sheet->isOpen());
    // The tab travels with the sheet, 710 to the right when it slides out, and has to return to
    // the same place when it slides back.
    EXPECT_FLOAT_EQ(centerOf(sheet->find<DrawingBase>("btn_detail")).x, closedTab + 710);
    tap("btn_detail");
    advance(400ms);
    EXPECT_FLOAT_EQ(centerOf(sheet->find<DrawingBase>("btn_detail")).x, closedTab);

    // A hand's start puts the top seat's banker mark on the screen's root at the sheet's level, where it lies over the
    // sheet's heading on a narrow screen; the sheet, slid out, lies over it.
    room()->chrome().playZhuangAnimFor(SEAT_3, true);
    // The mark was added to the root after the sheet and would be drawn over it at the same level,
    // so opening the sheet has to bring it in front again.
    tap("btn_detail");
    advance(400ms);
    EXPECT_EQ(drawnOverOnRoot(*sheet), std::vector<std::string>{});
    // So does a sheet left out as the next hand starts.
    room()->chrome().playZhuangAnimFor(SEAT_3, true);
    EXPECT_EQ(drawnOverOnRoot(*sheet), std::vector<std::string>{});
    tap("btn_detail");
    advance(400ms);

    // An open sheet is built again, closed, when the next hand's scores come.
    tap("btn_detail");
    advance(400ms);
    room()->friendTable().addResultBillData({20, -20, 0, 0});
    advance(50ms);
    // Adding a hand builds another sheet, so the pointer is fetched again; the one from before
    // must not be used from here on.
    FriendRoomBillDetailView* next = room()->friendTable().billSheet();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isOpen());
    // A played row has five texts, its number and four scores. Two such rows fill the indices 0 to
    // 9, so the third begins at 10 with its number and goes on at 11 with the first score just
    // added.
    EXPECT_EQ(textsBelow(next->find<ScrollView>("sv_bill_content").getContent())[10], "3");
    EXPECT_EQ(textsBelow(next->find<ScrollView>("sv_bill_content").getContent())[11], "+20");

    // A new series lets the bill go, and the sheet with it.
    room()->friendTable().clearBillData();
    EXPECT_EQ(room()->friendTable().billSheet(), nullptr);
    EXPECT_EQ(find<DrawingBase>("room/time_view").getPos().x, 20);
    // The clock went from 130 back to 20, and the number behind it must move by the same 110.
    EXPECT_FLOAT_EQ(number.convertPointToSurface({}).x, numberBesideTab - 110);
    EXPECT_GE(barStart(), numberEnd());
}

struct BarPlace {
    PixelSize screen;
    bool tab;
};

// The screen is set as the fixture is built, before the test starts the game, so the table is laid
// out for that width from its first frame.
class AnnouncementBarPlace : public FriendRoomJourney, public testing::WithParamInterface<BarPlace> {
protected:
    AnnouncementBarPlace() { setScreen(GetParam().screen); }
};

TEST_P(AnnouncementBarPlace, TheAnnouncementBarMakesWayForTheRoomsNumberAsItsCountGainsADigit) {
    const auto [screen, tab] = GetParam();
    enterFriendRoom(tab ? std::vector<FriendRoomBillEntry>{{.battleScoreList = {12}},
                                                           {.id = UserId{99011}, .battleScoreList = {-4}},
                                                           {.id = UserId{99012}, .battleScoreList = {0}},
                                                           {.id = UserId{99013}, .battleScoreList = {-8}}}
                        : std::vector<FriendRoomBillEntry>{},
                    16);
    // A tab exists only when the entry brought a bill, so this confirms that the table is in the
    // state which the parameter names.
    ASSERT_EQ(room()->friendTable().billSheet() != nullptr, tab);
    const auto& number = find<Text>("room/view_friend_room_info/text_friend_room_info");
    const auto rect = [](const DrawingBase& node) { return screenRectOf(node); };
    // On a screen 1280 wide the middle is 640: the head then spans 598 to 814, the badge 574 to
    // 624, and the toolbar begins at 920. The noting seats draw no heads, so these places are
    // written out as rectangles.
    const float middle = static_cast<float>(screen.width) / 2;
    // The opposite seat's head stands at the middle of the top edge with its score to the right, and its badge hangs
    // down left of it; the toolbar's row opens leftwards from the top right corner.
    const Rect head{middle - 42, 30, 216, 90};
    const Rect badge{middle - 66, 72, 50, 52};
    const Rect toolbar{static_cast<float>(screen.width) - 360, 0, 360, 86};
    // The hands go on as the server counts them at each deal.
    for (const int hand : {9, 10}) {
        // Changes a copy and sets it back whole, since it is the set that tells the listeners.
        // From 9 to 10 the count gains a digit, so the text grows wider and the bar has to give
        // way.
        auto info = G_RoomCfg->friendRoomInfo.get();
        ASSERT_TRUE(info);
        info->iRoundCount = hand;
        G_RoomCfg->friendRoomInfo.set(info);
        EXPECT_EQ(number.getText(), fmt::format("房间号：{}（{}/16）", kRoomNumber, hand));
        // Read straight after the change, with no time advanced, so the bar must have moved along
        // with the text and not a frame later.
        const Rect bar = rect(find<DrawingBase>("announceBg"));
        const std::string where = fmt::format("at {} wide, {} tab, hand {}: the bar at ({}, {}) {} wide", screen.width,
                                              tab ? "with the" : "without the", hand, bar.x, bar.y, bar.width);
        // Making way must not shrink the bar to nothing: between its two side margins there must
        // still be room for five characters at the size of its font.
        EXPECT_GE(bar.width - 2 * AnnounceAnim::offsetX, 5 * AnnounceAnim::m_textView_fontsize)
            << where << " leaves no room to read";
        for (const auto& [what, other] : std::initializer_list<std::pair<std::string_view, Rect>>{
                 {"the room's number", rect(number)},
                 {"the clock", rect(find("room/time_view"))},
                 {"the stakes", rect(find("room/info_bg"))},
                 {"the count of tiles left", rect(find("room/remainView"))},
                 {"the top seat's head", head},
                 {"the top seat's badge", badge},
                 {"the toolbar's row", toolbar}}) {
            // Two rectangles overlap only if their intersection has both a width and a height, so
            // edges that merely touch are accepted.
            const Rect both = bar.intersection(other);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << where << " covers " << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WidthsAndTab, AnnouncementBarPlace,
                         testing::Values(BarPlace{{1280, 720}, false}, BarPlace{{1280, 720}, true},
                                         BarPlace{{1560, 720}, false}, BarPlace{{1560, 720}, true}),
                         [](const testing::TestParamInfo<BarPlace>& info) {
                             // GoogleTest takes letters, digits and underscores in these names and
                             // needs them to differ: the four become 1280, 1280WithTab, 1560 and
                             // 1560WithTab.
                             return std::to_string(info.param.screen.width) + (info.param.tab ? "WithTab" : "");
                         });

TEST_F(FriendRoomJourney, TheOpenScoreSheetCoversTheAnnouncementBarAndThePopupsCoverIt) {
    enterFriendRoom({{.battleScoreList = {12}},
                     {.id = UserId{99011}, .battleScoreList = {-4}},
                     {.id = UserId{99012}, .battleScoreList = {0}},
                     {.id = UserId{99013}, .battleScoreList = {-8}}});
    FriendRoomBillDetailView* sheet = room()->friendTable().billSheet();
    ASSERT_NE(sheet, nullptr);
    advance(1s);
    tap("btn_detail");
    advance(400ms);
    ASSERT_TRUE(sheet->isOpen());

    // With the bar on the top line its loudspeaker lies in the sheet's heading: whether the bar shows or not, the
    // heading looks the same.
    AnnounceAnim::getInstance().changePosByScene(AnnounceScene::Table);
    auto& bar = find<DrawingBase>("announceBg");
    // The loudspeaker's centre is the point compared. The two assertions below make sure that it
    // lies within the sheet's panel, as elsewhere the sheet could not cover it.
    const Vec2 speaker = centerOf(bar.find<DrawingBase>("Image1"));
    const Vec2 panelEnd = sheet->find<DrawingBase>("img_bg").convertPointToSurface({710, 270});
    ASSERT_LT(speaker.x, panelEnd.x);
    ASSERT_LT(speaker.y, panelEnd.y);
    // Takes a new screenshot at each call, so a pixel read after a change of visibility shows the
    // scene as it is then.
    const auto pixel = [](Vec2 at) { return screenshot().at(static_cast<int>(at.x), static_cast<int>(at.y)); };
    // The sheet's panel may let a trace of the table through its paint, but nothing that the bar draws.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    // The same pixel is read with the bar shown and with it hidden. If the sheet covers the bar,
    // hiding it changes the colour by no more than 2 in each channel.
    const Color withBar = pixel(speaker);
    bar.setVisible(false);
    EXPECT_TRUE(near(pixel(speaker), withBar)) << "the announcement bar shows through the score sheet";
    bar.setVisible(true);

    // A popup over the open sheet hides it where they meet.
    WindowManager::getInstance().open<MessageBox>(MessageBoxData{.text = "?", .titleText = "提示"});
    advance(500ms);
    // A point of the message box that also lies over the sheet's panel, as the two assertions
    // check, since only where they meet can one hide the other.
    const Vec2 corner = find<DrawingBase>("messageBox/img_bg").convertPointToSurface({60, 40});
    ASSERT_LT(corner.x, panelEnd.x);
    ASSERT_LT(corner.y, panelEnd.y);
    const Color withSheet = pixel(corner);
    sheet->setVisible(false);
    // Here the sheet is hidden instead, and the colour must stay exactly the same, with no
    // allowance: the popup lets nothing of the sheet through.
    EXPECT_EQ(pixel(corner), withSheet) << "the score sheet lies over the popup";

    // It goes with the table.
    const Handle<FriendRoomBillDetailView> kept = *sheet;
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    EXPECT_FALSE(kept);
}

TEST_F(FriendRoomJourney, BackInTheLobbyTheAnnouncementBarLeavesTheTablesPlace) {
    enterFriendRoom({{.battleScoreList = {12}},
                     {.id = UserId{99011}, .battleScoreList = {-4}},
                     {.id = UserId{99012}, .battleScoreList = {0}},
                     {.id = UserId{99013}, .battleScoreList = {-8}}});
    ASSERT_NE(room()->friendTable().billSheet(), nullptr);
    // Returns the place by value, so the one noted at the table does not follow the bar when it
    // moves.
    const auto barAt = [] { return find("announceView/announceBg").convertPointToSurface({}); };
    const Vec2 atTable = barAt();
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    advance(1s);
    // Noted before play is called for the lobby. That call puts the bar in the lobby's place, so
    // if it does not move the bar any more, leaving the table had already put it there.
    const Vec2 back = barAt();
    AnnounceAnim::getInstance().play(AnnounceScene::Lobby);
    // The lobby's place must differ from the table's, or the comparison after it would pass even
    // for a bar that never moved.
    EXPECT_NE(barAt(), atTable);
    EXPECT_EQ(back, barAt()) << "the bar still stands where the table put it";
}

TEST_F(FriendRoomJourney, AnAbsurdNumberOfHandsListsNoMoreRowsThanTheSheetHolds) {
    enterFriendRoom({{.battleScoreList = {1}},
                     {.id = UserId{99011}, .battleScoreList = {-1}},
                     {.id = UserId{99012}, .battleScoreList = {0}},
                     {.id = UserId{99013}, .battleScoreList = {0}}},
                    2'000'000'000);
    FriendRoomBillDetailView* sheet = room()->friendTable().billSheet();
    ASSERT_NE(sheet, nullptr);
    const auto rows = textsBelow(sheet->find<ScrollView>("sv_bill_content").getContent());
    ASSERT_FALSE(rows.empty());
    // One hand has been played, so the last row has only its number as text. That number must be
    // the sheet's limit and not the two billion hands sent in the entry.
    EXPECT_EQ(rows.back(), std::to_string(FriendRoomBillDetailView::kMaxRows));
}

TEST_F(FriendRoomJourney, TheMastersFeeIsCreditedEvenWhenItsTextCannotBeRead) {
    enterFriendRoom();
    // Read after entering, so only what the tip itself adds is counted.
    const Coins before = MyUserData->money.get();
    room()->friendTable().onFriendRoomRewardMasterResp({.iGiverId = UserId{99011},
                                                        .iMasterId = MyUserData->id.get(),
                                                        .iTaiFee = 300,
                                                        .iRoomId = kRoomNumber,
                                                        .iInfo = std::nullopt});
    // The names for the announcement are missing, but the fee of 300 does not depend on them and
    // must still reach the master, who is the player here.
    EXPECT_EQ(MyUserData->money.get(), before + 300);
    // Another room's tip changes nothing.
    room()->friendTable().onFriendRoomRewardMasterResp(
        {.iGiverId = UserId{99011}, .iMasterId = MyUserData->id.get(), .iTaiFee = 300, .iRoomId = kRoomNumber + 1});
    // The sum still stands 300 above the start and not 600: the second tip names a room number one
    // higher than this room's.
    EXPECT_EQ(MyUserData->money.get(), before + 300);
}

TEST_F(FriendRoomJourney, ATipSendsCoinsFromTheGiversHeadToTheMastersAndTheyEndWithTheRoom) {
    enterFriendRoom();
    // Looks at the room's direct children only, which is where the coins must hang to be destroyed
    // with the room.
    const auto streams = [this] {
        std::vector<AnimationCoinFly*> found;
        for (DrawingBase* child : room()->getChildren())
            if (auto* fly = dynamic_cast<AnimationCoinFly*>(child)) found.push_back(fly);
        return found;
    };
    const RewardNames names{"阿明", "我"};
    const FriendRoomRewardMasterResp tip{.iGiverId = UserId{99011},
                                         .iMasterId = MyUserData->id.get(),
                                         .iTaiFee = 300,
                                         .iRoomId = kRoomNumber,
                                         .iInfo = names};
    room()->friendTable().onFriendRoomRewardMasterResp(tip);
    ASSERT_EQ(streams().size(), 1U);
    const Handle<AnimationCoinFly> first = streams().front();
    // The giver sits at seat 2; every seat here shows its head at the screen's corner.
    EXPECT_EQ(first->getAbsolutePos(), (Vec2{-20, 250}));
    // One level above the player's own seat, so the coins are drawn over it as they fly.
    EXPECT_EQ(first->getLevel(), room()->mySelf()->getLevel() + 1);
    advance(1000ms);
    EXPECT_EQ(first->getChildren().front()->getAbsolutePos(), (Vec2{11, 10}));

    // A second tip flies beside the first; a tip from someone who does not sit here flies nowhere.
    room()->friendTable().onFriendRoomRewardMasterResp(tip);
    room()->friendTable().onFriendRoomRewardMasterResp({.iGiverId = UserId{5},
                                                        .iMasterId = MyUserData->id.get(),
                                                        .iTaiFee = 300,
                                                        .iRoomId = kRoomNumber,
                                                        .iInfo = names});
    // Three tips have been sent but only two streams fly, since user 5 has no seat here and so no
    // head to start from. The first stream is still under way after its second of flight.
    EXPECT_EQ(streams().size(), 2U);
    const Handle<AnimationCoinFly> second = streams().back();
    room()->leaveToLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(FriendRoomJourney, ASeriesCutShortShowsItsBillAtOnceUnlessAResultShowsAndReadyReadiesForTheNext) {
    enterFriendRoom();
    const UserId myId = MyUserData->id.get();
    WindowManager& windows = WindowManager::getInstance();
    // Asks the window manager anew at each call, which lets the same lambda serve both as a check
    // and as the condition of a wait.
    const auto billShown = [&windows] { return windows.containsWindowByTag(WindowTag::FriendRoomBillPopu) != nullptr; };
    const auto bill = [myId](int status) {
        FriendRoomBillResultResp sent{.iStatus = status, .iRoundNum = 8, .iLevel = 180, .iBattleId = "cut"};
        // The ids repeat those of enterFriendRoom, the player at index 0 and users 99011 to 99013
        // after him, so the bill speaks of the people who sit at this table.
        for (int seat = 0; seat < PLAYER_COUNT; ++seat)
            sent.iPlayerScores[static_cast<std::size_t>(seat)] = {seat == 0 ? myId : UserId{99010 + seat}, "友", 0};
        return sent;
    };
    // A hand's result on screen hands over to the bill when it goes.
    windows.open<GameOverWinDoor>(fourSeatRecord(GameType::GBMJ, 1, {10, -10, 0, 0}, {"a", "b", "c", "d"}));
    // Status 0 marks a series cut short, status 1 a whole one. This bill comes while a hand's
    // result is open and must not cover it.
    server.push(myId, bill(0));
    advance(300ms);
    EXPECT_FALSE(billShown());
    windows.closeWindowByTag(WindowTag::GameOverWinPopu);
    // A whole series waits for its last result, which is not here.
    server.push(myId, bill(1));
    advance(300ms);
    EXPECT_FALSE(billShown());

    // The same kind of bill as the first, but now with no result on screen, so it must open by
    // itself within the second.
    server.push(myId, bill(0));
    ASSERT_TRUE(advanceUntil(billShown, 1s));
    // The tip tells the 3 hands of the room's own count, although the bill says that 8 had been
    // agreed on.
    EXPECT_EQ(find<Text>("friendRoomBillPopu/img_bg/text_tip").getText(),
              "已跟麻友搓麻3局，点【继续组局】可继续开房搓麻");
    EXPECT_EQ(find<Text>("friendRoomBillPopu/img_bg/btn_ready/text_ready_title").getText(), "继续组局");
    int readied = 0;
    // The subscription is bound to this scope. The counter is declared before it and so outlives
    // it, which keeps the reference in the handler valid for as long as it can be called.
    Scope listening;
    EventDispatcher::getInstance().on<RequestReady>(listening, [&readied] { ++readied; });
    tap("friendRoomBillPopu/img_bg/btn_ready");
    advance(100ms);
    EXPECT_FALSE(billShown());
    EXPECT_EQ(readied, 1);
}

TEST_F(FriendRoomJourney, BackInTheLobbyTheBillOfASeriesCutShortShowsBeforeTheLobbysOwnPopups) {
    enterFriendRoom();
    const UserId myId = MyUserData->id.get();
    WindowManager& windows = WindowManager::getInstance();
    // Lists the tags of the visible windows, so one comparison shows both that the bill is there
    // and that nothing else is.
    const auto shown = [&windows] {
        std::vector<WindowTag> tags;
        for (const GameWindow* window : windows.getVisibleTb()) tags.push_back(window->tag());
        return tags;
    };
    // A hand's result is on screen when a friend leaves for good, and the bill follows the player to the lobby.
    windows.open<GameOverWinDoor>(fourSeatRecord(GameType::GBMJ, 1, {10, -10, 0, 0}, {"a", "b", "c", "d"}));
    FriendRoomBillResultResp bill{.iStatus = 0, .iRoundNum = 8, .iLevel = 180, .iBattleId = "cut"};
    for (int seat = 0; seat < PLAYER_COUNT; ++seat)
        bill.iPlayerScores[static_cast<std::size_t>(seat)] = {seat == 0 ? myId : UserId{99010 + seat}, "友", 0};
    // The notice that a friend has left goes first and the bill after it, both while the result is
    // still open at the table, so the bill has to be kept until the lobby is there.
    server.push(myId, FriendSureLeaveRoomNot{UserId{99011}, "友"});
    server.push(myId, bill);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
    advance(1s);
    // The list must hold the bill alone: the result went with the table, and the lobby's own
    // popups have to wait their turn.
    EXPECT_EQ(shown(), std::vector<WindowTag>{WindowTag::FriendRoomBillPopu});

    tap("friendRoomBillPopu/img_bg/btn_close");
    advance(1s);
    const auto after = shown();
    // Closing the bill lets the lobby go on with what it held back, one popup at a time.
    EXPECT_EQ(after.size(), 1u) << "the lobby's next popup, once the bill has gone";
    EXPECT_EQ(std::ranges::count(after, WindowTag::FriendRoomBillPopu), 0);
}

TEST_F(FriendRoomJourney, TheMasterIsAskedBeforeTheRoomIsDissolved) {
    enterFriendRoom();
    // Puts the table between hands, so that the way back is tried with no hand in play.
    G_RoomCfg->isPlaying.set(false);
    room()->onBack();
    advance(500ms);
    ASSERT_TRUE(isShown("windowManager/MessageBox"));
    // The question alone must change nothing: until the master has answered, the player is still
    // at the table.
    EXPECT_EQ(StateChange::currentState(), States::Room);
}

} // namespace
} // namespace mj
