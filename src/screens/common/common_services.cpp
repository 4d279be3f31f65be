/*
 * Creates the announcement bar, the particle effects and the hostesses, in that order, in the
 * globals it is given.
 */
#include "screens/common/common_services.h"

#include "screens/common/animation_particles.h"
#include "screens/common/announce_anim.h"
#include "screens/common/hostess/hostess.h"

namespace mj {

void createCommonServices(Globals& globals) {
    globals.create<AnnounceAnim>();
    globals.create<AnimationParticles>();
    globals.create<Hostesses>();
}

} // namespace mj
