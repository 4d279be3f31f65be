/*
 * Opens the result popup that follows a hand, in its winner's and its loser's form, and checks
 * what it draws, which events it sends and when it agrees to close. Hands are built as records and
 * given to the window manager under a tag; the drawings are then found by path or by walking the
 * tree. Buttons and closing are judged by the ready events that the fixture counts. The popup
 * needs time to come up and to leave, so the clock is advanced between opening, tapping and
 * closing.
 */
#include "screens/results/game_over_popu.h"

#include "app/native/native_event.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/event_dispatcher.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "platform/bitmap.h"
#include "screens/results/result_windows.h"
#include "screens/table/card.h"
#include "screens/table/room_messages.h"
#include "support/journey/game_test.h"
#include "support/screenshot.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <limits>

namespace mj {
namespace {

namespace fs = std::filesystem;

// Starts a signed-in game, clears the lobby's popups and listens on the event bus before a test
// opens its first result, so the counters hold every ready event that the popup causes.
class ResultPopup : public GameTest {
protected:
    ResultPopup() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        // Names patterns 1 to 4. hand() also uses 999, which has no name here on purpose: the
        // popup has to drop it.
        MyFanXingConfig->fill({{"9", {{"1", "清一色"}, {"2", "碰碰和"}, {"3", "门前清"}, {"4", "自摸"}}}});
        EventDispatcher& bus = EventDispatcher::getInstance();
        bus.on<RequestReady>(m_scope, [this] { ++readied; });
        bus.on<StartAutoReady>(m_scope, [this] { ++autoReadied; });
        bus.on<ShowReadyView>(m_scope, [this] { ++readyViews; });
    }
    // The friend room test sets these two flags on objects that are reached through globals, so
    // they are put back here. A destructor does this even when an ASSERT ends the test early.
    // Either global may be null by now, hence the checks.
    ~ResultPopup() override {
        if (MyFriendRoomOverResultData) MyFriendRoomOverResultData->init.set(false);
        if (G_RoomCfg) G_RoomCfg->isFriendRoom.set(false);
    }

    /// A Guobiao hand that the player won for `amount` with a pung and a kong laid down, or lost to seat 2.
    static std::shared_ptr<HandRecord> hand(Coins amount, Coins maxWin = 100) {
        // Seat 1 gets `amount` and each other seat its negative, so hand(-300) gives seat 2 a gain
        // of 300.
        auto record =
            fourSeatRecord(GameType::GBMJ, 1, {amount, -amount, -amount, -amount}, {"self", "other", "other", "other"});
        record->iResult.iHuCard = Tile(0x25);
        // The best win so far, which the popup compares with the new amount: 1200 against 100 is a
        // record.
        record->maxWin = maxWin;
        // Zero counts as the player's side: hand(0, 0) still makes seat 1 the winner, with
        // patterns and tiles to show.
        SeatResult& winner = seatOf(*record, LocalSeat{amount >= 0 ? 1 : 2});
        winner.result.iHuType = HuType::SelfDrawn;
        // The named patterns give 24 + 6 + 2 + 1 = 33. The 999 stands in the middle of the list,
        // so that dropping it must not cut off the patterns after it.
        winner.result.iFansTb = {{1, 24}, {2, 6}, {999, 1}, {3, 2}, {4, 1}};
        // Eight tiles in the hand; with three for the pung and three for the kong that makes 14.
        // The winning tile 0x25 is here twice, and one of the two has to move to the end of the
        // row.
        winner.result.iHandCards = {Tile(0x11), Tile(0x12), Tile(0x13), Tile(0x25),
                                    Tile(0x25), Tile(0x31), Tile(0x32), Tile(0x33)};
        winner.iExtraCards = {{kOpePeng, Tile(0x19)}, {kOpeAnGang, Tile(0x41)}};
        return record;
    }

    // Does not advance the clock, so a test can still catch the popup while it is coming up. The
    // cast is to the winner's class under either tag, because the loser's popup is a
    // GameOverWinPopu as well; a window of another class would make the cast throw.
    GameOverWinPopu& open(std::shared_ptr<HandRecord> record, WindowTag tag = WindowTag::GameOverWinPopu) {
        GameWindow* popup = WindowManager::getInstance().showWindow(tag, std::move(record));
        EXPECT_NE(popup, nullptr);
        return dynamic_cast<GameOverWinPopu&>(*popup);
    }

    static std::string root(WindowTag tag) {
        return tag == WindowTag::GameOverWinPopu ? "gameOverWinPopu" : "gameOverLosePopu";
    }
    static bool isOpen(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag) != nullptr; }
    // Lists the files of the direct children that are images, in child order. Texts and the
    // contents of nested containers are left out, so a test that wants deeper pictures has to call
    // this on each container.
    static std::vector<std::string> pictures(const DrawingBase& parent) {
        std::vector<std::string> files;
        for (DrawingBase* child : parent.getChildren())
            if (auto* image = dynamic_cast<Image*>(child)) files.push_back(image->getFile());
        return files;
    }

    int readied = 0;
    int autoReadied = 0;
    int readyViews = 0;

private:
    // Carries the subscriptions whose handlers capture `this`. It is declared after the counters
    // and is therefore destroyed before them.
    Scope m_scope;
};

TEST_F(ResultPopup, AWonHandShowsTheMoneyPatternsAndTiles) {
    GameOverWinPopu& popup = open(hand(1200));
    const std::string base = "gameOverWinPopu/img_bg/total_view/";
    const std::string win = "popu/room/gameOver/win/";
    EXPECT_EQ(
        pictures(find(base + "money_view")),
        (std::vector<std::string>{win + "result_icon.png", win + "num/1.png", win + "num/,.png", win + "num/2.png",
                                  win + "num/0.png", win + "num/0.png", win + "jin_icon.png", win + "bi_icon.png"}));
    EXPECT_EQ(find<Text>(base + "fan_view/nick_text").getText(), "self");
    EXPECT_EQ(find<Text>(base + "fan_view/fan_text").getText(), "胡33番") << "an unnamed pattern counts for nothing";
    // Five patterns went in and four come out, as 999 has no name.
    ASSERT_EQ(popup.fanInfos().entries.size(), 4U);
    const auto& list = dynamic_cast<ScrollView&>(*find(base + "fan_listview").getChildren().at(0)).getContent();
    EXPECT_EQ(list.getChildren().size(), 2U) << "four patterns make a row of three and a row of one";
    EXPECT_GT(list.getChildren().at(1)->getOriginPos().y, list.getChildren().at(0)->getOriginPos().y)
        << "the second row lies below the first";

    // Three of the pung, three hidden and the face of the kong raised over them, eight in the hand.
    std::vector<Card*> tiles;
    for (DrawingBase* child : find(base + "cards_view").getChildren()) tiles.push_back(dynamic_cast<Card*>(child));
    ASSERT_EQ(tiles.size(), 3U + 4U + 8U);
    EXPECT_EQ(tiles[6]->getValue(), Tile(0x41));
    // The tiles lie in the order in which they were laid down: 0 to 2 are the pung, 3 to 5 the
    // hidden tiles of the kong, 6 its face and 7 to 14 the hand. Tile 4 is thus the middle of the
    // three hidden ones, and the face lies above it.
    EXPECT_LT(tiles[6]->getOriginPos().y, tiles[4]->getOriginPos().y);
    EXPECT_NEAR(tiles[6]->getOriginPos().x, tiles[4]->getOriginPos().x, 3) << "the kong's face lies on its middle tile";
    EXPECT_EQ(tiles.back()->getValue(), Tile(0x25)) << "the winning tile comes last";
    // The winning tile stands apart: its step from tile 13 is more than 9 units wider than the
    // ordinary step from tile 12 to 13.
    EXPECT_GT(tiles[14]->getOriginPos().x - tiles[13]->getOriginPos().x,
              tiles[13]->getOriginPos().x - tiles[12]->getOriginPos().x + 9);

    EXPECT_FALSE(find("gameOverWinPopu/light_view").getChildren().empty());
    EXPECT_EQ(find<Text>("gameOverWinPopu/img_bg/btn_view/extra_btn/extra_btn_text").getText(), "分享一下");
    advance(1s);
    EXPECT_EQ(readyViews, 1);
    EXPECT_TRUE(popup.isMax()) << "1200 beats the best win of 100";
}

// The record holds 14 horses, each marked as a hit, but a count of 12. The header must show 1 and
// 2, so the number comes from iHorseNum and not from the length of the list.
TEST_F(ResultPopup, APushDownWinnersHeaderCountsTheHorsesHeHitAndAHandWithoutHorsesNone) {
    const auto pushDown = [](bool horses) {
        auto record = fourSeatRecord(GameType::GDMJ, 1, {1200, -400, -400, -400}, {"self", "other", "other", "other"});
        record->iResult.iPlayType = 1;
        PlayerResult& winner = seatOf(*record, LocalSeat{1}).result;
        // In this rule set the winner is named by user id in the result, so the id of seat 1 is
        // copied there.
        record->iResult.iGD_HuUserId = winner.iUserId;
        if (horses) {
            winner.iHorseResult = std::vector<Horse>(14, Horse{Tile(0x11), true});
            winner.iHorseNum = 12;
        }
        return record;
    };
    const std::string header = "gameOverWinPopu/img_bg/total_view/fan_view";
    open(pushDown(true));
    const std::string art = "animation/roomAnim/horseAnim/";
    const std::string digits = "popu/room/gameOver/win/num/";
    EXPECT_EQ(pictures(find(header)),
              (std::vector<std::string>{art + "small_horse.png", art + "x.png", digits + "1.png", digits + "2.png"}));
    // 550 is where the horse may start at the earliest. After each picture x moves to that
    // picture's right edge, so the next one may not overlap it by more than half a unit. Texts in
    // the header are skipped.
    float x = 550;
    for (DrawingBase* child : find(header).getChildren()) {
        if (!dynamic_cast<Image*>(child)) continue;
        EXPECT_GE(child->getUnalignPos().x, x - 0.5F) << "the horse stands right of the patterns, its count after it";
        x = child->getUnalignPos().x + child->getSize().width;
    }
    // Both popups use the same paths, so the first has to be gone before the header is looked up
    // again.
    WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
    advance(1s);
    open(pushDown(false));
    EXPECT_TRUE(pictures(find(header)).empty());
}

TEST_F(ResultPopup, FourPlayersRowsLie35ApartAllInTheListAndALongerListShowsItsBar) {
    // This rule set lists one row for each player instead of rows of patterns, hence four rows
    // although there is a single pattern.
    auto record = fourSeatRecord(GameType::SHMJ, 1, {300, -100, -100, -100}, {"self", "other", "other", "other"});
    seatOf(*record, LocalSeat{1}).result.iFansTb = {{1, 2}};
    open(record);
    const auto listOf = [](std::string_view root) -> ScrollView& {
        return dynamic_cast<ScrollView&>(
            *find(std::string(root) + "/img_bg/total_view/fan_listview").getChildren().at(0));
    };
    {
        ScrollView& list = listOf("gameOverWinPopu");
        const auto& rows = list.getContent().getChildren();
        ASSERT_EQ(rows.size(), 4U);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The rows start at 0, 35, 70 and 105.
            EXPECT_EQ(rows[i]->getOriginPos().y, 35.0F * static_cast<float>(i));
            EXPECT_TRUE(isWithinFrame(*rows[i], list)) << "row " << i + 1;
        }
        EXPECT_EQ(list.getScroller(), nullptr) << "the four rows fit the list";
    }
    WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);

    // Thirteen patterns, three to a row, fill five rows: the fifth lies below the list, which says so.
    auto many = hand(300);
    auto& patterns = seatOf(*many, LocalSeat{1}).result.iFansTb;
    patterns.clear();
    // The ids run 1, 2, 3, 4 and start over, so each of the 13 has a name and none is dropped.
    // Repeated ids still count one by one: 3 + 3 + 3 + 3 + 1 gives the five rows.
    for (int each = 0; each < 13; ++each) patterns.push_back({1 + each % 4, 1});
    open(many);
    advance(1s);
    ScrollView& list = listOf("gameOverWinPopu");
    const auto& rows = list.getContent().getChildren();
    ASSERT_EQ(rows.size(), 5U);
    ASSERT_NE(list.getScroller(), nullptr);
    ASSERT_NE(list.getScrollBar(), nullptr);
    EXPECT_TRUE(list.getScrollBar()->isShown()) << "before anything touches it";
    EXPECT_TRUE(isWithinFrame(*rows.at(3), list));
    EXPECT_FALSE(isWithinFrame(*rows.back(), list));
    wheel(*rows.front(), -3);
    advance(1s);
    // At the end of the scroll the bottom of the content meets the bottom of the list. Five rows
    // are 5 * 35 = 175 high, so the content stands at the list's height less 175, which is
    // negative.
    EXPECT_EQ(list.getContent().getPos().y, GameOverWinPopu::kListHeight - 5 * 35);
    EXPECT_TRUE(isWithinFrame(*rows.back(), list));
}

TEST_F(ResultPopup, ADrawnAmountGetsTheDrawTitleAndNoRecord) {
    // Amount and best win are both 0 here, and an equal amount that is a draw must not count as a
    // record.
    GameOverWinPopu& popup = open(hand(0, 0));
    EXPECT_EQ(find<Image>("gameOverWinPopu/img_bg/title_view/title").getFile(),
              "popu/room/gameOver/win/draw_title.png");
    EXPECT_TRUE(find("gameOverWinPopu/light_view").getChildren().empty());
    // The digit follows directly after the result icon, so a zero is shown as a bare 0 with no
    // sign before it.
    EXPECT_EQ(pictures(find("gameOverWinPopu/img_bg/total_view/money_view")).at(1), "popu/room/gameOver/win/num/0.png");
    advance(1s);
    EXPECT_FALSE(popup.isMax());
}

TEST_F(ResultPopup, TheLosersPopupUsesItsOwnPicturesAndNoTitleEffects) {
    // The player is at -300, which makes seat 2 the winner in hand(). The popup takes its name and
    // tiles from that seat but its pictures from the loser's folder.
    GameOverWinPopu& popup = open(hand(-300), WindowTag::GameOverLosePopu);
    const std::string base = "gameOverLosePopu/img_bg/total_view/";
    EXPECT_EQ(pictures(find(base + "money_view")).front(), "popu/room/gameOver/lose/result_icon.png");
    EXPECT_EQ(find<Text>(base + "fan_view/nick_text").getText(), "other") << "the winner's hand is shown";
    EXPECT_EQ(find<Image>("gameOverLosePopu/img_bg/title_view/title").getFile(), "popu/room/gameOver/lose/title.png");
    advance(1s);
    EXPECT_FALSE(popup.isMax());
}

TEST_F(ResultPopup, TheListsWhiteAndYellowTextsReadOnBothPanels) {
    for (const WindowTag tag : {WindowTag::GameOverWinPopu, WindowTag::GameOverLosePopu}) {
        // The sign of the amount goes with the tag, so that each popup gets the kind of hand it is
        // made for.
        open(hand(tag == WindowTag::GameOverWinPopu ? 300 : -300), tag);
        advance(1s);
        // Below the rows, at the list's far corner, the panel shows through.
        const DrawingBase& list = find(root(tag) + "/img_bg/total_view/fan_listview");
        // The point lies 10 units in from the bottom right corner. Four patterns fill two rows, 70
        // units from the top, so no text covers the pixel that is taken as the panel's colour.
        const Vec2 corner = list.convertPointToSurface({list.getSize().width - 10, list.getSize().height - 10});
        const Color panel = screenshot().at(static_cast<int>(corner.x), static_cast<int>(corner.y));
        EXPECT_GE(contrast(panel, Color{255, 255, 255}), 4.5) << root(tag);
        EXPECT_GE(contrast(panel, Color{255, 255, 0}), 3.0) << root(tag);
        WindowManager::getInstance().closeWindowByTag(tag);
        // Lets the popup disappear, so that the next screenshot does not catch it over the other
        // panel.
        advance(500ms);
    }
}

TEST_F(ResultPopup, ALongSichuanLineNarrowsToKeepClearOfItsAmount) {
    // The record starts as a Guobiao hand and is turned into a Sichuan one: the type is changed,
    // the single winning tile is taken out, and the win goes into iWinInfos instead. Four extras
    // make the line long enough to run towards the amount.
    auto record = hand(800);
    record->gameType = GameType::SCXZMJ;
    record->iResult.iHuCard.reset();
    record->players.at(MyUserData->id.get()).result.iWinInfos = {
        ScWinInfo{.iHuType = ScHuType::SelfDrawn,
                  .iBeiHuInfos = {{UserId{1002}, -800, -800}},
                  .iFanStr = "清一色",
                  .iFanExtra = {"杠上开花+1", "海底捞月+1", "自摸+1", "根+2"},
                  .iTurnMoney = 800,
                  .iRealTurnMoney = 800}};
    open(record);
    advance(1s);
    const Text* desc = nullptr;
    const Text* amount = nullptr;
    // Searches the whole tree by text, since the line and its amount have no names to find them
    // by. It is a std::function because the lambda has to call itself.
    const std::function<void(DrawingBase&)> walk = [&](DrawingBase& drawing) {
        if (const auto* text = dynamic_cast<Text*>(&drawing)) {
            if (text->getText().starts_with("自摸 (清一色")) desc = text;
            if (text->getText() == "+800") amount = text;
        }
        for (DrawingBase* child : drawing.getChildren()) walk(*child);
    };
    walk(find("gameOverWinPopu/img_bg/total_view/fan_listview"));
    ASSERT_NE(desc, nullptr);
    ASSERT_NE(amount, nullptr);
    // The right edge of the line may touch the left edge of the amount but not pass it. Both are
    // taken to the surface first, so it does not matter which parents the two texts have.
    EXPECT_LE(desc->convertPointToSurface({desc->getSize().width, 0}).x, amount->convertPointToSurface({}).x);
}

// The automatic ready starts whichever way the popup closes, while RequestReady comes from the
// again button alone. The counters run on through both halves: after the second popup autoReadied
// is 2, but readied is still 1.
TEST_F(ResultPopup, AgainReadiesAndClosingStartsTheAutomaticReady) {
    open(hand(500));
    advance(1s);
    tap(find("gameOverWinPopu/img_bg/btn_view/again_btn"));
    advance(100ms);
    EXPECT_EQ(readied, 1);
    EXPECT_FALSE(isOpen(WindowTag::GameOverWinPopu));
    EXPECT_EQ(autoReadied, 1);

    open(hand(500));
    advance(1s);
    tap(find("gameOverWinPopu/img_bg/close_btn"));
    advance(1s);
    EXPECT_FALSE(isOpen(WindowTag::GameOverWinPopu));
    EXPECT_EQ(readied, 1);
    EXPECT_EQ(autoReadied, 2);
}

TEST_F(ResultPopup, AShareHidesTheButtonsUntilThePanelCloses) {
    GameOverWinPopu& popup = open(hand(500));
    advance(1s);
    // The state is checked before the clock moves, because the answer that the panel has closed
    // arrives as soon as time advances.
    popup.startGameShare();
    EXPECT_TRUE(popup.isSharing());
    EXPECT_FALSE(find("gameOverWinPopu/img_bg/close_btn").getVisible());
    EXPECT_FALSE(find("gameOverWinPopu/img_bg/btn_view/again_btn").getVisible());
    // A desktop has no share panel: it answers at once that the panel has closed.
    advance(100ms);
    EXPECT_FALSE(popup.isSharing());
    EXPECT_TRUE(find("gameOverWinPopu/img_bg/close_btn").getVisible());
    EXPECT_TRUE(find("gameOverWinPopu/img_bg/btn_view/again_btn").getVisible());
    EXPECT_TRUE(find("gameOverWinPopu/img_bg/btn_view/extra_btn").getVisible());
}

// A refused close is not remembered: after the first call the popup finishes coming up and is
// still there a second later to accept the next one. A caller that needs the popup gone has to
// look at the result and ask again.
TEST_F(ResultPopup, ACloseSaysWhetherThePopupGoes) {
    GameOverWinPopu& popup = open(hand(500));
    EXPECT_FALSE(popup.close()) << "still coming up";
    advance(1s);
    EXPECT_TRUE(popup.close());
    EXPECT_FALSE(popup.close()) << "already on its way out";
    advance(1s);
    EXPECT_FALSE(isOpen(WindowTag::GameOverWinPopu));
}

TEST_F(ResultPopup, AFriendRoomsEndedSeriesLeadsToTheBillOnlyWhenThePopupGoes) {
    // Both flags are set before the popup opens: the room is a friend room, and the result of its
    // series has already arrived. The share button is hidden from the start then.
    G_RoomCfg->isFriendRoom.set(true);
    MyFriendRoomOverResultData->init.set(true);
    GameOverWinPopu& popup = open(hand(500));
    EXPECT_FALSE(find("gameOverWinPopu/img_bg/btn_view/extra_btn").getVisible());
    // Still showing: the close is refused, and no bill opens under the result.
    popup.close();
    EXPECT_TRUE(isOpen(WindowTag::GameOverWinPopu));
    // Nothing is tapped here. The wait covers kBillDelay and one more second for the popup to
    // leave.
    advance(GameOverWinPopu::kBillDelay + 1s);
    EXPECT_FALSE(isOpen(WindowTag::GameOverWinPopu)) << "the series' end closes the result by itself";
    EXPECT_EQ(autoReadied, 0) << "a friend room readies nobody by itself";
}

} // namespace
} // namespace mj

namespace mj {
namespace {

TEST_F(ResultPopup, ASichuanResultShowsTheOthersOnItsDetailPageAndSwapsBack) {
    auto record = hand(1234567);
    record->gameType = GameType::SCXZMJ;
    record->iResult.iHuCard.reset();
    // Gives each seat its amount anew: 1234567 for the player and 0 for the rest, after which seat
    // 3 gets the loss. Seat 2 stays at 0, the case of a seat that broke even.
    for (auto& [user, seat] : record->players) seat.result.iTurnMoney = seat.iLocalSeatId == SEAT_1 ? 1234567 : 0;
    for (auto& [user, seat] : record->players)
        if (seat.iLocalSeatId == SEAT_3) seat.result.iTurnMoney = -1234567;
    // The others end with full hands, which are wider than a detail row at their own size.
    for (auto& [user, seat] : record->players)
        if (seat.iLocalSeatId != SEAT_1)
            for (int tile = 0; tile < 14; ++tile) seat.result.iHandCards.push_back(Tile(0x21 + tile % 9));
    GameOverWinPopu& popup = open(record);
    advance(600ms);
    // Looks up paths from the popup itself, so they start at img_bg, while the taps below need the
    // popup's name in front. It gives null for a path that does not exist.
    const auto at = [&popup](std::string_view path) { return popup.tryFind(path); };
    ASSERT_NE(at("img_bg/btn_detail"), nullptr);
    EXPECT_TRUE(at("img_bg/btn_detail")->getVisible());
    EXPECT_FALSE(at("img_bg/view_detail")->getVisible());

    // The opposite seat lost, in ten-thousands, with the lose digits; the right seat broke even, with the win ones.
    const auto digits = [&](int slot) {
        std::vector<std::string> files;
        for (DrawingBase* row : at(fmt::format("img_bg/view_detail/view_detail_coin_{}", slot))->getChildren())
            for (const std::string& file : pictures(*row)) files.push_back(file);
        return files;
    };
    const auto opposite = digits(3);
    ASSERT_FALSE(opposite.empty());
    // A loss starts with its minus sign and ends with the picture for ten-thousands. The digits
    // between are left open, so the rounding of 1234567 is not fixed here.
    EXPECT_EQ(opposite.front(), "room/awardNum/lose-.png");
    EXPECT_EQ(opposite.back(), "room/awardNum/losew.png");
    EXPECT_EQ(digits(2), (std::vector<std::string>{"room/awardNum/win+.png", "room/awardNum/win0.png"}));

    // One button opens and closes the detail page. Opening hides the total and the girl and
    // changes the button's text; the second tap has to undo this.
    tap("gameOverWinPopu/img_bg/btn_detail");
    advance(400ms);
    EXPECT_TRUE(at("img_bg/view_detail")->getVisible());
    EXPECT_FALSE(at("img_bg/total_view")->getVisible());
    EXPECT_EQ(dynamic_cast<Text*>(at("img_bg/btn_detail/tv_detail_title"))->getText(), "关  闭");
    EXPECT_FALSE(at("girl")->getVisible());
    // Each hand, shrunk to fit its view, lies right of its player's head.
    for (int slot = 1; slot <= 3; ++slot) {
        DrawingBase& head = *at(fmt::format("img_bg/view_detail/btn_detail_head_{}", slot));
        const float headEnd = head.convertPointToSurface({head.getSize().width, 0}).x;
        // Starts at the largest float so that the smallest picture position wins. If a slot has no
        // picture at all the value stays there, and the ASSERT below reports it instead of letting
        // the comparison pass.
        float tilesStart = std::numeric_limits<float>::max();
        const std::function<void(DrawingBase&)> walk = [&](DrawingBase& drawing) {
            if (dynamic_cast<Image*>(&drawing)) tilesStart = std::min(tilesStart, drawing.convertPointToSurface({}).x);
            for (DrawingBase* child : drawing.getChildren()) walk(*child);
        };
        walk(*at(fmt::format("img_bg/view_detail/view_detail_handcards_{}", slot)));
        ASSERT_LT(tilesStart, std::numeric_limits<float>::max()) << "slot " << slot;
        EXPECT_GE(tilesStart, headEnd) << "slot " << slot;
    }
    tap("gameOverWinPopu/img_bg/btn_detail");
    advance(400ms);
    EXPECT_FALSE(at("img_bg/view_detail")->getVisible());
    EXPECT_TRUE(at("girl")->getVisible());
    EXPECT_EQ(dynamic_cast<Text*>(at("img_bg/btn_detail/tv_detail_title"))->getText(), "详  情");
}

// Seat 2 gets a head picture that has to be downloaded. The address is set and the answer prepared
// before the popup opens, since the request goes out once the head is built.
TEST_F(ResultPopup, ASichuanDetailHeadFetchesAPictureTheDeviceLacks) {
    auto record = hand(100);
    record->gameType = GameType::SCXLMJ;
    record->iResult.iHuCard.reset();
    const std::string url = "http://pictures.test/right.png";
    seatOf(*record, SEAT_2).iUserData->setHeadUrl(url);
    const std::string picture = fs::temp_directory_path() / "sichuan-detail-head.png";
    ASSERT_TRUE(Bitmap::filled({8, 8}, Color{200, 40, 40, 255}).savePng(picture));
    // The answer keeps the bytes of the picture, so the file must be read before it is removed on
    // the next line.
    machine.http.answer("pictures.test/right.png", readFile(picture).value_or(""));
    fs::remove(picture);

    GameOverWinPopu& popup = open(record);
    DrawingBase* head = popup.tryFind("img_bg/view_detail/btn_detail_head_2");
    ASSERT_NE(head, nullptr);
    // The head holds other children too, so the avatar is picked by its type.
    Mask* avatar = nullptr;
    for (DrawingBase* child : head->getChildren())
        if (auto* mask = dynamic_cast<Mask*>(child)) avatar = mask;
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->getFile(), "common/female.png") << "the default shows while the picture is fetched";
    // The mask changes to a file in the head image folder once the download is done, so the wait
    // ends on that change and not after a fixed time.
    EXPECT_TRUE(advanceUntil([&] { return avatar->getFile().starts_with(kHeadImageFolder); }));
    const auto asked = std::count_if(machine.http.requests.begin(), machine.http.requests.end(),
                                     [&](const HttpRequest& request) { return request.url == url; });
    // Counts requests for this address alone; the picture must be fetched once and not again.
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace mj
