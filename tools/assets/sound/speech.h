// Speech by espeak-ng, for the voices that call out tiles and melds.
#pragma once

#include "tools/assets/expression.h"
#include "tools/assets/sound/clip.h"

namespace mj::assets {

/// Says `text` in the espeak-ng voice `voice` with its variant `variant` ("m3", "f2"), at `rate` words a minute, at
/// `pitch` and with a `range` of intonation (0 to 100 each). Mandarin is read well only as numbered pinyin in the voice
/// "cmn-latn-pinyin"; "yue" reads characters. Any thread may call; they take turns.
Clip speak(const Variables& parameters);

/// Changes when the same words would come out differently.
std::string speechVersion();

} // namespace mj::assets
