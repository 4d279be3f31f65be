/*
 * Checks how an edition, chosen by its platform id, shapes signing in, the login choices, the pay
 * methods and the visible parts of the screens. Tests reach an edition through PlatformManager,
 * which holds the one the game started with, or make one directly with PlatformFactory. Sign-ins
 * leave through the host below as real requests over the test connection and are read back from
 * the sent frames, while screens and reconnects are only counted. GameConfig, ShieldData,
 * MyUserData and the pay tables are shared by the editions within a test, so a test that goes
 * through several of them sets that state anew for each.
 */
#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/platform/channel_platforms.h"
#include "app/platform/main_platform.h"
#include "app/platform/pay_tables.h"
#include "app/platform/platform_factory.h"
#include "app/platform/platform_host.h"
#include "app/platform/platform_manager.h"
#include "engine/dict.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "net/net_test.h"
#include "protocol/packets/web_tunnel.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/button.h"
#include "ui/widgets/images.h"
#include "ui/widgets/text.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

/// The connection and the screens as the login method offers them to the editions.
struct NetPlatformHost final : PlatformHost {
    // The counters run over the whole test and are not reset, so their expected values are totals.
    int lobbies = 0;
    int phoneForms = 0;
    int reconnects = 0;
    std::vector<std::string> tokenUrls;

    // Clears the models as a real logout does, which also empties the stored third-party token.
    // The channel tests depend on this when they expect an empty token after a login.
    void logOut() override { Models::clearForLogout(); }
    Json loginParams() override { return PhpManager::getInstance().getLoginParam(); }
    // Sends a real request, so that a test sees what an edition put into the login after it went
    // through the encoding.
    void sendLogin(const Json& params) override { GameSocketMgr->sendMsg(WebCommand::LOGIN_PHP_REQUEST, params); }
    // Closes the socket in addition to counting, so a login choice that reconnects really loses
    // its connection here.
    void reconnect() override {
        ++reconnects;
        GameSocketMgr->closeSocketSync(true);
    }
    void enterLobby() override { ++lobbies; }
    void openPhoneLogin() override { ++phoneForms; }
    // Keeps the address and fetches nothing, so a WeChat login stops here and the test can inspect
    // the address.
    void requestWeChatToken(const std::string& url) override { tokenUrls.push_back(url); }
    // The shop hooks do nothing, since these tests look only at the pay tables and never at a
    // purchase.
    void requestChargeList(bool) override {}
    void selectPayWay(const Shop&, bool, std::optional<ChargeType>) override {}
};

class EditionsTest : public NetTest {
protected:
    // Has to run before manager() is used, since it creates the PlatformManager. The bridge comes
    // first, then the edition, then the connection. The last call drops the frames that connecting
    // has sent, so that logins() later reports only what the test itself causes.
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
        // Gives queued requests and device answers time to arrive. Tests also rely on this side
        // effect when they look at plugin answers straight after calling logins().
        advance(50ms);
        std::vector<Json> found;
        for (const Frame& frame : sent()) {
            // Web requests travel inside one socket command, so two filters are needed: the
            // frame's command first, and then the web command in the decoded body.
            if (frame.command != Command::PHP_CMD_REQUEST) continue;
            const auto request = decode<PhpRequest>(frame.body);
            if (request.cmd == WebCommand::LOGIN_PHP_REQUEST) found.push_back(request.envelope["api"]);
        }
        return found;
    }
};

// The factory returns nothing for id 20, and the manager then takes the main edition and logs it.
// The shop ids 1110 and 265 are those of id 1 in kEditions.
TEST_F(EditionsTest, AnIdThatNamesNoEditionFallsBackOnTheMainOne) {
    start(20);
    EXPECT_NE(log.find("no edition has the id 20"), std::string::npos);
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
    // The flag is read on each payPicAdapter call, not once at the start: switched on it leaves
    // one pay picture, switched off four, with UnionPay first.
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
    // The choices stand at x 0, 180, 360 and 540, so that a choice which moves can be told from
    // one that stays.
    for (int choice = 0; choice < 4; ++choice) {
        auto& view = root().add<DrawingEmpty>();
        view.setX(static_cast<float>(choice * 180));
        views.push_back(
            {view, view.add<Images>(FileList{"login/logo.png"}), view.add<Text>(TextParams{.text = "登录"})});
    }
    // Runs the adapter and returns one digit for each choice, 1 for visible. "0001" means that
    // only the fourth, the guest, is left.
    const auto offer = [&] {
        // The span has a fixed extent of four, so the vector must hold exactly four entries.
        manager().loginPopuAdapter(std::span<LoginView, 4>(views.data(), 4));
        std::string shown;
        for (const LoginView& view : views) shown += view.view.getVisible() ? "1" : "0";
        return shown;
    };
    ShieldData::getInstance().mutiLoginFlag.set(false);
    EXPECT_EQ(offer(), "1111");
    ShieldData::getInstance().mutiLoginFlag.set(true);
    EXPECT_EQ(offer(), "0001");
    // 270 is midway between the first choice's 0 and the last one's 540, so the single remaining
    // choice is centred.
    EXPECT_EQ(views[3].view.getPos(), (Vec2{270, 0}));
}

TEST_F(EditionsTest, AFirstStartSignsInAsAGuest) {
    start(1);
    // None stands for a device on which nobody has signed in yet. The login then goes out with
    // usertype 1 and no phone number, and Visitor is remembered for the next start.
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
    // The first form is complete and signs in by phone. The second has an empty password, so the
    // attempt becomes a guest login and the remembered type changes from Phone to Visitor.
    const Case cases[] = {
        {{"13800000000", "secret1", "1234", "reg"}, UserType::Phone, true},
        {{"13800000000", ""}, UserType::Visitor, false},
    };
    for (const Case& one : cases) {
        // Set again in each round, because the login may change the type and it uses up the data.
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
    // The password may go into the request but must not show up in the log, so this searches
    // everything logged during both attempts.
    EXPECT_EQ(log.find("secret1"), std::string::npos);
}

TEST_F(EditionsTest, ARememberedPasswordMovesIntoTheKeyring) {
    start(1);
    // Fills the stored form with a plain password and leaves lastLoginData unset, so that the
    // login has to fall back on the stored values.
    Dict form("TelLoginPopu");
    form.setString("username", "13900000000");
    form.setString("password", "oldplain");
    config().lastUserType = UserType::Phone;
    manager().autoLoginAdapter(false);
    const auto sent = logins();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["phoneno"].asString(), "13900000000");
    EXPECT_EQ(sent[0]["pwd"].asString(), "oldplain");
    // A new Dict of the same name reads what is stored now. The plain password must be gone from
    // there and be in the keyring under the dict's name, a slash and the field, while the login
    // above still carried it.
    EXPECT_EQ(Dict("TelLoginPopu").getString("password"), "");
    EXPECT_EQ(machine.keyring.lookup("TelLoginPopu/password"), "oldplain");
}

TEST_F(EditionsTest, ChannelLoginsGoThroughTheDeviceSide) {
    start(1);
    std::vector<int> plugins;
    // Collects the plugin ids from the bridge's login answers, which shows which channel the
    // edition asked the device for. The listener is tied to scope, so it does not outlive the
    // test's objects.
    listen<Event::Call>(scope, [&](const Event::Call& answer) {
        if (answer.is(native::kMutiLogin)) plugins.push_back((*answer.data)["pluginId"].asInt());
    });
    config().lastUserType = UserType::WeChat;
    manager().autoLoginAdapter(false);
    config().lastUserType = UserType::QQ;
    manager().autoLoginAdapter(false);
    advance(50ms);
    // WeChat uses plugin 3 and QQ plugin 9. No login request goes out yet, because the game signs
    // in only once the channel has answered.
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
    // The qualified call goes past any override, so it is the shared base implementation that is
    // tested, whatever the main edition does. An answer may add fields such as openid, but mid,
    // sess_id and usertype must stay the session's own: usertype remains 1 although the answer
    // says 5.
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
    // This function is static and needs no running game, so the test does not call start(). The
    // values are chosen to break a plain concatenation: the & in the secret becomes %26, = becomes
    // %3D, the space %20 and # %23. Unencoded, "a&b=c" would end the secret after "a" and add a
    // parameter b.
    const std::string url =
        MainPlatform::weChatTokenUrl("https://api.example/sns/oauth2/access_token",
                                     Json::object({{"appId", "wx1"}, {"appSecret", "a&b=c"}, {"code", "x y#z"}}));
    EXPECT_EQ(url, "https://api.example/sns/oauth2/access_token?appid=wx1&secret=a%26b%3Dc&code=x%20y%23z"
                   "&grant_type=authorization_code");
}

TEST_F(EditionsTest, LoginChoicesSwitchTheAccountType) {
    start(1);
    // The choices count from 1: 1 opens the phone form, 3 is QQ and 4 the guest.
    manager().loginBtnClickAdapter(1);
    EXPECT_EQ(platformHost.phoneForms, 1);
    // WeChat answers with a code and not with a token, so a second step is needed: the edition
    // builds the token address and hands it to the host.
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
    // The switch is asked on each call, so turning it on during the game changes the next answer.
    ShieldData::getInstance().mmPay.set(true);
    EXPECT_FALSE(manager().needPayInRoomViewAdapter());
}

TEST_F(EditionsTest, ChannelEditionsAddTheirPayMethodOnceAndDropSharing) {
    start(1);
    // Made by the factory beside the running main edition, so the manager does not know it; but it
    // works on the same shared pay tables.
    const auto made = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::aoTianPlatform), platformHost);
    BasePlatform& edition = *made;
    auto& supported = unitePayTables().UnitePaySupportConfigMap;
    // Starts from a known list without the edition's own method 1020, so that an added entry can
    // be recognised.
    supported = {{.id = 24, .limit = 500, .tips = 1}};
    edition.addPayTypeAdapter();
    // The second call must find 1020 already in the list and leave it alone; otherwise the method
    // would be offered twice.
    edition.addPayTypeAdapter();
    // The server's entry keeps its quota of 500 and its confirmation; the added one gets the limit
    // -1 and no confirmation.
    EXPECT_EQ(supported, (std::vector<PaySupport>{{24, 500, 1}, {1020, -1, 0}}));
    EXPECT_FALSE(edition.friendBillAdapter());

    auto& wechat = root().add<DrawingEmpty>();
    auto& qq = root().add<DrawingEmpty>();
    auto& contacts = root().add<DrawingEmpty>();
    auto& faceToFace = root().add<DrawingEmpty>();
    contacts.setX(40);
    const DrawingBase* buttons[] = {&wechat, &qq, &contacts, &faceToFace};
    // The cast only adapts the array's pointer type to the parameter. The drawings themselves are
    // not const, so the adapter may change them.
    edition.friendInviteAdapter(std::span<DrawingBase* const>(const_cast<DrawingBase**>(buttons), 4));
    EXPECT_FALSE(wechat.getVisible());
    EXPECT_FALSE(qq.getVisible());
    // The two sharing buttons are hidden and the others move into the free space: contacts keeps
    // its x of 40 and gets y 50, and the last button gets y 170.
    EXPECT_EQ(contacts.getPos(), (Vec2{40, 50}));
    EXPECT_EQ(faceToFace.getPos().y, 170);
}

/// Each edition of the game: the id that selects it, and what it is.
struct EditionCase {
    int id;
    const char* name;
    const char* label;
    int appId;
    int pmode;
};
// The expected values by edition. Ids and names are unique, but a pmode is not: 218 occurs in
// three rows and 265 in two, so an edition cannot be derived from its pmode.
constexpr EditionCase kEditions[] = {
    {1, "MainPlatform", "主版本", 1110, 265},
    {54, "ApplePlatform", "苹果主版本", 1314, 265},
    {7, "MobilePlatform", "移动基地版本", 1282, 31},
    {5, "OppoPlatform", "oppo联运版本", 1274, 215},
    {12, "HuaWeiPlatform", "华为联运版本", 1272, 110},
    {8, "EgamePlatform", "爱游戏联运版本", 1276, 34},
    {18, "LenovoPlatform", "联想联运版本", 1273, 127},
    {50, "PPAssistantPlatform", "PP助手版本", 1012, 218},
    {3, "QiHooPlatform", "360联运版本", 1011, 136},
    {47, "BaiduPlatform", "百度品宣版本", 1370, 218},
    {48, "AoTianPlatform", "傲天联运版本", 1386, 586},
    {52, "QBaoPlatform", "钱宝联运版本", 1443, 553},
    {53, "JiuYouPlatform", "九游联运版本", 1484, 617},
    {55, "YYPlatform", "YY联运版本", 1551, 649},
    {56, "UnicomPlatform", "联通沃联运版本", 1631, 109},
    {13, "mmPlatform", "MM联运版本", 1281, 218},
    {57, "MiPlatform", "Mi联运版本", 1714, 162},
};

TEST_F(EditionsTest, EveryEditionIdMakesItsOwnEdition) {
    for (const EditionCase& one : kEditions) {
        const auto edition = PlatformFactory::initPlatform(one.id, platformHost);
        // Stops the test before the null pointer of an unknown id would be dereferenced.
        ASSERT_TRUE(edition) << one.id;
        EXPECT_EQ(edition->getName(), one.name);
        EXPECT_EQ(PlatformFactory::label(one.id), one.label);
        const ShopListIds ids = edition->getShopListAppIdAndPmode();
        EXPECT_EQ(ids.appId, one.appId) << one.name;
        EXPECT_EQ(ids.pmode, one.pmode) << one.name;
        // Only the Apple edition, id 54, has the sid 5; the others use 7.
        EXPECT_EQ(edition->requestSid(), one.id == 54 ? 5 : 7) << one.name;
        // The channels share what they leave out.
        const bool channel = one.id != 1 && one.id != 54;
        EXPECT_EQ(edition->friendBillAdapter(), !channel) << one.name;
    }
    // The factory itself does not fall back: it returns null and the label "未知". Falling back on
    // the main edition is the manager's work, as the test with id 20 shows.
    for (const int none : {0, 2, 20, 987654}) {
        EXPECT_FALSE(PlatformFactory::initPlatform(none, platformHost)) << none;
        EXPECT_EQ(PlatformFactory::label(none), "未知");
    }
}

TEST_F(EditionsTest, TheManagerKeepsTheEditionOfTheStartAndItsLabel) {
    // Here the edition comes from the start id by way of the manager, which also passes the label
    // on to PhpManager; the factory alone would not show that step.
    start(56);
    EXPECT_EQ(manager().edition().getName(), "UnicomPlatform");
    EXPECT_EQ(PhpManager::getInstance().currPlatformName, "联通沃联运版本");
}

TEST_F(EditionsTest, ChannelAnswersSendTheFieldsOfTheirEdition) {
    start(1);
    // An answer holds the channel's own field names, and sent the names that the server gets. The
    // field sent lists only what is to be compared, so further fields in the request do not fail a
    // case.
    struct Case {
        PlatformConfig edition;
        UserType type;
        Json answer;
        Json sent;
        /// The channel token afterwards; "kept" takes none from the answer.
        const char* token;
    };
    using enum PlatformConfig;
    const Case cases[] = {
        {lenovoPlatform, UserType::Lenovo, Json::object({{"realm", "r1"}, {"lpsust", "lp-secret"}}),
         Json::object({{"openid", "r1"}, {"atoken", "lp-secret"}, {"username", " "}}), "lp-secret"},
        {qBaoPlatform, UserType::QBao, Json::object({{"qianbaocode", "qb-secret"}}),
         Json::object({{"atoken", "qb-secret"}, {"sid", 7}}), "kept"},
        {YYPlatform, UserType::YY,
         Json::object({{"appid", "a"}, {"appkey", "k"}, {"sid", "yy-sid"}, {"time", "9"}, {"account", "acc"}}),
         Json::object({{"appid", "a"}, {"appkey", "k"}, {"sid", "yy-sid"}, {"time", "9"}, {"account", "acc"}}),
         "yy-sid"},
        // The 移动 edition sends a missing or empty field as an empty text, and a token of one space.
        {mobilePlatform, UserType::Mobile, Json::object({{"name", ""}}),
         Json::object({{"username", ""}, {"openid", ""}, {"atoken", " "}}), " "},
        // Elsewhere an empty field is left out, and a missing one goes empty.
        {oppoPlatform, UserType::Oppo, Json::object({{"id", ""}}), Json::object({{"atoken", ""}}), ""},
        {egamePlatform, UserType::Egame, Json::object({{"code", "eg-code"}, {"version", "3"}}),
         Json::object({{"atoken", "eg-code"}, {"append", Json::object({{"version", "3"}})}}), "eg-code"},
        {huaweiPlatform, UserType::HuaWei, Json::object({{"name", "n"}, {"userId", "u"}, {"accessToken", "hw"}}),
         Json::object({{"username", "n"}, {"openid", "u"}, {"atoken", "hw"}}), "hw"},
        {aoTianPlatform, UserType::AoTian, Json::object({{"token", "at"}, {"userID", "u"}, {"userName", "n"}}),
         Json::object({{"atoken", "at"}, {"openid", "u"}, {"username", "n"}}), "at"},
        {qiHooPlatform, UserType::QiHoo, Json::object({{"authocode", "qh"}}), Json::object({{"atoken", "qh"}}), "qh"},
        // The 小米 edition sends the whole answer, but not over the session's own fields.
        {miPlatform, UserType::Mi, Json::object({{"uid", "m1"}, {"mid", 999}}), Json::object({{"uid", "m1"}}), "kept"},
    };
    // Each edition gets two answers: first one of the wrong login type, which must send nothing,
    // then its own, which must send exactly one login.
    for (const Case& one : cases) {
        const auto edition = PlatformFactory::initPlatform(static_cast<int>(one.edition), platformHost);
        config().lastUserType = one.type;
        // A login answer of another way is none of the edition's business.
        edition->loginCallbackAdapter(UserType::QQ, one.answer);
        EXPECT_TRUE(logins().empty()) << edition->getName();

        // A marker that tells the outcomes apart. Lenovo replaces it with "lp-secret"; the 小米
        // edition takes no token from the answer, so the login's clearing leaves an empty text. If
        // "before" were still there, the login would not have cleared the player.
        MyUserData->thirdToken.set("before");
        edition->loginCallbackAdapter(one.type, one.answer);
        const auto sent = logins();
        ASSERT_EQ(sent.size(), 1u) << edition->getName();
        // Walks through the expected keys only; the checks that follow cover fields that must be
        // absent or must not come from the answer.
        for (const std::string& key : one.sent.keys())
            EXPECT_EQ(sent[0][key], one.sent[key]) << edition->getName() << " " << key;
        // YY sends a sid from its channel in the same field, which is therefore not the usual 7,
        // and the 钱宝 case already lists its 7 among the compared fields.
        if (one.edition != YYPlatform && one.edition != qBaoPlatform) {
            EXPECT_EQ(sent[0]["sid"].asInt(), 7);
        }
        if (one.edition == oppoPlatform) {
            EXPECT_FALSE(sent[0].contains("openid")) << "an empty field is left out";
        }
        // This edition passes on the whole answer, so the mid of 999 in it must not replace the
        // session's own.
        if (one.edition == miPlatform) {
            EXPECT_NE(sent[0]["mid"].asInt(), 999);
        }
        // The login forgets the player; an edition without a token of its own leaves that so.
        EXPECT_EQ(MyUserData->thirdToken.get(), std::string(one.token) == "kept" ? "" : one.token)
            << edition->getName();
    }
    // Runs after all the cases, so one search of the log covers each edition's secret.
    for (const char* secret : {"lp-secret", "qb-secret", "yy-sid", "eg-code"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(EditionsTest, GuestEditionsSignInAsGuestsAndChannelsThroughTheirSdk) {
    start(1);
    std::vector<int> plugins;
    listen<Event::Call>(scope, [&](const Event::Call& answer) {
        if (answer.is(native::kMutiLogin)) plugins.push_back((*answer.data)["pluginId"].asInt());
    });
    using enum PlatformConfig;
    // These editions have no channel login of their own: a first start sends a guest login at once
    // and asks the device for no plugin.
    for (const PlatformConfig guest :
         {baiduPlatform, jiuYouPlatform, mmPlatform, ppAssistantPlatform, unicomPlatform}) {
        const auto edition = PlatformFactory::initPlatform(static_cast<int>(guest), platformHost);
        config().lastUserType = UserType::None;
        edition->autoLoginAdapter(true);
        const auto sent = logins();
        ASSERT_EQ(sent.size(), 1u) << edition->getName();
        EXPECT_EQ(sent[0]["usertype"].asInt(), 1);
        EXPECT_EQ(config().lastUserType, UserType::Visitor);
    }
    EXPECT_TRUE(plugins.empty());

    // The plugin that each channel edition starts for its login. The 爱游戏 edition is left out
    // because its way depends on the last login, which has a test of its own.
    const std::pair<PlatformConfig, int> sdks[] = {{oppoPlatform, 20},   {huaweiPlatform, 30}, {lenovoPlatform, 60},
                                                   {qiHooPlatform, 70},  {mobilePlatform, 6},  {YYPlatform, 80},
                                                   {aoTianPlatform, 90}, {miPlatform, 110},    {qBaoPlatform, 45}};
    for (const auto& [id, plugin] : sdks) {
        const auto edition = PlatformFactory::initPlatform(static_cast<int>(id), platformHost);
        config().lastUserType = UserType::None;
        edition->autoLoginAdapter(true);
        advance(50ms);
        ASSERT_FALSE(plugins.empty()) << edition->getName();
        // The list is not cleared between rounds, so only the last entry belongs to this edition.
        // As the nine ids all differ, an entry left from the round before cannot pass for the
        // right one.
        EXPECT_EQ(plugins.back(), plugin) << edition->getName();
        // The type is remembered as soon as the channel is asked, before any answer has come.
        EXPECT_EQ(config().lastUserType, edition->getLoginType());
    }
    // Checked once for all nine editions: asking a channel sends no login by itself.
    EXPECT_TRUE(logins().empty());
}

TEST_F(EditionsTest, TheEgameEditionSignsInTheWayItWasLastUsed) {
    start(1);
    std::vector<int> plugins;
    listen<Event::Call>(scope, [&](const Event::Call& answer) {
        if (answer.is(native::kMutiLogin)) plugins.push_back((*answer.data)["pluginId"].asInt());
    });
    const auto edition = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::egamePlatform), platformHost);
    struct Case {
        UserType last;
        UserType after;
        int plugins;
        std::size_t logins;
    };
    // Each case gives the last type, the type afterwards, and the plugin calls and logins
    // expected. A new or returning channel player goes to the plugin, and a guest signs in
    // directly. Phone does neither here, where the test supplies no phone data, and the type
    // stays.
    const Case cases[] = {{UserType::None, UserType::Egame, 1, 0},
                          {UserType::Egame, UserType::Egame, 1, 0},
                          {UserType::Visitor, UserType::Visitor, 0, 1},
                          {UserType::Phone, UserType::Phone, 0, 0}};
    for (const Case& one : cases) {
        // Cleared for each case because the count is compared, not just the last entry.
        plugins.clear();
        config().lastUserType = one.last;
        edition->autoLoginAdapter(false);
        // This has to come before the plugin checks: logins() moves the clock on by 50 ms, in
        // which the device's answer arrives.
        EXPECT_EQ(logins().size(), one.logins) << static_cast<int>(one.last);
        EXPECT_EQ(plugins.size(), static_cast<std::size_t>(one.plugins));
        if (one.plugins) {
            EXPECT_EQ(plugins.back(), 8);
        }
        EXPECT_EQ(config().lastUserType, one.after);
    }
}

/// The login popup's four choices, as the popup hands them over.
struct LoginViews {
    // The drawings belong to the root that they were added to; this struct only refers to them and
    // must not be used after the root has dropped them.
    std::vector<LoginView> views;
    // The same buttons as in the views, kept by their own type so that a test can ask for file and
    // size.
    std::vector<Button*> buttons;

    // Places the four choices 180 apart and gives them all the guest's picture and text, so a
    // choice that an edition relabels stands out against the others.
    explicit LoginViews(DrawingBase& root) {
        for (int choice = 0; choice < 4; ++choice) {
            auto& view = root.add<DrawingEmpty>();
            view.setX(static_cast<float>(choice * 180));
            auto& button = view.add<Button>("login/login_guest.png");
            buttons.push_back(&button);
            views.push_back({view, button, view.add<Text>(TextParams{.text = "游客登录"})});
        }
    }
    // The extent of four is part of the type, and the constructor's loop guarantees it.
    std::span<LoginView, 4> span() { return std::span<LoginView, 4>(views.data(), 4); }
    // One digit for each choice from left to right, so "0110" means that the second and third are
    // visible.
    std::string shown() const {
        std::string shown;
        for (const LoginView& view : views) shown += view.view.getVisible() ? "1" : "0";
        return shown;
    }
};

TEST_F(EditionsTest, ChannelLoginChoicesOfferTheChannelAlone) {
    start(1);
    struct Case {
        PlatformConfig edition;
        const char* file;
        const char* text;
        Size button;
    };
    using enum PlatformConfig;
    // The expected look of the one remaining choice. Only Lenovo brings a wide picture, 212 by 65;
    // the others keep the guest's picture at 150 by 150, and 百度, a guest edition, keeps its text
    // too.
    const Case cases[] = {
        {lenovoPlatform, "login/lenovoLoginIcon.png", "联想登录", {212, 65}},
        {oppoPlatform, "login/login_guest.png", "OPPO登录", {150, 150}},
        {qBaoPlatform, "login/login_guest.png", "钱宝登录", {150, 150}},
        {baiduPlatform, "login/login_guest.png", "游客登录", {150, 150}},
    };
    for (const Case& one : cases) {
        const auto edition = PlatformFactory::initPlatform(static_cast<int>(one.edition), platformHost);
        // New views for each edition, since the adapter hides, moves and relabels those it is
        // given.
        LoginViews views(root());
        edition->loginPopuAdapter(views.span());
        EXPECT_EQ(views.shown(), "0001") << edition->getName();
        // Again the middle between 0 and 540, here for the last choice, which carries the
        // channel's login.
        EXPECT_EQ(views.views[3].view.getPos(), (Vec2{270, 0}));
        EXPECT_EQ(views.buttons[3]->getFile(), one.file);
        EXPECT_EQ(views.views[3].text.getText(), one.text);
        EXPECT_EQ(views.buttons[3]->getSize(), one.button) << edition->getName();
    }

    const auto lenovo = PlatformFactory::initPlatform(static_cast<int>(lenovoPlatform), platformHost);
    // The hidden choices are refused even if they are called. Stopping the tip first makes sure
    // that the text read afterwards comes from this call and not from the one before.
    for (const int refused : {1, 2, 3}) {
        AlarmTip::stop();
        lenovo->loginBtnClickAdapter(refused);
        EXPECT_EQ(toast(), "不支持该登录方式");
    }
    // A refusal must leave the connection alone, so the counter is read before the valid choice
    // raises it.
    EXPECT_EQ(platformHost.reconnects, 0);
    config().lastUserType = UserType::Visitor;
    // Choice 4, the guest in the main edition, is the channel login here: it changes the
    // remembered type and signs in by reconnecting.
    lenovo->loginBtnClickAdapter(4);
    EXPECT_EQ(config().lastUserType, UserType::Lenovo);
    EXPECT_EQ(platformHost.reconnects, 1);
}

TEST_F(EditionsTest, TheEgameChoicesAreItsOwnAndTheGuestsWithoutAReconnect) {
    start(1);
    const auto edition = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::egamePlatform), platformHost);
    LoginViews views(root());
    edition->loginPopuAdapter(views.span());
    // Unlike the other channel editions, two choices remain, and they are the middle ones: index
    // 1, which is choice 2, is the channel, and index 2, choice 3, the guest.
    EXPECT_EQ(views.shown(), "0110");
    EXPECT_EQ(views.buttons[1]->getFile(), "login/egame.png");
    EXPECT_EQ(views.views[1].text.getText(), "爱游戏登录");
    EXPECT_EQ(views.views[2].text.getText(), "游客登录");

    config().lastUserType = UserType::Egame;
    // The guest signs in over the connection that is already open, so a login is sent and no
    // reconnect counted. This must be checked before choice 2, which does reconnect.
    edition->loginBtnClickAdapter(3);
    EXPECT_EQ(config().lastUserType, UserType::Visitor);
    EXPECT_EQ(logins().size(), 1u);
    EXPECT_EQ(platformHost.reconnects, 0);
    edition->loginBtnClickAdapter(2);
    EXPECT_EQ(config().lastUserType, UserType::Egame);
    EXPECT_EQ(platformHost.reconnects, 1);
    AlarmTip::stop();
    edition->loginBtnClickAdapter(4);
    EXPECT_EQ(toast(), "不支持该登录方式");
}

TEST_F(EditionsTest, EachEditionShowsItsOwnPayMethods) {
    start(1);
    struct Case {
        PlatformConfig edition;
        std::vector<int> ids;
        const char* ownLabel;
    };
    using enum PlatformConfig;
    // The ids must come in this order. The label is that of the last picture: 华为 shows the three
    // SMS methods first and its own 1003 at the end, while 百度 has nothing after the SMS methods.
    const Case cases[] = {
        {YYPlatform, {1024}, "YY支付"},
        {aoTianPlatform, {1020}, "傲天支付"},
        {baiduPlatform, {4, 5, 20}, "短信支付"},
        {egamePlatform, {20}, "短信支付"},
        {huaweiPlatform, {4, 5, 20, 1003}, "华为支付"},
        {jiuYouPlatform, {1023}, "九游支付"},
        {lenovoPlatform, {4, 5, 20, 1015}, "联想支付"},
        {miPlatform, {28}, "小米支付"},
        {mmPlatform, {4}, "短信支付"},
        {mobilePlatform, {15}, "短信支付"},
        {oppoPlatform, {4, 5, 20, 1001}, "OPPO支付"},
        {ppAssistantPlatform, {4, 5, 20}, "短信支付"},
        {qBaoPlatform, {1021}, "钱宝支付"},
        {qiHooPlatform, {4, 5, 20, 1002}, "360支付"},
        {unicomPlatform, {5}, "短信支付"},
    };
    auto& tables = unitePayTables();
    for (const Case& one : cases) {
        const auto edition = PlatformFactory::initPlatform(static_cast<int>(one.edition), platformHost);
        // The table is shared, so it is emptied for each edition; otherwise pictures of the
        // edition before could end up in the comparison.
        tables.UnitePayConfigMap.clear();
        edition->payPicAdapter();
        std::vector<int> ids;
        for (const PayPicture& picture : tables.UnitePayConfigMap) ids.push_back(picture.payId);
        EXPECT_EQ(ids, one.ids) << edition->getName();
        ASSERT_FALSE(tables.UnitePayConfigMap.empty());
        EXPECT_EQ(tables.UnitePayConfigMap.back().label, one.ownLabel);

        // Only the 傲天 edition adds its method when the server leaves it out.
        tables.UnitePaySupportConfigMap = {{.id = 24, .limit = -1, .tips = 0}};
        // The list starts without any edition's own method, so a size of 2 means that the edition
        // has added one.
        edition->addPayTypeAdapter();
        EXPECT_EQ(tables.UnitePaySupportConfigMap.size(), one.edition == aoTianPlatform ? 2u : 1u)
            << edition->getName();
    }
}

TEST_F(EditionsTest, TwoGamesInOneProcessEachShowTheirOwnEditionsPayMethods) {
    // Each game has a scope and services of its own, apart from those of the fixture. Global
    // lookups such as unitePayTables() go to the scope that is entered at the moment.
    GlobalScope mine;
    GlobalScope theirs;
    Globals myServices;
    Globals theirServices;
    // The parameter services hides the fixture's member of that name, so the manager is created in
    // the game's own services. Leaving at the end is needed before the other game can be entered
    // in its turn.
    const auto startEdition = [this](GlobalScope& game, Globals& services, PlatformConfig edition) {
        game.enter();
        services.create<PlatformManager>(static_cast<int>(edition), platformHost).payPicAdapter();
        game.leave();
    };
    startEdition(mine, myServices, PlatformConfig::miPlatform);
    startEdition(theirs, theirServices, PlatformConfig::YYPlatform);
    // Copies the ids while the game is entered, because after leave() the lookup would no longer
    // reach its tables. Both games are read only after both have started, so a shared table would
    // show the second edition's 1024 for both.
    const auto shown = [](GlobalScope& game) {
        game.enter();
        std::vector<int> ids;
        for (const PayPicture& picture : unitePayTables().UnitePayConfigMap) ids.push_back(picture.payId);
        game.leave();
        return ids;
    };
    EXPECT_EQ(shown(mine), std::vector<int>{28});
    EXPECT_EQ(shown(theirs), std::vector<int>{1024});
    // The services are cleared inside their own scope, so whatever they look up while being
    // destroyed belongs to their game.
    for (auto [game, services] : {std::pair{&mine, &myServices}, std::pair{&theirs, &theirServices}}) {
        game->enter();
        services->clear();
        game->leave();
    }
}

TEST_F(EditionsTest, TheMobileEditionSetsSoundAndHidesWhatItDoesNotOffer) {
    start(1);
    const auto edition = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::mobilePlatform), platformHost);
    GameSetting& setting = GameSetting::getInstance();
    // A start value of 0 mutes the game; 1 and 2 both give half volume. The second number is
    // expected of both settings and both players.
    for (const auto& [start, volume] : {std::pair{0, 0.0}, std::pair{1, 0.5}, std::pair{2, 0.5}}) {
        PhpManager::getInstance().isOpenMusic = start;
        // Starts from 0.8 and 0.9, which differ from every expected volume, so a setting that the
        // adapter does not touch is noticed.
        setting.musicVolume.set(0.8);
        setting.soundVolume.set(0.9);
        edition->isOpenMusicAdapter();
        EXPECT_EQ(setting.musicVolume.get(), volume) << start;
        EXPECT_EQ(setting.soundVolume.get(), volume);
        EXPECT_EQ(kMusicPlayer->getVolume(), volume);
        EXPECT_EQ(kEffectPlayer->getVolume(), volume);
    }
    // Set to false first, so that the true afterwards can only come from the adapter.
    ShieldData::getInstance().firstPayFlag.set(false);
    edition->shieldDataAdapter();
    EXPECT_TRUE(ShieldData::getInstance().firstPayFlag.get());
    EXPECT_FALSE(edition->needPayInRoomViewAdapter());

    auto& bind = root().add<DrawingEmpty>();
    auto& rule = root().add<DrawingEmpty>();
    auto& service = root().add<DrawingEmpty>();
    auto& firstPay = root().add<DrawingEmpty>();
    edition->settingBindAdapter(bind);
    edition->settingServiceAdapter(rule, service);
    edition->firstPayViewAdapter(firstPay);
    for (const DrawingBase* hidden : {&bind, &rule, &service, &firstPay}) EXPECT_FALSE(hidden->getVisible());

    // Another edition keeps all of it.
    const auto oppo = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::oppoPlatform), platformHost);
    // One drawing goes through both hooks, and it stays visible only if neither of them hides it.
    auto& kept = root().add<DrawingEmpty>();
    oppo->settingBindAdapter(kept);
    oppo->firstPayViewAdapter(kept);
    EXPECT_TRUE(kept.getVisible());
    EXPECT_TRUE(oppo->needPayInRoomViewAdapter());
    // isOpenMusic is still 2 from the loop's last round, which would give 0.5 in the mobile
    // edition; 0.8 shows that this edition does not act on it.
    setting.musicVolume.set(0.8);
    oppo->isOpenMusicAdapter();
    EXPECT_EQ(setting.musicVolume.get(), 0.8);
}

TEST_F(EditionsTest, TheOppoEditionLeavesThroughItsChannelAndShowsNoQQGroup) {
    start(1);
    const auto edition = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::oppoPlatform), platformHost);
    EXPECT_TRUE(edition->needLianYunExitAdapter());
    auto& realName = root().add<DrawingEmpty>();
    auto& group = root().add<DrawingEmpty>();
    auto& hotline = root().add<DrawingEmpty>();
    // Placed away from the origin in both directions, so the check can tell that the hotline moves
    // to the left edge, x 0, but keeps its y of 40 once the group beside it is hidden.
    hotline.setPos(200, 40);
    edition->authenticateBtnAdapter(realName);
    edition->qqNumberAdapter(group, hotline);
    EXPECT_FALSE(realName.getVisible());
    EXPECT_FALSE(group.getVisible());
    EXPECT_EQ(hotline.getPos(), (Vec2{0, 40}));

    // A second channel edition as a contrast: the exit through the channel and the hidden
    // real-name button are not common to all channels.
    const auto huawei = PlatformFactory::initPlatform(static_cast<int>(PlatformConfig::huaweiPlatform), platformHost);
    EXPECT_FALSE(huawei->needLianYunExitAdapter());
    auto& other = root().add<DrawingEmpty>();
    huawei->authenticateBtnAdapter(other);
    EXPECT_TRUE(other.getVisible());
}

} // namespace
} // namespace mj
