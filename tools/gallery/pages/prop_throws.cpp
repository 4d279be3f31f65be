// The props that players throw at one another: a filmstrip of each, from the player's seat to the right one's, and
// the thumbs-up between the top and the left seats, which has no wind-up.
#include "base/files.h"
#include "engine/drawing/stage.h"
#include "engine/pictures.h"
#include "model/constants.h"
#include "screens/table/anim/prop_throw_anim.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/table_props.h"

#include <fmt/format.h>

namespace mj {
namespace {

struct Strip {
    int prop;
    Millis interval;
    LocalSeat from = SEAT_1;
    LocalSeat to = SEAT_2;
};

/// The seats' body and face points of a 1280 x 720 table.
Vec2 pointOf(LocalSeat seat, bool face) {
    constexpr std::array<Vec2, 4> kBody{Vec2{300, 520}, {1000, 300}, {700, 110}, {200, 300}};
    constexpr std::array<Vec2, 4> kFace{Vec2{250, 560}, {1040, 260}, {740, 90}, {150, 260}};
    return (face ? kFace : kBody)[seat.index()];
}

const GalleryPage props("props", [](Studio& studio) {
    const TablePageServices services(GameType::GBMJ);
    const std::array<Strip, 9> strips{{{1, 240ms},
                                       {1, 240ms, SEAT_3, SEAT_4},
                                       {2, 240ms},
                                       {3, 400ms},
                                       {4, 280ms},
                                       {5, 280ms},
                                       {6, 240ms},
                                       {7, 440ms},
                                       {8, 280ms}}};
    for (const Strip& strip : strips) {
        stageRoot().removeAllChildren();
        addTable();
        const bool face = strip.prop == 2 || strip.prop == 6 || strip.prop == 8;
        auto& seat = stageRoot().add<Node>();
        seat.add<PropThrowAnim>(*propLook(strip.prop), PropThrow{.from = pointOf(strip.from, false),
                                                                 .to = pointOf(strip.to, face),
                                                                 .sender = strip.from,
                                                                 .target = strip.to})
            .play();
        studio.filmstrip(16, strip.interval, fmt::format("{}-{}-{}", strip.prop, strip.from.value, strip.to.value));
    }
});

} // namespace
} // namespace mj
