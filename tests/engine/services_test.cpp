/*
 * Runs the engine's stored dictionaries, device id, sounds and string table on a FakeMachine. A
 * restart clears the globals but keeps the machine, so what a test still finds afterwards was read
 * back from storage. Several tests write files straight into the storage folders to set up damaged
 * or downloaded content.
 */
#include "base/device_id.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/dict.h"
#include "engine/game_string.h"
#include "engine/sound.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mj {
namespace {

class EngineServices : public testing::Test {
protected:
    EngineServices() { restart(); }

    // The constructor comes through here too, so the first start and later ones take the same
    // path. The globals are emptied first, so that nothing held in memory is carried over.
    void restart() {
        globals.clear();
        machine.start(globals);
    }

    // Declared before the globals and therefore destroyed after them.
    FakeMachine machine;
    Globals globals;
};

TEST_F(EngineServices, DictKeepsWhatWasSavedThroughAnyHandle) {
    Dict settings("settings");
    // Larger than 4'294'967'295, so the value would not survive being kept in 32 bits.
    settings.setInt("coins", 5'000'000'000);
    settings.setDouble("volume", 0.25);
    settings.setBoolean("shake", true);
    Dict("settings").setString("nick", "小明");
    EXPECT_TRUE(Dict("settings").save());
    // Set after the save, so it is lost at the restart and the fallback 7 is returned below.
    settings.setInt("unsaved", 2);
    // The key exists but holds a number. Reading it as a boolean gives false, not the default that
    // a missing key would give.
    EXPECT_FALSE(settings.getBoolean("unsaved", true));

    restart();
    // The handle was made before the restart and still works, once load() has read the file again.
    EXPECT_TRUE(settings.load());
    EXPECT_EQ(settings.getInt64("coins"), 5'000'000'000);
    EXPECT_EQ(settings.getDouble("volume"), 0.25);
    EXPECT_TRUE(settings.getBoolean("shake"));
    EXPECT_EQ(settings.getString("nick"), "小明");
    EXPECT_EQ(settings.getInt("unsaved", 7), 7);

    EXPECT_TRUE(settings.remove());
    EXPECT_FALSE(settings.load());
    EXPECT_EQ(settings.getString("nick"), "");
}

TEST_F(EngineServices, DamagedDictIsSetAsideAndGivesDefaults) {
    const std::string path = System::getStorageDictPath() + "settings.json";
    // The text breaks off inside the second key. The complete first entry is not rescued: level
    // gives the default 1, not 3.
    ASSERT_TRUE(writeFile(path, R"({"level": 3, "ni)"));
    EXPECT_FALSE(Dict("settings").load());
    EXPECT_EQ(Dict("settings").getInt("level", 1), 1);
    EXPECT_EQ(readFile(path + ".damaged"), R"({"level": 3, "ni)");
    EXPECT_EQ(System::getFileSize(path), std::nullopt);
}

TEST_F(EngineServices, DictNameCannotLeaveItsFolder) {
    for (const char* name : {"../outside", "..", "a/b"}) EXPECT_TRUE(Dict(name).save());
    // The walk starts at the data directory and not at the dict folder, to meet files written
    // beside that folder as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.dataDirectory)) {
        if (entry.is_directory()) continue;
        EXPECT_EQ(entry.path().parent_path().string() + "/", System::getStorageDictPath());
    }
}

TEST_F(EngineServices, DeviceIdIsMadeOnce) {
    const std::string id = System::getGuid();
    EXPECT_EQ(id.size(), 32);
    restart();
    EXPECT_EQ(System::getGuid(), id);
}

TEST_F(EngineServices, AKeptUuidOfAnotherFormIsSetAsideAndReplaced) {
    const std::string path = System::getStorageDictPath() + "device.json";
    // Among these are 16 digits, 33 digits, a letter beyond f, capitals, and values that are not
    // strings at all.
    for (const char* uuid : {R"("0123456789abcdef")", R"("0123456789abcdef0123456789abcdef0")",
                             R"("0123456789abcdef0123456789abcdeg")", R"("0123456789ABCDEF0123456789ABCDEF")",
                             R"("00000000000000000000000000000000")", R"("")", "12345678", "[]"}) {
        SCOPED_TRACE(uuid);
        // Removes what the last round left, or its ".damaged" file could be taken for this
        // round's.
        std::filesystem::remove_all(System::getStorageDictPath());
        const std::string stored = fmt::format(R"({{"id": "kept", "uuid": {}}})", uuid);
        ASSERT_TRUE(writeFile(path, stored));
        restart();

        const std::string made = System::getGuid();
        EXPECT_TRUE(isMadeDeviceId(made)) << made;
        EXPECT_EQ(readFile(path + ".damaged"), stored);
        restart();
        EXPECT_EQ(System::getGuid(), made);
        // Only the uuid is replaced; the other entries of the dict stay.
        EXPECT_EQ(Dict("device").getString("id"), "kept");
    }

    std::filesystem::remove_all(System::getStorageDictPath());
    const std::string good = R"({"uuid": "0123456789abcdef0123456789abcdef"})";
    ASSERT_TRUE(writeFile(path, good));
    restart();
    EXPECT_EQ(System::getGuid(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(readFile(path), good);
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(EngineServices, DownloadedSoundPlaysAndAMissingOneIsLoggedOnce) {
    Scope scope;
    int errors = 0;
    listenToErrors(scope, [&](std::string_view) { ++errors; });
    listenToLog(scope, [](std::string_view) {});
    machine.audio.requireFiles = true;
    ASSERT_TRUE(writeFile(System::getStorageAudioPath() + "ogg/pack/hello.ogg", "sound"));

    EXPECT_NE(Sound::playEffect("ogg/pack/hello.ogg"), kNoEffect);
    EXPECT_EQ(Sound::playEffect("ogg/absent.ogg"), kNoEffect);
    // The absent file is asked for twice, as effect and as music, yet the error count below is 1.
    Sound::playMusic("ogg/absent.ogg");
    EXPECT_EQ(machine.audio.effects, std::vector<std::string>{"ogg/pack/hello.ogg"});
    EXPECT_EQ(errors, 1);

    // Volumes are held between 0 and 1: 3 becomes 1 and -1 becomes 0.
    Sound::setMusicVolume(3);
    Sound::setEffectVolume(-1);
    EXPECT_EQ(machine.audio.musicVolume, 1);
    EXPECT_EQ(machine.audio.effectVolume, 0);
}

TEST_F(EngineServices, StringTableGivesTextsListsAndFilledTexts) {
    EXPECT_THROW(GameString::load("string", "fr"), std::logic_error);
    GameString::load("string");
    EXPECT_EQ(GameString::get("heartBeatNetSlowTips"), "您的网络环境较差");
    EXPECT_EQ(GameString::get("netWorkError"), "");
    EXPECT_EQ(GameString::getList("SysChatArray").size(), 8);
    EXPECT_EQ(GameString::getList("ScmjChatArray").size(), 8);
    // The first argument itself contains "%s". It must stay as it is, and the 6 must go to the
    // text's own next placeholder.
    EXPECT_TRUE(
        GameString::format("PayConfirmTip", {"%s礼包", "6"}).starts_with("亲爱的玩家，您即将购买%s礼包，花费6元"));
}

} // namespace
} // namespace mj
