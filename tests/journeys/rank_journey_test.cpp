// The rank boards against the stand-in, whose bots are players with records and coins of their own: the player finds
// himself and the bots on every board, a hand won moves him up, and a row's avatar opens the player's card, which
// asks for the profile once and fills the record that the board shows.
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/social/friend_data.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/social/rank_popu.h"
#include "screens/social/rank_user_popu.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A request of the web API as the stand-in received it.
struct Asked {
    // Holds the envelope's m and p joined by '#', as in "ranking#getlist" or "user#getinfo".
    std::string method;
    Json params;
};

class RankJourney : public TableJourney {
protected:
    void watchRequests() {
        server.requested.connect(scope, [this](const Packet& packet) {
            // Packets of other kinds pass unrecorded, so the size of `asked` counts web requests
            // alone.
            if (const auto* request = packet.as<PhpRequest>())
                asked.push_back({request->envelope["m"].asString() + "#" + request->envelope["p"].asString(),
                                 request->envelope["api"]});
        });
    }

    void signInAtLobby() {
        startGame();
        // A fatal failure inside signIn only returns from signIn. The macro makes this helper
        // return as well, so that no requests are watched after a failed sign-in.
        ASSERT_NO_FATAL_FAILURE(signIn());
        closeLobbyPopups();
        advance(1s);
        // Comes last, so that requests made while starting and signing in are not counted. Connect
        // once per test: the watch is not renewed after restartGame, and a second call would
        // record each request twice.
        watchRequests();
    }

    /// From the lobby's button, until the peak board has its first page.
    RankPopu& openBoards() {
        tapWhenShown("btn_rank");
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
        // window is tested before its board, as it may not be there on the first rounds of the
        // wait.
        EXPECT_TRUE(advanceUntil([] { return page() && page()->board(RankBoard::Peak).data().init.get(); }));
        return *page();
    }

    static RankPopu* page() {
        // Null while no such window is held, so the tests wait on this both for the page to open
        // and for it to go.
        return dynamic_cast<RankPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::RankPopu));
    }
    static RankUserPopu* card() {
        return dynamic_cast<RankUserPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::RankUserPopu));
    }

    /// The places that the stand-in's board asks for, in the order asked.
    std::vector<int> pagesAsked(const char* method = "ranking#getlist") const {
        // For the boards a start is the first place wanted: 1 for the first page, 11 for the
        // second, so a board scrolled once to its end gives 1, 11. Another method can be named
        // too; the profile requests are counted by the 0 that their `pstart` reads as.
        std::vector<int> starts;
        for (const Asked& request : asked)
            if (request.method == method) starts.push_back(request.params["pstart"].asInt());
        return starts;
    }

    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }

    static std::vector<UserId> idsOn(const RankBoardView& board) {
        std::vector<UserId> ids;
        for (const auto& record : board.data().getData()) ids.push_back(record->id);
        return ids;
    }

    /// The texts of the drawing's `Text`s, in tree order.
    static std::vector<std::string> textsOf(DrawingBase& drawing) {
        std::vector<std::string> texts;
        for (const Text* text : below<Text>(drawing)) texts.push_back(text->getText());
        return texts;
    }

    /// The digit or medal pictures that show a place.
    static std::vector<std::string> placeOf(DrawingBase& entry) {
        std::vector<std::string> files;
        // The holder `img_place` is an image itself and is left out, so that only the pictures put
        // into it count. Place 12 among the others' rows gives two files, "1.png" and "2.png"; a
        // medal or a dash gives one.
        for (const Image* image : below<Image>(entry.find("img_place")))
            if (image != &entry.find("img_place")) files.push_back(image->getFile());
        return files;
    }

    std::vector<Asked> asked;
};

TEST_F(RankJourney, ThePlayerAndTheBotsStandOnEveryBoardAndAHandWonPutsHimFirstOnThePeakBoard) {
    signInAtLobby();
    RankPopu& boards = openBoards();
    EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get());
    EXPECT_THAT(pagesAsked(), ElementsAre(1)) << "only the peak board is asked for";
    RankBoardView& peak = boards.board(RankBoard::Peak);
    ASSERT_EQ(peak.data().count(), 10U);
    // `next` above 0 tells of a further page; it is 0 once the last page has been loaded.
    EXPECT_GT(peak.data().next, 0) << "there are more bots than a page";
    const auto bots = std::ranges::count_if(peak.data().getData(), [this](const auto& record) {
        const standin::Account* held = server.accounts().find(record->id);
        return held && held->isBot;
    });
    // Nine and not ten, because the player himself may hold one of the ten rows.
    EXPECT_GE(bots, 9);
    EXPECT_THAT(textsOf(boards.board(RankBoard::Peak).bar()), Contains("今日赢钱:0金币"));

    // The other boards come when chosen, each with the player in its own entry.
    tap("view_title/btn_tuhao");
    ASSERT_TRUE(advanceUntil([&] { return boards.board(RankBoard::Wealth).data().init.get(); }));
    const RankBoardView& wealth = boards.board(RankBoard::Wealth);
    const Coins richest = wealth.data().get(0)->money.get();
    for (const auto& [id, held] : server.accounts().all()) EXPECT_LE(held.money, richest);
    EXPECT_EQ(wealth.data().info->money.get(), account().money);
    tap("view_title/btn_zhanshen");
    ASSERT_TRUE(advanceUntil([&] { return boards.board(RankBoard::Record).data().init.get(); }));
    EXPECT_EQ(find<Text>("rankSelfZhanShenItemLayout/text_play").getText(), "0胜0平0负");
    EXPECT_EQ(find<Text>("view_title/btn_zhanshen/text_zhanshen").getTextColor(), (Color{255, 235, 85}));
    EXPECT_EQ(find<Text>("view_title/btn_dianfeng/text_dianfeng").getTextColor(), (Color{255, 255, 255}));
    tap("view_title/btn_dianfeng");
    advance(1s);
    // One first page for each of the three boards; going back to the peak board adds no fourth
    // request.
    EXPECT_THAT(pagesAsked(), ElementsAre(1, 1, 1)) << "a board that has its rows asks nothing more";
    tap("btn_back");
    ASSERT_TRUE(advanceUntil([] { return page() == nullptr; }));
    EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());

    // A hand won at the table.
    server.rooms().chooseWall(standin::ChosenWall{.mine = "123m 456m 789m 123p 4p", .myDraws = "4p"});
    // The wall is chosen before entering, so that it is there for the hand dealt. 123m 456m 789m
    // 123p are four sets and the lone 4p waits for its pair, which the chosen draw brings.
    ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::GBMJ));
    untilPlaying();
    ASSERT_NO_FATAL_FAILURE(winAndLeave());
    // Without a win above 0 the first place checked below would prove nothing.
    ASSERT_GT(account().wonToday, 0);

    // A new page: `boards`, `peak` and `wealth` refer to the one closed above and must not be used
    // from here on.
    RankPopu& again = openBoards();
    RankBoardView& after = again.board(RankBoard::Peak);
    EXPECT_EQ(after.data().get(0)->id, MyUserData->id.get()) << "the day's only winner";
    EXPECT_EQ(after.data().get(0)->winstr, account().wonToday);
    EXPECT_EQ(after.data().info->rank, 1);
    EXPECT_THAT(placeOf(after.bar()), ElementsAre("rank/1.png"));
    // The bots who lost to him stand last.
    const Rank& last = *after.data().getData().back();
    EXPECT_LE(last.winstr, 0);
    tap("view_title/btn_zhanshen");
    ASSERT_TRUE(advanceUntil([&] { return again.board(RankBoard::Record).data().init.get(); }));
    EXPECT_EQ(find<Text>("rankSelfZhanShenItemLayout/text_play").getText(), "1胜0平0负");
}

TEST_F(RankJourney, ANicknameOfWideLettersEndsShortOfTheColumnBesideIt) {
    signInAtLobby();
    account().nick = std::string(20, 'W');
    RankPopu& boards = openBoards();
    const auto& nick = boards.board(RankBoard::Peak).bar().find<Text>("text_nick");
    EXPECT_TRUE(nick.getText().ends_with("..."));
    // The end of the name and the start of the next column are both taken as positions on the
    // screen, because positions inside their parents need not share an origin.
    const float nickEnd = nick.convertPointToSurface({nick.getSize().width, 0}).x;
    EXPECT_LT(nickEnd, boards.board(RankBoard::Peak).bar().find<Text>("text_win").getAbsolutePos().x);
}

TEST_F(RankJourney, ARowOpensTheCardWhichAsksOnceAndFillsTheBoardsRecord) {
    signInAtLobby();
    RankPopu& boards = openBoards();
    tap("view_title/btn_zhanshen");
    ASSERT_TRUE(advanceUntil([&] { return boards.board(RankBoard::Record).data().init.get(); }));
    RankBoardView& record = boards.board(RankBoard::Record);
    // A shared pointer and not a reference, since the record has to outlive its row: the board
    // drops it further down while the card still shows it.
    const std::shared_ptr<Rank> first = record.data().get(0);
    standin::Account& bot = *server.accounts().find(first->id);
    ASSERT_TRUE(bot.isBot);
    // Set after the board has loaded, so the new numbers can reach the game only through the
    // card's profile request. 12 wins in 12 + 3 + 5 = 20 hands make the 60.0% expected below.
    bot.wins = 12;
    bot.draws = 3;
    bot.losses = 5;
    EXPECT_FALSE(first->init.get());

    const std::vector<DrawingBase*> rows = record.list().views();
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(rows[0]->find("img_split").getVisible()) << "no rule above the first row";
    EXPECT_TRUE(rows[1]->find("img_split").getVisible());
    EXPECT_THAT(placeOf(*rows[0]), ElementsAre("rank/1.png"));
    EXPECT_EQ(rows[0]->find<Button>("btn_portrait_bg").getFile(), "rank/portrait_1bg.png");
    tap(rows[0]->find("btn_portrait_bg"));
    ASSERT_TRUE(advanceUntil([] { return card() != nullptr; }));
    // The card opens before its profile has arrived; `init` turns true when the reply has filled
    // the record.
    ASSERT_TRUE(advanceUntil([&] { return first->init.get(); }));
    EXPECT_EQ(std::ranges::count(pagesAsked("user#getinfo"), 0), 1);
    EXPECT_EQ(find<Text>("img_bg/text_score").getText(), "12胜3平5负");
    EXPECT_EQ(find<Text>("img_bg/text_win_rate").getText(), "60.0%");
    EXPECT_EQ(find<Text>("img_bg/text_id").getText(), std::to_string(bot.id.value));
    EXPECT_EQ(find<Text>("img_bg/text_lv").getText(), "Lv." + std::to_string(bot.level));
    EXPECT_FALSE(isShown("img_bg/friend_view")) << "the boards offer no friend buttons";
    EXPECT_EQ(find("rankUserPopu/img_bg").getSize().height, RankUserPopu::kHeight);
    EXPECT_EQ(first->playstr.get(), "12胜3平5负") << "the board's own record is filled";
    advance(1s);
    tap("rankUserPopu/img_bg/btn_close");
    ASSERT_TRUE(advanceUntil([] { return card() == nullptr; }));

    // A second opening shows what is known and asks nothing.
    const auto askedBefore = asked.size();
    tap(record.list().views()[0]->find("btn_portrait_bg"));
    ASSERT_TRUE(advanceUntil([] { return card() != nullptr; }));
    advance(1s);
    EXPECT_EQ(find<Text>("img_bg/text_score").getText(), "12胜3平5负");
    EXPECT_EQ(asked.size(), askedBefore);

    // The board starts again under the open card, which keeps the record it was given.
    RankPageLoaded later{.board = RankBoard::Record, .succeeded = true, .hours = "another period", .pstart = 11};
    dispatch(later);
    // The board already held ten rows before the dispatch. The wait still works because a page of
    // another period empties the board at once, so ten rows here are the reloaded ones.
    ASSERT_TRUE(advanceUntil([&] { return record.data().count() == 10; }));
    EXPECT_NE(record.data().get(0), first);
    EXPECT_EQ(card()->player(), first);
    // Set on the old record, which the board no longer holds: the card must still follow it.
    first->money.set(4'321);
    EXPECT_EQ(find<Text>("img_bg/text_coin").getText(), "4,321金币");
}

TEST_F(RankJourney, TheOwnEntryOpensTheOwnCardWithoutFriendButtonsAndAHandlessPlayerHasNoWinRate) {
    signInAtLobby();
    openBoards();
    tap("rankSelfDianFengItemLayout/btn_portrait_bg");
    ASSERT_TRUE(advanceUntil([] { return card() && card()->player()->init.get(); }));
    EXPECT_EQ(card()->player()->id, MyUserData->id.get());
    // With no hands played the rate is shown as zero, with no division by 0.
    EXPECT_EQ(find<Text>("img_bg/text_win_rate").getText(), "0.0%");
    EXPECT_EQ(find<Text>("img_bg/text_score").getText(), "0胜0平0负");
    EXPECT_FALSE(isShown("img_bg/friend_view"));

    // Profiles asked for by other screens: another player's changes nothing, a refusal is told.
    dispatch(PlayerProfileLoaded{.succeeded = true, .id = UserId{1001}, .nick = "别人", .wins = 9});
    EXPECT_EQ(find<Text>("img_bg/text_score").getText(), "0胜0平0负");
    EXPECT_NE(card()->player()->nick.get(), "别人");
    // A refusal without a message gets the standard text.
    dispatch(PlayerProfileLoaded{});
    EXPECT_EQ(shownToast(), "获取玩家信息失败，请稍后重试！");
    // A message from the server is shown as it stands: `%s` and `{}` must not be taken as places
    // to fill in.
    dispatch(PlayerProfileLoaded{.msg = "100%s {}"});
    EXPECT_EQ(shownToast(), "100%s {}");
}

TEST_F(RankJourney, YesterdaysWinnerCollectsThePeakAwardOnceAndTheButtonTurnsGrey) {
    signInAtLobby();
    openBoards();
    auto& button = find<Button>("rankSelfDianFengItemLayout/btn_get");
    EXPECT_FALSE(button.getEnable());
    EXPECT_EQ(button.getFile(), "common/buttons/gray_small.png");
    tap("btn_back");
    ASSERT_TRUE(advanceUntil([] { return page() == nullptr; }));

    // The best of yesterday's hands, told with the next sign-in.
    account().countWinnings(7'000, server.today() - 1);
    restartGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    closeLobbyPopups();
    advance(1s);
    EXPECT_EQ(MyBaseInfoData->rankAward.get(), 50'000);
    openBoards();
    // Looked up afresh, because `button` belonged to the page closed before the restart.
    auto& award = find<Button>("rankSelfDianFengItemLayout/btn_get");
    EXPECT_TRUE(award.getEnable());
    EXPECT_EQ(award.getFile(), "common/buttons/green_small.png");
    const Coins before = account().money;
    tap(award);
    ASSERT_TRUE(advanceUntil([&] { return !award.getEnable(); }));
    EXPECT_EQ(award.getFile(), "common/buttons/gray_small.png");
    EXPECT_EQ(account().money, before + 50'000);
    ASSERT_TRUE(advanceUntil([&] { return MyUserData->money.get() == account().money; }));
    EXPECT_EQ(shownToast(), "恭喜您获得巅峰榜奖励50000金币");
}

TEST_F(RankJourney, TheFriendButtonsFollowTheFriendshipAndWhetherTheFriendIsOnline) {
    signInAtLobby();
    standin::Account& bot = *server.accounts().find(UserId{1001});
    account().friends.insert(bot.id);
    bot.friends.insert(account().id);
    auto listed = std::make_shared<Friend>();
    listed->id = bot.id;
    listed->nick.set(bot.nick);
    listed->init.set(true);
    // The list and the card share this one object, so setting `isOnline` on it shows on the open
    // card at once.
    MyFriendData->add(listed);

    WindowManager::getInstance().open<RankUserDoor>(RankUserData{.player = listed, .hasFriend = true});
    ASSERT_TRUE(advanceUntil([] { return card() != nullptr; }));
    advance(1s);
    EXPECT_EQ(find("rankUserPopu/img_bg").getSize().height, RankUserPopu::kFriendHeight);
    EXPECT_TRUE(isShown("friend_view/del_friend_btn"));
    EXPECT_FALSE(isShown("friend_view/add_friend_btn"));
    auto& track = find<Button>("friend_view/track_friend_btn");
    EXPECT_TRUE(track.getEnable());
    listed->isOnline.set(false);
    EXPECT_FALSE(track.getEnable()) << "a friend who left cannot be followed";
    listed->isOnline.set(true);
    EXPECT_TRUE(track.getEnable());

    tap("friend_view/del_friend_btn");
    // Deleting asks first; the friendship ends only after the box's right button.
    tapWhenShown("messageBox/right_btn");
    ASSERT_TRUE(advanceUntil([] { return isShown("friend_view/add_friend_btn"); }));
    EXPECT_EQ(shownToast(), "您和 " + bot.nick + " 解除好友关系");
    EXPECT_FALSE(isShown("friend_view/del_friend_btn"));
    // `isOnline` is still true here, so it is the ended friendship alone that disables the button.
    EXPECT_FALSE(track.getEnable()) << "nor can a stranger";
    EXPECT_FALSE(account().friends.contains(bot.id));

    tap("friend_view/add_friend_btn");
    EXPECT_EQ(shownToast(), "成功发送好友邀请，请耐心等待");
}

TEST_F(RankJourney, ScrollingToTheEndAsksTheNextPageOnceAndANewPeriodStartsTheBoardAgain) {
    signInAtLobby();
    RankPopu& boards = openBoards();
    RankBoardView& peak = boards.board(RankBoard::Peak);
    wheel(peak.list(), -30);
    ASSERT_TRUE(advanceUntil([&] { return peak.data().count() > 10; }));
    EXPECT_THAT(pagesAsked(), ElementsAre(1, 11));
    const std::size_t held = peak.data().count();
    EXPECT_EQ(held, server.accounts().all().size()) << "everybody, people and bots, is on the board";
    EXPECT_EQ(peak.data().next, 0);
    // Rows count from 0 and places from 1, so row 10 is the first of the second page.
    EXPECT_EQ(peak.data().get(10)->rank, 11);
    // The end again, with no more on the server.
    wheel(peak.list(), 30);
    // Scrolled away and back, so that the end is reached a second time.
    wheel(peak.list(), -30);
    advance(1s);
    EXPECT_THAT(pagesAsked(), ElementsAre(1, 11));

    // The same page again adds nothing.
    RankPageLoaded repeated{.board = RankBoard::Peak, .succeeded = true, .hours = peak.data().hours, .pstart = 11};
    // Bot 1001 is on the board already, as everybody is, so a page taken twice would show as one
    // row too many.
    repeated.list.push_back({.id = UserId{1001}, .nick = "重复", .rank = 11});
    dispatch(repeated);
    EXPECT_EQ(peak.data().count(), held);

    // A later page of another period: the board empties and starts from its first page, not from place 11.
    RankPageLoaded later = repeated;
    later.hours = "another day";
    later.next = 1;
    dispatch(later);
    // Checked with no time passing, so the rows go during the dispatch itself; the board then asks
    // for its first page unprompted.
    EXPECT_EQ(peak.data().count(), 0U);
    ASSERT_TRUE(advanceUntil([&] { return peak.data().count() == 10; }));
    EXPECT_THAT(pagesAsked(), ElementsAre(1, 11, 1));
    EXPECT_EQ(peak.data().get(0)->rank, 1);
    EXPECT_FALSE(peak.list().views()[0]->find("img_split").getVisible());
}

TEST_F(RankJourney, APlaceBeyondTheMedalsIsDrawnInDigitsAndNoPlaceAsADash) {
    signInAtLobby();
    RankPopu& boards = openBoards();
    // Carries the board's own `hours`, as a page of another period would empty the board. It
    // starts at 11, right after the ten rows held, so its two entries make the 12 checked below.
    RankPageLoaded odd{
        .board = RankBoard::Peak, .succeeded = true, .hours = boards.board(RankBoard::Peak).data().hours, .pstart = 11};
    // Place 0 in the own entry and -4 in a row both stand for no place, and each is drawn with the
    // "-1.png" of its own folder.
    odd.info = RankEntry{.nick = "自己", .rank = 0};
    odd.list.push_back({.id = UserId{1001}, .nick = "十二", .rank = 12});
    odd.list.push_back({.id = UserId{1002}, .nick = "无名", .rank = -4});
    dispatch(odd);
    RankBoardView& peak = boards.board(RankBoard::Peak);
    ASSERT_EQ(peak.data().count(), 12U);
    EXPECT_THAT(placeOf(peak.bar()), ElementsAre("rank/self_place/-1.png"));
    // The added rows are the last two, so the list is wheeled to its end before its row views are
    // read.
    wheel(peak.list(), -30);
    advance(1s);
    std::vector<std::vector<std::string>> places;
    for (DrawingBase* row : peak.list().views()) places.push_back(placeOf(*row));
    EXPECT_THAT(places, Contains(ElementsAre("rank/others_place/1.png", "rank/others_place/2.png")));
    EXPECT_THAT(places, Contains(ElementsAre("rank/others_place/-1.png")));
}

} // namespace
} // namespace mj
