// The rows of the treasure boxes' and the new player's gift's popups, and the reveal of an opened box.
#pragma once

#include "screens/boxes/box_award_anim.h"

namespace mj {

class AnimManager;
class WindowConfigMap;

void registerBoxWindows(WindowConfigMap& windows);
/// Shows the reveal of every box that is opened from now on, wherever the player is, while `anims` lives.
void registerBoxAnims(AnimManager& anims);

/// A reveal that shows it well: a silver box that gave many coins, with a box to open next.
BoxAwardParams sampleBoxReveal();

} // namespace mj
