// What the game knows of paying on a China Mobile phone of the main edition: the server's pay configuration as it is
// kept, the methods that each number finds, the chooser's order, the delivery that names the next method, and the
// order replies that cannot pay.
#include "app/native/native_event.h"
#include "app/pay/unite_pay.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/player/shield_data.h"
#include "model/settings/game_config.h"
#include "net/php_manager.h"
#include "platform/native/native_names.h"
#include "protocol/packets/pushes.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class UnitePayTest : public ReplyTest {
protected:
    static UnitePay& unite() { return UnitePay::getInstance(); }
    static const std::vector<PaySupport>& supported() { return unitePayTables().UnitePaySupportConfigMap; }

    /// The server's pay configuration, as a reply to a request for it.
    void configure(std::string_view methods) {
        reply(WebCommand::PAY_CONFIG_PHP_REQUEST,
              std::string(R"({"status": 1, "data": )") + std::string(methods) + "}");
    }

    static std::vector<int> ids(const std::vector<PaySupport>& list) {
        std::vector<int> kept;
        for (const PaySupport& entry : list) kept.push_back(entry.id);
        return kept;
    }

    static PayClass classOf(BasePay* pay) { return pay ? pay->payClass() : PayClass::None; }
};

TEST_F(UnitePayTest, TheConfigurationKeepsWhatThisEditionShowsAndWhatHasQuotaLeft) {
    ShieldData::getInstance().mmPay.set(true);
    // 999 has no picture here; WeChat's quota is used up; the forced MM method goes on, with a confirmation; a method
    // without a quota given has none.
    configure(R"([{"id": 24, "limit": -1, "tips": 0}, {"id": 999, "limit": -1}, {"id": 8, "limit": 0},
                  {"id": 4, "limit": 0, "tips": 0}, {"id": 6, "tips": 1}, {"id": 20, "limit": 30}])");
    EXPECT_EQ(supported(), (std::vector<PaySupport>{{.id = 24, .limit = -1, .tips = 0},
                                                    {.id = 4, .limit = -1, .tips = 1},
                                                    {.id = 6, .limit = -1, .tips = 1},
                                                    {.id = 20, .limit = 30, .tips = 0}}));
    // A refusal, or a success without a list, keeps it.
    reply(WebCommand::PAY_CONFIG_PHP_REQUEST, R"({"status": -1, "msg": "稍后再试"})");
    EXPECT_EQ(toast(), "稍后再试");
    reply(WebCommand::PAY_CONFIG_PHP_REQUEST, R"({"status": 1})");
    EXPECT_EQ(supported().size(), 4u);
    // The quotas: 30 takes 30 and not 50; none listed is not over.
    BasePay* egame = unite().channel(PayClass::AYXPay);
    EXPECT_EQ(egame->isOverLimitByPamout(fenOfYuan(30)), false);
    EXPECT_EQ(egame->isOverLimitByPamout(fenOfYuan(50)), true);
    EXPECT_EQ(unite().channel(PayClass::OppoPay)->isOverLimitByPamout(fenOfYuan(50)), std::nullopt);
}

TEST_F(UnitePayTest, EachNumberFindsItsMethodForThisSim) {
    ASSERT_EQ(PhpManager::getInstance().simType, 1);
    using enum PayClass;
    const std::vector<std::pair<int, PayClass>> byPmode{
        {217, LuoMaPay},    {282, LuoMaPay},    {298, LuoMaPay}, {308, None},  {292, None},   {109, UniteSmsPay},
        {218, UniteSmsPay}, {117, UniteSmsPay}, {198, UnionPay}, {728, None},  {265, AliPay}, {99, ApplePay},
        {553, QBaoPay},     {238, None},        {0, None},       {12345, None}};
    for (const auto& [pmode, expected] : byPmode) EXPECT_EQ(classOf(unite().getPayByPmode(pmode)), expected) << pmode;
    // The carriers' methods by pay id need their SIM.
    const std::vector<std::pair<int, PayClass>> byPayId{
        {4, UniteSmsPay}, {5, None},    {7, None},  {9, LuoMaPay}, {10, None}, {15, YiDongJiDiPay},
        {20, None},       {24, AliPay}, {14, None}, {22, None},    {-1, None}, {1020, AoTianPay}};
    for (const auto& [payId, expected] : byPayId) EXPECT_EQ(classOf(unite().getPayByPayId(payId)), expected) << payId;
    EXPECT_TRUE(unite().isSupportSmsPayId(4));
    EXPECT_FALSE(unite().isSupportSmsPayId(5));
    EXPECT_TRUE(unite().isSupportLuoMaPayId(9));
    EXPECT_FALSE(unite().isSupportLuoMaPayId(10));

    // Only what the configuration lists is supported.
    EXPECT_EQ(unite().getSupportPayByPayId(24), nullptr);
    configure(R"([{"id": 24, "limit": -1}])");
    EXPECT_EQ(classOf(unite().getSupportPayByPayId(24)), AliPay);
}

TEST_F(UnitePayTest, TheForcedChinaMobileMethodHeadsTheChoosersLists) {
    ShieldData::getInstance().mmPay.set(true);
    configure(R"([{"id": 24, "limit": -1}, {"id": 8, "limit": -1}, {"id": 10, "limit": -1}, {"id": 4, "limit": -1}])");
    // The telecom bare code has no method for this SIM.
    EXPECT_EQ(ids(unite().getMutiPaySupportTb(false)), (std::vector<int>{4, 24, 8}));
    EXPECT_EQ(ids(unite().getMutiSmsPayTb(false)), (std::vector<int>{4}));
    // The bare-code list is the bare-code methods where there are any.
    EXPECT_EQ(ids(unite().getConfig(true)), (std::vector<int>{10}));
    configure(R"([{"id": 24, "limit": -1}])");
    EXPECT_EQ(ids(unite().getConfig(true)), (std::vector<int>{24}));
}

TEST_F(UnitePayTest, ADeliveryNamesTheNextMethodOnlyWhenItIsSupported) {
    configure(R"([{"id": 24, "limit": -1}, {"id": 6, "limit": -1}])");
    push(TramissionBd{.iInfoTb = Json::object({{"act", 1}, {"pmode", 265}})});
    EXPECT_EQ(GameConfig::getInstance().lastPayId, 24);
    // A method without a class, one the configuration leaves out, and no pmode at all change nothing.
    for (const Json& pmode : {Json(308), Json(431), Json()}) {
        Json info = Json::object({{"act", 1}});
        if (pmode.exists()) info.set("pmode", pmode);
        push(TramissionBd{.iInfoTb = info});
        EXPECT_EQ(GameConfig::getInstance().lastPayId, 24);
    }
    push(TramissionBd{.iInfoTb = Json::object({{"act", 1}, {"pmode", 198}})});
    EXPECT_EQ(GameConfig::getInstance().lastPayId, 6);
}

TEST_F(UnitePayTest, AnOrderThatCannotBePaidSaysSo) {
    reply(WebCommand::NEW_ORDER_PHP_REQUEST, R"({"status": 1, "data": {"ORDER": "SO1"}})");
    EXPECT_EQ(toast(), "订单创建失败");
    reply(WebCommand::NEW_ORDER_PHP_REQUEST, R"({"status": 0})");
    EXPECT_EQ(toast(), "创建订单失败");
    reply(WebCommand::NEW_ORDER_PHP_REQUEST, R"({"status": 0, "msg": "商品不存在"})");
    EXPECT_EQ(toast(), "商品不存在");
}

TEST_F(UnitePayTest, WithoutMethodsNothingIsChosen) {
    unite().autoSelectPay({.goodsInfo = {.id = 1, .pamount = fenOfYuan(6)}}, false);
    EXPECT_EQ(toast(), "未获取到可支持的支付方式");
    unite().showMutiPay(PayBundle{.goodsInfo = {.id = 1, .pamount = fenOfYuan(6)}});
    EXPECT_EQ(toast(), "没有可支持的支付方式");
}

TEST_F(UnitePayTest, TheDevicesAnswerOffersTheMethodsAgainUnlessTheOrderWentOff) {
    configure(R"([{"id": 24, "limit": -1}, {"id": 8, "limit": -1}])");
    const PayBundle bundle{.goodsInfo = {.id = 1, .pamount = fenOfYuan(6), .pname = "6万金币"}};
    GameConfig::getInstance().lastPayId = 24;
    unite().setChargeInfo(24, bundle, {});
    const auto answer = [this](std::string_view status) {
        const Json data = Json::object({{"status", std::string(status)}, {"pluginId", 2}});
        dispatch(Event::Call{.name = native::kMutiPay, .data = &data});
        advance(400ms);
    };
    const auto chooserShows = [] { return WindowManager::getInstance().containsWindowByTag(WindowTag::PayPopu); };

    answer("1");
    EXPECT_EQ(toast(), "您的支付请求已发送，可能由于网络延时，金币将会稍后到账，请耐心等待");
    EXPECT_FALSE(chooserShows());
    answer("2");
    EXPECT_FALSE(chooserShows()) << "an answer not known changes nothing";
    answer("0");
    EXPECT_TRUE(chooserShows());
    EXPECT_EQ(GameConfig::getInstance().lastPayId, 24) << "a cancel keeps the method";
    WindowManager::getInstance().closeWindowByTag(WindowTag::PayPopu);
    advance(400ms);
    // A failed payment by the last method forgets it.
    answer("-1");
    EXPECT_TRUE(chooserShows());
    EXPECT_EQ(GameConfig::getInstance().lastPayId, 0);
}

} // namespace
} // namespace mj
