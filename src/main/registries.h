// Where the later folders make themselves known to the earlier ones: the states, and whatever else is opened by tag.
#pragma once

#include "base/global.h"
#include "main/launch.h"

namespace mj {

class AnimManager;
class StateMachine;

/// The load state is made with the services' place and the launch, which outlive it.
void registerStates(StateMachine& machine, Globals& services, const Launch& launch);
/// The rule sets' own parts of a hand's result popups. A popup's row is declared beside it and needs no line here.
void registerResults();
/// The rows of the animations of every folder above src/anim, which registers its own.
void registerAnimations(AnimManager& anims);

} // namespace mj
