// The reveal of an opened treasure box, and a sample of it.
#pragma once

#include "screens/boxes/box_award_anim.h"

namespace mj {

class AnimManager;

/// Shows the reveal of every box that is opened from now on, wherever the player is, while `anims` lives.
void registerBoxAnims(AnimManager& anims);

/// A reveal that shows it well: a silver box that gave many coins, with a box to open next.
BoxAwardParams sampleBoxReveal();

} // namespace mj
