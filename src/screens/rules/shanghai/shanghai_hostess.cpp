// The Shanghai hostess: a girl with waved hair in a qipao, her bag on her arm. She sways in with her hair and bag
// swinging, tilts her head and keeps swaying gently; every 1.5 s she wakes, blinks, and her lips close and open.
#include "screens/rules/shanghai/shanghai_hostess.h"

namespace mj {
namespace {

using enum HostessMotion::Kind;

// Two face groups share one headTicks list, eyes and lips: the lips go to zuibi at tick 1, zuiban
// at 16 and zuikai at 26, while the eyes go from toukai at 6 through touban and toubi back to
// toukai at 24. In the entrance the body's turns of -1, 1, -0.5 and 0.5 sum to 0, and each starts
// as the one before ends, from 300 to 800 ms. Body motion 300 has an id of its own, so it can
// start at 700 ms beside 205; it is the gentle sway and the one row with a trailing true.
HostessTable makeShanghai() {
    const Vec2 leftHair{27, 1};
    const Vec2 rightHair{32, 9};
    const Vec2 feet{120, 420};
    const Vec2 strap{12, 3};
    return {
        .layout = "shanghaientergril",
        .parts =
            {
                {"relat", {"relat"}},
                {"wutai", {"relat", "wutai"}},
                {"body", {"relat", "body"}},
                {"tou", {"relat", "body", "tou"}},
                {"shenti", {"relat", "body", "shenti"}, true},
                {"bao", {"relat", "body", "shenti", "bao"}, true},
                {"zuofa", {"relat", "body", "tou", "zuofa"}, true},
                {"youfa", {"relat", "body", "tou", "youfa"}, true},
                {"zuibi", {"relat", "body", "tou", "zuibi"}, true},
                {"zuiban", {"relat", "body", "tou", "zuiban"}, true},
                {"zuikai", {"relat", "body", "tou", "zuikai"}, true},
                {"toubi", {"relat", "body", "tou", "toubi"}, true},
                {"touban", {"relat", "body", "tou", "touban"}, true},
                {"toukai", {"relat", "body", "tou", "toukai"}, true},
            },
        .stage = "wutai",
        .body = "body",
        .faces = {{"toubi", "touban", "toukai"}, {"zuibi", "zuiban", "zuikai"}},
        .entrance =
            {
                {"body", 201, Fade, 0, 1, 200ms},
                {"zuofa", 200, Rotate, 0, -10, 200ms, 300ms, leftHair},
                {"zuofa", 201, Rotate, 0, 8, 100ms, 500ms, leftHair},
                {"zuofa", 202, Rotate, 0, -4, 100ms, 600ms, leftHair},
                {"zuofa", 203, Rotate, 0, 4, 200ms, 700ms, leftHair},
                {"zuofa", 300, Rotate, 0, -2, 500ms, 700ms, leftHair},
                {"youfa", 200, Rotate, 0, -5, 200ms, 300ms, rightHair},
                {"youfa", 201, Rotate, 0, 5, 100ms, 500ms, rightHair},
                {"youfa", 202, Rotate, 0, -4, 100ms, 600ms, rightHair},
                {"youfa", 203, Rotate, 0, 4, 200ms, 700ms, rightHair},
                {"youfa", 300, Rotate, 0, -2, 700ms, 700ms, rightHair},
                {"body", 202, Rotate, 0, -1, 200ms, 300ms, feet},
                {"body", 203, Rotate, 0, 1, 100ms, 500ms, feet},
                {"body", 204, Rotate, 0, -0.5F, 100ms, 600ms, feet},
                {"body", 205, Rotate, 0, 0.5F, 100ms, 700ms, feet},
                {"body", 300, Rotate, 0.2F, -0.2F, 1000ms, 700ms, feet, true},
                {"bao", 200, Rotate, 0, -10, 200ms, 300ms, strap},
                {"bao", 201, Rotate, 0, 9, 100ms, 500ms, strap},
                {"bao", 202, Rotate, 0, -5, 100ms, 600ms, strap},
                {"bao", 203, Rotate, 0, 5, 100ms, 700ms, strap},
                {"tou", 300, Rotate, 0, 5, 700ms, 0ms, {104, 153}},
            },
        // Each cycle closes her lips, opens her eyes and blinks once, then opens her lips.
        .headTicks = {{1, 1, "zuibi"},
                      {6, 6, "toukai"},
                      {16, 16, "zuiban"},
                      {18, 18, "touban"},
                      {20, 20, "toubi"},
                      {22, 22, "touban"},
                      {24, 24, "toukai"},
                      {26, 26, "zuikai"}},
        .cycle = 1500ms,
    };
}

} // namespace

// Built on the first call and shared from then on, so the reference stays valid until the program
// exits. Unlike the Hebei table, this one sets no idle motions, flight or tapType, which keep the
// defaults of HostessTable. What moves after the entrance therefore comes from headTicks and from
// body motion 300.
const HostessTable& shanghaiHostess() {
    static const HostessTable table = makeShanghai();
    return table;
}

} // namespace mj
