// The Changsha hostess: a girl in a plum robe with a long tail of hair, who holds a hibiscus. She is a vector film of
// 103 frames that loops without end: she sways, raises her flower, blinks, and petals drift round her.
#include "screens/rules/changsha/changsha_hostess.h"

namespace mj {

const HostessTable& changshaHostess() {
    static const HostessTable table{
        // A tap asks for Changsha, also when she stands for the blood flow.
        .tapType = GameType::CSMJ,
        .film =
            HostessFilm{.table = "changshaentergirl_swf_info", .at = {220, 30}, .light = {200, 70}, .feet = {187, 497}},
    };
    return table;
}

} // namespace mj
