// The table's animations that the animation manager plays by tag.
#pragma once

namespace mj {

class AnimManager;

/// Adds the rows of the operation banner, the pulse and the dice, each with the parameters that the gallery films.
void registerTableAnims(AnimManager& anims);

} // namespace mj
