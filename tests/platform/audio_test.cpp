#include "base/files.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>

namespace mj {
namespace {

void writeSilentOgg(const std::string& path) {
    SF_INFO format{.samplerate = 22050, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    ASSERT_NE(file, nullptr);
    const std::vector<short> samples(format.samplerate);
    sf_write_short(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

TEST(Audio, PlaysOggFilesAndRefusesBrokenOnes) {
    FakeMachine machine;
    const std::string sound = machine.dataDirectory + "/sound.ogg";
    const std::string broken = machine.dataDirectory + "/broken.ogg";
    writeSilentOgg(sound);
    ASSERT_TRUE(writeFile(broken, "not a sound"));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openAudio();

    EXPECT_FALSE(audio->playMusic(broken, true));
    EXPECT_TRUE(audio->playMusic(sound, true));
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());

    EXPECT_EQ(audio->playEffect(broken, false), std::nullopt);
    const EffectId first = audio->playEffect(sound, true).value();
    while (audio->playEffect(sound, true) != kNoEffect) {
    } // until every channel is busy
    audio->stopEffect(first);
    EXPECT_NE(audio->playEffect(sound, true), kNoEffect);
    audio->stopEffect(first); // its channel now plays another
    EXPECT_EQ(audio->playEffect(sound, true), kNoEffect);
}

TEST(Audio, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto audio = openAudio();
    audio->setEffectVolume(0.5);
    EXPECT_TRUE(audio->playMusic("any.ogg", true));
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->playEffect("any.ogg", false), kNoEffect);
}

} // namespace
} // namespace mj
