/*
 * Builds the names of voice recordings from a folder, the speaker's sex and an ending. The public
 * functions work out the endings for a call, a tile or a quick chat phrase, and recordings puts
 * folder and sex in front of each. An empty result means that there is nothing to play. GameEffect
 * preloads what allVoices lists.
 */
#include "model/sound/voices.h"

#include <fmt/core.h>

namespace mj {
namespace {

/// One name for each ending.
VoiceVariants recordings(SoundType voice, Sex sex, VoiceVariants endings) {
    const std::string_view folder = voiceFolder(voice);
    // Without this, a voice that has no folder would yield names such as "man_peng0", which lack
    // the slash that GameEffect::releaseVoices looks for.
    if (folder.empty()) return {};
    for (std::string& name : endings) name = fmt::format("{}{}{}", folder, sex == Sex::Man ? "man" : "woman", name);
    return endings;
}

VoiceVariants callEndings(SoundType voice, Sex sex, VoiceCall call) {
    const bool sichuanese = voice == SoundType::SCMJ;
    const bool shanghaiWoman = voice == SoundType::SHMJ && sex == Sex::Woman;
    const auto numbered = [&](std::string_view word, int takes) {
        VoiceVariants endings;
        // Takes count from 0: three of "peng" give "_peng0" to "_peng2", but Sichuanese has
        // "_peng0" alone, whatever number is asked for.
        for (int take = 0; take < (sichuanese ? 1 : takes); ++take) endings.push_back(fmt::format("_{}{}", word, take));
        return endings;
    };

    // Sichuan plays without flowers and chows.
    if (sichuanese && (call == VoiceCall::BuHua || call == VoiceCall::Chi)) return {};
    switch (call) {
    case VoiceCall::BuHua: return {"_buhua"};
    case VoiceCall::GangAG: return {"_gang_AG"};
    case VoiceCall::Chi: return numbered("chi", 3);
    case VoiceCall::Gang: return numbered("gang", 2);
    case VoiceCall::Peng: return numbered("peng", 3);
    case VoiceCall::Hu: return numbered("hu", shanghaiWoman ? 4 : 3);
    case VoiceCall::ZiMo: return numbered("zimo", shanghaiWoman ? 6 : 3);
    }
    return {};
}

} // namespace

// Each folder ends in a slash, which recordings does not add and by which GameEffect tells voices
// from other effects.
std::string_view voiceFolder(SoundType voice) {
    switch (voice) {
    case SoundType::Common:
    case SoundType::HBMJ:
    case SoundType::WHMJ:
    case SoundType::CSMJ: return "common/";
    case SoundType::GDMJ: return "gdmj/";
    case SoundType::SHMJ: return "shmj/";
    case SoundType::SCMJ: return "scmj_1/";
    case SoundType::GBMJ: break;
    }
    return {};
}

VoiceVariants callVoice(SoundType voice, Sex sex, VoiceCall call) {
    return recordings(voice, sex, callEndings(voice, sex, call));
}

VoiceVariants tileVoice(SoundType voice, Sex sex, Tile tile) {
    if (!tile.isNumber() && !tile.isHonour()) return {};
    // The suit's value plus one, then the rank: suit value 1 and rank 1 give "21", as in
    // "gdmj/woman21".
    VoiceVariants endings{fmt::format("{}{}", static_cast<int>(tile.suit()) + 1, tile.rank())};
    const bool hasSecondTake =
        tile.suit() == Suit::Dots || tile.suit() == Suit::Bamboo || (tile == kWhiteDragon && sex == Sex::Woman);
    // Shanghainese offers "21_1" beside "21" for these tiles; for the white dragon only the woman
    // does.
    if (voice == SoundType::SHMJ && hasSecondTake) endings.push_back(endings.front() + "_1");
    return recordings(voice, sex, std::move(endings));
}

VoiceVariants chatVoice(SoundType voice, Sex sex, int phrase) {
    if (phrase < 0 || phrase >= kQuickChatCount) return {};
    return recordings(voice, sex, {fmt::format("_chat{}", phrase)});
}

// Asks the same functions that name single recordings, so a change to their endings reaches the
// preloading too.
VoiceVariants allVoices(SoundType voice) {
    VoiceVariants all;
    const auto add = [&all](const VoiceVariants& variants) { all.insert(all.end(), variants.begin(), variants.end()); };
    for (const Sex sex : {Sex::Man, Sex::Woman}) {
        for (const VoiceCall call : {VoiceCall::BuHua, VoiceCall::Chi, VoiceCall::GangAG, VoiceCall::Gang,
                                     VoiceCall::Hu, VoiceCall::Peng, VoiceCall::ZiMo})
            add(callVoice(voice, sex, call));
        for (const Suit suit : {Suit::Characters, Suit::Dots, Suit::Bamboo, Suit::Winds, Suit::Dragons})
            for (int rank = 1; rank <= 9; ++rank) add(tileVoice(voice, sex, Tile(suit, rank)));
        for (int phrase = 0; phrase < kQuickChatCount; ++phrase) add(chatVoice(voice, sex, phrase));
    }
    return all;
}

} // namespace mj
