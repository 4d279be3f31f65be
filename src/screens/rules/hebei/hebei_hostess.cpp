// The Hebei hostess: a girl with two braids who carries a bag and plays with a lock of her hair. She sways in sideways
// while her braids and bag swing out and settle; then every 3 s she turns her hand and the lock away and back, blinks
// twice and sends out butterflies. A tap on her always asks for Hebei.
#include "screens/rules/hebei/hebei_hostess.h"

namespace mj {
namespace {

using enum HostessMotion::Kind;

// The first string of a part is the name that the motions, faces and ticks use, and the path holds
// the layout's node names; only wantoufashou differs from its node, wantoufadeshou. A swing is a
// chain of Rotate rows about one point, each starting as the one before ends: zuobianzi runs 200
// to 400, 400 to 500, 500 to 700 and 700 to 900 ms. Its angles -10, 40, -30, 20 and -20 sum to 0,
// as do those of youbianzi, so both braids end at their drawn angle. Lengthening a row means
// shifting the later delays.
HostessTable makeHebei() {
    const Vec2 leftBraid{52, 2};
    const Vec2 rightBraid{4, 4};
    const Vec2 grip{33, 82};
    const Vec2 cord{30, 3};
    const Vec2 elbow{21, 89};
    const Vec2 root{15, 2};
    return {
        .layout = "hebeientergril",
        .parts =
            {
                {"relat", {"relat"}},
                {"wutai", {"relat", "wutai"}},
                {"body", {"relat", "body"}},
                {"zuobianzi", {"relat", "body", "zuobianzi"}, true},
                {"shenti", {"relat", "body", "shenti"}, true},
                {"wantoufashou", {"relat", "body", "shenti", "wantoufadeshou"}, true},
                {"tidaishou", {"relat", "body", "shenti", "tidaishou"}, true},
                {"daizi", {"relat", "body", "shenti", "daizi"}, true},
                {"tou", {"relat", "body", "tou"}},
                {"youbianzi", {"relat", "body", "tou", "youbianzi"}, true},
                {"zuobinfa", {"relat", "body", "tou", "zuobinfa"}, true},
                {"toubi", {"relat", "body", "tou", "toubi"}, true},
                {"touban", {"relat", "body", "tou", "touban"}, true},
                {"toukai", {"relat", "body", "tou", "toukai"}, true},
                {"beiwantoufa", {"relat", "body", "tou", "beiwantoufa"}, true},
            },
        .stage = "wutai",
        .body = "body",
        .faces = {{"toubi", "touban", "toukai"}},
        .entrance =
            {
                {"body", 201, MoveX, 0, 6, 200ms, 150ms},
                {"body", 202, MoveX, 0, -6, 200ms, 350ms},
                {"body", 203, MoveX, 0, 5, 200ms, 550ms},
                {"body", 204, Fade, 0, 1, 150ms},
                {"zuobianzi", 199, Rotate, -10, -10, 0ms, 0ms, leftBraid},
                {"zuobianzi", 200, Rotate, 0, 40, 200ms, 200ms, leftBraid},
                {"zuobianzi", 201, Rotate, 0, -30, 100ms, 400ms, leftBraid},
                {"zuobianzi", 202, Rotate, 0, 20, 200ms, 500ms, leftBraid},
                {"zuobianzi", 203, Rotate, 0, -20, 200ms, 700ms, leftBraid},
                {"zuobinfa", 200, Rotate, 5, 5, 0ms, 0ms, {19, 4}},
                {"youbianzi", 199, Rotate, -20, -20, 0ms, 0ms, rightBraid},
                {"youbianzi", 200, Rotate, 0, 35, 200ms, 200ms, rightBraid},
                {"youbianzi", 201, Rotate, 0, -30, 200ms, 400ms, rightBraid},
                {"youbianzi", 202, Rotate, 0, 25, 100ms, 600ms, rightBraid},
                {"youbianzi", 203, Rotate, 0, -10, 200ms, 700ms, rightBraid},
                {"tidaishou", 300, Rotate, 0, -10, 200ms, 200ms, grip},
                {"tidaishou", 301, Rotate, 0, 10, 200ms, 400ms, grip},
                {"daizi", 300, Rotate, -45, -45, 0ms, 0ms, cord},
                {"daizi", 301, Rotate, 0, 80, 200ms, 200ms, cord},
                {"daizi", 302, Rotate, 0, -50, 200ms, 400ms, cord},
                {"daizi", 303, Rotate, 0, 20, 100ms, 600ms, cord},
                {"daizi", 304, Rotate, 0, -20, 200ms, 700ms, cord},
                {"daizi", 305, Rotate, 0, 15, 200ms, 900ms, cord},
                {"daizi", 306, Rotate, 0, -10, 200ms, 1100ms, cord},
            },
        .idle = {.clear = {{"wantoufashou", {300, 301}}, {"beiwantoufa", {300, 301, 302, 303}}},
                 .motions =
                     {
                         {"wantoufashou", 300, Rotate, 0, 10, 1500ms, 0ms, elbow},
                         {"wantoufashou", 301, Rotate, 0, -10, 1500ms, 1500ms, elbow},
                         {"beiwantoufa", 300, Rotate, 0, -10, 1500ms, 0ms, root},
                         {"beiwantoufa", 301, Rotate, 0, 10, 1500ms, 1500ms, root},
                         {"beiwantoufa", 302, Stretch, 1, 1.1F, 1500ms, 0ms, root},
                         {"beiwantoufa", 303, Stretch, 1, 0.9091F, 1500ms, 1500ms, root},
                     }},
        // Her eyes open at tick 6 and blink twice a cycle.
        .headTicks = {{6, 6, "toukai"},
                      {27, 27, "touban"},
                      {28, 28, "toubi"},
                      {29, 29, "touban"},
                      {30, 30, "toukai"},
                      {50, 50, "touban"},
                      {51, 51, "toubi"},
                      {52, 52, "touban"},
                      {53, 53, "toukai"}},
        .cycle = 3000ms,
        .flight = HostessFlight{.table = "keyframes/hebei_bufferly", .at = {50, 20}, .autoRelease = true},
        .tapType = GameType::HBMJ,
    };
}

} // namespace

// The table is built on the first call and the same object returned after that, so a caller may
// keep the reference until the program exits. Its idle part has to end where it began, because it
// repeats each cycle: the paired turns of 10 and -10 take 1500 ms each and fill the 3000 ms cycle,
// and beiwantoufa's stretch to 1.1 is undone by 0.9091, as their product is about 1. The clear
// list names the same ids as the idle motions, part by part, so a motion added there needs its id
// listed too.
const HostessTable& hebeiHostess() {
    static const HostessTable table = makeHebei();
    return table;
}

} // namespace mj
