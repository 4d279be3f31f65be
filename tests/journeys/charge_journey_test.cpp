// Coins offered against the real stand-in: a broke player who sits down is offered the first-purchase pack, then the
// quick purchase, then the bankruptcy aid, as he declines each; and a player buys the pack once, after which the
// lobby offers him coins without it.
#include "model/economy/shop_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/welfare_info_data.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "standin/web/welfare.h"
#include "support/journey/lobby_player.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class ChargeJourney : public LobbyPlayerTest {
protected:
    /// Once its opening has run, as a player would see it.
    void whenUp(std::string_view path) {
        ASSERT_TRUE(advanceUntil([path] { return isShown(path); })) << path;
        advance(400ms);
    }

    static GameWindow* window(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag); }
    static bool opened(WindowTag tag) { return window(tag) != nullptr; }
};

TEST_F(ChargeJourney, ABrokePlayerWhoSitsDownAndDeclinesEveryOfferReachesTheAid) {
    signIn(true);
    loseEverything();
    tap("first_mahjong_view/btn_more_game");
    advance(1s);
    tap("second_mahjong_view/shmj");
    advance(1s);
    tap("lobbyEntranceLayout/quick_start_btn");

    // His first purchase is still to come: the pack first.
    whenUp("firstGiftBagLayout/btn_get");
    EXPECT_EQ(joins, 0) << "a broke player is not seated";
    EXPECT_EQ(find<Text>("firstGiftBagLayout/txt_tips").getText(), "首次充值6元得6万金币，再送3万金币");
    tap("firstGiftBagLayout/btn_close");

    whenUp("rechargePopu/btn_confirm");
    EXPECT_FALSE(opened(WindowTag::FirstPayBagPopu));
    EXPECT_EQ(window(WindowTag::RechargePopu)->find<Text>("img_bg/text_title").getText(), "您破产了");
    EXPECT_EQ(find<Text>("rechargePopu/pay_desc").getText(), "6万金币=6元") << "the price that the stand-in suggests";
    tap("rechargePopu/btn_close");

    whenUp("bankruptPopu/btn_get");
    EXPECT_FALSE(opened(WindowTag::RechargePopu));
    EXPECT_EQ(find<Text>("bankruptPopu/text_total_time").getText(), std::to_string(standin::kAidsPerDay));
    tap("bankruptPopu/btn_get");
    ASSERT_TRUE(advanceUntil([] { return MyUserData->money.get() == standin::kAidCoins; }));
    EXPECT_EQ(joins, 0);
}

TEST_F(ChargeJourney, TheQuickPurchaseBuysThePackThatItShows) {
    launch.startValues.set("sandbox", 1);
    signIn(true);
    loseEverything();
    account().hasPaid = true;
    MyBaseInfoData->firstPay.set(true);
    tap("first_mahjong_view/btn_more_game");
    advance(1s);
    tap("second_mahjong_view/shmj");
    advance(1s);
    tap("lobbyEntranceLayout/quick_start_btn");
    whenUp("rechargePopu/btn_confirm");
    EXPECT_FALSE(opened(WindowTag::FirstPayBagPopu)) << "the pack was bought before";
    tap("rechargePopu/btn_switch");
    advance(200ms);
    EXPECT_EQ(find<Text>("rechargePopu/pay_desc").getText(), "13万金币=12元");
    tap("rechargePopu/btn_confirm");
    ASSERT_TRUE(advanceUntil([] { return MyUserData->money.get() == 130'000; }));
    advance(3s);
    EXPECT_EQ(account().money, 130'000);
    EXPECT_FALSE(opened(WindowTag::BankruptPopu)) << "bought: no aid follows";
}

TEST_F(ChargeJourney, ThePackIsBoughtOnceAndThenTheLobbyOffersCoinsWithoutIt) {
    launch.startValues.set("sandbox", 1);
    signIn(true);
    const Coins before = MyUserData->money.get();
    tap("LobbyLayout/btn_recharge");
    whenUp("firstGiftBagLayout/btn_get");
    tap("firstGiftBagLayout/btn_get");
    ASSERT_TRUE(advanceUntil(
        [&] { return MyUserData->money.get() == before + standin::kFirstPackCoins + standin::kFirstPackGift; }));
    EXPECT_EQ(shownToast(), "购买成功，获得6万金币，再送3万金币") << "the toast tells of every coin that came";
    advance(3s);
    EXPECT_EQ(account().money, MyUserData->money.get());
    EXPECT_TRUE(MyBaseInfoData->firstPay.get()) << "the stand-in tells of the first purchase";
    EXPECT_FALSE(opened(WindowTag::FirstPayBagPopu));
    EXPECT_FALSE(opened(WindowTag::RechargePopu)) << "bought: nothing follows";

    // The same button now buys the coins that the stand-in suggests for his coins, at once.
    const Coins rich = MyUserData->money.get();
    tap("LobbyLayout/btn_recharge");
    advance(1s);
    EXPECT_FALSE(opened(WindowTag::FirstPayBagPopu));
    ASSERT_TRUE(advanceUntil([&] { return MyUserData->money.get() > rich; }));
    advance(3s);
    EXPECT_EQ(account().money, MyUserData->money.get());

    // A new start of the game still knows it from the server.
    restartGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && MyBaseInfoData->init.get(); }));
    EXPECT_TRUE(MyBaseInfoData->firstPay.get());
}

} // namespace
} // namespace mj
