// The Guobiao hostess: a girl with a braid and side locks who holds a folding fan. She sways in, then every 3 s
// flicks her fan twice, opens her eyes and blinks twice, while butterflies fly round her.
#include "screens/rules/guobiao/guobiao_hostess.h"

namespace mj {
namespace {

using enum HostessMotion::Kind;

// Describes the figure as data; motions, faces and headTicks refer to parts by the keys of the
// parts table. Turns on a part add up: the body's -2, 3 and -1 cancel out, and so do the fan's
// -10, 10, -10 and 10, which brings it back to its resting angle in each idle cycle. Motion 200 of
// zuobinfa starts and ends at -15, so it sets a fixed slant under the lock's later swing. The
// three faces lie under tou and follow its turns, whichever of them is shown.
HostessTable makeGuobiao() {
    return {
        .layout = "guobiaoentergril",
        .parts =
            {
                {"relat", {"relat"}},
                {"wutai", {"relat", "wutai"}},
                {"body", {"relat", "body"}},
                {"tou", {"relat", "body", "tou"}, true},
                {"zuobinfa", {"relat", "body", "tou", "zuobinfa"}, true},
                {"youbinfa", {"relat", "body", "tou", "youbinfa"}, true},
                {"toubi", {"relat", "body", "tou", "toubi"}, true},
                {"touban", {"relat", "body", "tou", "touban"}, true},
                {"toukai", {"relat", "body", "tou", "toukai"}, true},
                {"shenti", {"relat", "body", "shenti"}, true},
                {"huogebo", {"relat", "body", "shenti", "huogebo"}, true},
                {"nashanshou", {"relat", "body", "shenti", "nashanshou"}, true},
                {"shanzi", {"relat", "body", "shenti", "nashanshou", "shanzi"}, true},
            },
        .stage = "wutai",
        .body = "body",
        .faces = {{"toubi", "touban", "toukai"}},
        .entrance =
            {
                {"zuobinfa", 200, Rotate, -15, -15, 1ms, 0ms, {28, 0}},
                {"body", 201, Fade, 0, 1, 200ms},
                {"body", 300, Rotate, 0, -2, 200ms, 100ms, {110, 420}},
                {"body", 301, Rotate, 0, 3, 100ms, 300ms, {110, 420}},
                {"body", 302, Rotate, 0, -1, 100ms, 400ms, {110, 420}},
                {"tou", 300, Rotate, 0, -6, 200ms, 100ms, {80, 150}},
                {"tou", 301, Rotate, 0, 6, 100ms, 300ms, {80, 150}},
                {"zuobinfa", 300, Rotate, 0, -10, 100ms, 400ms, {28, 0}},
                {"zuobinfa", 301, Rotate, 0, 10, 100ms, 500ms, {28, 0}},
                {"youbinfa", 300, Rotate, 0, -5, 100ms, 400ms, {32, 0}},
                {"youbinfa", 301, Rotate, 0, 5, 100ms, 500ms, {32, 0}},
                {"huogebo", 300, Rotate, 0, -5, 200ms, 200ms, {0, 0}},
                {"huogebo", 301, Rotate, 0, 5, 100ms, 400ms, {0, 0}},
                {"huogebo", 302, Rotate, 0, -2, 100ms, 500ms, {0, 0}},
                {"nashanshou", 300, Rotate, 0, -5, 200ms, 200ms, {149, -32}},
                {"nashanshou", 301, Rotate, 0, 5, 100ms, 400ms, {149, -32}},
            },
        .idle = {.clear = {{"shanzi", {300, 301, 302, 303}}},
                 .motions =
                     {
                         {"shanzi", 300, Rotate, 0, -10, 100ms, 900ms, {70, 110}},
                         {"shanzi", 301, Rotate, 0, 10, 100ms, 1000ms, {70, 110}},
                         {"shanzi", 302, Rotate, 0, -10, 100ms, 1100ms, {70, 110}},
                         {"shanzi", 303, Rotate, 0, 10, 100ms, 1200ms, {70, 110}},
                     }},
        // Eyes closed for the first second, open, then two blinks; open until the next cycle.
        .headTicks = {{1, 19, "toubi"},
                      {20, 20, "touban"},
                      {21, 21, "toukai"},
                      {34, 34, "touban"},
                      {35, 35, "toubi"},
                      {36, 36, "toukai"},
                      {38, 38, "touban"},
                      {39, 39, "toubi"},
                      {40, 40, "toukai"}},
        .cycle = 3000ms,
        .flight = HostessFlight{.table = "keyframes/guobiao_bufferly", .at = {-80, 0}},
    };
}

} // namespace

// Hands out the one table that all callers share. They get a const reference, so a caller who
// wants different values has to work on a copy.
const HostessTable& guobiaoHostess() {
    // A local static is built when control first reaches it, not at program start, and C++ makes
    // that first call safe even when several threads arrive together. Later calls skip
    // makeGuobiao.
    static const HostessTable table = makeGuobiao();
    return table;
}

} // namespace mj
