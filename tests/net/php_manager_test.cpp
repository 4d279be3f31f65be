/*
 * Checks how the client describes itself: from the start record to the request block, the login
 * parameters and the machine line. The description is made when PhpManager is created, so a test
 * with other start values clears the fixture's services and creates a new one, which php() then
 * returns. Clearing also ends the socket manager and the HTTP module, which these tests do
 * without. The kept device id and the last suffix live outside the services and carry over from
 * one start to the next.
 */
#include "base/device_id.h"
#include "engine/dict.h"
#include "model/settings/game_config.h"
#include "net_test.h"

namespace mj {
namespace {

using Description = NetTest;

PhpManager& php() {
    return PhpManager::getInstance();
}

TEST_F(Description, MissingStartValuesTakeTheirStartDefaults) {
    services.clear();
    // Three cases in one record: text where a number belongs takes the default, an absent key does
    // so too, but an empty string counts as given, so modelName stays empty.
    services.create<PhpManager>(Json::object({{"api", "not a number"}, {"modelName", ""}, {"isTest", 1}}),
                                kPlatformAndroid);
    EXPECT_EQ(php().api, 0x10b02000);
    EXPECT_EQ(php().osVersion, "android");
    EXPECT_EQ(php().modelName, "");
    EXPECT_EQ(php().propCanUse, 0);
    EXPECT_EQ(php().simType, 1);
    EXPECT_EQ(php().appname, "");
    EXPECT_EQ(php().versionName, "1.6.0");
}

TEST_F(Description, TheChannelsPluginIdBecomesTheEditionsId) {
    services.clear();
    // The function turns 20 into 5 and returns other numbers unchanged, so reading 5 proves that
    // the plugin id went through it.
    services.create<PhpManager>(Json::object({{"currPlatform", 20}}), kPlatformAndroid, "",
                                [](int plugin) { return plugin == 20 ? 5 : plugin; });
    EXPECT_EQ(php().currPlatform, 5);
}

TEST_F(Description, AWindowsBuildKeepsTheBuiltInValuesAndIsKnownByItsMachine) {
    services.clear();
    // On this platform the record's api is ignored in favour of the built-in number, while its
    // appkey is still taken. The last argument serves as the device id, and the build counts as a
    // test build though the record does not say so.
    services.create<PhpManager>(Json::object({{"api", 1}, {"appkey", "configured"}}), kPlatformWin32, "guid-1");
    EXPECT_EQ(php().api, 0x10b04000);
    EXPECT_EQ(php().appid, "1110");
    EXPECT_EQ(php().appkey, "configured");
    EXPECT_EQ(php().device_id, "guid-1");
    EXPECT_TRUE(php().isTestBuild());
}

TEST_F(Description, ADeviceWithoutAnIdMakesOneAndKeepsIt) {
    std::vector<std::string> ids;
    // The first run finds no id in the record and makes one; the second must find that one again,
    // since clearing the services leaves the stored id in place.
    for (int run = 0; run < 2; ++run) {
        services.clear();
        services.create<PhpManager>(Json::object({{"isTest", 1}}), kPlatformAndroid);
        ids.push_back(php().device_id);
    }
    EXPECT_EQ(ids[0].size(), 32u);
    EXPECT_EQ(ids[0], ids[1]);
}

TEST_F(Description, AKeptIdOfAnotherFormIsMadeAnew) {
    // Kept ids that must be refused: 32 zeros, one too short, one in capitals and one a character
    // too long. Right length alone is therefore not enough.
    for (const std::string& damaged :
         {std::string(32, '0'), std::string("3f2a"), std::string(32, 'F'), std::string(33, 'a')}) {
        Dict kept{"device"};
        kept.setString("id", damaged);
        // Saved before the manager is created, because the kept id is looked up at that moment.
        kept.save();
        services.clear();
        services.create<PhpManager>(Json::object({{"isTest", 1}}), kPlatformAndroid);
        const std::string made = php().device_id;
        EXPECT_NE(made, damaged);
        EXPECT_TRUE(isMadeDeviceId(made)) << made;
        // A fresh Dict loaded from storage shows what was really saved; the one above still holds
        // the damaged id.
        Dict stored{"device"};
        stored.load();
        EXPECT_EQ(stored.getString("id"), made) << "the new id is kept for the next start";
    }
}

TEST_F(Description, AReleaseBuildDropsTheTestAccountSuffix) {
    GameConfig::getInstance().lastSuffix = "_3";
    services.clear();
    services.create<PhpManager>(Json::object({{"isTest", 1}, {"device_id", "d"}}), kPlatformAndroid);
    // A test build appends the suffix to the device id: "d" and "_3" give "d_3". The release start
    // below has the same suffix in the settings and must leave it out.
    EXPECT_EQ(php().getAPI()["sitemid"].asString(), "d_3");
    services.clear();
    services.create<PhpManager>(Json::object({{"isTest", 0}, {"device_id", "d"}}), kPlatformAndroid);
    EXPECT_EQ(php().getAPI()["sitemid"].asString(), "d");
    EXPECT_FALSE(DEBUG_MODE);
    // The release start turned this global off, so it is put back for tests that run later in the
    // same process.
    DEBUG_MODE = true;
}

TEST_F(Description, BeforeLoginTheBlockCarriesTheLastWayOfSigningIn) {
    // Nobody is signed in, so the way of signing in comes from the settings, while the session
    // stays empty and mid is 0.
    GameConfig::getInstance().lastUserType = UserType::WeChat;
    const Json api = php().getAPI();
    EXPECT_EQ(api["usertype"].asInt(), static_cast<int>(UserType::WeChat));
    EXPECT_EQ(api["sess_id"].asString(), "");
    EXPECT_EQ(api["mid"].asInt(), 0);
}

TEST_F(Description, TheStartValuesAreLoggedWithoutIdsTokensOrKeys) {
    // The fixture's own start has already been logged; clearing leaves only the lines of the start
    // under test.
    log.clear();
    services.clear();
    services.create<PhpManager>(Json::object({{"isTest", 1},
                                              {"device_id", "device-secret"},
                                              {"APNSToken", "push-secret"},
                                              {"appkey", "channel-secret"},
                                              {"modelName", "Phone X"}}),
                                kPlatformAndroid);
    // Shows that the start values are logged at all. Without this, the checks for absent texts
    // would also pass on an empty log.
    EXPECT_NE(log.find("Phone X"), std::string::npos);
    for (const char* secret : {"device-secret", "push-secret", "channel-secret"})
        EXPECT_EQ(log.find(secret), std::string::npos);
}

TEST_F(Description, TheLoginParametersAndTheMachineLine) {
    services.clear();
    services.create<PhpManager>(
        Json::object({{"isTest", 1}, {"device_id", "d"}, {"simType", 3}, {"currPlatform", 54}, {"adid", "ad"}}),
        kPlatformAndroid);
    const Json login = php().getLoginParam();
    // simType 3 becomes the operator's name, the same one that the machine line prints. A number
    // without a name, such as 7 below, reads 未知.
    EXPECT_EQ(login["network_operator"].asString(), "电信");
    EXPECT_EQ(login["adid"].asString(), "ad");
    EXPECT_TRUE(login.contains("jailbreak"));
    // Model, phone and network type are absent from the record and print as 未知, while the version
    // and the system print their defaults, 1.6.0 and android.
    EXPECT_EQ(php().getMachineInfo(),
              "附加信息 [ 平台：未知, 版本号：1.6.0, 机型：未知, 机器版本: android, phone: 未知, "
              "手机卡类型：电信, 机器码: d, 联网方式：未知, 是否有sd卡：0 ]");
    EXPECT_EQ(php().getUnicomChannelId(), std::nullopt);
    EXPECT_EQ(operatorName(7), "未知");
}

} // namespace
} // namespace mj
