/*
 * Computes sounds sample by sample from a recipe's parameters. An instrument is looked up by name
 * and gets the parameters and a random source seeded for this one sound, so the result does not
 * depend on which thread runs it or what was made before. The instruments build short notes,
 * knocks or bursts and layer them with `mix`. Sums may pass full scale here, since `master` sets
 * the level later. Adding, dropping or reordering random draws changes what follows them in the
 * sound, which calls for a new number in `kRecipe` of the sound builder.
 */
#include "tools/assets/sound/synth.h"

#include "tools/assets/error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>

namespace mj::assets {
namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<float>;

// Typed access to a row's parameters, with a fallback for those left out. It keeps a reference, so
// the variables must outlive it.
class Parameters {
public:
    explicit Parameters(const Variables& values) : m_values(values) {}

    double number(std::string_view key, double fallback) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? fallback : within(std::string(key), [&] { return toNumber(found->second); });
    }
    /// At least `least`.
    double number(std::string_view key, double fallback, double least) const {
        const double value = number(key, fallback);
        if (value < least) fail("{} is {}, less than {}", key, value, least);
        return value;
    }
    std::string text(std::string_view key, std::string_view fallback) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::string(fallback) : found->second;
    }

private:
    const Variables& m_values;
};

/// The same seed gives the same sounds on every machine, which the standard distributions do not promise.
class Random {
public:
    // Adding 1 gives seed 0 a state of 1, since a state of zero would stay zero for ever. The
    // seed's fraction is dropped: 1 and 1.5 sound the same.
    explicit Random(double seed) : m_state(static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL + 1) {}

    /// From 0 to 1.
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
        // Code that turns it into an index relies on that.
        return double(m_state >> 11) / double(1ULL << 53);
    }
    /// From -1 to 1.
    double around() { return 2 * next() - 1; }

private:
    std::uint64_t m_state;
};

/// Chamberlin's state-variable filter, kept below a sixth of the rate where it stays stable.
class BandPass {
public:
    // Takes one sample and gives one. The centre may differ from call to call, which allows
    // sweeps; a higher `q` damps less and gives a narrower band. The state carries over between
    // calls, so separate sounds need separate filters.
    float step(float input, double centre, double q) {
        const double f = 2 * std::sin(std::numbers::pi * std::clamp(centre, 20.0, kRate / 6.0) / kRate);
        const double high = input - m_low - m_band / q;
        m_band += f * high;
        m_low += f * m_band;
        return static_cast<float>(m_band);
    }

private:
    double m_low = 0;
    double m_band = 0;
};

std::size_t samplesIn(double seconds) {
    // Negative times become 0, since converting a negative double to an unsigned type is
    // undefined.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate);
}

/// Adds `sound` from `at`; past the end it grows `into`, or wraps to the start for a loop.
void mix(Samples& into, std::size_t at, const Samples& sound, double gain, bool wrap = false) {
    // Without wrapping, the growth makes the modulo below do nothing. With it the size stays: in a
    // loop of 100 samples, sample 10 of a sound placed at 90 lands on 0.
    if (!wrap && into.size() < at + sound.size()) into.resize(at + sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) into[(at + i) % into.size()] += static_cast<float>(sound[i] * gain);
}

/// "A4" is 440 Hz; "C#5" and "Bb3" have their sharps and flats. "-" is a rest.
std::optional<double> frequencyOf(std::string_view note) {
    if (note == "-") return std::nullopt;
    constexpr std::array<int, 7> kSemitones{9, 11, 0, 2, 4, 5, 7}; // A to G, from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') fail("\"{}\" is not a note like A4 or C#5", note);
    int semitone = kSemitones[static_cast<std::size_t>(note[0] - 'A')];
    note.remove_prefix(1);
    // A flat is a small "b", so it cannot be confused with the note B.
    if (note[0] == '#' || note[0] == 'b') {
        semitone += note[0] == '#' ? 1 : -1;
        note.remove_prefix(1);
    }
    const int octave = static_cast<int>(toNumber(note));
    // Counts semitones as MIDI does, where A4 is 9 + 12 * 5 = 69 and gives 440. "Bb3" is 10 + 48 =
    // 58, eleven semitones lower, about 233 Hz. "Cb4" comes to 59, the same as "B3".
    return 440 * std::pow(2.0, (semitone + 12 * (octave + 1) - 69) / 12.0);
}

// An empty item, as in "A4,,C5" or an empty list, is passed on as a note and fails there; a rest
// has to be written as "-".
std::vector<std::optional<double>> notesOf(const std::string& list) {
    std::vector<std::optional<double>> notes;
    for (std::size_t start = 0; start <= list.size();) {
        const auto end = std::min(list.find(',', start), list.size());
        notes.push_back(frequencyOf(std::string_view(list).substr(start, end - start)));
        start = end + 1;
    }
    return notes;
}

// A struck block: three sine modes whose ratios are not whole numbers, so that it sounds like a
// knock and not a tone. The higher modes are weaker and die sooner.
Samples knock(double pitch, double decay, Random& random) {
    constexpr std::array kRatios{1.0, 2.57, 4.18};
    constexpr std::array kGains{1.0, 0.45, 0.2};
    constexpr std::array kDecays{1.0, 0.55, 0.3};
    // After eight decays the slowest mode is down to e^-8, about 0.0003, so the cut is not heard.
    // A decay of 0.03 gives 0.24 seconds.
    Samples sound(samplesIn(decay * 8));
    BandPass crack;
    for (std::size_t n = 0; n < sound.size(); ++n) {
        const double t = double(n) / kRate;
        double sample = 0;
        for (std::size_t mode = 0; mode < kRatios.size(); ++mode)
            sample +=
                kGains[mode] * std::sin(kTwoPi * pitch * kRatios[mode] * t) * std::exp(-t / (decay * kDecays[mode]));
        // The crack of the impact: noise that fades within a few milliseconds, filtered around 1.7
        // times the pitch.
        sample += 0.8 * crack.step(static_cast<float>(random.around() * std::exp(-t / 0.002)), pitch * 1.7, 1.5);
        sound[n] = static_cast<float>(sample);
    }
    return sound;
}

Samples bell(double frequency, double decay) {
    constexpr std::array kRatios{1.0, 2.0, 3.0, 4.2, 5.4};
    constexpr std::array kGains{1.0, 0.5, 0.22, 0.1, 0.05};
    // Five decays bring the lowest partial under one percent; six seconds is the limit for long
    // ones.
    Samples sound(samplesIn(std::min(decay * 5, 6.0)));
    const double attack = 0.005;
    for (std::size_t n = 0; n < sound.size(); ++n) {
        const double t = double(n) / kRate;
        double sample = 0;
        // Partials from 17640 Hz up are left out, since those above half the rate would fold back
        // as false tones. At 4000 Hz the fourth, 16800, stays and the fifth, 21600, goes. Higher
        // partials also fade faster, the fifth 4.6 times as fast as the first.
        for (std::size_t k = 0; k < kRatios.size(); ++k)
            if (frequency * kRatios[k] < kRate / 2.5)
                sample +=
                    kGains[k] * std::sin(kTwoPi * frequency * kRatios[k] * t) * std::exp(-t * (1 + 0.9 * k) / decay);
        // Rises over 5 milliseconds, so that the start does not click.
        sound[n] = static_cast<float>(sample * std::min(1.0, t / attack));
    }
    return sound;
}

/// Karplus and Strong's string: a burst of soft noise that circles through a delay of one period and loses a little
/// of its brightness each time round.
Samples string(double frequency, double decay, Random& random) {
    // Averaging two neighbours in the loop below delays by half a sample, which is taken off here.
    // A4 gives 100.23 - 0.5, rounded to 100. At least two samples are needed for the averaging.
    const auto period = static_cast<std::size_t>(std::max(2.0, std::round(kRate / frequency - 0.5)));
    Samples line(period);
    double smooth = 0;
    // Moves halfway towards a new random value each time, which takes the edge off the noise.
    for (float& sample : line) sample = static_cast<float>(smooth += 0.5 * (random.around() - smooth));
    const double loss = std::pow(10.0, -3.0 / (decay * kRate));
    Samples sound(samplesIn(decay * 1.5));
    // A finger's pluck is not instant, and an instant one clicks.
    const double attack = 0.003 * kRate;
    for (std::size_t n = 0, at = 0; n < sound.size(); ++n, at = (at + 1) % period) {
        sound[n] = static_cast<float>(line[at] * std::min(1.0, double(n) / attack));
        // Written after the slot was played, for the next round. The mean of two neighbours
        // weakens high frequencies most, so the tone grows duller as it rings.
        line[at] = static_cast<float>(loss * 0.5 * (line[at] + line[(at + 1) % period]));
    }
    return sound;
}

using Voice = std::function<Samples(double frequency, double decay, Random&)>;

/// A tune of `notes` on one voice.
Samples tune(const Parameters& parameters, Random& random, const Voice& voice) {
    const double step = parameters.number("step", 0.15, 0);
    const double decay = parameters.number("decay", 1, 0.01);
    const double accent = parameters.number("accent", 1, 0);
    const auto notes = notesOf(parameters.text("notes", "A5"));
    Samples sound;
    // A rest takes up its step but adds no sound. With a step of 0.15 the third note starts at 0.3
    // seconds, and longer notes ring on over later ones. The accent belongs to the last item, so a
    // list that ends in a rest has none.
    for (std::size_t i = 0; i < notes.size(); ++i)
        if (notes[i])
            mix(sound, samplesIn(step * double(i)), voice(*notes[i], decay, random),
                i + 1 == notes.size() ? accent : 1);
    return sound;
}

// One or more knocks in a row. `spread` makes them uneven: at 1 the pitch varies by up to 15
// percent, the gap by up to half, and a knock loses up to 30 percent of its strength.
Samples click(const Parameters& parameters, Random& random) {
    const double pitch = parameters.number("pitch", 1500, 50);
    const double decay = parameters.number("decay", 0.03, 0.001);
    const double gap = parameters.number("gap", 0.06, 0);
    const double fall = parameters.number("fall", 1, 0);
    const double spread = parameters.number("spread", 0, 0);
    const int count = static_cast<int>(parameters.number("count", 1, 1));
    Samples sound;
    double start = 0;
    for (int i = 0; i < count; ++i) {
        // A `fall` of 0.5 gives knocks of 1, 0.5 and 0.25. The random numbers are drawn even when
        // `spread` is 0, so a seed keeps its sequence whatever the spread.
        const double amplitude = std::pow(fall, i) * (1 - 0.3 * spread * random.next());
        mix(sound, samplesIn(start), knock(pitch * (1 + 0.15 * spread * random.around()), decay, random), amplitude);
        start += gap * (1 + 0.5 * spread * random.around());
    }
    return sound;
}

Samples noise(const Parameters& parameters, Random& random) {
    const double length = parameters.number("length", 0.5, 0.01);
    const double attack = parameters.number("attack", 0.01, 0.0001);
    const double decay = parameters.number("decay", 0.3, 0.001);
    const double from = parameters.number("from", 800, 20);
    // Without `to` the centre stays at `from`.
    const double to = parameters.number("to", from, 20);
    const double q = parameters.number("q", 1, 0.1);
    const double boom = parameters.number("boom", 0, 0);
    const double boomTo = parameters.number("boomTo", 40, 20);
    Samples sound(samplesIn(length));
    BandPass band;
    double phase = 0;
    for (std::size_t n = 0; n < sound.size(); ++n) {
        const double t = double(n) / kRate;
        const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        // The centre moves by equal ratios in equal times: from 800 to 200 it passes 400 halfway.
        double sample = band.step(static_cast<float>(random.around()), from * std::pow(to / from, t / length), q);
        // Also keeps `boomTo / boom` from dividing by zero.
        if (boom > 0) {
            // The phase is summed step by step because the frequency changes; computing it from
            // `t` and the current frequency would bend the pitch wrongly.
            phase += kTwoPi * boom * std::pow(boomTo / boom, t / length) / kRate;
            sample += 1.5 * std::sin(phase) * std::exp(-t / (decay * 1.5));
        }
        sound[n] = static_cast<float>(sample * envelope);
    }
    return sound;
}

Samples clap(const Parameters& parameters, Random& random) {
    const double length = parameters.number("length", 2, 0.1);
    const double density = parameters.number("density", 25, 1);
    // The extra 0.05 seconds hold a burst of 0.03 that begins just before the end.
    Samples sound(samplesIn(length + 0.05));
    // Random gaps with an exponential spread, as of many people clapping independently: a density
    // of 25 gives about 0.04 seconds on average. The factor 0.999 keeps the logarithm away from
    // zero.
    for (double t = 0; t < length; t += -std::log(1 - random.next() * 0.999) / density) {
        // Swells for 0.15 seconds and fades over the last 40 percent; with a length of 2 the fade
        // runs from 1.2 to 2.
        const double envelope = std::min(1.0, t / 0.15) * (t > 0.6 * length ? (length - t) / (0.4 * length) : 1);
        Samples burst(samplesIn(0.03));
        // A new filter and centre for each clap, from 800 to 2200 Hz, so that no ringing carries
        // over and the hands differ.
        BandPass band;
        const double centre = 800 + 1400 * random.next();
        for (std::size_t n = 0; n < burst.size(); ++n)
            burst[n] =
                band.step(static_cast<float>(random.around() * std::exp(-double(n) / kRate / 0.008)), centre, 1.2);
        mix(sound, samplesIn(t), burst, envelope * (0.5 + 0.5 * random.next()));
    }
    return sound;
}

/// A slow tune that wanders the pentatonic scale, over a bass that marks each bar. Notes ring on past the end into
/// the start, so that the loop has no seam.
Samples music(const Parameters& parameters, Random& random) {
    // Semitones above the root, over two octaves; degree 5 is the root an octave up.
    constexpr std::array kScale{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    // Single steps are listed twice, so the tune moves to a neighbour more often than it leaps or
    // stays.
    constexpr std::array kSteps{-2, -1, -1, 0, 1, 1, 2};
    const double beat = 60 / parameters.number("tempo", 66, 20);
    const int bars = static_cast<int>(parameters.number("bars", 8, 1));
    const double decay = parameters.number("decay", 1.8, 0.1);
    // A root of "-" is a rest without a frequency, so D4 stands in.
    const double root = frequencyOf(parameters.text("root", "D4")).value_or(293.66);
    const auto pitchOf = [&](int semitones) { return root * std::pow(2.0, semitones / 12.0); };

    // Has its full length from the start, since wrapping does not grow it. The defaults give 32
    // beats at 66 a minute, about 29 seconds.
    Samples sound(samplesIn(beat * 4 * bars));
    // Leaves one degree free above the tune for the grace note, which is one higher.
    const int highest = static_cast<int>(kScale.size()) - 2;
    int degree = 5;
    for (int bar = 0; bar < bars; ++bar) {
        // The third bar of every four has its bass a fourth below the root, the others an octave
        // below.
        const int bass = bar % 4 == 2 ? -5 : -12;
        mix(sound, samplesIn(bar * 4 * beat), string(pitchOf(bass), decay * 2, random), 0.7, true);
        for (int count = 0; count < 4; ++count) {
            // The last beat of every second bar is silent, so that the tune breathes.
            const bool phraseEnd = count == 3 && bar % 2 == 1;
            if (phraseEnd) continue;
            const double start = (bar * 4 + count) * beat;
            // The last bar comes home to the note that the loop starts from.
            const bool closing = bar == bars - 1;
            const int step = kSteps[static_cast<std::size_t>(random.next() * kSteps.size())];
            // The closing bar ignores the random step and plays degrees 6, 5, 5.
            degree = closing ? 5 + (2 - count) / 2 : std::clamp(degree + step, 2, highest);
            const double velocity = 0.4 + 0.2 * random.next() + (count == 0 ? 0.15 : 0);
            mix(sound, samplesIn(start), string(pitchOf(kScale[static_cast<std::size_t>(degree)]), decay, random),
                velocity, true);
            // Now and then a softer note, one degree higher, follows half a beat later.
            if (!closing && random.next() < 0.3) {
                const auto grace = static_cast<std::size_t>(degree + 1);
                mix(sound, samplesIn(start + beat / 2), string(pitchOf(kScale[grace]), decay, random), velocity * 0.7,
                    true);
            }
        }
    }
    return sound;
}

using Instrument = Samples (*)(const Parameters&, Random&);

// Both the check of recipes and the synthesis look names up here, so a new instrument needs to be
// added in this one place.
std::optional<Instrument> instrumentOf(const std::string& name) {
    if (name == "click") return click;
    if (name == "chime")
        return [](const Parameters& parameters, Random& random) {
            return tune(parameters, random,
                        [](double frequency, double decay, Random&) { return bell(frequency, decay); });
        };
    if (name == "pluck")
        return [](const Parameters& parameters, Random& random) { return tune(parameters, random, string); };
    if (name == "noise") return noise;
    if (name == "clap") return clap;
    if (name == "music") return music;
    return std::nullopt;
}

} // namespace

bool isInstrument(const std::string& instrument) {
    return instrumentOf(instrument).has_value();
}

Clip synthesize(const std::string& instrument, const Variables& parameters) {
    const auto make = instrumentOf(instrument);
    if (!make) fail("there is no instrument \"{}\"", instrument);
    const Parameters values(parameters);
    Random random(values.number("seed", 1, 0));
    return {kRate, (*make)(values, random)};
}

} // namespace mj::assets
