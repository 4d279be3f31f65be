/*
 * Checks a seat's panel at the table through its two views: the ready view before the first hand
 * and the table view after it. The fixture holds one user record and one game record per seat, and
 * most tests write to their fields and then look at what the bound views show. Others call the
 * panel's events directly, such as entering, starting a hand, leaving and clearing the table. The
 * remaining checks cover the places of marks and animations, the badges of the different rule
 * sets, and which objects may outlive which.
 */
#include "screens/table/seat/user_panel.h"

#include "anim/anim_manager.h"
#include "anim/keyframe/atom_anim_node.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "screens/lobby/lobby_coin_node.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/card.h"
#include "screens/table/seat/seat_head.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_ready_view.h"
#include "support/probe_window.h"
#include "support/ui_scene_test.h"
#include "tools/props/sample_edition.h"
#include "tools/props/sample_models.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mj {
namespace {

// Keeps four seats that are built only when a test asks for them. The arrays share one index,
// seat.index(), so the records, the holder node and the panel of a seat belong together.
class SeatViews : public UiSceneTest {
protected:
    // The services and sample models come first, because the room configuration is written right
    // after them. GBMJ is the starting game type, and tests for other rules replace it before they
    // build a seat.
    SeatViews() {
        createAnimServices(globals);
        createSampleModels(globals);
        createSampleEditionAtTable(globals);
        G_RoomCfg->gameType.set(GameType::GBMJ);
        for (std::size_t i = 0; i < users.size(); ++i) {
            // Shared, as the room's seat models hold them.
            users[i] = std::make_shared<UserData>();
            games[i] = std::make_shared<GameData>();
            users[i]->nick.set("座位" + std::to_string(i + 1));
        }
    }
    ~SeatViews() override {
        // The views bind to the records, which go first.
        for (auto& seat : seats)
            if (seat) seat->destroy();
    }

    // Builds the seat on the first call and returns the same panel afterwards. What must be in
    // place when a panel is built, such as the game type, therefore has to be set before the first
    // call for that seat.
    UserPanel& panel(LocalSeat seat) {
        Handle<Node>& holder = seats[seat.index()];
        if (!holder) {
            // A seat covers the screen from its origin, as at the table.
            holder = root().add<Node>();
            holder->setFillParent(true, true);
            panels[seat.index()] = holder->add<UserPanel>(seat, user(seat), game(seat));
        }
        return *panels[seat.index()];
    }
    // Takes a seat through the whole way into a hand: the player exists, enters, is playing, and
    // the hand starts. The order matters, because gameView() is null until onGameReadyStart() has
    // run, and the result is dereferenced here.
    UserGameView& playing(LocalSeat seat) {
        UserPanel& seated = panel(seat);
        game(seat).isExist.set(true);
        seated.onEnterRoom();
        game(seat).isPlaying.set(true);
        seated.onGameReadyStart(false);
        return *seated.gameView();
    }
    // Not to be called for a seat whose record a test has reset, as the pointer is then null.
    UserData& user(LocalSeat seat) { return *users[seat.index()]; }
    GameData& game(LocalSeat seat) { return *games[seat.index()]; }

    std::array<std::shared_ptr<UserData>, 4> users;
    std::array<std::shared_ptr<GameData>, 4> games;
    // A handle turns empty when its node is destroyed, so the destructor passes over a seat that a
    // test has already taken down.
    std::array<Handle<Node>, 4> seats;
    std::array<Handle<UserPanel>, 4> panels;
};

TEST_F(SeatViews, AnEmptySeatInvitesThenShowsItsPlayerUntilTheFirstHandAndTheTableViewAfterIt) {
    // With the switch on, the invite button would stay hidden even at an empty seat.
    ShieldData::getInstance().friendFlag.set(false);
    UserPanel& seated = panel(SEAT_2);
    ASSERT_NE(seated.readyView(), nullptr);
    EXPECT_EQ(seated.gameView(), nullptr);
    EXPECT_TRUE(seated.readyView()->inviteButton()->getVisible());
    // Before a head exists there is no place for marks, and none for the banker before a hand.
    EXPECT_EQ(seated.getReadyTipPos(), std::nullopt);
    EXPECT_EQ(seated.getZhuangPos(), std::nullopt);
    EXPECT_EQ(seated.getUserHeadAbsolutePos(), std::nullopt);
    // Both events may reach a seat that has no player and no table view yet, and they have to
    // leave it as it is.
    seated.clearTableForGame(false);
    seated.onGameOver(HuType::SelfDrawn);

    game(SEAT_2).isExist.set(true);
    seated.onEnterRoom();
    EXPECT_FALSE(seated.readyView()->inviteButton()->getVisible());
    // The head lies 130 left of the ready place and 42 above it.
    EXPECT_EQ(seated.getPropAnimPos(true), Vec2(1020 - 130, 360 - 42));
    EXPECT_EQ(seated.getPropAnimPos(false), Vec2(1020 - 130, 360 - 42));
    EXPECT_EQ(seated.getFaceAnimPos(), Vec2(1020 - 30, 360 - 142));
    // The ready mark lies 44 right of and 44 below the head's corner: (890, 318) becomes (934,
    // 362).
    EXPECT_EQ(seated.getReadyTipPos(), Vec2(1020 - 130 + 44, 360 - 42 + 44));
    EXPECT_FALSE(seated.getIsInGamePos());

    seated.onGameReadyStart(true);
    ASSERT_NE(seated.gameView(), nullptr);
    EXPECT_FALSE(seated.readyView()->isUserVisible());
    EXPECT_TRUE(seated.gameView()->isShown());
    EXPECT_TRUE(seated.getIsInGamePos());
    // In the table view the head moves to (1192, 228), the same place the table of positions below
    // gives for SEAT_2.
    EXPECT_EQ(seated.getUserHeadAbsolutePos(), Vec2(1280 - 88, 360 - 132));

    game(SEAT_2).isExist.set(false);
    seated.onUserExit();
    EXPECT_EQ(seated.getReadyTipPos(), std::nullopt);
    EXPECT_EQ(seated.getFaceAnimPos(), std::nullopt);
    EXPECT_EQ(seated.getPropAnimPos(true), std::nullopt);
    // The seat remembers that a hand has begun even when it is empty, though every place that
    // depends on a head is gone.
    EXPECT_TRUE(seated.getIsInGamePos());

    // Whoever sits down next gets the table view at once.
    game(SEAT_2).isExist.set(true);
    seated.onEnterRoom();
    EXPECT_TRUE(seated.gameView()->isShown());
    EXPECT_FALSE(seated.readyView()->isUserVisible());
}

// Collects the texts below a node depth first, each one before those under it. The text of the
// starting node itself is not included.
std::vector<std::string> textsUnder(const DrawingBase& node) {
    std::vector<std::string> found;
    for (const DrawingBase* child : node.getChildren()) {
        if (const auto* text = dynamic_cast<const Text*>(child)) found.push_back(text->getText());
        for (std::string& below : textsUnder(*child)) found.push_back(std::move(below));
    }
    return found;
}

TEST_F(SeatViews, ThePlayersNickInTheBarKeepsItsLengthWhenItIsWrittenAgain) {
    // A guest's nick of twelve bytes fits the bar whole; a new table writes the same nick again.
    user(SEAT_1).nick.set("游客100002");
    UserGameView& mine = playing(SEAT_1);
    const auto shows = [&](const std::string& nick) {
        // Exactly one match is asked for, so a nick that is missing, cut short or drawn twice
        // fails alike.
        return std::ranges::count(textsUnder(mine.infoView()), nick) == 1;
    };
    EXPECT_TRUE(shows("游客100002"));
    // Writing the same nick again must not shorten it: the bar has to work from the record and not
    // from what it shows.
    user(SEAT_1).nick.set("游客100002");
    EXPECT_TRUE(shows("游客100002"));
    // Two characters of three bytes and seven digits make thirteen bytes, one too many, so the bar
    // keeps the first twelve and adds three dots.
    user(SEAT_1).nick.set("游客1000023");
    EXPECT_TRUE(shows("游客100002..."));
}

TEST_F(SeatViews, TheServersFriendSwitchHidesTheInviteButton) {
    ShieldData::getInstance().friendFlag.set(true);
    UserPanel& seated = panel(SEAT_3);
    EXPECT_FALSE(seated.readyView()->inviteButton()->getVisible());
    // The button follows the switch while the panel stands, without the panel being built again.
    ShieldData::getInstance().friendFlag.set(false);
    EXPECT_TRUE(seated.readyView()->inviteButton()->getVisible());
}

TEST_F(SeatViews, EveryMarkIsPlacedFromTheSeatsHead) {
    struct Row {
        LocalSeat seat;
        // The order of these fields is the order of the values in each row below. propInFace is
        // the answer to getPropAnimPos(true), and prop the answer to getPropAnimPos(false).
        Vec2 head, zhuang, chat, face, propInFace, prop, hu;
    };
    const std::array<Row, 4> rows{{
        {SEAT_1, {10, 634}, {73, 634}, {76, 634}, {60, 484}, {10, 634}, {60, 534}, {130, 634}},
        {SEAT_2, {1192, 228}, {1237, 196}, {1202, 236}, {1032, 288}, {1192, 298}, {1032, 368}, {1167, 243}},
        {SEAT_3, {596, 30}, {654, 15}, {408, 30 + 88 * 2 / 3.0F - 110}, {396, 150}, {646, 130}, {546, 150}, {796, 150}},
        {SEAT_4, {0, 228}, {-2, 196}, {10, 236}, {200, 288}, {110, 298}, {260, 368}, {170, 243}},
    }};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seat.value);
        UserGameView& view = playing(row.seat);
        EXPECT_EQ(view.getUserHeadAbsolutePos(), row.head);
        EXPECT_EQ(view.getZhuangPos(), row.zhuang);
        EXPECT_EQ(view.getChatWordPos(), row.chat);
        EXPECT_EQ(view.getFaceAnimPos(), row.face);
        EXPECT_EQ(view.getPropAnimPos(true), row.propInFace);
        EXPECT_EQ(view.getPropAnimPos(false), row.prop);
        EXPECT_EQ(view.getHuImgPos(), row.hu);
        // The ready mark keeps the same distance from the head at all four seats, so it needs no
        // column of its own.
        EXPECT_EQ(view.getReadyTipPos(), row.head + Vec2(44, 44));
    }
    // The banker's place stays where it was first worked out.
    UserGameView& right = *panel(SEAT_2).gameView();
    right.headButton()->setPos(1000, 100);
    EXPECT_EQ(right.getZhuangPos(), Vec2(1237, 196));
}

TEST_F(SeatViews, TheHeadOpensThePlayerCardOnTheSeatsOwnRecordsWhichOutliveTheSeat) {
    // Has to stay in scope while the head is tapped, so that the probe takes the place of the real
    // player card and keeps the data it is opened with.
    const ScopedWindowRow probe = ProbeWindow::over<UserInfoDoor>();
    // The record of opened windows is shared between tests, so an entry left by an earlier one
    // could otherwise pass for this tap.
    ProbeWindow::opened.clear();
    tap(*playing(SEAT_2).headButton());
    ASSERT_TRUE(ProbeWindow::opened.contains(WindowTag::UserInfoPopu));
    // The cast gives a copy of the card's data, whose shared pointers keep both records alive from
    // here on.
    const auto card = std::any_cast<PlayerCardData>(ProbeWindow::opened.at(WindowTag::UserInfoPopu));
    EXPECT_EQ(card.userData.get(), &user(SEAT_2));
    EXPECT_EQ(card.gameData.get(), &game(SEAT_2));
    // The fixture gives up its own pointers and the seat is destroyed, so the reads that follow
    // work only if the card's data owns the records too.
    users[SEAT_2.index()].reset();
    games[SEAT_2.index()].reset();
    seats[SEAT_2.index()]->destroy();
    EXPECT_EQ(card.userData->nick.get(), "座位2");
    EXPECT_FALSE(card.gameData->isReady.get());
}

// Covers the text of the amount on its own first, then the box that is drawn around it at a side
// seat.
TEST_F(SeatViews, AnotherSeatsCoinBoxFitsItsAmountAndAFriendRoomShowsTheScore) {
    struct Row {
        bool friendRoom;
        Coins amount;
        std::string text;
    };
    // The short forms cut and do not round: 1234567 is 123.4567 times ten thousand and shows as
    // 123.4w, and 123456789 shows as 1.23y. An amount of 123456 is still written out in full with
    // commas.
    const std::array<Row, 4> rows{{{true, -12345, "-12,345"},
                                   {false, 1234567, "123.4w"},
                                   {false, 123456789, "1.23y"},
                                   {false, 123456, "123,456"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        G_RoomCfg->isFriendRoom.set(row.friendRoom);
        UserData player;
        GameData data;
        // In a friend room the amount comes from the score in the game record, otherwise from the
        // money in the user record, so each row fills only the one that should be read.
        if (row.friendRoom)
            data.battleScore.set(row.amount);
        else
            player.setMoney(row.amount);
        EXPECT_EQ(seatMoneyText(player, data), row.text);
    }
    G_RoomCfg->isFriendRoom.set(false);
    UserGameView& view = playing(SEAT_4);
    user(SEAT_4).setMoney(1234567);
    // Every write redraws the box around the digits, 20 units on either side; at a side seat, whose box stands
    // between the screen's edge and the side's hand, the widest amounts draw smaller so that it stays 130 wide.
    bool checked = false;
    // The digits lie three levels below the info view, and the search goes by their type because
    // the view offers no way to reach them.
    for (DrawingBase* child : view.infoView().getChildren())
        for (DrawingBase* box : child->getChildren())
            for (DrawingBase* digits : box->getChildren())
                if (auto* coins = dynamic_cast<LobbyCoinNode*>(digits)) {
                    // Six pictures match the six characters of "123.4w".
                    EXPECT_EQ(coins->getChildren().size(), 6U);
                    // Shows that the amount would not fit at full size, since the digits and 20
                    // units on either side come to more than 130. Without this the next check
                    // would say nothing about shrinking.
                    EXPECT_GT(coins->getSize().width + 40, 130);
                    EXPECT_EQ(box->getSize().width, 130);
                    checked = true;
                }
    // The checks inside the loops run only if the digits are found, so this keeps the test from
    // passing on an empty search.
    EXPECT_TRUE(checked);
    // The left seat's box begins at the screen's edge, not past it.
    for (DrawingBase* child : view.infoView().getChildren())
        for (DrawingBase* box : child->getChildren())
            if (auto* image = dynamic_cast<Image*>(box); image && image->getFile() == "room/money_bg.png") {
                EXPECT_EQ(image->getAbsolutePos().x, 0);
            }
}

// Follows the isAi field through both kinds of mark: another seat's robot over a veiled head, and
// the badge at the player's own seat.
TEST_F(SeatViews, TrusteeshipCoversTheHeadWithOneRobotAndTheHandsEndTakesItAway) {
    UserGameView& top = playing(SEAT_3);
    EXPECT_EQ(top.aiAnim(), nullptr);
    game(SEAT_3).isAi.set(false);
    EXPECT_EQ(top.aiAnim(), nullptr);
    // The veil is the last child of the head image and is looked up on each call, so it is also
    // found if it is created only when the robot first appears.
    const auto veiled = [&top] { return top.headImage()->getChildren().back()->getVisible(); };
    game(SEAT_3).isAi.set(true);
    AnimationBase* robot = top.aiAnim();
    ASSERT_NE(robot, nullptr);
    EXPECT_TRUE(veiled());
    game(SEAT_3).isAi.set(false);
    EXPECT_FALSE(veiled());
    game(SEAT_3).isAi.set(true);
    // The robot is made once, when isAi first turns true, and is shown again later. A second one
    // would pile up on the head with each change.
    EXPECT_EQ(top.aiAnim(), robot);
    // The end of the hand lifts the veil although isAi is still true.
    game(SEAT_3).isPlaying.set(false);
    EXPECT_FALSE(veiled());

    UserGameView& mine = playing(SEAT_1);
    game(SEAT_1).isAi.set(true);
    auto* badge = dynamic_cast<AnimAi*>(mine.aiAnim());
    ASSERT_NE(badge, nullptr);
    // The player's own seat uses a badge of another type, so its state is read from its flag and
    // not from a veil.
    EXPECT_EQ(badge->flag(), true);
    game(SEAT_1).isPlaying.set(false);
    EXPECT_EQ(badge->flag(), false);
}

TEST_F(SeatViews, TheKindOfWinChangesItsPictureInPlaceUntilTheTableIsCleared) {
    UserGameView& view = playing(SEAT_4);
    // A plain win has no picture, so none is created and huImage() stays null.
    view.onGameOver(HuType::Plain);
    EXPECT_EQ(view.huImage(), nullptr);
    view.onGameOver(HuType::SelfDrawn);
    ASSERT_NE(view.huImage(), nullptr);
    EXPECT_EQ(view.huImage()->getFile(), "room/zimo.png");
    const Vec2 at = view.huImage()->getAbsolutePos();
    EXPECT_EQ(at, *view.getHuImgPos());
    view.onGameOver(HuType::DealtIn);
    // None changes nothing: the picture of the deal-in set just before it remains.
    view.onGameOver(HuType::None);
    EXPECT_EQ(view.huImage()->getFile(), "room/dianpao.png");
    EXPECT_EQ(view.huImage()->getAbsolutePos(), at);
    panel(SEAT_4).clearTableForGame(false);
    EXPECT_EQ(view.huImage(), nullptr);
}

TEST_F(SeatViews, TheFlowerCountShowsOneDigitUpToEight) {
    UserGameView& view = playing(SEAT_2);
    GameViewBadges& badges = view.badges();
    ASSERT_NE(badges.huaView(), nullptr);
    EXPECT_FALSE(badges.huaView()->getVisible());
    const auto digit = [&badges] {
        // The digit is the first child of the number node, and the cast relies on it being an
        // Image.
        return dynamic_cast<Image*>(badges.huaNumView()->getChildren().front())->getFile();
    };
    game(SEAT_2).huaNum.set(3);
    EXPECT_TRUE(badges.huaView()->getVisible());
    EXPECT_EQ(digit(), "lobby/number/3.png");
    // The picture stops at 8, so a count of 9 still shows the 8.
    game(SEAT_2).huaNum.set(9);
    EXPECT_EQ(digit(), "lobby/number/8.png");
    game(SEAT_2).huaNum.set(0);
    EXPECT_FALSE(badges.huaView()->getVisible());
}

TEST_F(SeatViews, WuhanShowsTheMultiplierAndCountsKongsInTheOrderTheyCame) {
    G_RoomCfg->gameType.set(GameType::WHMJ);
    UserGameView& view = playing(SEAT_1);
    GameViewBadges& badges = view.badges();
    ASSERT_NE(badges.doubleNumNode(), nullptr);
    game(SEAT_1).whDoubleNum.set(12);
    std::vector<std::string> files;
    for (DrawingBase* image : badges.doubleNumNode()->getChildren())
        files.push_back(dynamic_cast<Image*>(image)->getFile());
    // The multiplier is drawn as a cross and then one picture for each digit, so 12 takes three.
    EXPECT_EQ(files, (std::vector<std::string>{"lobby/number/x.png", "lobby/number/1.png", "lobby/number/2.png"}));
    // A multiplier of 0 hides the whole mark.
    game(SEAT_1).whDoubleNum.set(0);
    EXPECT_FALSE(badges.doubleView()->getVisible());

    const Tile wildcard = parseTile("5s");
    // Both counters are written before the wildcard is known, and the tiles still come out in the
    // order of the writes. A count of 2 adds one tile and not two, as the list names each kind
    // once.
    game(SEAT_1).fcOutNum.set(2);
    game(SEAT_1).lzOutNum.set(1);
    G_RoomCfg->laiZi.set(wildcard);
    EXPECT_EQ(badges.gangTiles(), (Tiles{kGreenDragon, wildcard}));
    EXPECT_TRUE(badges.gangView()->getVisible());
    // The box takes 45 for each tile and 10 besides: two tiles give 100 and three give 145.
    EXPECT_EQ(badges.gangBg()->getSize().width, 100);
    ASSERT_NE(badges.laiziCard(), nullptr);
    EXPECT_EQ(badges.laiziCard()->getValue(), wildcard);
    game(SEAT_1).hzOutNum.set(1);
    EXPECT_EQ(badges.gangTiles(), (Tiles{kGreenDragon, wildcard, kRedDragon}));
    EXPECT_EQ(badges.gangBg()->getSize().width, 145);
    // The seat's reset for the next hand changes nothing; the table's takes the counters away.
    game(SEAT_1).hzOutNum.set(-1);
    EXPECT_EQ(badges.gangTiles().size(), 3U);
    // Without a wildcard there is nothing to count against, so the whole kong view is hidden.
    G_RoomCfg->laiZi.set(kMissingTile);
    EXPECT_FALSE(badges.gangView()->getVisible());
}

// A damaged packet may name a wildcard that is no tile: it shows without a face, and its animation still plays.
TEST_F(SeatViews, AWildcardThatIsNoTilePlaysItsAnimationWithoutAFace) {
    G_RoomCfg->gameType.set(GameType::WHMJ);
    GameViewBadges& badges = playing(SEAT_1).badges();
    for (const Tile stray : {Tile(0x35), kHiddenTile}) {
        // Neither value has a face to draw, so the card must exist while its face image stays
        // null.
        G_RoomCfg->laiZi.set(stray);
        ASSERT_NE(badges.laiziCard(), nullptr);
        badges.playLaiziAnim();
        advance(1s);
        EXPECT_EQ(badges.laiziCard()->getCardImage(), nullptr);
        // The flag is raised at the end of the animation, so a wildcard without a face must not
        // stop it on the way.
        EXPECT_TRUE(G_RoomCfg->showLaiZi.get());
    }
}

TEST_F(SeatViews, TheLackSuitIconFollowsTheChoiceAndFliesHomeFromIt) {
    G_RoomCfg->gameType.set(GameType::SCXZMJ);
    UserGameView& view = playing(SEAT_3);
    GameViewBadges& badges = view.badges();
    ASSERT_NE(badges.queView(), nullptr);
    EXPECT_FALSE(badges.queView()->getVisible());
    // Over the hand panel: in the seat, not in the view.
    EXPECT_EQ(badges.queView()->getParent(), seats[SEAT_3.index()].get());
    // The place is worked out from the banker's mark: (654, 15) moved by (-56, 85) gives (598,
    // 100).
    EXPECT_EQ(badges.queView()->getAbsolutePos(), *view.getZhuangPos() + Vec2(-56, 85));
    game(SEAT_3).setQueType(DingQueType::TIAO);
    EXPECT_TRUE(badges.queView()->getVisible());
    EXPECT_EQ(badges.queIcon()->getFile(), "room/scmj/icon_b_que_tiao.png");
    // Taking the choice back only hides the icon and leaves its last picture, so the file name
    // says nothing about whether a suit is chosen.
    game(SEAT_3).setQueType(DingQueType::NONE);
    EXPECT_FALSE(badges.queView()->getVisible());
    EXPECT_EQ(badges.queIcon()->getFile(), "room/scmj/icon_b_que_tiao.png");

    const Vec2 home = badges.queView()->getAbsolutePos();
    // The flight starts 400 units above the icon's resting place, so being on its way shows as a
    // smaller y.
    badges.playQueAnim(home - Vec2(0, 400));
    EXPECT_EQ(badges.queIcon()->getSize().width, 86);
    // After 1050 ms the icon is still above its place, and after 1450 ms it lies there exactly.
    advance(800ms + 50ms + 200ms);
    EXPECT_LT(badges.queView()->getAbsolutePos().y, home.y);
    advance(400ms);
    EXPECT_EQ(badges.queView()->getAbsolutePos(), home);
}

TEST_F(SeatViews, TheLackSuitIconThatOutlivesItsViewNoLongerCallsIt) {
    G_RoomCfg->gameType.set(GameType::SCXZMJ);
    UserGameView& view = playing(SEAT_3);
    // Taken before the view goes, because the badges can no longer be asked for the icon
    // afterwards. The handle also shows whether the icon itself still lives.
    const Handle<Node> icon = view.badges().queView();
    ASSERT_TRUE(icon);
    view.badges().playQueAnim({100, 100});
    view.destroy();
    advance(kFrame);
    // It lies in the seat, which lives on; neither its field, which would hide it, nor its flight reaches the badges
    // of the view.
    ASSERT_TRUE(icon);
    game(SEAT_3).setQueType(DingQueType::NONE);
    // Two seconds are longer than the whole flight, so a step of it that still called the badges
    // would have come due.
    advance(2s);
    EXPECT_TRUE(icon->getVisible());
}

TEST_F(SeatViews, AnotherPlayerLeavesWithAnAnimationAndThePlayerHimselfWithout) {
    UserGameView& top = playing(SEAT_3);
    UserGameView& mine = playing(SEAT_1);
    // Looks only at direct children of the view, where the leaving animation is added. An empty
    // list means that none was started.
    const auto leaving = [](const UserGameView& view) {
        std::vector<const AtomAnimNode*> found;
        for (const DrawingBase* child : view.getChildren())
            if (const auto* node = dynamic_cast<const AtomAnimNode*>(child)) found.push_back(node);
        return found;
    };
    panel(SEAT_3).onUserExit();
    const auto played = leaving(top);
    ASSERT_EQ(played.size(), 1U);
    // The corner works out at (384, -84.5), so the animation begins above the view's upper edge.
    EXPECT_EQ(played.front()->getPos(), Vec2(640 - 256, 100 - 369 / 2.0F));
    // The view counts as no longer shown as soon as the player leaves, while the animation is
    // still there.
    EXPECT_FALSE(top.isShown());
    panel(SEAT_1).onUserExit();
    EXPECT_TRUE(leaving(mine).empty());
    EXPECT_FALSE(mine.isShown());
}

TEST_F(SeatViews, OnATabletTheTopHeadAndItsMarksSitLowerButNotTheBankersMark) {
    // The model name has to be set before the seat is built, as the places follow from it.
    PhpManager::getInstance().modelName = "Galaxy TAB iPAD";
    UserGameView& top = playing(SEAT_3);
    // Head and face animation both move down by 30 against the table of positions above, from 30
    // to 60 and from 150 to 180.
    EXPECT_EQ(top.getUserHeadAbsolutePos(), Vec2(596, 60));
    EXPECT_EQ(top.getFaceAnimPos(), Vec2(396, 180));
    EXPECT_EQ(top.getZhuangPos(), Vec2(654, 15));
}

// The kong counters show with the wildcard, but their box only once it holds a counter.
TEST_F(SeatViews, WuhanShowsNoEmptyKongBox) {
    G_RoomCfg->gameType.set(GameType::WHMJ);
    for (const LocalSeat seat : kLocalSeats) {
        GameViewBadges& badges = playing(seat).badges();
        G_RoomCfg->laiZi.set(parseTile("5s"));
        badges.playLaiziAnim();
        advance(1s);
        // Raises the flag by hand as well, so an unseen box can only be due to its having no
        // counter.
        G_RoomCfg->showLaiZi.set(true);
        EXPECT_FALSE(badges.gangBg()->isShown()) << seat.value;
        game(seat).hzOutNum.set(1);
        EXPECT_TRUE(badges.gangBg()->isShown()) << seat.value;
        game(seat).hzOutNum.set(0);
        // A counter back at 0 together with a new wildcard empties the box again. The new tile
        // differs from the old one, so the field really changes, here and when the next seat sets
        // its own.
        G_RoomCfg->laiZi.set(parseTile("6s"));
        EXPECT_FALSE(badges.gangBg()->isShown()) << seat.value;
    }
}

TEST_F(SeatViews, TheWildcardFliesFromTheMiddleIntoItsTagAndShowsTheKongs) {
    G_RoomCfg->gameType.set(GameType::WHMJ);
    UserGameView& mine = playing(SEAT_1);
    GameViewBadges& badges = mine.badges();
    game(SEAT_1).lzOutNum.set(1);
    G_RoomCfg->laiZi.set(parseTile("5s"));
    // Lowered first, so that finding it raised at the end proves that the animation did it.
    G_RoomCfg->showLaiZi.set(false);
    ASSERT_NE(badges.laiziCard(), nullptr);
    // Read before the flight starts, because the card is moved away from this place while it
    // flies.
    const Vec2 home = badges.laiziCard()->getAbsolutePos();
    badges.playLaiziAnim();
    EXPECT_TRUE(badges.laiziCard()->getVisible());
    EXPECT_TRUE(badges.gangView()->getVisible());
    advance(200ms);
    EXPECT_NE(badges.laiziCard()->getAbsolutePos(), home);
    advance(300ms);
    // The card is still on its way after 200 ms and back in its tag by 500 ms.
    EXPECT_EQ(badges.laiziCard()->getAbsolutePos(), home);
    EXPECT_TRUE(G_RoomCfg->showLaiZi.get());
}

} // namespace
} // namespace mj
