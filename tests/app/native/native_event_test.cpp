/*
 * Exercises the bridge between the game and the device: calls that go out, answers that come back
 * through the native memory, and requests the device makes itself. An answer is written to the
 * memory, its name is posted, and onEventCall() passes it to a handler of its own or else to the
 * bus, where the fixture records it in heard. Outgoing calls answer later, so tests move the clock
 * before they look. Two derived fixtures start the bridge with an invitation link and without a
 * device.
 */
#include "app/native/native_event.h"

#include "app/login_method.h"
#include "app/native/native_bridge.h"
#include "app/native/native_files.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/social/contact_data.h"
#include "net/net_test.h"
#include "platform/bitmap.h"
#include "platform/native/native_memory.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

using namespace native;

class NativeEventTest : public NetTest {
protected:
    // The bridge has to exist before a test begins, so what a derived fixture varies is passed in
    // here: whether there is a device, and the link that opened the game.
    explicit NativeEventTest(bool withDevice = true, Json inviteLink = {}) {
        createNativeBridge(services, {.dataDirectory = machine.dataDirectory, .inviteLink = std::move(inviteLink)},
                           withDevice);
        // A failed answer is recorded as null, so it can be told from one that carries an empty
        // object.
        listen<Event::Call>(scope, [this](const Event::Call& answer) {
            heard.push_back({std::string(answer.name), answer.failed() ? Json() : *answer.data});
        });
    }

    static NativeEvent& bridge() { return NativeEvent::getInstance(); }

    /// What a phone's code does to post an answer: status and text, then the name, then the hook.
    static void post(std::string_view name, std::optional<Json> data) {
        NativeMemory& memory = *nativeMemory();
        // Without data just the name is posted, which the bridge takes for a failed answer.
        if (data) {
            memory.setInt(name, kCallResult, 0);
            memory.setString(name, std::string(name) + "_result", data->encode());
        }
        // The name must be in place before the hook runs, as the hook has no argument to tell
        // whose answer it is.
        memory.setString(kLuaCallEvent, kLuaCallEvent, name);
        bridge().onEventCall();
    }

    std::vector<std::pair<std::string, Json>> heard;
    // Holds back the "slow" address until a test sets it.
    bool m_slowMayAnswer = false;
};

TEST_F(NativeEventTest, AnswersReachTheirHandlerOrElseTheBus) {
    int shares = 0;
    listen<ShareClosed>(scope, [&] { ++shares; });
    // Both calls are made before the clock moves, so an answer given within a call would already
    // be in heard.
    bridge().GameShare({.title = "来打麻将"});
    bridge().login();
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    advance(50ms);
    // The share's end has a handler of its own; the login's answer goes to whoever listens.
    EXPECT_EQ(shares, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, kMutiLogin);
    EXPECT_EQ(heard[0].second["status"].asInt(), 0);
}

TEST_F(NativeEventTest, LoginSendsThePluginOfTheLastAccountType) {
    GameConfig::getInstance().lastUserType = UserType::QQ;
    // The pluginId 77 given by the caller does not survive: the last account type is QQ, whose
    // plugin is 9.
    bridge().login(Json::object({{"pluginId", 77}, {"extra", 1}}));
    advance(50ms);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].second["pluginId"].asInt(), 9);
}

TEST_F(NativeEventTest, EachImageDownloadReachesItsOwnCallback) {
    const std::string png = machine.dataDirectory + "/sample.png";
    // A real picture is served, so the download ends with a file that can be read as an image.
    ASSERT_TRUE(Bitmap::filled({16, 16}, Color{0, 128, 0, 255}).savePng(png));
    machine.http.answer("one.png", *readFile(png));
    machine.http.answer("two.png", *readFile(png));
    std::vector<std::string> stored;
    Scope gone;
    bridge().downloadImage(scope, "http://host/one.png", "head_images/", "one.png",
                           [&](int status, const std::string&, const std::string& name) {
                               stored.push_back(name + ":" + std::to_string(status));
                           });
    bridge().downloadImage(scope, "http://host/two.png", "head_images/", "two.png",
                           [&](int status, const std::string&, const std::string& name) {
                               stored.push_back(name + ":" + std::to_string(status));
                           });
    // The same address as the first download but with a scope of its own. That scope ends before
    // the clock moves, so its callback must not run.
    bridge().downloadImage(gone, "http://host/one.png", "head_images/", "three.png",
                           [&](int, const std::string&, const std::string&) { stored.push_back("gone"); });
    gone.reset();
    advance(100ms);
    EXPECT_EQ(stored, (std::vector<std::string>{"one.png:1", "two.png:1"}));
    EXPECT_TRUE(bridge().isFileExist("two.png", "head_images/"));
    EXPECT_FALSE(bridge().isFileExist("four.png", "head_images/"));
}

TEST_F(NativeEventTest, PackAnswersSwitchThePackAndRefuseUnknownTags) {
    // The flags hold whether a pack can be used: 1 is ready and 0 is not. The tests preset another
    // value than they expect, so that the change is seen.
    PhpManager& php = PhpManager::getInstance();
    php.faceCanUse = 1;
    // Handed in directly, without the native memory, because the answer's tag and status are all
    // that matter here.
    bridge().onNativeCallDone(
        {.name = std::string(kDownloadFile), .data = Json::object({{"status", -1}, {"tag", "表情"}})});
    EXPECT_EQ(php.faceCanUse, 0);
    EXPECT_EQ(toast(), "下载表情失败");

    php.gdmjCanUse = 2;
    // A pack of sounds has no picture index to read, so the status 1 is enough to switch it on.
    bridge().onNativeCallDone(
        {.name = std::string(kUnzip), .data = Json::object({{"status", 1}, {"tag", "广东声音"}})});
    EXPECT_EQ(php.gdmjCanUse, 1);
    // A pack of pictures whose index cannot be read is not there, whatever the device says of its unpacking.
    php.faceCanUse = 2;
    bridge().onNativeCallDone({.name = std::string(kUnzip), .data = Json::object({{"status", 1}, {"tag", "表情"}})});
    EXPECT_EQ(php.faceCanUse, 0);
    EXPECT_EQ(toast(), "解压表情失败");

    // A pack that is none of the game's is not unpacked anywhere.
    bridge().onNativeCallDone({.name = std::string(kDownloadFile),
                               .data = Json::object({{"status", 1}, {"tag", "其他"}, {"path", "download/x.zip"}})});
    advance(50ms);
    // The answers have handlers, so nothing of them may reach the bus, not even for the unknown
    // tag.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(machine.http.requests.size(), 0u);
}

TEST_F(NativeEventTest, ThePackDownloadEndsUnpacked) {
    // The download succeeds with this body and the failure comes a step later, in the unpacking.
    machine.http.answer("friendsAnim.zip", "not really a zip");
    bridge().downloadFile(NativePack::Props);
    // Waits for the toast of the unpacking first; that it comes at all shows that the download led
    // on to it.
    ASSERT_TRUE(advanceUntil([] { return toast().find("解压") != std::string::npos; }));
    // The download worked; the archive did not, so the props stay off.
    EXPECT_TRUE(advanceUntil([] { return toast() == "解压道具失败"; }));
    EXPECT_EQ(PhpManager::getInstance().propCanUse, 0);
}

TEST_F(NativeEventTest, UrlReadsThatOverlapCompleteByTheirOwnIds) {
    machine.http.route("slow", [this](const HttpRequest&) -> std::optional<HttpResponse> {
        // No response means that the request stays open, so the second read can overtake the
        // first.
        if (!m_slowMayAnswer) return std::nullopt;
        return HttpResponse{.code = 200, .body = "slow text"};
    });
    machine.http.answer("fast", "fast text");
    std::vector<std::string> texts;
    NativeFiles& files = NativeFiles::getInstance();
    files.readUrl(scope, "http://host/slow", 5000ms, [&](int error, const std::string& ret) {
        texts.push_back("slow " + std::to_string(error) + " " + ret);
    });
    files.readUrl(scope, "http://host/fast", 5000ms, [&](int error, const std::string& ret) {
        texts.push_back("fast " + std::to_string(error) + " " + ret);
    });
    // Just the fast read ends in this stretch. The 1 that both callbacks get stands for success,
    // in spite of the parameter's name.
    advance(50ms);
    m_slowMayAnswer = true;
    advance(50ms);
    EXPECT_EQ(texts, (std::vector<std::string>{"fast 1 fast text", "slow 1 slow text"}));
}

TEST_F(NativeEventTest, TheStartScreenShowsUntilTheGameClosesIt) {
    EXPECT_TRUE(isShown("startScreen/logo"));
    bridge().CloseStartScreen();
    advance(20ms);
    EXPECT_FALSE(isShown("startScreen/logo"));
}

TEST_F(NativeEventTest, AnAnswerIsConsumedOnlyWhenItCarriesData) {
    NativeMemory& memory = *nativeMemory();
    // Left by the call itself. The failed answer must not clear it, and the good one must.
    memory.setString("custom", "custom_parm", "{}");
    post("custom", std::nullopt);
    post("custom", Json::object({{"x", 1}}));
    // A plain string and not an object: it arrives, but has no keys to read.
    post("broken", Json("not json"));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[0].second.isNull());
    EXPECT_EQ(heard[1].second["x"].asInt(), 1);
    EXPECT_FALSE(heard[2].second["x"].exists());
    // The failed answer left the call's parameters; the good one took its whole dictionary.
    EXPECT_FALSE(memory.contains("custom"));
}

TEST_F(NativeEventTest, RequestsOfTheDeviceSideAreAnsweredWhereItReads) {
    NativeMemory& memory = *nativeMemory();
    post(kGetUID, Json::object());
    EXPECT_FALSE(memory.contains(kGetUIDReply)) << "nobody is signed in";
    MyUserData->id.set(UserId{4321});
    post(kGetUID, Json::object());
    EXPECT_EQ(memory.getInt(kGetUIDReply, kGetUIDReply, 0), 4321);

    HallConfig::getInstance().setDomain("http://web.example/duvurer_e5/");
    // A request needs no data to be answered. The reply is encoded as JSON, which is why the
    // quotes are part of the expected text.
    post(kGetCurrentServerURL, std::nullopt);
    EXPECT_EQ(memory.getString(kGetCurrentServerURL, kGetCurrentServerURL), "\"http://web.example/duvurer_e5/\"");
    // This kind of server has no activity address, so the reply is the JSON null and not an empty
    // text.
    HallConfig::getInstance().serverType = ServerType::Define;
    post(kGetCurrentActivityURL, Json::object());
    EXPECT_EQ(memory.getString(kGetCurrentActivityURL, kGetCurrentActivityURL), "null");

    // The text has to be stored before the request, which carries none itself.
    memory.setString(kBannerMsg, kBannerMsg, "活动开始了");
    post(kShowBanner, Json::object());
    EXPECT_EQ(toast(), "活动开始了");
}

TEST_F(NativeEventTest, TheAddressBookKeepsMobileNumbersAndAsksInBatches) {
    Json book = Json::array();
    // The first number is " 1380000" + "1000", which becomes the 11 digits 13800001000 once the
    // leading blank is cut.
    for (int index = 0; index < 120; ++index)
        book.push(
            Json::object({{"name", "友" + std::to_string(index)}, {"tel", " 1380000" + std::to_string(1000 + index)}}));
    // Refused in turn for a country code, blanks inside, ten digits and a letter. With the entry
    // that has no number, five drop out and 120 stay.
    for (const char* bad : {"+8613800001000", "138 0000 1000", "1380000100", "1380000100x"})
        book.push(Json::object({{"name", "坏"}, {"tel", bad}}));
    book.push(Json::object({{"name", "无号"}}));
    post(kGetContacts, book);
    EXPECT_EQ(MyContactData->count(), 120u);
    // The 120 numbers are looked up in 3 requests.
    EXPECT_EQ(MyContactData->idRequestNum, 3);
    EXPECT_EQ(MyContactData->getData().front().tel, "13800001000");

    post(kGetContacts, std::nullopt);
    // The earlier contacts go as well; a failed answer does not leave the old list in place.
    EXPECT_EQ(MyContactData->count(), 0u);
    EXPECT_EQ(MyContactData->idRequestNum, 0) << "a failed answer asks nothing";
}

TEST_F(NativeEventTest, TheDeviceStartsTheLoginOnceARun) {
    // The login is the listener's work, so it must exist before the device asks for it.
    services.create<LoginMethod>();
    post(kControlLogin, Json::object());
    advance(50ms);
    post(kControlLogin, Json::object());
    advance(50ms);
    // The second request comes when the login has been started already and opens no further
    // connection.
    EXPECT_EQ(links(), 1u);
    EXPECT_TRUE(socket().isSocketOpen());
}

class InvitedBridge : public NativeEventTest {
protected:
    // The values differ in kind on purpose: a number, a text that is no number, and a number as
    // text, which still gives level 2.
    InvitedBridge() : NativeEventTest(true, Json::object({{"fid", 654321}, {"gametype", "九"}, {"level", "2"}})) {}
};

TEST_F(InvitedBridge, TheReturnToTheGameTakesTheLinkOnceAndShowsTheLobbyAgain) {
    GameSetting::getInstance().isSecondScene.set(true);
    dispatch(Event::Resume{});
    EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
    PhpManager& php = PhpManager::getInstance();
    EXPECT_EQ(php.fid, 654321);
    EXPECT_EQ(php.gameType, 0) << "a rule set that is no number is a friend room";
    EXPECT_EQ(php.level, 2);
    // Cleared by hand, so that a link read a second time would bring 654321 back.
    php.fid = 0;
    dispatch(Event::Resume{});
    EXPECT_EQ(php.fid, 0);
}

class StubBridge : public NativeEventTest {
protected:
    // Without a device the same calls go to stubs.
    StubBridge() : NativeEventTest(false) {}
};

TEST_F(StubBridge, EveryCallIsAbsorbedAndTheStubsAnswer) {
    // The text comes back unchanged, with its blank not encoded.
    EXPECT_EQ(bridge().encodeStr("a b"), "a b");
    EXPECT_TRUE(bridge().GetNetAvaliable());
    EXPECT_EQ(bridge().GetMarketNum(), 0);
    EXPECT_FALSE(bridge().isFileExist("a.png", "head_images/"));
    EXPECT_FALSE(bridge().GetInitValue());
    EXPECT_EQ(bridge().getOpenGameLink().fid, 0);
    bridge().login();
    bridge().GameShare({});
    // Gives a late answer the time to arrive, so the empty list means that the stubs post none.
    advance(50ms);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(isShown("startScreen"));
}

} // namespace
} // namespace mj
