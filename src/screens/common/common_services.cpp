#include "screens/common/common_services.h"

#include "screens/common/announce_anim.h"

namespace mj {

void createCommonServices(Globals& globals) {
    globals.create<AnnounceAnim>();
}

} // namespace mj
