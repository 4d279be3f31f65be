// The sound recipes (*.sound under assets/sound), which say what each sound is made of.
#pragma once

#include "tools/assets/manifest.h"

namespace mj::assets {

/// One sound to make.
struct SoundRow {
    /// The name that the game plays, a path under "ogg/" without ".ogg", such as "common/man11".
    std::string name;
    /// "speak", or one of the synthesiser's instruments.
    std::string instrument;
    Variables parameters;
    /// A dialect pack that the sound goes into instead of the installed sounds; it holds the sound under its name
    /// without the first folder.
    std::string pack;
    std::string origin;

    /// What the sound is made from: the same recipe always makes the same sound.
    std::string recipe() const;
};

/// A line "speaker NAME in=SET,SET voice=... variant=..." names a voice, which belongs to the sets listed. A row with
/// "speakers=SET" is made once for each speaker of the set defined above it, and takes the speaker's parameters besides
/// its own.
/// `file` is the recipe's path under the sound folder. A family gives a row for each member.
std::vector<SoundRow> parseRecipes(const std::string& file, const std::string& text);

} // namespace mj::assets
