/*
 * Tests sounds at two levels: small recipes built in a temporary folder, and the finished sounds
 * in the game's asset folder. The first group writes recipes, builds, and checks the files, the
 * pack and the count of things made, where savings between builds come from the cache on disk. The
 * second group asks the game's own naming functions for names and looks each up as a loose file or
 * a pack entry, then measures peak and loudness. One test in between runs the synthesiser in
 * memory.
 */
#include "base/files.h"
#include "model/sound/sound_names.h"
#include "model/sound/voices.h"
#include "tools/assets/output.h"
#include "tools/assets/sound/sound_builder.h"
#include "tools/assets/sound/synth.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <cmath>
#include <memory>

#include <unistd.h>

namespace mj::assets {
namespace {

namespace fs = std::filesystem;

/// The entries of a zip file, by name.
std::map<std::string, std::string> unzip(const fs::path& file) {
    std::map<std::string, std::string> entries;
    int error = 0;
    // Opened for reading only, so it is let go with zip_discard, which writes nothing back. The
    // deleter is not called for a null pointer, and a file that cannot be opened gives an empty
    // map.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, &error),
                                                                 zip_discard);
    if (!archive) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat);
        std::string content(stat.size, '\0');
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
        zip_fread(entry.get(), content.data(), stat.size);
        entries[stat.name] = std::move(content);
    }
    return entries;
}

// On this scale a level of 1 is 0, half is about -6, and silence is minus infinity.
double decibels(double level) {
    return 20 * std::log10(level);
}

class SoundBuilderTest : public testing::Test {
protected:
    // Two speakers times two values of n give four spoken sounds, from vv/man11 to vv/woman12. say
    // moves along with n, so man12 speaks "er4 wan4".
    SoundBuilderTest() {
        write("sound/effects.sound", R"(
            knock click pitch=1500
            quiet/tune chime notes=A5,-,E6 step=.1 decay=.3 level=.5)");
        write("sound/voice.sound", R"(
            speaker a in=v folder=vv sex=man   voice=cmn-latn-pinyin variant=m3 pack=vv
            speaker b in=v folder=vv sex=woman voice=cmn-latn-pinyin variant=f2 pack=vv
            {folder}/{sex}1{n} speak speakers=v n=[1,2] say=[yi1,er4] text="{say} wan4")");
    }
    ~SoundBuilderTest() override { fs::remove_all(folder); }

    void write(const std::string& path, const std::string& text) { ASSERT_TRUE(writeFile(folder / path, text)); }

    /// Returns how many sounds and packs had to be made.
    int build() {
        SoundBuilder builder(folder, folder / "cache");
        builder.build(folder / "out");
        return builder.madeCount();
    }

    fs::path folder = testing::TempDir() + "sounds" + std::to_string(getpid());
};

TEST_F(SoundBuilderTest, InstallsSoundsAndPacksTheVoicesAtEvenLoudness) {
    // Two effects, four spoken sounds and one pack.
    EXPECT_EQ(build(), 7);
    const Levels knock = measure(readSound(folder / "out/sounds/ogg/knock.ogg"));
    const Levels tune = measure(readSound(folder / "out/sounds/ogg/quiet/tune.ogg"));
    EXPECT_LT(knock.peak, 0.95);
    // level=.5 asks for half the usual loudness, about 6 decibels less, and the check allows 1
    // either way.
    EXPECT_NEAR(decibels(tune.loudness), decibels(0.5 * kLoudness), 1);

    const auto pack = unzip(folder / "out/packs/vv.zip");
    std::vector<std::string> names;
    for (const auto& [name, content] : pack) names.push_back(name);
    EXPECT_THAT(names, testing::ElementsAre("man11.ogg", "man12.ogg", "woman11.ogg", "woman12.ogg"));
    ASSERT_TRUE(writeFile(folder / "spoken.ogg", pack.at("woman12.ogg")));
    const Clip spoken = readSound(folder / "spoken.ogg");
    EXPECT_GT(spoken.seconds(), 0.3);
    EXPECT_NEAR(decibels(measure(spoken).loudness), decibels(kLoudness), 1);
    EXPECT_LT(measure(spoken).peak, 0.95);
}

TEST_F(SoundBuilderTest, RemakesOnlyWhatAChangedRecipeMakesAndDropsWhatIsGone) {
    build();
    EXPECT_EQ(build(), 0);

    write("sound/effects.sound", "knock click pitch=1600");
    // Only knock has a new recipe. tune is gone from the file, so its sound is removed, and the
    // voices come from the cache.
    EXPECT_EQ(build(), 1);
    EXPECT_FALSE(exists(folder / "out/sounds/ogg/quiet/tune.ogg"));

    // A changed voice remakes its pack.
    write("sound/voice.sound", R"(
        speaker a in=v folder=vv voice=cmn-latn-pinyin variant=m3 pack=vv
        {folder}/man11 speak speakers=v text="yi1 wan4" pitch=60)");
    // The two are man11 with its new pitch and the pack around it, which no longer holds the other
    // three.
    EXPECT_EQ(build(), 2);
    EXPECT_EQ(unzip(folder / "out/packs/vv.zip").size(), 1);
}

TEST_F(SoundBuilderTest, ABadRecipeStopsTheBuildWithItsPlaceAndTheReason) {
    // These rows stand beside the good recipes of the fixture. b.sound is read ahead of
    // effects.sound, so its knock counts as the first and the clash names b.sound.
    const std::pair<const char*, const char*> cases[] = {
        {"x hum", "b.sound:1: there is no instrument \"hum\""},
        {"a.b click", "b.sound:1: \"a.b\" is not a name"},
        {"../x click", "is not a name"},
        {"vv/x click pack=ww", "x is in the pack ww, so its name starts with ww/"},
        {"knock click", "knock is already made by b.sound:1"},
        {"x speak speakers=nobody", "b.sound:1: no speaker is in the set nobody"},
        {"speaker s voice=yue", "a speaker needs in=SETS"},
        {"x chime notes=A5,H5", "b.sound:1: x: \"H5\" is not a note"},
        {"x click decay=-1", "x: decay is -1, less than"},
        {"x speak voice=yue", "say what"},
        {"x speak voice=yue text=好 pitch=300", "pitch is 300, not from 0 to 100"},
        {"x speak voice=nobody text=好", "espeak-ng cannot speak as nobody"},
    };
    for (const auto& [row, reason] : cases) {
        write("sound/b.sound", row);
        EXPECT_THAT([&] { build(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason))) << row;
    }
}

TEST(Synthesiser, LoopsEndWhereTheyStart) {
    Clip music = synthesize("music", {{"bars", "2"}, {"tempo", "120"}});
    master(music, 1, true);
    // Two bars of four beats are 8 beats, and at 120 a minute they take 4 seconds.
    ASSERT_EQ(music.samples.size(), 4 * 44100U);
    // The notes of the last bar ring on into the first, so the seam is no jump.
    EXPECT_LT(std::abs(music.samples.front() - music.samples.back()), 0.05);
    // Silence would also pass the seam check, so the start must hold a signal.
    EXPECT_GT(std::abs(music.samples.front()), 0.001);
}

/// The built game, against every name that its players can be asked for.
class BuiltSounds : public testing::Test {
protected:
    // A name that starts with a pack's folder is looked up in that zip without the folder, so
    // gdmj/x becomes x.ogg; other names are files below sounds/ogg. Inside the fixture this member
    // hides the library's exists, so that one is called as fs::exists.
    static bool exists(const std::string& name) {
        const auto folder = name.substr(0, name.find('/'));
        if (folder == "gdmj" || folder == "shmj" || folder == "scmj_1") {
            auto& pack = packs[folder];
            if (pack.empty()) pack = unzip(assetDirectory() + "/packs/" + folder + ".zip");
            return pack.contains(name.substr(folder.size() + 1) + ".ogg");
        }
        return fs::exists(assetDirectory() + "/sounds/ogg/" + name + ".ogg");
    }

    // Static, so that a pack unzipped by one lookup serves the later ones. An empty map counts as
    // not yet read.
    static inline std::map<std::string, std::map<std::string, std::string>> packs;
};

TEST_F(BuiltSounds, EveryEffectAndEveryVoiceThatTheGameCanPlayIsThere) {
    for (const auto name : Effects::kAll) EXPECT_TRUE(exists(std::string(name))) << name;
    EXPECT_TRUE(exists(std::string(Music::AudioGameBack)));

    int voices = 0;
    for (int type = 1; type <= 8; ++type)
        for (const Sex sex : {Sex::Man, Sex::Woman}) {
            const auto voice = static_cast<SoundType>(type);
            std::vector<std::string> names;
            // Runs from 0 through ZiMo, so a call numbered after ZiMo would go unchecked.
            for (int call = 0; call <= static_cast<int>(VoiceCall::ZiMo); ++call)
                std::ranges::copy(callVoice(voice, sex, static_cast<VoiceCall>(call)), std::back_inserter(names));
            // A tile's code is suit * 16 + rank: suit 2 runs from 33 to 41, and suit 4 ends at 67.
            // That makes 34 tiles for each voice.
            for (int suit = 0; const int ranks : {9, 9, 9, 4, 3}) {
                for (int rank = 1; rank <= ranks; ++rank)
                    std::ranges::copy(tileVoice(voice, sex, Tile(suit * 16 + rank)), std::back_inserter(names));
                ++suit;
            }
            for (int phrase = 0; phrase < kQuickChatCount; ++phrase)
                std::ranges::copy(chatVoice(voice, sex, phrase), std::back_inserter(names));
            for (const auto& name : names) EXPECT_TRUE(exists(name)) << name;
            voices += static_cast<int>(names.size());
        }
    // Empty lists of names would pass the loop above unnoticed. One name for each of 34 tiles in
    // 16 voices makes only 544, so that alone is not enough.
    EXPECT_GT(voices, 600);
}

TEST_F(BuiltSounds, NothingClipsAndEverythingIsAboutEquallyLoud) {
    // The window runs from 6 decibels below kLoudness to 1 above it, in plain factors about 0.5 to
    // 1.12.
    const auto check = [](const std::string& name, const Clip& clip) {
        const Levels levels = measure(clip);
        EXPECT_LT(levels.peak, 0.97) << name;
        // Short knocks reach their peak before they are as loud as the rest, and the music stays in the background.
        EXPECT_GT(decibels(levels.loudness), decibels(kLoudness) - 6) << name;
        EXPECT_LT(decibels(levels.loudness), decibels(kLoudness) + 1) << name;
    };
    const fs::path installed = assetDirectory() + "/sounds/ogg";
    for (const auto& name : filesUnder(installed)) check(name, readSound(installed / name));
    // One scratch file takes each pack entry in turn, since readSound is given a path.
    const fs::path spoken = testing::TempDir() + "spoken" + std::to_string(getpid()) + ".ogg";
    for (const auto* pack : {"gdmj", "shmj", "scmj_1"})
        for (const auto& [name, content] : unzip(assetDirectory() + "/packs/" + pack + ".zip")) {
            ASSERT_TRUE(writeFile(spoken, content));
            check(std::string(pack) + "/" + name, readSound(spoken));
        }
    fs::remove(spoken);
}

} // namespace
} // namespace mj::assets
