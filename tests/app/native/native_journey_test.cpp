#include "app/native/native_event.h"
#include "base/files.h"
#include "engine/drawing/stage.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "net/php_manager.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"

#include <filesystem>
#include <map>

namespace mj {
namespace {

/// The whole game against the stand-in, whose site serves the packs.
class NativeJourney : public GameTest {};

TEST_F(NativeJourney, TheStartScreenStaysUntilTheGameIsReady) {
    startGame();
    EXPECT_TRUE(isShown("startScreen/logo"));
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    EXPECT_FALSE(isShown("startScreen/logo"));
}

TEST_F(NativeJourney, AVoicePackIsDownloadedAndUnpackedForUse) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    ASSERT_EQ(PhpManager::getInstance().gdmjCanUse, 0) << "a fresh device has no dialect packs";
    EXPECT_FALSE(modelHost().hasVoicePack(SoundType::GDMJ));

    NativeEvent::getInstance().downloadFile(NativePack::GuangdongVoices);
    ASSERT_TRUE(advanceUntil([] { return PhpManager::getInstance().gdmjCanUse == 1; }));
    EXPECT_EQ(find<Text>("alarmTip/text").getText(), "解压广东声音完成");
    EXPECT_TRUE(modelHost().hasVoicePack(SoundType::GDMJ));

    // The next start finds the pack on the device.
    restartGame();
    EXPECT_EQ(PhpManager::getInstance().gdmjCanUse, 1);
}

/// The crash dumps that the stand-in keeps, by name.
std::map<std::string, std::string> dumpsIn(const std::string& folder) {
    std::map<std::string, std::string> dumps;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        dumps[entry.path().filename()] = readFile(entry.path()).value_or("");
    return dumps;
}

TEST_F(NativeJourney, TheReportOfAFailureReachesTheCrashReportServerAtAStartOnWifi) {
    const std::string dump = launch.dataDirectory + "/log/crash.dump";
    launch.startValues.set("net", "none");
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    expectError("boom");
    expectError("-----");
    stageRoot().after(10ms, [] { throw std::runtime_error("boom"); });
    advance(100ms);
    ASSERT_TRUE(showingError());
    // The device keeps the report, which goes nowhere without Wi-Fi.
    ASSERT_NE(readFile(dump).value_or("").find("boom"), std::string::npos);
    const std::string report = *readFile(dump);
    restartGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(1s);
    EXPECT_TRUE(dumpsIn(standinDumps()).empty());
    EXPECT_EQ(readFile(dump), report);

    // On Wi-Fi the next start sends it, once: the server has it, so the device no longer keeps it.
    launch.startValues.set("net", "wifi");
    for (int start = 0; start < 2; ++start) {
        restartGame();
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        EXPECT_EQ(dumpsIn(standinDumps()), (std::map<std::string, std::string>{{"11-1.dump", report}}));
        EXPECT_FALSE(std::filesystem::exists(dump));
    }
}

} // namespace
} // namespace mj
