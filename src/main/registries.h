// Where the later folders make themselves known to the earlier ones: the states, and whatever else is opened by tag.
#pragma once

#include "base/global.h"
#include "main/launch.h"

namespace mj {

class AnimManager;
class StateMachine;
class WindowConfigMap;

/// The load state is made with the services' place and the launch, which outlive it.
void registerStates(StateMachine& machine, Globals& services, const Launch& launch);
/// The rows of the popups of every folder above src/ui, which registers its own.
void registerWindows(WindowConfigMap& windows);
/// The rows of the animations of every folder above src/anim, which registers its own.
void registerAnimations(AnimManager& anims);

} // namespace mj
