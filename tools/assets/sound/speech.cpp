/*
 * Has espeak-ng say a text and collects the samples that it hands to a callback. The library keeps
 * its voice, settings and callback in global state, so one lock is held from choosing the voice to
 * the last sample. The engine is started by the first speech, while its version can be asked for
 * before that.
 */
#include "tools/assets/sound/speech.h"

#include "tools/assets/error.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>

namespace mj::assets {
namespace {

std::mutex speaking;
/// Where the callback puts what it is given; only touched while `speaking` is held.
std::vector<float>* heard = nullptr;

// The library passes null samples when it has finished. Dividing by 32768 maps 16 bits to the
// range from -1 to 1: 16384 becomes 0.5. Returning 0 asks it to go on.
int listen(short* samples, int count, espeak_EVENT*) {
    for (int i = 0; samples && i < count; ++i) heard->push_back(static_cast<float>(samples[i] / 32768.0));
    return 0;
}

void check(espeak_ng_STATUS status, std::string_view doing) {
    if (status == ENS_OK) return;
    char message[256];
    espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
    fail("espeak-ng cannot {}: {}", doing, message);
}

void start() {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const auto status = espeak_ng_Initialize(&context);
    // Freed before the check, which does not return after a failure.
    espeak_ng_ClearErrorContext(&context);
    check(status, "start");
    // Synchronous output makes the synthesis call return after its last callback, which `speak`
    // relies on when it resets `heard`.
    check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr), "start");
    espeak_SetSynthCallback(listen);
}

int setting(const Variables& parameters, std::string_view key, int fallback, int least, int most) {
    const auto found = parameters.find(key);
    const int value = found == parameters.end() ? fallback : static_cast<int>(toNumber(found->second));
    // Fractions are cut off before the test, so a rate of 450.9 passes as 450 and 79.9 fails as
    // 79.
    if (value < least || value > most) fail("{} is {}, not from {} to {}", key, value, least, most);
    return value;
}

} // namespace

std::string speechVersion() {
    const std::lock_guard lock(speaking);
    return espeak_Info(nullptr);
}

Clip speak(const Variables& parameters) {
    const auto text = parameters.find("text");
    const auto voice = parameters.find("voice");
    if (text == parameters.end() || text->second.empty() || voice == parameters.end())
        fail("say what, in which voice?");
    const auto variant = parameters.find("variant");
    const std::string name = voice->second + (variant == parameters.end() ? "" : "+" + variant->second);

    const std::lock_guard lock(speaking);
    static std::once_flag started;
    // If starting throws, the flag stays unset and the next call tries again.
    std::call_once(started, start);
    // Voice and settings outlast a call, so all are set anew, defaults included; otherwise a row
    // would inherit them from the one spoken before.
    check(espeak_ng_SetVoiceByName(name.c_str()), "speak as " + name);
    check(espeak_ng_SetParameter(espeakRATE, setting(parameters, "rate", 150, 80, 450), 0), "set the rate");
    check(espeak_ng_SetParameter(espeakPITCH, setting(parameters, "pitch", 50, 0, 100), 0), "set the pitch");
    check(espeak_ng_SetParameter(espeakRANGE, setting(parameters, "range", 50, 0, 100), 0), "set the range");
    Clip clip{.rate = espeak_ng_GetSampleRate()};
    heard = &clip.samples;
    // The size counts the terminating zero.
    const auto status = espeak_ng_Synthesize(text->second.c_str(), text->second.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    // Reset before the check can leave the function, so that it does not keep pointing at a clip
    // that is gone.
    heard = nullptr;
    check(status, "say " + text->second);
    return clip;
}

} // namespace mj::assets
