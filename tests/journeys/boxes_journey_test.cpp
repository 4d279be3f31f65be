// The treasure boxes and the new player's gift against the stand-in: a finished box opens with its reveal and the next
// takes its place, an early box asks for its fee, and the gift is claimed and then counts down to the next day.
#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/economy/item_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "model/welfare/box_info_data.h"
#include "model/welfare/daily_gifts.h"
#include "screens/boxes/box_award_anim.h"
#include "screens/boxes/box_popu.h"
#include "screens/boxes/new_gift_popu.h"
#include "support/journey/game_test.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/button.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

// Drives the treasure-box popup and the gift window in a running game by tapping widgets by path
// and advancing time until a condition holds. A test signs in first, often changes the account on
// the server's side, and then compares what the widgets show with the client's models and the
// account. The helpers look the widgets up anew on each call, because claiming or refilling a list
// replaces views. Some tests skip the server and write straight into the shared box and gift
// models, so those must follow the opening of the window. The last two sit at a table, where the
// same popup opens from the room's button.
class BoxJourney : public GameTest {
protected:
    // ASSERT_TRUE returns from this function alone, so after a failed login the calling test still
    // runs on.
    void signIn() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        advance(500ms);
    }

    // The lookup goes by the client's own user id and its result is dereferenced unchecked, so
    // call this only after signIn().
    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }

    /// The box views of the open popup, in order.
    static std::vector<DrawingBase*> boxViews() {
        // A popup that is not up gives an empty list, so a wait on the size can poll from the
        // moment of the tap.
        auto* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::BoxPopu);
        if (!popup) return {};
        return popup->find("img_bg/content_view").getChildren();
    }

    /// The manager names a root animation by its tag.
    static AnimBoxAward* reveal() {
        const auto tag = std::to_string(static_cast<int>(AnimationTag::BoxAwardAnim));
        // Null when the root has no such child or the child is of another type; the tests read
        // null as "no reveal is up".
        return dynamic_cast<AnimBoxAward*>(Stage::getInstance().root().findChildByName(tag));
    }

    static std::string caption() { return find<Text>("newGiftLayout/img_bg/gift_btn/gift_time").getText(); }
    static std::size_t items() { return find("newGiftLayout/img_bg/view_gift").getChildren().size(); }
    static bool grey() { return find<Button>("newGiftLayout/img_bg/gift_btn").isGray(); }
};

TEST_F(BoxJourney, AFinishedCopperBoxOpensWithItsRevealAndTheNextOneAsksForItsFee) {
    signIn();
    // Three wins fill the copper box's goal of 3 but not the silver one's. They are added before
    // the popup opens, so its first list already shows copper finished.
    account().wins += 3;
    tap("btn_box");
    ASSERT_TRUE(advanceUntil([] { return boxViews().size() == 3; }));
    // This reference serves only until the claim. Afterwards the first view is fetched again
    // through boxViews(), since another box stands there.
    DrawingBase& copper = *boxViews()[0];
    EXPECT_EQ(copper.find<Button>("box_btn").getFile(), "box/box1_light.png");
    EXPECT_TRUE(copper.find("award_btn/open").getVisible());
    EXPECT_FALSE(boxViews()[1]->find("award_btn/open").getVisible()) << "the silver box is not done";

    const Coins before = MyUserData->money.get();
    tap(copper.find("award_btn"));
    // The pointer itself is the signal: the reveal appears some time after the tap, so nothing may
    // be read from it before this wait ends.
    ASSERT_TRUE(advanceUntil([] { return reveal() != nullptr; }));
    EXPECT_EQ(MyUserData->money.get(), before + 1'000);
    EXPECT_TRUE(AnimManager::getInstance().hasRootAnim());
    // The next copper box took the old one's place, its task begun afresh.
    ASSERT_EQ(boxViews().size(), 3u);
    EXPECT_EQ(boxViews()[0]->find<Button>("box_btn").getFile(), "box/box1_dark.png");
    EXPECT_EQ(boxViews()[0]->find<Text>("slider_bar/progress_text").getText(), "0/3");

    // Back waits for the reveal, which ends only by its buttons.
    dispatch(Event::Back{});
    advance(2s);
    EXPECT_NE(WindowManager::getInstance().containsWindowByTag(WindowTag::BoxPopu), nullptr);
    ASSERT_NE(reveal()->nextButton(), nullptr);
    ASSERT_TRUE(advanceUntil([] { return reveal()->nextButton()->isShown(); }));
    advance(500ms);
    tap(*reveal()->nextButton());
    // No time passes between the tap and this check: the button must remove the reveal at once.
    EXPECT_EQ(reveal(), nullptr);
    EXPECT_FALSE(AnimManager::getInstance().hasRootAnim());
    // The next box is unfinished, so its opening goes through a message box, whose left button
    // accepts the fee.
    tapWhenShown("messageBox/img_bg/left_btn");
    ASSERT_TRUE(advanceUntil([] { return reveal() != nullptr; }));
    // Two awards of 1,000 less one fee of 300 leave the player 1,700 above the balance noted at
    // the start.
    EXPECT_EQ(MyUserData->money.get(), before + 1'000 - 300 + 1'000);
    EXPECT_EQ(account().money, MyUserData->money.get());

    ASSERT_TRUE(advanceUntil([] { return reveal()->closeButton()->isShown(); }));
    advance(500ms);
    tap(*reveal()->closeButton());
    // With the reveal closed nothing holds Back up any more, so the same event that was ignored
    // above now closes the popup.
    dispatch(Event::Back{});
    advance(1s);
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::BoxPopu), nullptr);
}

// Rounds to whole units; it serves only the failure messages.
std::string describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} × {:.0f}", rect.x, rect.y, rect.width, rect.height);
}

class BoxAwardLayout : public BoxJourney, public testing::WithParamInterface<PixelSize> {
protected:
    // The size is set in the constructor, which runs before the test body and thus before signIn()
    // starts the game.
    BoxAwardLayout() { setScreen(GetParam()); }
};

TEST_P(BoxAwardLayout, TheAwardsButtonsWaitClearOfThoseOfTheBoxesUnderIt) {
    signIn();
    account().wins += 3;
    tap("btn_box");
    ASSERT_TRUE(advanceUntil([] { return boxViews().size() == 3; }));
    tap(boxViews()[0]->find("award_btn"));
    // Each link is tested before the next is used, because the condition is polled while the
    // reveal or its button may still be absent.
    ASSERT_TRUE(advanceUntil([] { return reveal() && reveal()->nextButton() && reveal()->nextButton()->isShown(); }));
    advance(1s);

    auto* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::BoxPopu);
    ASSERT_NE(popup, nullptr);
    // Hidden buttons are left out, since only those on show can clash with the award's.
    std::vector<Button*> under;
    for (Button* button : below<Button>(*popup))
        if (button->isShown()) under.push_back(button);
    // Three boxes and the close button make four. Without this floor an empty list would let the
    // overlap loop pass with nothing compared.
    EXPECT_GE(under.size(), 4u) << "the popup's close button and the boxes' own";
    for (const Button* mine : {reveal()->closeButton(), reveal()->nextButton()}) {
        EXPECT_TRUE(isWithinFrame(*mine, root())) << mine->path() << " lies off the screen";
        const Rect rect = screenRectOf(*mine);
        for (const Button* button : under)
            EXPECT_TRUE(rect.intersection(screenRectOf(*button)).empty())
                << describe(rect) << " of the award lies over " << button->path() << " "
                << describe(screenRectOf(*button)) << " at " << GetParam().width;
    }
}

// Runs the test once for each width. The generator names the runs 1280x720 and 1560x720, using
// only characters that a test name may hold.
INSTANTIATE_TEST_SUITE_P(BothWidths, BoxAwardLayout, testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(BoxJourney, ARefusedClaimFetchesTheListAgainOnceASecondLater) {
    signIn();
    tap("btn_box");
    ASSERT_TRUE(advanceUntil([] { return boxViews().size() == 3; }));
    // The stand-in's balance is short of the fee that the lobby's still covers.
    account().money = 10;
    int lists = 0;
    Scope scope;
    // Only a change to true counts as an arrived list. The scope is declared after the counter, so
    // it is destroyed first, while the counter that the callback refers to still exists.
    BoxInfoData::getInstance().init.bind(scope, [&lists](bool filled) { lists += filled ? 1 : 0; });
    // The second refusal comes while the fetch caused by the first is still pending, and must not
    // add a fetch of its own.
    for (int claim = 0; claim < 2; ++claim) {
        tap(boxViews()[1]->find("award_btn"));
        tapWhenShown("messageBox/img_bg/left_btn");
        advance(300ms);
    }
    EXPECT_EQ(lists, 0);
    advance(1500ms);
    // Exactly one: both refusals share a single delayed fetch.
    EXPECT_EQ(lists, 1);
}

TEST_F(BoxJourney, TheNewPlayersGiftIsClaimedOnceAndThenCountsDownToTheNextDay) {
    signIn();
    // Noted before the gift is opened, so that the later check measures only what the claim adds.
    const int trumpets = MyPackageData->trumpetNum.get();
    WindowManager::getInstance().open<NewGiftDoor>();
    ASSERT_TRUE(advanceUntil([] { return items() == 2; })) << "coins and trumpets";
    EXPECT_EQ(caption(), "领 取");
    EXPECT_FALSE(grey());

    const Coins before = MyUserData->money.get();
    advance(500ms);
    tap("newGiftLayout/img_bg/gift_btn");
    // A successful claim closes the window by itself, so its absence marks the point where the
    // balances can be compared.
    ASSERT_TRUE(advanceUntil([] { return !WindowManager::getInstance().containsWindowByTag(WindowTag::NewGiftPopu); }));
    EXPECT_EQ(MyUserData->money.get(), before + 3'000);
    EXPECT_EQ(MyPackageData->trumpetNum.get(), trumpets + 2);

    WindowManager::getInstance().open<NewGiftDoor>();
    // Read before the countdown is on show, so it is an upper limit for any caption seen later.
    const std::int64_t wait = server.secondsToTomorrow();
    // The caption may first hold either of the two fixed texts; only a third text can be the
    // countdown.
    ASSERT_TRUE(advanceUntil([] { return caption() != "领 取" && caption() != "已领取"; }));
    EXPECT_TRUE(grey());
    const std::string shown = caption();
    advance(1s);
    EXPECT_NE(caption(), shown) << "the caption counts down";
    // Comparing text works because the captions are zero-padded to a fixed width, so their
    // alphabetical order is their order in time: "00:02:04" sorts before "00:02:05".
    EXPECT_LE(caption(), giftCountdownText(static_cast<int>(wait)));
}

TEST_F(BoxJourney, TheGiftsLastSecondFreesItsButton) {
    signIn();
    WindowManager::getInstance().open<NewGiftDoor>();
    ASSERT_TRUE(advanceUntil([] { return items() == 2; }));
    NewGiftInfo& gift = NewGiftInfo::getInstance();
    // Feeds the model directly, so the wait is exactly one second instead of the time left until
    // the server's next day.
    gift.initData({.time = 1, .award = 1, .gif = {{"999", 3000}}, .open = 1}, "");
    EXPECT_EQ(caption(), "00:00:01");
    EXPECT_FALSE(grey()) << "the last second already frees it";
    advance(1s);
    EXPECT_EQ(caption(), "领 取");

    // 125 seconds are 2 minutes and 5 seconds. New data restarts the countdown and greys the
    // button that the last second had freed.
    gift.initData({.time = 125, .award = 1, .gif = {{"999", 3000}}, .open = 1}, "");
    EXPECT_EQ(caption(), "00:02:05");
    EXPECT_TRUE(grey());
    advance(1s);
    EXPECT_EQ(caption(), "00:02:04");

    // The status alone changes here, yet it replaces the running countdown's caption.
    gift.award.set(WelfareAwardStatus::WAS_CANOT_GET);
    EXPECT_EQ(caption(), "已领取");
    EXPECT_TRUE(grey());
}

TEST_F(BoxJourney, TheGiftsItemsSpreadEvenlyAcrossTheirArea) {
    signIn();
    WindowManager::getInstance().open<NewGiftDoor>();
    ASSERT_TRUE(advanceUntil([] { return items() == 2; }));
    advance(500ms);
    DrawingBase& area = find("newGiftLayout/img_bg/view_gift");
    // The area's left edge, worked out from its centre so that it shares the coordinates in which
    // the items' centres are measured below.
    const float left = centerOf(area).x - area.getSize().width / 2;
    const float width = area.getSize().width;
    // Phone-fee vouchers are not drawn here, so the coins stand alone in the middle.
    const std::vector<std::pair<std::vector<std::pair<std::string, Coins>>, std::vector<float>>> cases{
        {{{"999", 3000}, {"666", 5}}, {0.5F}},
        {{{"999", 3000}, {"22", 2}}, {0.25F, 0.75F}},
        {{{"999", 3000}, {"22", 2}, {"9999", 1}}, {1 / 6.0F, 0.5F, 5 / 6.0F}},
    };
    // Item k of n drawn items is centred at (2k + 1) / 2n of the width: three items give 1/6, 3/6
    // and 5/6. The count is of drawn items, so the first case has two entries but one frame.
    for (const auto& [gif, shares] : cases) {
        NewGiftInfo::getInstance().initData({.award = 1, .gif = gif, .open = 1}, "");
        const std::vector<DrawingBase*> frames = area.getChildren();
        ASSERT_EQ(frames.size(), shares.size());
        for (std::size_t k = 0; k < frames.size(); ++k)
            EXPECT_NEAR(centerOf(*frames[k]).x, left + width * shares[k], 1) << gif.size() << " items, item " << k;
    }
}

TEST_F(BoxJourney, ABoxFollowsItsStateAndABoxOfAnotherKindHasThePlainPicture) {
    signIn();
    tap("btn_box");
    ASSERT_TRUE(advanceUntil([] { return boxViews().size() == 3; }));
    // The picture and the label both follow the box, by two bindings of its view.
    BoxInfoData::getInstance().get(1)->giftRight.set(BoxRight::CanOpen);
    EXPECT_EQ(boxViews()[1]->find<Button>("box_btn").getFile(), "box/box2_light.png");
    EXPECT_TRUE(boxViews()[1]->find("award_btn/open").getVisible());
    EXPECT_FALSE(boxViews()[1]->find("award_btn/fee_node").getVisible());

    BoxInfoData& boxes = BoxInfoData::getInstance();
    boxes.clear();
    auto odd = std::make_shared<BoxInfo>();
    odd->id = 9;
    // A goal of zero has no meaningful ratio, and the bar must then read 0.
    odd->goal.set(0);
    boxes.add(odd);
    // Raised last, after the box is added, because this is what makes the popup rebuild its views
    // from the list.
    boxes.init.set(true);
    ASSERT_EQ(boxViews().size(), 1u);
    EXPECT_EQ(boxViews()[0]->find<Image>("title_icon").getFile(), "box/box0_title.png");
    EXPECT_EQ(boxViews()[0]->find<Button>("box_btn").getFile(), "box/box0_dark.png");
    EXPECT_FLOAT_EQ(boxViews()[0]->find<Slider>("slider_bar").getProgress(), 0) << "no goal, no progress";

    // An empty list is a valid result too: the views go and the default text takes their place.
    boxes.clear();
    boxes.init.set(true);
    EXPECT_TRUE(boxViews().empty());
    EXPECT_TRUE(isShown("boxPopu/img_bg/default_text"));
}

using TableBoxJourney = TableJourney;

TEST_F(TableBoxJourney, TheTablesBoxButtonOpensTheBoxesAndCarriesTheirBadge) {
    sitWith(GameType::GBMJ, {.mine = "123m 456m 789p 234s 5s"});
    // The badge follows this flag in both directions without any wait, even while the player sits
    // at the table.
    MyBaseInfoData->boxAward.set(true);
    EXPECT_TRUE(isShown("room/box_btn/bubble_box_img"));
    MyBaseInfoData->boxAward.set(false);
    EXPECT_FALSE(isShown("room/box_btn/bubble_box_img"));
    tap("room/box_btn");
    ASSERT_TRUE(advanceUntil([] { return isShown("boxPopu/img_bg/content_view"); }));
}

TEST_F(TableBoxJourney, AfterAHandEachBoxsTaskCountsTheHandsItsBarShows) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }, 5s));
    advance(1s);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 3s));
    // Two waits are needed: the flag is also false before the hand begins, so waiting only for
    // false could end before anything was played.
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 60s));
    ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 600s));
    advance(3s);
    // Asks again after each close, so that several result windows, or one slow to leave, are gone
    // before the box button is tapped.
    while (auto* popup = resultPopup()) {
        WindowManager::getInstance().closeWindowByTag(popup->tag());
        advance(500ms);
    }

    tap("room/box_btn");
    ASSERT_TRUE(advanceUntil([] { return isShown("boxPopu/img_bg/content_view"); }));
    advance(1s);
    auto* popup = WindowManager::getInstance().containsWindowByTag(WindowTag::BoxPopu);
    ASSERT_NE(popup, nullptr);
    const std::vector<DrawingBase*> views = popup->find("img_bg/content_view").getChildren();
    ASSERT_EQ(views.size(), 3u);
    // Goals and bars of the first two boxes after one hand.
    const std::vector<std::pair<int, std::string>> hands{{3, "1/3"}, {8, "1/8"}};
    for (std::size_t k = 0; k < hands.size(); ++k) {
        const auto& [goal, bar] = hands[k];
        EXPECT_EQ(views[k]->find<Text>("slider_bar/progress_text").getText(), bar) << "box " << k;
        // The label tells the hands still to play: a goal of 3 less the one played leaves 2, and 8
        // leaves 7.
        EXPECT_EQ(views[k]->find<Text>("desc_text").getText(), "再玩" + std::to_string(goal - 1) + "局即可开启")
            << "box " << k;
    }
}

} // namespace
} // namespace mj
