/*
 * Writes Vorbis files with tones of known length and loudness and checks what comes out of them,
 * first from an `EffectStream` alone and then from the audio device on SDL's dummy driver. The
 * stream tests call `mixInto` themselves and so decide the size of each block and when it is
 * mixed. The device tests run beside the mixer's thread and can only ask for its state.
 * `VorbisSetups` is handed to the streams of a test, and its size shows how many sets of decoding
 * tables they needed between them.
 */
#include "base/files.h"
#include "platform/sound/effect_stream.h"
#include "support/fake_machine.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

namespace mj {
namespace {

/// A tone of `seconds` at the rate, as loud as `level` of the greatest sample, the same on every channel.
std::string toneOgg(const std::string& path, int rate, int channels, double seconds, double level = 0.5) {
    SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    EXPECT_NE(file, nullptr);
    // A fraction of a frame is cut off: 0.05 s at 22050 Hz gives 1102 frames, not 1102.5.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    // The channels are interleaved, so channel c of frame f lies at f * channels + c. Half a
    // second of stereo at 48000 Hz is 24000 frames but 48000 samples, and `sf_write_short` below
    // is given the latter, as it counts samples.
    std::vector<short> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // A level of 0.5 peaks at 16383. The same value goes to every channel of the frame, which
        // lets a test compare the channels with one another after mixing.
        const double value = level * 32767 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(frame) / rate);
        for (int channel = 0; channel < channels; ++channel)
            samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)] =
                static_cast<short>(value);
    }
    sf_write_short(file, samples.data(), std::ssize(samples));
    // Closing writes out what the encoder still holds, so the file is complete only from here on
    // and must not be read earlier.
    sf_close(file);
    return readFile(path).value_or("");
}

// Level 0 still gives a full second of real Vorbis data, which the device accepts and plays like
// any other sound.
void writeSilentOgg(const std::string& path) {
    toneOgg(path, 22050, 1, 1, 0);
}

/// What a stream mixes into a block of the output at a time, until it ends or `limit` frames have been mixed.
struct Mixed {
    std::vector<int> samples;
    // Stays false when the limit stopped the mixing first, which is how a looping stream is told
    // from one that ran out.
    bool ended = false;
};

// The limit is looked at between whole blocks of 1024 frames, so somewhat more can come back: a
// limit of 44100 frames gives 44 blocks, which are 45056 frames. The block in which the stream
// ends is kept whole, with the silence after the end.
Mixed mixOut(EffectStream& stream, AudioOutput output, std::size_t limit, int volume = EffectStream::kFullVolume) {
    Mixed mixed;
    std::vector<int> block(1024 * static_cast<std::size_t>(output.channels));
    while (!mixed.ended && mixed.samples.size() < limit * static_cast<std::size_t>(output.channels)) {
        // Cleared every time, since a stream leaves alone the samples that it has nothing for, and
        // the former block would remain there.
        std::ranges::fill(block, 0);
        // False can come together with the last samples, so the block is kept whatever the answer
        // is.
        mixed.ended = !stream.mixInto(block, volume);
        mixed.samples.insert(mixed.samples.end(), block.begin(), block.end());
    }
    return mixed;
}

// The root of the mean square. An empty list gives 0, as the divisor is at least 1, and the
// squares are taken as `double` so that large sums do not overflow an `int`.
double loudness(const std::vector<int>& samples) {
    double sum = 0;
    for (const int sample : samples) sum += static_cast<double>(sample) * sample;
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
}

TEST(EffectStream, BringsAFileToTheOutputsRateAndChannels) {
    FakeMachine machine;
    struct Case {
        int rate;
        int channels;
        AudioOutput output;
    };
    // The rates are doubled, kept, halved and brought from 48000 to 44100, a ratio of 160 to 147
    // that has no whole step. The channels go from one to two, from two to one and from two to
    // six.
    for (const Case& test : {Case{22050, 1, {44100, 2}}, Case{44100, 1, {44100, 2}}, Case{44100, 2, {22050, 1}},
                             Case{48000, 2, {44100, 6}}}) {
        SCOPED_TRACE(testing::Message() << test.rate << " Hz " << test.channels << " to " << test.output.rate << " Hz "
                                        << test.output.channels);
        const auto file = std::make_shared<const std::string>(
            toneOgg(machine.dataDirectory + "/tone.ogg", test.rate, test.channels, 0.5));
        ASSERT_TRUE(EffectStream::canPlay(*file));
        VorbisSetups setups;
        EffectStream stream(file, false, test.output, setups);
        // About a million frames, where half a second needs at most 22050, so only a stream that
        // fails to end gets as far as the limit.
        const Mixed mixed = mixOut(stream, test.output, 1U << 20U);
        ASSERT_TRUE(mixed.ended);
        const auto channels = static_cast<std::size_t>(test.output.channels);
        // Half a second, to within the last block mixed.
        EXPECT_NEAR(static_cast<double>(mixed.samples.size() / channels), test.output.rate / 2.0, 1024);
        // A sine of half the greatest sample has a loudness of some 0.35 of it, on every channel alike.
        EXPECT_NEAR(loudness(mixed.samples), 0.35 * 32767, 0.05 * 32767);
        for (std::size_t at = 0; at + channels <= mixed.samples.size(); at += channels)
            for (std::size_t channel = 1; channel < channels; ++channel)
                ASSERT_EQ(mixed.samples[at + channel], mixed.samples[at]) << at;

        // The mixer's volume scales it.
        EffectStream quieter(file, false, test.output, setups);
        // This takes a stream of its own, as the first has been mixed to its end. A quarter of the
        // volume should bring a loudness of about 11470 down to about 2870.
        EXPECT_NEAR(loudness(mixOut(quieter, test.output, 1U << 20U, EffectStream::kFullVolume / 4).samples),
                    loudness(mixed.samples) / 4, 0.01 * 32767);
    }
}

TEST(EffectStream, AFileMixedInBlocksOfOddAndChangingSizesSoundsAsInOneBlock) {
    FakeMachine machine;
    for (const AudioOutput output : {AudioOutput{44100, 2}, AudioOutput{22050, 1}, AudioOutput{48000, 3}}) {
        SCOPED_TRACE(testing::Message() << output.rate << " Hz " << output.channels);
        const auto file =
            std::make_shared<const std::string>(toneOgg(machine.dataDirectory + "/tone.ogg", 44100, 2, 0.3));
        const auto channels = static_cast<std::size_t>(output.channels);
        VorbisSetups setups;
        EffectStream whole(file, false, output, setups);
        std::vector<int> once(static_cast<std::size_t>(output.rate) * channels);
        // The block has room for a whole second while the tone lasts 0.3 s, so a single call
        // reaches the end and answers false.
        ASSERT_FALSE(whole.mixInto(once, EffectStream::kFullVolume));

        EffectStream pieces(file, false, output, setups);
        std::vector<int> joined;
        // Counted in frames, so the third block holds 6 samples in stereo. Sizes this uneven move
        // the edges of the blocks about within the file, and anything the stream lost between two
        // calls would show as a differing sample.
        constexpr std::array<std::size_t, 7> kFrames{1, 2, 3, 7, 64, 333, 1025};
        for (std::size_t block = 0; joined.size() < once.size(); ++block) {
            std::vector<int> part(kFrames[block % kFrames.size()] * channels);
            const bool more = pieces.mixInto(part, EffectStream::kFullVolume);
            joined.insert(joined.end(), part.begin(), part.end());
            if (!more) break;
        }
        // The pieces need not add up to exactly one second. Padding with zeros fits, because
        // `once` is silent too after the tone's end.
        joined.resize(once.size());
        for (std::size_t at = 0; at < once.size(); ++at)
            ASSERT_EQ(joined[at], once[at]) << "frame " << at / channels << " channel " << at % channels;
    }
}

TEST(EffectStream, FilesMadeAlikeShareTheirDecodingTables) {
    FakeMachine machine;
    const auto file = [&](const std::string& name, int rate, double seconds) {
        return std::make_shared<const std::string>(toneOgg(machine.dataDirectory + "/" + name, rate, 1, seconds));
    };
    VorbisSetups setups;
    std::vector<std::unique_ptr<EffectStream>> playing;
    // The stream is stored in `playing`, so its tables stay in use after the call. Mixing one
    // block and measuring it shows that the stream sounds, also with tables that an earlier one
    // brought.
    const auto play = [&](const EffectFile& sound) {
        playing.push_back(std::make_unique<EffectStream>(sound, false, AudioOutput{}, setups));
        std::vector<int> block(2048);
        EXPECT_TRUE(playing.back()->mixInto(block, EffectStream::kFullVolume));
        EXPECT_GT(loudness(block), 1000);
    };
    play(file("short.ogg", 22050, 0.5));
    play(file("long.ogg", 22050, 1));
    // The length of a file does not matter: both have the same rate and channels, and one set
    // serves them.
    EXPECT_EQ(setups.size(), 1U);
    // Four more rates add four sets to the one for 22050 Hz, which makes five.
    for (int rate : {44100, 32000, 16000, 11025}) play(file(fmt::format("{}.ogg", rate), rate, 0.5));
    // Those in use stay, beyond the few kept.
    EXPECT_EQ(setups.size(), 5U);
    // With the streams gone no set is in use any more, and the next file brings the number down to
    // `kKept`.
    playing.clear();
    play(file("8000.ogg", 8000, 0.5));
    EXPECT_EQ(setups.size(), VorbisSetups::kKept);
}

TEST(EffectStream, LoopsUntilStoppedAndEndsAtOnceOnABrokenFile) {
    FakeMachine machine;
    const auto tone = std::make_shared<const std::string>(toneOgg(machine.dataDirectory + "/tone.ogg", 22050, 1, 0.1));
    VorbisSetups setups;
    EffectStream looping(tone, true, {}, setups);
    const Mixed mixed = mixOut(looping, {}, 44100);
    EXPECT_FALSE(mixed.ended);
    // Still heard after ten rounds of the file.
    EXPECT_GT(loudness({mixed.samples.end() - 4410, mixed.samples.end()}), 0.2 * 32767);

    // Starts with the mark of an Ogg page, so looking at the first four bytes is not enough to
    // refuse it.
    const auto broken = std::make_shared<const std::string>("OggS and nothing after");
    EXPECT_FALSE(EffectStream::canPlay(*broken));
    EffectStream stream(broken, true, {}, setups);
    // Filled with 7 so that any write shows, even one of silence: a stream that cannot play must
    // leave the block as it was.
    std::vector<int> block(64, 7);
    EXPECT_FALSE(stream.mixInto(block, EffectStream::kFullVolume));
    EXPECT_EQ(block, std::vector<int>(64, 7));

    // A file of no samples at all does not loop for ever.
    const auto empty = std::make_shared<const std::string>(toneOgg(machine.dataDirectory + "/empty.ogg", 22050, 1, 0));
    EffectStream emptyLoop(empty, true, {}, setups);
    EXPECT_TRUE(mixOut(emptyLoop, {}, 44100).ended);
}

TEST(Audio, PlaysOggFilesAndRefusesBrokenOnes) {
    FakeMachine machine;
    const std::string sound = machine.dataDirectory + "/sound.ogg";
    const std::string broken = machine.dataDirectory + "/broken.ogg";
    writeSilentOgg(sound);
    ASSERT_TRUE(writeFile(broken, "not a sound"));
    // Must be set before `openAudio`, as SDL picks its driver when audio is opened. The dummy
    // driver needs no sound card, and the last argument replaces a value that is already there.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openAudio();

    EXPECT_FALSE(audio->playMusic(broken, true));
    EXPECT_TRUE(audio->playMusic(sound, true));
    audio->pauseMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->resumeMusic();
    EXPECT_TRUE(audio->isMusicPlaying());

    // Three outcomes are told apart: `nullopt` for a file that cannot be played, `kNoEffect` when
    // no channel is free, and otherwise the id of the effect.
    EXPECT_EQ(audio->playEffect(broken, false), std::nullopt);
    // Looped, as are those that follow, so that no channel becomes free by itself while the rest
    // are being filled.
    const EffectId first = audio->playEffect(sound, true).value();
    while (audio->playEffect(sound, true) != kNoEffect) {
    } // until every channel is busy
    audio->stopEffect(first);
    EXPECT_NE(audio->playEffect(sound, true), kNoEffect);
    audio->stopEffect(first); // its channel now plays another
    // Had the stale id stopped the newer effect, a channel would be free here and the call would
    // give an id.
    EXPECT_EQ(audio->playEffect(sound, true), kNoEffect);
}

TEST(Audio, EndsEffectsAsTheyArePlayedAndHoldsTheirFilesWithinBounds) {
    FakeMachine machine;
    const std::string sound = machine.dataDirectory + "/short.ogg";
    const std::size_t size = toneOgg(sound, 22050, 1, 0.05).size();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = openAudio();
    // Only the difference is compared, as `soundBytes` is not asked of this audio object and may
    // already count other sounds.
    const std::size_t before = soundBytes();

    ASSERT_TRUE(audio->preloadEffect(sound));
    EXPECT_EQ(soundBytes(), before + size);
    for (int effect = 0; effect < 5; ++effect) ASSERT_NE(audio->playEffect(sound, false).value(), kNoEffect);
    // Played out by the mixer's thread, at the pace of a loudspeaker: a twentieth of a second each.
    for (int waited = 0; playingEffects() > 0 && waited < 1000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above is bounded at 1000 rounds of 10 ms, so an effect that never ended is reported
    // here instead of hanging the test.
    EXPECT_EQ(playingEffects(), 0);
    audio->unloadEffect(sound);
    EXPECT_EQ(soundBytes(), before);
}

TEST(Audio, IsSilentWithoutADevice) {
    // SDL has no driver of this name, so no device opens. Music is then accepted without playing,
    // and an effect gives `kNoEffect`, the answer for a busy mixer, not the `nullopt` of a broken
    // file, although `any.ogg` was never written.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto audio = openAudio();
    audio->setEffectVolume(0.5);
    EXPECT_TRUE(audio->playMusic("any.ogg", true));
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_EQ(audio->playEffect("any.ogg", false), kNoEffect);
}

} // namespace
} // namespace mj
