// Buying coins against the stand-in as the pay service, with the desktop's sandbox as the phone's pay kit: the shop's
// packs are paid and delivered, the automatic choice falls through the methods that cannot take a price, a quota that
// asks for confirmation is confirmed once however often it is tapped, and a cancelled payment changes nothing.
#include "app/pay/unite_pay.h"
#include "model/economy/shop_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "screens/store/pay_popu.h"
#include "screens/store/shop_popu.h"
#include "standin/accounts.h"
#include "standin/web/web_api.h"
#include "standin/web/welfare.h"
#include "support/journey/game_test.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr Coins kSixYuanCoins = 60'000;
constexpr Coins kFiftyYuanCoins = 600'000;
/// The first purchase at the pack's price is the first-purchase pack, with its gift.
constexpr Coins kFirstSixYuanCoins = kSixYuanCoins + standin::kFirstPackGift;

class PayJourney : public GameTest {
protected:
    /// The stand-in's pay configuration from now on: the methods with their quotas and confirmations.
    void payConfiguration(Json methods) {
        server.web().on("pay#payconf", [methods](const standin::WebCall& call) { call.reply(methods); });
    }

    void openShop(bool sandbox = true) {
        if (sandbox) launch.startValues.set("sandbox", 1);
        startGame();
        ASSERT_TRUE(advanceUntil([] {
            return MyUserData->isLogin.get() && MyPayData->count() > 0 &&
                   !unitePayTables().UnitePaySupportConfigMap.empty();
        }));
        advance(1s);
        closeLobbyPopups();
        tap("btn_shop");
        ASSERT_TRUE(advanceUntil([] { return window(WindowTag::ShopPopu) != nullptr; }));
        advance(500ms);
    }

    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }

    static GameWindow* window(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag); }

    /// Taps the coin pack of this price on the shop's first page.
    void buy(int yuan) {
        auto& holder = find("shopPopu/view_shop");
        for (DrawingBase* row : dynamic_cast<ScrollView&>(*holder.getChildren().front()).getChildren()) {
            if (row->find<Text>("btn_bg/img_price_bg/text_info").getText() == std::to_string(yuan) + "元") {
                tap(row->find("btn_bg"));
                return;
            }
        }
        FAIL() << "no pack of " << yuan << " yuan";
    }

    /// Lets the purchase run its course: the order, the device, the delivery.
    void settle() { advance(3s); }
};

TEST_F(PayJourney, CoinsBoughtInTheShopArriveAndTheFirstPurchaseIsKept) {
    openShop();
    const Coins before = MyUserData->money.get();
    EXPECT_FALSE(MyBaseInfoData->firstPay.get());
    buy(6);
    ASSERT_TRUE(advanceUntil([&] { return MyUserData->money.get() == before + kFirstSixYuanCoins; }));
    settle();
    EXPECT_EQ(account().money, before + kFirstSixYuanCoins);
    EXPECT_EQ(MyUserData->money.get(), account().money);
    EXPECT_TRUE(MyBaseInfoData->firstPay.get()) << "the first purchase is told";
    EXPECT_EQ(GameConfig::getInstance().lastPayId, pay::ALI_PAY) << "the delivered method goes first next time";
    EXPECT_EQ(window(WindowTag::PayPopu), nullptr);

    // A second pack is delivered as well, and only once.
    buy(6);
    settle();
    EXPECT_EQ(account().money, before + kFirstSixYuanCoins + kSixYuanCoins);
    EXPECT_EQ(MyUserData->money.get(), account().money);
}

TEST_F(PayJourney, TheAutomaticChoiceFallsThroughMethodsThatCannotTakeThePrice) {
    // On a China Mobile phone the carrier's SMS comes first, and has no code for fifty yuan.
    launch.startValues.set("simType", 1);
    payConfiguration(Json::array({Json::object({{"id", pay::MOBILEMM_PAY}, {"limit", -1}, {"tips", 0}}),
                                  Json::object({{"id", pay::ALI_PAY}, {"limit", -1}, {"tips", 0}})}));
    openShop();
    ASSERT_EQ(PhpManager::getInstance().simType, 1);
    const Coins before = MyUserData->money.get();
    buy(50);
    settle();
    EXPECT_EQ(account().money, before + kFiftyYuanCoins);
    EXPECT_EQ(GameConfig::getInstance().lastPayId, pay::ALI_PAY);

    // The last method failing the price is forgotten, and the player chooses among those that take it.
    GameConfig::getInstance().lastPayId = pay::MOBILEMM_PAY;
    buy(50);
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::PayPopu) != nullptr; }));
    advance(500ms);
    EXPECT_EQ(GameConfig::getInstance().lastPayId, 0);
    auto& chooser = dynamic_cast<PayPopu&>(*window(WindowTag::PayPopu));
    EXPECT_EQ(chooser.shownPayIds(), std::vector<int>{pay::ALI_PAY});
    EXPECT_EQ(find<Text>("payPopu/img_bg/text_goodsPrice").getText(), "价格：50元");
    EXPECT_FALSE(isShown("payPopu/img_bg/btn_pay_2"));
    tap("payPopu/img_bg/btn_pay_1");
    settle();
    EXPECT_EQ(account().money, before + 2 * kFiftyYuanCoins);
    EXPECT_EQ(window(WindowTag::PayPopu), nullptr);

    // Six yuan: the SMS method takes it, and the chooser, shown again, offers both for the new goods.
    const auto six = MyPayData->getGoodsInfoByPamount(fenOfYuan(6));
    ASSERT_TRUE(six);
    UnitePay::getInstance().showMutiPay(PayBundle{.goodsInfo = six->goods});
    advance(500ms);
    EXPECT_EQ(dynamic_cast<PayPopu&>(*window(WindowTag::PayPopu)).shownPayIds(),
              (std::vector<int>{pay::MOBILEMM_PAY, pay::ALI_PAY}));
    EXPECT_EQ(find<Text>("payPopu/img_bg/text_goodsPrice").getText(), "价格：6元");
}

TEST_F(PayJourney, AQuotaThatAsksForConfirmationOrdersOnceHoweverOftenTapped) {
    payConfiguration(Json::array({Json::object({{"id", pay::ALI_PAY}, {"limit", 100}, {"tips", 1}})}));
    openShop();
    const Coins before = MyUserData->money.get();

    // Declining brings the chooser back with the same goods and orders nothing.
    buy(6);
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::PayComfirmPopu) != nullptr; }));
    advance(500ms);
    EXPECT_NE(find<TextView>("payComfirmPopu/img_bg/content_text").getText().find("花费6元"), std::string::npos);
    tap("payComfirmPopu/img_bg/btn_close");
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::PayPopu) != nullptr; }));
    settle();
    EXPECT_EQ(account().money, before);
    EXPECT_EQ(find<Text>("payPopu/img_bg/text_goodsPrice").getText(), "价格：6元");
    WindowManager::getInstance().closeWindowByTag(WindowTag::PayPopu);
    advance(500ms);

    // Two taps while the confirmation closes: one order, one delivery.
    buy(6);
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::PayComfirmPopu) != nullptr; }));
    advance(500ms);
    tap("payComfirmPopu/img_bg/btn_comfirm");
    tap("payComfirmPopu/img_bg/btn_comfirm");
    settle();
    EXPECT_EQ(account().money, before + kFirstSixYuanCoins);
    EXPECT_EQ(MyUserData->money.get(), account().money);

    // A quota reply that comes late orders nothing again.
    GameSocketMgr->sendMsg(WebCommand::PAY_CONFIG_LIMIT_PHP_REQUEST, Json::object(), false);
    settle();
    EXPECT_EQ(window(WindowTag::PayComfirmPopu), nullptr);
    EXPECT_EQ(account().money, before + kFirstSixYuanCoins);
}

TEST_F(PayJourney, AQuotaThePriceExceedsPassesToTheNextMethod) {
    payConfiguration(Json::array({Json::object({{"id", pay::WECHAT_PAY}, {"limit", 30}, {"tips", 0}}),
                                  Json::object({{"id", pay::ALI_PAY}, {"limit", -1}, {"tips", 0}})}));
    openShop();
    const Coins before = MyUserData->money.get();
    buy(50);
    settle();
    EXPECT_EQ(account().money, before + kFiftyYuanCoins);
    EXPECT_EQ(GameConfig::getInstance().lastPayId, pay::ALI_PAY);
    buy(6);
    settle();
    EXPECT_EQ(GameConfig::getInstance().lastPayId, pay::ALI_PAY) << "the choice starts at the last method";
    EXPECT_EQ(account().money, before + kFiftyYuanCoins + kSixYuanCoins);
}

TEST_F(PayJourney, ACancelledPaymentChangesNothing) {
    openShop(false);
    const Coins before = MyUserData->money.get();
    buy(6);
    ASSERT_TRUE(advanceUntil([] { return window(WindowTag::PayPopu) != nullptr; }));
    settle();
    EXPECT_EQ(account().money, before);
    EXPECT_EQ(MyUserData->money.get(), before);
    EXPECT_FALSE(MyBaseInfoData->firstPay.get());
    EXPECT_EQ(GameConfig::getInstance().lastPayId, 0);
}

TEST_F(PayJourney, AnOrderThatNamesNoWebAddressToTellFailsAndOffersTheMethodsAgain) {
    // A relative path, as a misconfigured server might give: the sandbox has nowhere to say that it paid.
    server.web().on("newpay#createorder", [](const standin::WebCall& call) {
        const Json& param = call.params["param"];
        call.reply(Json::object({{"ORDER", "SO1"},
                                 {"PMODE", param["pmode"].asInt()},
                                 {"PAMOUNT", 6},
                                 {"ITEMID", param["id"].asInt()},
                                 {"notify_url", "/mahjong/pay/notify?order=SO1"}}));
    });
    openShop();
    const Coins before = MyUserData->money.get();
    std::vector<std::string> toasts;
    buy(6);
    ASSERT_TRUE(advanceUntil([&] {
        if (const std::string shown = shownToast(); !shown.empty() && (toasts.empty() || toasts.back() != shown))
            toasts.push_back(shown);
        return window(WindowTag::PayPopu) != nullptr;
    })) << "the failed payment offers the methods again";
    settle();
    EXPECT_EQ(std::ranges::count(toasts, "您的支付请求已发送，可能由于网络延时，金币将会稍后到账，请耐心等待"), 0);
    EXPECT_EQ(account().money, before);
    EXPECT_EQ(MyUserData->money.get(), before);
}

} // namespace
} // namespace mj
