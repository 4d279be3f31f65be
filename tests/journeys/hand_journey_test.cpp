// Whole seeded hands, compared after every packet: the tiles that the table shows (each seat's hand, river, melds and
// flowers, and the wall's count) are the stand-in's.
#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/event_dispatcher.h"
#include "engine/pictures.h"
#include "engine/state_machine.h"
#include "model/constants.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/packets/play.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_talk.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/dealer.h"
#include "screens/table/hand_ending.h"
#include "screens/table/prop_throws.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "screens/table/seat/operate_panel.h"
#include "screens/table/seat/player.h"
#include "screens/table/seat/ting_tip_view.h"
#include "screens/table/seating.h"
#include "screens/table/table_coord.h"
#include "standin/accounts.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "support/journey/table_match.h"
#include "support/screenshot.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include "base/random.h"
#include <algorithm>
#include <fmt/format.h>

namespace mj {
namespace {

class HandJourney : public TableJourney {
protected:
    void sitDown(std::optional<standin::ChosenWall> wall = {}) {
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        watch();
        if (wall) server.rooms().chooseWall(std::move(*wall));
        ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
        if (wall) untilPlaying();
    }

    /// Every journey's table matched the stand-in's after every packet.
    void TearDown() override {
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        GameTest::TearDown();
    }

    /// The player's tile of that value, the last one; throws when the hand has none.
    static Card& myTile(std::string_view value) {
        const Tile wanted = parseTiles(value).front();
        Card* found = nullptr;
        for (Card* tile : me().cardPanel().handTiles())
            if (tile->getValue() == wanted && !tile->isOuted()) found = tile;
        if (!found) throw std::runtime_error(fmt::format("no {} in the hand", value));
        return *found;
    }

    /// Draws the screen, and tells how often a page of the result popup's pictures was read only when drawn. A page
    /// that the table shares with them is read when the table is first drawn.
    static int resultPagesRead() {
        screenshot();
        return Pictures::getInstance().pagesReadWhenDrawn("popu/room/gameOver/");
    }

    /// A tap on the tile's face, as a mouse gives it.
    void tapTile(std::string_view value) { tapAt(myTile(value).getImgPos()); }

    /// The button on the screen that reads `label`.
    static Button* labelled(std::string_view label) {
        for (Button* button : below<Button>(stageRoot())) {
            if (!button->isShown()) continue;
            for (const Text* text : below<Text>(*button))
                if (text->getText() == label) return button;
        }
        return nullptr;
    }

    /// Counts the frames that the stand-in sends and the game takes, and keeps the stand-in's hand as it was when it
    /// sent them.
    void watch() {
        plug().relay = [this](MemoryLink& link, std::string bytes) {
            // What the last packets left on the screen, just before the next arrive.
            compare(link);
            FrameDecoder frames;
            frames.feed(bytes);
            while (frames.next()) ++m_sent;
            if (standin::Table* mine = findTable(); mine && mine->hand() && !mine->hand()->state().isOver)
                m_truth = mine->hand()->state();
            else
                m_truth.reset();
            m_answerPending = false;
            link.send(bytes);
        };
        server.requested.connect(scope, [this](const Packet&) { m_answerPending = true; });
        GameSocketMgr->getSocket().received.connect(scope, [this](const Frame&) { ++m_taken; });
    }

    /// Once the game has taken every frame sent, and nothing it sent waits for an answer, its table is compared.
    void compare(const MemoryLink& link) {
        if (!m_truth || m_taken != m_sent || m_answerPending || link.unsent() > 0 || link.unread() > 0) return;
        RoomController* shown = room();
        // The deal is dealt out in steps; the hand that ended lies down.
        if (!shown || shown->dealer().dealing() || !G_RoomCfg->isPlaying.get()) return;
        ++comparisons;
        for (std::string& fault : differences(*shown)) faults.push_back(std::move(fault));
    }

    std::vector<std::string> differences(const RoomController& shown) const {
        std::vector<std::string> found;
        for (const std::string& difference : tableDifferences(shown, *m_truth, TableMoment::BetweenPackets))
            found.push_back(fmt::format("after packet {}: {}", m_sent, difference));
        // A face-down tile matches any there; here a concealed kong shows its backs, and to its owner one tile.
        for (int index = 0; index < PLAYER_COUNT; ++index) {
            const ServerSeat at{index};
            const LocalSeat seat = G_RoomCfg->getLocalSeatId(at);
            const auto* player = dynamic_cast<const Player*>(shown.getPlayer(seat));
            if (!player) continue;
            std::size_t backs = 0;
            for (const CardPanel::MeldGroup& group : player->cardPanel().meldGroups())
                for (const Handle<Card>& tile : group.cards)
                    if (tile && tile->getFaceFrame().empty()) ++backs;
            const auto kongs = static_cast<std::size_t>(std::ranges::count_if(
                (*m_truth)[at].melds, [](const standin::Meld& meld) { return meld.kind == kOpeAnGang; }));
            if (const std::size_t expected = kongs * (seat == SEAT_1 ? 3 : 4); backs != expected)
                found.push_back(
                    fmt::format("after packet {}: seat {} melds: {} tiles face down, but {} concealed kongs", m_sent,
                                seat.value, backs, kongs));
        }
        return found;
    }

    int comparisons = 0;
    std::vector<std::string> faults;

private:
    std::optional<standin::HandState> m_truth;
    int m_sent = 0;
    int m_taken = 0;
    bool m_answerPending = false;
};

TEST_F(HandJourney, EverySeededHandShowsTheStandinsTilesAfterEveryPacket) {
    for (const unsigned seed : {3U, 11U, 29U}) {
        SCOPED_TRACE(seed);
        server.rooms().setSeed(seed);
        if (!running()) sitDown();
        ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 30s));
        const int before = comparisons;
        // Left alone, the player is played for once his clock runs out, so the whole hand is the server's.
        ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 900s));
        EXPECT_GT(comparisons - before, 40) << "a hand has many packets";
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        faults.clear();
        // The next hand.
        advance(3s);
        EventDispatcher::getInstance().dispatch(RequestReady{});
    }
}

TEST_F(HandJourney, ATapRaisesATileASecondTapDiscardsItAndADragThrowsOne) {
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z", .myDraws = "5m 6m", .botDraws = "2m 3m 4m"});
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    tapTile("7z");
    EXPECT_TRUE(myTile("7z").isUp());
    // Another tile takes its place; the first goes down again.
    tapTile("5z");
    EXPECT_TRUE(myTile("5z").isUp());
    EXPECT_FALSE(myTile("7z").isUp());
    // The raised tile goes at a second tap.
    tapTile("5z");
    ASSERT_TRUE(advanceUntil([this] { return myState().river == parseTiles("5z"); }, 3s));
    EXPECT_EQ(toString(me().cardPanel().getOutCards()), "5z");

    // Next turn: pressed and dragged well up, a tile is thrown without a second tap.
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    dragAt(myTile("1z").getImgPos(), {0, -150});
    ASSERT_TRUE(advanceUntil([this] { return myState().river == parseTiles("5z 1z"); }, 3s));
    // A short drag only raises it.
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    dragAt(myTile("3z").getImgPos(), {0, -5});
    advance(1s);
    EXPECT_TRUE(myTile("3z").isUp());
    EXPECT_EQ(myState().river, parseTiles("5z 1z"));
}

TEST_F(HandJourney, AKongOnADiscardTakesItAndTheReplacementIsDrawn) {
    sitDown(standin::ChosenWall{.mine = "555m 345p 456s 11z 12m", .myDraws = "9s", .nextDiscard = "5m"});
    ASSERT_TRUE(offered());
    EXPECT_TRUE(me().operatePanel()->bundle().gang);
    tap("operatePanel/gangBtn");
    ASSERT_TRUE(advanceUntil([this] { return myState().meldCount() == 1; }, 5s));
    EXPECT_EQ(myState().melds[0].kind, kOpePengGang);
    // The replacement comes, and the player discards it.
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    ASSERT_EQ(me().getExtraCards().size(), 1U);
    EXPECT_EQ(me().cardPanel().meldGroups().front().cards.size(), 4U);
    tapTile("9s");
    tapTile("9s");
    ASSERT_TRUE(advanceUntil([this] { return toString(myState().river) == "9s"; }, 3s));
}

TEST_F(HandJourney, AKongAddedToAPungLaysTheFourthTileOverIt) {
    sitDown(standin::ChosenWall{.mine = "55m 345p 456s 11z 129m", .myDraws = "5m", .nextDiscard = "5m 8p"});
    ASSERT_TRUE(offered());
    tap("operatePanel/pengBtn");
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    tapTile("9m");
    tapTile("9m");
    // The fourth 5m comes with the next draw.
    ASSERT_TRUE(advanceUntil([this] { return offered() && me().operatePanel()->bundle().gang; }, 60s));
    tap("operatePanel/gangBtn");
    ASSERT_TRUE(advanceUntil([this] { return !myState().melds.empty() && myState().melds[0].kind == kOpeBuGang; }, 5s));
    advance(1s);
    ASSERT_EQ(me().cardPanel().meldGroups().size(), 1U);
    EXPECT_EQ(me().cardPanel().meldGroups().front().cards.size(), 4U);
}

// The banker across the table throws a south wind that the player lets go; the seat on his left draws and throws
// the other one, which the player pungs. The first stays where it lies, and the draw between is off the wall.
TEST_F(HandJourney, APungOfTheSecondOfTwoEqualDiscardsTakesItFromTheSeatThatThrewIt) {
    sitDown(standin::ChosenWall{.mine = "22z 345p 456s 789m 19m", .nextDiscard = "2z 2z", .banker = SEAT_3});
    const auto riverOf = [](LocalSeat seat) {
        Tiles tiles;
        for (const Card* tile : dynamic_cast<Player&>(*room()->getPlayer(seat)).cardPanel().riverTiles())
            tiles.push_back(tile->getValue());
        return toString(tiles);
    };
    ASSERT_TRUE(offered());
    EXPECT_EQ(riverOf(SEAT_3), "2z");
    const int wallAtFirstOffer = G_RoomCfg->remainNum.get();
    // The clock runs out on the first offer.
    ASSERT_TRUE(advanceUntil([] { return !me().isOperating(); }, 15s));
    ASSERT_TRUE(offered());
    EXPECT_EQ(riverOf(SEAT_4), "2z");
    tap("operatePanel/pengBtn");
    ASSERT_TRUE(advanceUntil([this] { return myState().meldCount() == 1; }, 5s));
    advance(1s);
    EXPECT_EQ(riverOf(SEAT_3), "2z") << "the banker's south wind was not claimed";
    EXPECT_EQ(riverOf(SEAT_4), "");
    ASSERT_EQ(me().cardPanel().meldGroups().size(), 1U);
    Tiles meld;
    for (const Handle<Card>& tile : me().cardPanel().meldGroups().front().cards) meld.push_back(tile->getValue());
    EXPECT_EQ(toString(meld), "222z");
    EXPECT_EQ(G_RoomCfg->remainNum.get(), wallAtFirstOffer - 1) << "the left seat drew once";
    for (const std::string& difference : tableDifferences(*room(), table().hand()->state()))
        ADD_FAILURE() << difference;
}

TEST_F(HandJourney, ASelfDrawnWinOpensTheWinnersResult) {
    sitDown(standin::ChosenWall{.mine = "123m 456m 789m 123p 4p", .myDraws = "4p"});
    ASSERT_TRUE(offered());
    ASSERT_FALSE(me().operatePanel()->bundle().huTb.empty());
    const int readAtTable = resultPagesRead();
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 15s));
    EXPECT_EQ(resultPopup()->tag(), WindowTag::GameOverWinPopu);
    EXPECT_EQ(resultPagesRead(), readAtTable) << "its pages were read ahead";
    EXPECT_GT(room()->handEnding().lastRecord()->mine()->result.iTurnMoney, 0);
}

TEST_F(HandJourney, AHandWonByAnotherEndsInTheLosersResult) {
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z",
                                .right = "123m 456m 789m 123p 4p",
                                .myDraws = "5m",
                                .botDraws = "4p",
                                .claims = {{.seat = SEAT_2, .operation = kOpeZiMo}}});
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    const int readAtTable = resultPagesRead();
    tapTile("5m");
    tapTile("5m");
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 30s));
    EXPECT_EQ(resultPopup()->tag(), WindowTag::GameOverLosePopu);
    EXPECT_EQ(resultPagesRead(), readAtTable) << "its pages were read ahead";
    EXPECT_LT(room()->handEnding().lastRecord()->mine()->result.iTurnMoney, 0);
}

TEST_F(HandJourney, AnExhaustedWallDrawsTheHandAndAChangeOfTableSeatsThePlayerAgain) {
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z", .myDraws = "5m", .drawsLeft = 3});
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    tapTile("5m");
    tapTile("5m");
    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 300s));
    EXPECT_TRUE(room()->handEnding().lastRecord()->isDrawn());
    advance(10s);
    EXPECT_EQ(resultPopup(), nullptr) << "a drawn hand opens no result";
    // A result that names no coins leaves them as they are.
    const Coins coins = MyUserData->money.get();
    me().onGameOver(PlayerResult{.iUserId = MyUserData->id.get()}, std::nullopt);
    EXPECT_EQ(MyUserData->money.get(), coins);
    // A seat that gets ready pops its mark.
    const UserId right = room()->seatModel(SEAT_2).user->id.get();
    server.push(MyUserData->id.get(), UserCancelReadyBd{.iUserId = right});
    server.push(MyUserData->id.get(), UserReadyBd{.iUserId = right});
    ASSERT_TRUE(advanceUntil([] { return !AnimManager::getInstance().animsOf(AnimationTag::AnimFade).empty(); }, 1s));
    // The ready view offers another table.
    RoomController* before = room();
    ASSERT_TRUE(advanceUntil([] { return labelled("换 桌") != nullptr; }, 15s));
    tap(*labelled("换 桌"));
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0 && room() && room()->mySelf(); }, 5s));
    advance(2s);
    EXPECT_EQ(room(), before);
    EXPECT_EQ(room()->_converUserToSeat(MyUserData->id.get()), SEAT_1);
}

TEST_F(HandJourney, APlayerWhoLetsHisClockRunOutIsPlayedForUntilHeTakesTheHandBack) {
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z", .myDraws = "5m 6m 7m 8m"});
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    ASSERT_TRUE(advanceUntil([] { return me().getGameData().isAi.get(); }, 120s)) << "the clock ran out";
    EXPECT_FALSE(me().cardPanel().isSelectEnabled());
    advance(1s);
    const auto badges = below<AnimAi>(me());
    ASSERT_EQ(badges.size(), 1U);
    AnimAi* badge = badges.front();
    tap(*badge->getChildren().front());
    ASSERT_TRUE(advanceUntil([] { return !me().getGameData().isAi.get(); }, 5s));
    EXPECT_TRUE(me().cardPanel().isSelectEnabled());
    // The hand is his again: his next discard is his own choice.
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    const Tile drawn = me().cardPanel().handTiles().back()->getValue();
    tapAt(me().cardPanel().handTiles().back()->getImgPos());
    tapAt(me().cardPanel().handTiles().back()->getImgPos());
    ASSERT_TRUE(
        advanceUntil([this, drawn] { return !myState().river.empty() && myState().river.back() == drawn; }, 3s));
}

TEST_F(HandJourney, AKongThatCouldOnlyBeRobbedForTooFewFansIsPassedWithoutBeingOffered) {
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z", .myDraws = "5m"});
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    std::vector<RequestOperate> sent;
    server.requested.connect(scope, [&sent](const Packet& packet) {
        if (const auto operation = packet.as<RequestOperate>()) sent.push_back(*operation);
    });
    const auto offer = [this](int fanLeast) {
        server.push(MyUserData->id.get(), QiangGangHuBd{.iOpValue = kOpePengGangHu,
                                                        .iCard = parseTiles("5m").front(),
                                                        .iSeatId = ServerSeat{0},
                                                        .iFanLeast = fanLeast});
        advance(100ms);
    };
    offer(8);
    EXPECT_FALSE(me().isOperating());
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].iOpValue, kOpeCancel);
    EXPECT_EQ(sent[0].iCard, kHiddenTile);
    // Enough fans, or a ready declaration that falls short, leave the offer to the player.
    for (const int fanLeast : {0, 120}) {
        offer(fanLeast);
        EXPECT_TRUE(me().isOperating()) << fanLeast;
        me().hideOperatePanel();
    }
    EXPECT_EQ(sent.size(), 1U);
    // Nor is anything passed for a player whom the server plays for.
    me().getGameData().isAi.set(true);
    offer(8);
    EXPECT_EQ(sent.size(), 1U);
    // The stand-in knows nothing of this kong: the table is left as it was.
    faults.clear();
}

TEST_F(HandJourney, APropFliesFromItsSenderToItsTargetOnlyWhenItsPackIsThere) {
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z"});
    advance(3s);
    // As if the props' pack had been fetched before.
    PhpManager::getInstance().propCanUse = 1;
    std::vector<PropThrow> thrown;
    for (const int prop : {2, 5})
        registerPropThrow(std::string(*PropConfig(prop)),
                          [&thrown](DrawingBase&, const PropThrow& one) { thrown.push_back(one); });
    const UserId right = room()->seatModel(SEAT_2).user->id.get();
    const auto throwAtMe = [this, right](int prop) {
        server.push(MyUserData->id.get(),
                    UserProp{.mid = right, .data = {{.tagmid = MyUserData->id.get(), .pid = prop}}});
        advance(100ms);
    };
    throwAtMe(2);
    throwAtMe(5);
    ASSERT_EQ(thrown.size(), 2U);
    const auto* sender = dynamic_cast<Player*>(room()->getPlayer(SEAT_2));
    EXPECT_EQ(thrown[0].from, sender->getPropAnimPos(false));
    EXPECT_EQ(thrown[0].to, me().getPropAnimPos(true)) << "an egg lands on the face";
    EXPECT_EQ(thrown[1].to, me().getPropAnimPos(false));
    EXPECT_EQ(thrown[0].sender, SEAT_2);
    EXPECT_EQ(thrown[0].target, SEAT_1);
    // While the pack is missing or still on its way, nothing is thrown.
    for (const int state : {0, 2}) {
        PhpManager::getInstance().propCanUse = state;
        throwAtMe(2);
    }
    EXPECT_EQ(thrown.size(), 2U);
    PhpManager::getInstance().propCanUse = 1;
    for (const int prop : {2, 5}) unregisterPropThrow(*PropConfig(prop));
}

TEST_F(HandJourney, InTingSelectionEachTapRaisesTheTappedTileAndShowsWhatItsDiscardWaitsFor) {
    sitDown(standin::ChosenWall{.mine = "55m 345p 456s 11z 123m", .nextDiscard = "5m"});
    ASSERT_TRUE(offered());
    tap("operatePanel/pengBtn");
    // After the pung every discard leaves a ready hand, which the table offers to declare.
    ASSERT_TRUE(advanceUntil([] { return me().isOperating() && me().operatePanel()->isOnlyTingOperate(); }, 5s));
    advance(1s);
    tap("operatePanel/tingBtn");
    ASSERT_TRUE(me().getGameData().isSelectTing.get());
    const auto raised = [] {
        std::vector<std::size_t> up;
        const auto tiles = me().cardPanel().handTiles();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]->isUp()) up.push_back(i);
        return up;
    };
    // A mouse sends the press and the release in one frame, and the tip view comes with the first raise.
    for (const std::size_t index : {0U, 3U, 5U, 8U, 3U, 10U}) {
        const Vec2 at = me().cardPanel().handTiles()[index]->getImgPos();
        finger(kFingerDown, at);
        finger(kFingerUp, at);
        advance(100ms);
        EXPECT_EQ(raised(), std::vector<std::size_t>{index});
        ASSERT_NE(me().tingTipView(), nullptr);
        EXPECT_TRUE(me().tingTipView()->getVisible()) << index;
    }
    EXPECT_TRUE(myState().river.empty()) << "nothing was discarded";
}

TEST_F(HandJourney, ARaisedTileGreysItsValueInEverySeatsRiver) {
    // The left seat deals first and lets a 2m go, which the player also holds.
    sitDown(standin::ChosenWall{.mine = "258m 258p 258s 1357z", .myDraws = "9m", .nextDiscard = "2m"});
    ASSERT_TRUE(advanceUntil(myTurn, 30s));
    advance(1s);
    const auto* left = dynamic_cast<Player*>(room()->getPlayer(SEAT_4));
    ASSERT_FALSE(left->cardPanel().riverTiles().empty());
    const Card& discarded = *left->cardPanel().riverTiles().back();
    ASSERT_EQ(discarded.getValue(), parseTiles("2m").front());
    const Color grey{200, 200, 200};
    tapTile("2m");
    EXPECT_EQ(discarded.getTint(), grey);
    // A tap beside the hand lowers it, and the river is bright again.
    tapAt({TableScreen::current().cx(), 300});
    EXPECT_FALSE(myTile("2m").isUp());
    EXPECT_NE(discarded.getTint(), grey);
}

TEST_F(HandJourney, AChangeOfTableDuringTheWinnersPauseOpensNoResultAtTheNextTable) {
    sitDown(standin::ChosenWall{.mine = "123m 456m 789m 123p 4p", .myDraws = "4p"});
    ASSERT_TRUE(offered());
    tap("operatePanel/huBtn");
    // The hand has ended; the winner's result waits for his banner.
    ASSERT_TRUE(advanceUntil([] { return room()->handEnding().lastRecord() != nullptr; }, 5s));
    ASSERT_EQ(resultPopup(), nullptr);
    room()->seating().requestChangeDesk(std::nullopt);
    ASSERT_TRUE(
        advanceUntil([] { return room()->enterType() == EnterType::ET_NORMAL && G_RoomCfg->level.get() > 0; }, 5s));
    advance(5s);
    EXPECT_EQ(resultPopup(), nullptr) << "the last table's result stays behind";
}

// The player answers by hand: he pungs whatever he is offered after a wait of up to nearly the whole clock, passes
// on anything else, and throws his drawn tile, while the frames come at uneven lengths, as on a slow machine.
TEST_F(HandJourney, HandsPlayedByTapsOnUnevenFramesShowTheStandinsTilesAfterEveryPacket) {
    Random chance(7);
    const auto wait = [&](Millis time) {
        while (time > 0ms) {
            const Millis frame{std::min<Millis::rep>(time.count(), chance.between(16, 300))};
            runFrame(frame);
            time -= frame;
        }
    };
    int pungs = 0;
    for (const unsigned seed : {5U, 17U, 23U, 41U, 58U, 77U}) {
        SCOPED_TRACE(seed);
        server.rooms().setSeed(seed);
        if (!running()) sitDown();
        server.accounts().find(MyUserData->id.get())->money = 1'000'000;
        ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 60s));
        const int before = comparisons;
        for (int step = 0; step < 20'000 && G_RoomCfg->isPlaying.get(); ++step) {
            if (me().isOperating() && !resultPopup()) {
                const bool pung = me().operatePanel()->bundle().peng;
                wait(Millis{chance.between(100, 9'800)});
                if (!me().isOperating() || resultPopup()) continue;
                if (pung) ++pungs;
                tap(pung ? "operatePanel/pengBtn" : "operatePanel/giveUpBtn");
            } else if (myTurn()) {
                wait(Millis{chance.between(300, 3'000)});
                if (!myTurn()) continue;
                const Vec2 drawn = me().cardPanel().handTiles().back()->getImgPos();
                tapAt(drawn);
                tapAt(drawn);
            } else {
                wait(50ms);
            }
        }
        ASSERT_FALSE(G_RoomCfg->isPlaying.get()) << "the hand did not end";
        EXPECT_GT(comparisons - before, 40) << "a hand has many packets";
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        faults.clear();
        // The next hand, once the result has opened; a drawn hand opens none.
        (void)advanceUntil([] { return resultPopup() != nullptr; }, 10s);
        EventDispatcher::getInstance().dispatch(RequestReady{});
    }
    EXPECT_GT(pungs, 0) << "the player claimed nothing";
}

} // namespace
} // namespace mj
