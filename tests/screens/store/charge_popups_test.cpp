// The quick purchase and the first-purchase pack in the signed-in game, on models filled by hand: what each reason
// shows, which pack and flash the switch brings, and what follows when the player closes them without buying.
#include "app/app.h"
#include "app/replies/welfare_entries.h"
#include "model/economy/shop_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/welfare/welfare_info_data.h"
#include "screens/store/first_pay_bag_popu.h"
#include "screens/store/recharge_popu.h"
#include "support/journey/game_test.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

// The fixture makes this the player's brokenMoney, and goBroke() sets the purse one coin under it,
// 999 against 1000. The ordinary purse of these tests, 50'000, is far above it.
constexpr Coins kBrokeLine = 1000;

// Every test starts signed in, with the lobby's popups closed, twelve packs in the shop model and
// a purse that is not broke. A test therefore changes only what its own case is about.
class ChargePopups : public GameTest {
protected:
    ChargePopups() {
        startGame();
        // Both flags are awaited because the aid test looks up an entry of the welfare list and
        // stops if it is not there.
        EXPECT_TRUE(
            advanceUntil([] { return MyUserData->isLogin.get() && WelfareInfoData::getInstance().inited.get(); }));
        // Popups that come up within this second are closed by the next line.
        advance(1s);
        closeLobbyPopups();
        // The game asks nothing more of the stand-in meanwhile.
        standinHeld = true;
        MyBaseInfoData->brokenMoney.set(kBrokeLine);
        MyUserData->setMoney(50'000);
        std::vector<Shop> packs;
        // The list is in rising order of price, and the tests rely on the places: index 0 costs 6
        // yuan, index 2 costs 30, index 10 costs 1998 and index 11, the last, 2998. Each yuan buys
        // 10'000 coins, so the first pack holds 60'000, which its name gives as 6万.
        for (int yuan : {6, 12, 30, 50, 100, 300, 500, 648, 998, 1288, 1998, 2998})
            packs.push_back({.id = yuan,
                             .pamount = fenOfYuan(yuan),
                             .pchips = yuan * 10'000,
                             .pname = fmt::format("{}万金币", yuan),
                             .pdesc = fmt::format("{}元买金币", yuan)});
        MyPayData->assign(std::move(packs));
        // Raised after the list is filled, so whatever looks at the flag finds all twelve packs.
        MyPayData->init.set(true);
    }

    static WindowManager& windows() { return WindowManager::getInstance(); }
    static bool opened(WindowTag tag) { return windows().containsWindowByTag(tag) != nullptr; }

    // Opens the popup on the pack at the given place and lets its opening run for 400 ms. Index
    // and pack must belong together, so both are taken from the same place, which must lie within
    // the list. The reference holds only until the window is closed.
    RechargePopu& recharge(ChargeType reason, std::size_t place = 0) {
        auto* popup = windows().open<RechargePopu>(
            {.goodsIndex = place, .goodsInfo = *MyPayData->get(place), .chargeType = reason}, WindowStyle::POPUP);
        advance(400ms);
        return dynamic_cast<RechargePopu&>(*popup);
    }

    /// The coin pictures of the flashes that play in the icon, one a flash.
    static std::vector<std::string> flashes() {
        std::vector<std::string> shown;
        // The order of the children is the order of the result, so a test that expects two flashes
        // also checks that the older one comes first.
        for (const DrawingBase* flash : find("rechargePopu/img_icon").getChildren()) {
            // A flash that was removed can still be listed among the children, so only the living
            // ones count.
            if (!flash->alive()) continue;
            shown.push_back(coinPicture(*flash));
        }
        return shown;
    }

    // Searches depth first, the node itself before its children, and returns the first shop coin
    // picture. A subtree without one gives an empty string, which flashes() would pass on and so
    // make the comparison fail.
    static std::string coinPicture(const DrawingBase& node) {
        if (const auto* image = dynamic_cast<const Image*>(&node);
            image && image->getFile().starts_with("shop/item_icon"))
            return image->getFile();
        for (const DrawingBase* child : node.getChildren())
            if (std::string found = coinPicture(*child); !found.empty()) return found;
        return "";
    }

    static void goBroke() { MyUserData->setMoney(kBrokeLine - 1); }
};

// Opens the popup once for each reason and compares its texts and the place of its buttons with a
// table. An empty second action stands for a hidden left button and a buy button in the middle.
TEST_F(ChargePopups, TheReasonNamesTheTitleTheLineAndTheSecondAction) {
    struct Case {
        ChargeType reason;
        bool broke;
        std::string title;
        std::string tips;
        std::string second; ///< empty: hidden
    };
    for (const Case& shown : {
             Case{ChargeType::QuickCharge, false, "快速购买", "购买超值金币, 体验精彩游戏！", ""},
             Case{ChargeType::BrokeCharge, true, "您破产了", "亲，您被打破产了！无法继续游戏。", ""},
             Case{ChargeType::NotEnoughMoney, false, "金币不足", "亲，您持有的金币不足，无法继续游戏！", "换低倍场"},
             Case{ChargeType::LobbyNotEnoughMoney, false, "金币不足", "您的金币不足，无法进入本场游戏", "快速开始"},
         }) {
        // Two cases share the title 金币不足, so the second action is added to tell them apart in a
        // failure message.
        SCOPED_TRACE(shown.title + shown.second);
        // The purse is lowered before the popup opens, and raised again at the end of the round so
        // that the next case does not start broke.
        if (shown.broke) goBroke();
        const RechargePopu& popup = recharge(shown.reason);
        // The buy button's label bears the same name as the title.
        EXPECT_EQ(popup.find<Text>("img_bg/text_title").getText(), shown.title);
        EXPECT_EQ(find<Text>("rechargePopu/text_brokeTips").getText(), shown.tips);
        EXPECT_EQ(find<Text>("rechargePopu/btn_confirm/text_title").getText(), "购 买");
        EXPECT_EQ(isShown("rechargePopu/left_btn"), !shown.second.empty());
        if (!shown.second.empty()) {
            EXPECT_EQ(find<Text>("rechargePopu/left_btn/text_title").getText(), shown.second);
        }
        // Beside the second action, the buy button stands to the right of the middle.
        EXPECT_EQ(find("rechargePopu/btn_confirm").getPos().x, shown.second.empty() ? 0 : 150);
        // The lookups go by name, so the popup of this case has to be gone before the next one
        // opens.
        windows().closeWindowByTag(WindowTag::RechargePopu);
        MyUserData->setMoney(50'000);
        advance(400ms);
    }
}

TEST_F(ChargePopups, TheSwitchGoesRoundTheListWithEachPacksPriceAndFlash) {
    auto& popup = recharge(ChargeType::QuickCharge, 10);
    // The line joins the pack's name and its price in yuan, although the model holds the price in
    // fen.
    EXPECT_EQ(find<Text>("rechargePopu/pay_desc").getText(), "1998万金币=1998元");
    // Index 10 is the eleventh price, but the rank of a flash stops at ten.
    EXPECT_EQ(flashes(), std::vector<std::string>{"shop/item_icon10.png"}) << "the eleventh price flashes as the tenth";

    // The list has twelve packs, so the first tap goes from index 10 to 11 and the second wraps
    // round to 0.
    tap("rechargePopu/btn_switch");
    advance(200ms);
    EXPECT_EQ(popup.shownIndex(), 11u);
    tap("rechargePopu/btn_switch");
    advance(200ms);
    EXPECT_EQ(popup.shownIndex(), 0u) << "after the last, the first";
    EXPECT_EQ(find<Text>("rechargePopu/pay_desc").getText(), "6万金币=6元");
    // The subject comes from the pack's description, while the line above it comes from its name.
    EXPECT_EQ(find<TextView>("rechargePopu/pay_subject").getText(), "6元买金币");
    EXPECT_EQ(flashes(), std::vector<std::string>{"shop/item_icon1.png"});

    // Two switches within the overlap: the flash shown between them goes at once, the first waits out its time.
    popup.showNext();
    // No time passes between the two calls. The popup goes from index 0 over 1 to 2, so flashes 1,
    // 2 and 3 are started in turn, and of these the second is already gone when the list is read.
    popup.showNext();
    EXPECT_EQ(flashes(), (std::vector<std::string>{"shop/item_icon1.png", "shop/item_icon3.png"}));
    // The extra 50 ms take the clock safely past the moment when the first flash ends.
    advance(RechargePopu::kFlashOverlap + 50ms);
    EXPECT_EQ(flashes(), std::vector<std::string>{"shop/item_icon3.png"});
    EXPECT_EQ(find<Text>("rechargePopu/pay_desc").getText(), "30万金币=30元");
}

// Closing the popup leads to the aid only if three things hold together: it was opened for a broke
// player, it was closed without buying, and a claim is left. The first case meets all three, and
// each of the others breaks exactly one.
TEST_F(ChargePopups, ABrokePlayerWhoClosesItIsOfferedTheAidWhileClaimsRemain) {
    struct Case {
        std::string how;
        ChargeType reason;
        int claimsTaken;
        std::string_view button;
        bool aid;
    };
    const auto aid = existingWelfareEntry(WelfareType::WT_BANKRUPT);
    ASSERT_TRUE(aid);
    // With three claims in all, none taken leaves three and the aid is offered, while three taken
    // leave none.
    aid->totalTime = 3;
    for (const Case& close : {Case{"closed", ChargeType::BrokeCharge, 0, "rechargePopu/btn_close", true},
                              Case{"no claim left", ChargeType::BrokeCharge, 3, "rechargePopu/btn_close", false},
                              Case{"bought", ChargeType::BrokeCharge, 0, "rechargePopu/btn_confirm", false},
                              Case{"only quick", ChargeType::QuickCharge, 0, "rechargePopu/btn_close", false}}) {
        SCOPED_TRACE(close.how);
        // Even the quick purchase case runs with a broke purse, which shows that the reason given
        // to the popup decides here and not the coins.
        goBroke();
        aid->getTime = close.claimsTaken;
        recharge(close.reason);
        tap(close.button);
        advance(600ms);
        EXPECT_FALSE(opened(WindowTag::RechargePopu)) << "closed at once";
        EXPECT_EQ(opened(WindowTag::BankruptPopu), close.aid);
        // Closed in every round, also when it never opened, so that the next case does not find
        // it.
        windows().closeWindowByTag(WindowTag::BankruptPopu);
        // The desktop cancels a payment, which offers the pay methods again.
        windows().closeWindowByTag(WindowTag::PayPopu);
        advance(400ms);
    }
}

// Follows the pack from an empty model through the time-out of its request to the late answer, and
// checks that the button does nothing until the pack is there.
TEST_F(ChargePopups, ThePackShowsNothingToBuyUntilItHasComeAndThenItsCoins) {
    MyFirstPayBagData->clear();
    // The pack's answer waits until the test lets it through.
    std::vector<std::pair<MemoryLink*, std::string>> held;
    // The relay keeps a reference to the local list, so it must be taken off before the test ends.
    // Link and bytes are kept together because each answer has to go out on the link it was meant
    // for.
    plug().relay = [&held](MemoryLink& link, std::string bytes) { held.emplace_back(&link, std::move(bytes)); };
    windows().open<FirstPayBagPopu>({}, WindowStyle::POPUP);
    advance(400ms);
    // Reads a number back from its pictures: each digit is an image, and the first character after
    // the folder in its file name says which. So 60'000 coins read as "60d000c", with a d between
    // the thousands and a c at the end, and a missing pack reads as "0c".
    const auto digits = [](std::string_view view) {
        std::string shown;
        for (const DrawingBase* row : find(view).getChildren())
            for (const DrawingBase* digit : row->getChildren())
                if (const auto* image = dynamic_cast<const Image*>(digit))
                    shown += image->getFile().substr(std::string_view("first_pres_bag/count/").size(), 1);
        return shown;
    };
    EXPECT_EQ(digits("firstGiftBagLayout/view_left"), "0c");
    EXPECT_EQ(digits("firstGiftBagLayout/view_right"), "0c");
    EXPECT_EQ(find<Text>("firstGiftBagLayout/txt_tips").getText(), " ") << "an empty text is drawn as a space";
    EXPECT_EQ(find<Text>("firstGiftBagLayout/btn_get/text_title").getText(), "购 买");
    // The loading shade gives up on the pack, and the button still waits for it.
    advance(13s);
    EXPECT_EQ(shownToast(), "获取首充信息超时");
    // The tap comes while the pack is still missing, and the popup has to stay open.
    tap("firstGiftBagLayout/btn_get");
    advance(400ms);
    EXPECT_TRUE(opened(WindowTag::FirstPayBagPopu));

    // The relay goes first, so that answers from now on pass straight through. Those held are then
    // sent in the order they came.
    plug().relay = {};
    for (auto& [link, bytes] : held) link->send(bytes);
    ASSERT_TRUE(advanceUntil([] { return MyFirstPayBagData->init; }));
    advance(100ms);
    EXPECT_EQ(digits("firstGiftBagLayout/view_left"), "60d000c");
    EXPECT_EQ(digits("firstGiftBagLayout/view_right"), "30d000c");
    EXPECT_EQ(find<Text>("firstGiftBagLayout/txt_tips").getText(), "首次充值6元得6万金币，再送3万金币");
}

// The purse counts before the reason: a broke player who opened the pack for a quick purchase
// still gets the popup for the broke. With enough coins the same reason leads nowhere, the two
// reasons of shortage are passed on unchanged, and buying ends the chain.
TEST_F(ChargePopups, ThePackClosedWithoutBuyingHandsOverToTheQuickPurchaseByReason) {
    struct Case {
        std::string how;
        bool broke;
        ChargeType reason;
        std::string_view button;
        std::optional<ChargeType> recharge;
    };
    for (const Case& close :
         {Case{"broke", true, ChargeType::QuickCharge, "firstGiftBagLayout/btn_close", ChargeType::BrokeCharge},
          Case{"short for a room", false, ChargeType::LobbyNotEnoughMoney, "firstGiftBagLayout/btn_close",
               ChargeType::LobbyNotEnoughMoney},
          Case{"short at a table", false, ChargeType::NotEnoughMoney, "firstGiftBagLayout/btn_close",
               ChargeType::NotEnoughMoney},
          Case{"just looking", false, ChargeType::QuickCharge, "firstGiftBagLayout/btn_close", std::nullopt},
          Case{"bought while broke", true, ChargeType::QuickCharge, "firstGiftBagLayout/btn_get", std::nullopt}}) {
        SCOPED_TRACE(close.how);
        // The broke case leaves this flag set, so each round clears it before the pack opens.
        MyUserData->avoidFirstPay.set(false);
        MyUserData->setMoney(close.broke ? kBrokeLine - 1 : 50'000);
        // Waits only if the pack has not come yet, since the first operand already settles the
        // condition otherwise.
        ASSERT_TRUE(MyFirstPayBagData->init || advanceUntil([] { return MyFirstPayBagData->init; }));
        windows().open<FirstPayBagPopu>({.chargeType = close.reason}, WindowStyle::POPUP);
        advance(400ms);
        tap(close.button);
        advance(1s);
        EXPECT_FALSE(opened(WindowTag::FirstPayBagPopu));
        const auto* recharge =
            dynamic_cast<const RechargePopu*>(windows().containsWindowByTag(WindowTag::RechargePopu));
        // This also guards the lines below: past it, a popup that exists means that the case names
        // a reason, so the optional can be read.
        ASSERT_EQ(recharge != nullptr, close.recharge.has_value());
        if (recharge) {
            EXPECT_EQ(recharge->reason(), *close.recharge);
            EXPECT_EQ(recharge->find<Text>("img_bg/text_title").getText(), close.broke ? "您破产了" : "金币不足");
        }
        // The quick purchase that follows a broke player's pack skips the pack.
        EXPECT_EQ(MyUserData->avoidFirstPay.get(), close.broke && close.recharge.has_value());
        windows().closeWindowByTag(WindowTag::RechargePopu);
        windows().closeWindowByTag(WindowTag::BankruptPopu);
        advance(400ms);
    }
}

TEST_F(ChargePopups, APackWithoutGoodsAtItsPriceSaysSoAndNothingFollows) {
    MyPayData->clear();
    // Marks the pack as arrived, so the tap gets as far as looking for goods at its price, of
    // which the emptied shop has none.
    MyFirstPayBagData->init = true;
    // A broke player is the one for whom closing the pack would bring the quick purchase, so its
    // absence at the end says something.
    goBroke();
    windows().open<FirstPayBagPopu>({}, WindowStyle::POPUP);
    advance(400ms);
    tap("firstGiftBagLayout/btn_get");
    advance(100ms);
    EXPECT_EQ(shownToast(), "没有找到合适的商品");
    // Leaves time for a window that would follow, before the test states that none did.
    advance(1s);
    EXPECT_FALSE(opened(WindowTag::FirstPayBagPopu));
    EXPECT_FALSE(opened(WindowTag::RechargePopu));
}

} // namespace
} // namespace mj
