// The recordings of everything that a player says at the table, in each voice.
#pragma once

#include "model/constants.h"
#include "model/sound/sound_type.h"
#include "protocol/tile.h"

#include <string>
#include <vector>

namespace mj {

enum class VoiceCall { BuHua, Chi, GangAG, Gang, Hu, Peng, ZiMo };

inline constexpr int kQuickChatCount = 8;

/// Effect names, such as "gdmj/woman21", of which any one will do. Empty where the voice has nothing to say.
using VoiceVariants = std::vector<std::string>;

VoiceVariants callVoice(SoundType voice, Sex sex, VoiceCall call);
/// Flowers are not called.
VoiceVariants tileVoice(SoundType voice, Sex sex, Tile tile);
/// `phrase` counts from 0.
VoiceVariants chatVoice(SoundType voice, Sex sex, int phrase);

/// Every recording of a voice, of both sexes: what its table may play.
VoiceVariants allVoices(SoundType voice);

/// The folder of a voice's recordings, such as "gdmj/"; empty if it has none.
std::string_view voiceFolder(SoundType voice);

} // namespace mj
