#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/platform/main_platform.h"
#include "app/platform/pay_tables.h"
#include "app/platform/platform_host.h"
#include "app/platform/platform_manager.h"
#include "engine/dict.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "net/net_test.h"
#include "protocol/packets/web_tunnel.h"
#include "ui/widgets/button.h"
#include "ui/widgets/images.h"
#include "ui/widgets/text.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

/// The connection and the screens as the login method offers them to the editions.
struct NetPlatformHost final : PlatformHost {
    int lobbies = 0;
    int phoneForms = 0;
    std::vector<std::string> tokenUrls;

    void logOut() override { Models::clearForLogout(); }
    Json loginParams() override { return PhpManager::getInstance().getLoginParam(); }
    void sendLogin(const Json& params) override { GameSocketMgr->sendMsg(WebCommand::LOGIN_PHP_REQUEST, params); }
    void reconnect() override { GameSocketMgr->closeSocketSync(true); }
    void enterLobby() override { ++lobbies; }
    void openPhoneLogin() override { ++phoneForms; }
    void requestWeChatToken(const std::string& url) override { tokenUrls.push_back(url); }
    void requestChargeList(bool) override {}
    void selectPayWay(const Json&, bool, const Json&) override {}
};

class EditionsTest : public NetTest {
protected:
    void start(int platformId) {
        createNativeBridge(services, {.dataDirectory = machine.dataDirectory});
        services.create<PlatformManager>(platformId, platformHost);
        connect();
        sent();
    }

    static PlatformManager& manager() { return PlatformManager::getInstance(); }
    NetPlatformHost platformHost;
    static GameConfig& config() { return GameConfig::getInstance(); }

    /// The "api" blocks of the logins sent since the last call.
    std::vector<Json> logins() {
        advance(50ms);
        std::vector<Json> found;
        for (const Frame& frame : sent()) {
            if (frame.command != Command::PHP_CMD_REQUEST) continue;
            const auto request = decode<PhpRequest>(frame.body);
            if (request.cmd == WebCommand::LOGIN_PHP_REQUEST) found.push_back(request.envelope["api"]);
        }
        return found;
    }
};

TEST_F(EditionsTest, AnEditionThatIsNotBuiltHereFallsBackOnTheMainOne) {
    start(20);
    EXPECT_EQ(manager().edition().getName(), "MainPlatform");
    EXPECT_EQ(PhpManager::getInstance().currPlatformName, "主版本");
    const ShopListIds ids = manager().getShopListAppIdAndPmode();
    EXPECT_EQ(ids.appId, 1110);
    EXPECT_EQ(ids.pmode, 265);
    EXPECT_TRUE(manager().friendBillAdapter());
    EXPECT_FALSE(manager().needLianYunExitAdapter());
}

TEST_F(EditionsTest, TheAppleEditionHasItsOwnShopAndSid) {
    start(54);
    EXPECT_EQ(manager().edition().getName(), "ApplePlatform");
    EXPECT_EQ(PhpManager::getInstance().sid, 5);
    EXPECT_EQ(PhpManager::getInstance().currPlatformName, "苹果主版本");
    EXPECT_EQ(manager().getShopListAppIdAndPmode().appId, 1314);

    ShieldData& shield = ShieldData::getInstance();
    shield.mutiPayFlag.set(true);
    manager().payPicAdapter();
    EXPECT_EQ(unitePayTables().UnitePayConfigMap.size(), 1u);
    shield.mutiPayFlag.set(false);
    manager().payPicAdapter();
    ASSERT_EQ(unitePayTables().UnitePayConfigMap.size(), 4u);
    EXPECT_EQ(unitePayTables().UnitePayConfigMap.front().label, "银联支付");
}

TEST_F(EditionsTest, TheAppleLoginOffersOnlyTheGuestWhileTheSwitchSaysSo) {
    start(54);
    std::vector<LoginView> views;
    for (int choice = 0; choice < 4; ++choice) {
        auto& view = root().add<DrawingEmpty>();
        view.setX(static_cast<float>(choice * 180));
        views.push_back(
            {view, view.add<Images>(FileList{"login/logo.png"}), view.add<Text>(TextParams{.text = "登录"})});
    }
    const auto offer = [&] {
        manager().loginPopuAdapter(std::span<LoginView, 4>(views.data(), 4));
        std::string shown;
        for (const LoginView& view : views) shown += view.view.getVisible() ? "1" : "0";
        return shown;
    };
    ShieldData::getInstance().mutiLoginFlag.set(false);
    EXPECT_EQ(offer(), "1111");
    ShieldData::getInstance().mutiLoginFlag.set(true);
    EXPECT_EQ(offer(), "0001");
    EXPECT_EQ(views[3].view.getPos(), (Vec2{270, 0}));
}

TEST_F(EditionsTest, AFirstStartSignsInAsAGuest) {
    start(1);
    config().lastUserType = UserType::None;
    manager().autoLoginAdapter(true);
    const auto sent = logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["usertype"].asInt(), 1);
    EXPECT_FALSE(sent[0].contains("phoneno"));
    EXPECT_EQ(config().lastUserType, UserType::Visitor);
}

TEST_F(EditionsTest, PhoneFormsHandTheirDataToOneLoginOnly) {
    start(1);
    struct Case {
        PhoneLoginData data;
        UserType type;
        bool phone;
    };
    const Case cases[] = {
        {{"13800000000", "secret1", "1234", "reg"}, UserType::Phone, true},
        {{"13800000000", ""}, UserType::Visitor, false},
    };
    for (const Case& one : cases) {
        config().lastUserType = UserType::Phone;
        config().lastLoginData = one.data;
        manager().autoLoginAdapter(false);
        const auto sent = logins();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].contains("phoneno"), one.phone);
        EXPECT_EQ(config().lastUserType, one.type);
        EXPECT_FALSE(config().lastLoginData) << "the data serve one attempt";
        if (one.phone) {
            EXPECT_EQ(sent[0]["pwd"].asString(), "secret1");
            EXPECT_EQ(sent[0]["verifycode"].asString(), "1234");
            EXPECT_EQ(sent[0]["act"].asString(), "reg");
        }
    }
    EXPECT_EQ(log.find("secret1"), std::string::npos);
}

TEST_F(EditionsTest, ARememberedPasswordMovesIntoTheKeyring) {
    start(1);
    Dict form("TelLoginPopu");
    form.setString("username", "13900000000");
    form.setString("password", "oldplain");
    config().lastUserType = UserType::Phone;
    manager().autoLoginAdapter(false);
    const auto sent = logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["phoneno"].asString(), "13900000000");
    EXPECT_EQ(sent[0]["pwd"].asString(), "oldplain");
    EXPECT_EQ(Dict("TelLoginPopu").getString("password"), "");
    EXPECT_EQ(machine.keyring.lookup("TelLoginPopu/password"), "oldplain");
}

TEST_F(EditionsTest, ChannelLoginsGoThroughTheDeviceSide) {
    start(1);
    std::vector<int> plugins;
    listen<Event::Call>(scope, [&](const Event::Call& answer) {
        if (answer.is(native::kMutiLogin)) plugins.push_back((*answer.data)["pluginId"].asInt());
    });
    config().lastUserType = UserType::WeChat;
    manager().autoLoginAdapter(false);
    config().lastUserType = UserType::QQ;
    manager().autoLoginAdapter(false);
    advance(50ms);
    EXPECT_EQ(plugins, (std::vector{3, 9}));
    EXPECT_TRUE(logins().empty());

    // QQ's answer signs in with its token, which is kept for the channel and never logged.
    manager().loginCallbackAdapter(UserType::QQ,
                                   Json::object({{"openid", "qq-open"}, {"access_token", "qq-token-secret"}}));
    const auto sent = logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["openid"].asString(), "qq-open");
    EXPECT_EQ(sent[0]["atoken"].asString(), "qq-token-secret");
    EXPECT_EQ(MyUserData->thirdToken.get(), "qq-token-secret");
    EXPECT_EQ(log.find("qq-token-secret"), std::string::npos);
}

TEST_F(EditionsTest, AChannelAnswerCannotNameTheSession) {
    start(1);
    config().lastUserType = UserType::Visitor;
    manager().edition().BasePlatform::loginCallbackAdapter(
        UserType::Visitor,
        Json::object({{"mid", 999}, {"sess_id", "forged"}, {"usertype", 5}, {"openid", "channel-id"}}));
    const auto sent = logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["openid"].asString(), "channel-id");
    EXPECT_EQ(sent[0]["usertype"].asInt(), 1);
    EXPECT_NE(sent[0]["mid"].asInt(), 999);
    EXPECT_NE(sent[0]["sess_id"].asString(), "forged");
}

TEST_F(EditionsTest, TheWeChatTokenAddressIsEncoded) {
    const std::string url =
        MainPlatform::weChatTokenUrl("https://api.example/sns/oauth2/access_token",
                                     Json::object({{"appId", "wx1"}, {"appSecret", "a&b=c"}, {"code", "x y#z"}}));
    EXPECT_EQ(url, "https://api.example/sns/oauth2/access_token?appid=wx1&secret=a%26b%3Dc&code=x%20y%23z"
                   "&grant_type=authorization_code");
}

TEST_F(EditionsTest, LoginChoicesSwitchTheAccountType) {
    start(1);
    manager().loginBtnClickAdapter(1);
    EXPECT_EQ(platformHost.phoneForms, 1);
    manager().loginCallbackAdapter(UserType::WeChat,
                                   Json::object({{"appId", "wx"}, {"appSecret", "s"}, {"code", "c"}}));
    ASSERT_EQ(platformHost.tokenUrls.size(), 1u);
    EXPECT_NE(platformHost.tokenUrls[0].find("appid=wx&secret=s&code=c&grant_type=authorization_code"),
              std::string::npos);
    manager().startSceneInit();
    EXPECT_EQ(platformHost.lobbies, 1);
    manager().loginBtnClickAdapter(3);
    EXPECT_EQ(config().lastUserType, UserType::QQ);
    manager().loginBtnClickAdapter(4);
    EXPECT_EQ(config().lastUserType, UserType::Visitor);
}

TEST_F(EditionsTest, ThePayButtonOfTheTableFollowsTheMmSwitch) {
    start(1);
    EXPECT_TRUE(manager().needPayInRoomViewAdapter());
    ShieldData::getInstance().mmPay.set(true);
    EXPECT_FALSE(manager().needPayInRoomViewAdapter());
}

/// A channel edition as the channel editions are made.
class ChannelEdition final : public MutiPlatform {
public:
    explicit ChannelEdition(PlatformHost& host) : MutiPlatform(host) { _nativePayId = 1020; }
};

TEST_F(EditionsTest, ChannelEditionsAddTheirPayMethodOnceAndDropSharing) {
    ChannelEdition edition(platformHost);
    auto& supported = unitePayTables().UnitePaySupportConfigMap;
    supported = {{.id = 24, .limit = 500, .tips = 1}};
    edition.addPayTypeAdapter();
    edition.addPayTypeAdapter();
    EXPECT_EQ(supported, (std::vector<PaySupport>{{24, 500, 1}, {1020, -1, 0}}));
    EXPECT_FALSE(edition.friendBillAdapter());

    auto& wechat = root().add<DrawingEmpty>();
    auto& qq = root().add<DrawingEmpty>();
    auto& contacts = root().add<DrawingEmpty>();
    auto& faceToFace = root().add<DrawingEmpty>();
    contacts.setX(40);
    const DrawingBase* buttons[] = {&wechat, &qq, &contacts, &faceToFace};
    edition.friendInviteAdapter(std::span<DrawingBase* const>(const_cast<DrawingBase**>(buttons), 4));
    EXPECT_FALSE(wechat.getVisible());
    EXPECT_FALSE(qq.getVisible());
    EXPECT_EQ(contacts.getPos(), (Vec2{40, 50}));
    EXPECT_EQ(faceToFace.getPos().y, 170);
}

} // namespace
} // namespace mj
