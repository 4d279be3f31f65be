// The Wuhan hostess: a girl with long hair in a jade robe who holds up a plum blossom. She sways in with her hair
// swinging; then every 5 s she lifts the blossom, turns her hand so that it falls and floats down, and finds a new
// one in her hand, while she blinks twice and butterflies fly round her.
#include "screens/rules/wuhan/wuhan_hostess.h"

namespace mj {
namespace {

using enum HostessMotion::Kind;

// The steps that the ends of her hand's motions start.
enum Step : std::uint8_t {
    kHandBack,    ///< the palm's turn has ended: the arm comes down and the palm tips
    kLetFall,     ///< the flower is back in place: it falls from her hand
    kPalmBack,    ///< the palm has tipped: it turns back
    kNewFlower,   ///< the palm is back: a flower is in it again
    kPetalDrifts, ///< the falling flower drifts back a little
    kPetalGone,   ///< the falling flower has landed
};

constexpr Vec2 kShoulder{20, 0};
constexpr Vec2 kElbow{0, 45};
constexpr Vec2 kWrist{10, 45};

const std::vector<std::pair<std::string_view, std::vector<int>>> kHandSlots{
    {"righ_hand_anim", {200}},   {"righ_hand_animup", {200}}, {"right_hand_anim2", {200}},
    {"right_hand_anim3", {200}}, {"right_hand_anim4", {200}},
};

HostessTable makeWuhan() {
    std::vector<HostessStep> steps(6);
    steps.at(kHandBack) = {
        .clear = kHandSlots,
        .motions =
            {
                {"righ_hand_anim", 200, Rotate, 0, 0, 250ms, 1000ms, kShoulder},
                {"righ_hand_animup", 200, Rotate, 0, 0, 250ms, 1050ms, kShoulder},
                {"right_hand_anim2", 200, Rotate, -27, 0, 250ms, 1100ms, kElbow},
                {"right_hand_anim4", 200, MoveY, -15, 0, 250ms, 1050ms, {}, false, kLetFall},
                {"right_hand_anim3", 200, Rotate, -20, 40, 400ms, 1250ms, kWrist, false, kPalmBack},
            },
    };
    steps.at(kLetFall) = {
        .hide = {"right_hand_anim4"},
        .drop = HostessDrop{.field = "flowerAnimImage",
                            .picture = "wuhanentergril_pin/yh.png",
                            .carrier = "right_hand_anim3"},
        .motions =
            {
                {"flowerAnimImage", 200, MoveY, 0, 165, 2000ms, 0ms, {}, false, kPetalGone},
                {"flowerAnimImage", 201, MoveX, 0, 40, 1200ms, 0ms, {}, false, kPetalDrifts},
                {"flowerAnimImage", 202, Fade, 1, 0, 1000ms, 1000ms},
                {"flowerAnimImage", 203, Scale, 1, 0.6F, 1500ms, 500ms},
            },
    };
    steps.at(kPalmBack) = {
        .clear = {{"right_hand_anim3", {200}}},
        .motions = {{"right_hand_anim3", 200, Rotate, 40, 0, 400ms, 0ms, kWrist, false, kNewFlower}},
    };
    steps.at(kNewFlower) = {.show = {"right_hand_anim4"}};
    steps.at(kPetalDrifts) = {
        .clear = {{"flowerAnimImage", {201}}},
        .motions = {{"flowerAnimImage", 201, MoveX, 40, 20, 800ms}},
    };
    steps.at(kPetalGone) = {.remove = {"flowerAnimImage"}};

    const Vec2 hair{110, 0};
    const Vec2 feet{110, 420};
    return {
        .layout = "wuhanentergril",
        .parts =
            {
                {"relat", {"relat"}},
                {"wutai", {"relat", "wutai"}},
                {"body", {"relat", "body"}},
                {"tou", {"relat", "body", "tou"}, true},
                {"left_hand", {"relat", "body", "left_hand"}, true},
                {"right_hand", {"relat", "body", "right_hand"}, true},
                {"bianzi", {"relat", "body", "bianzi"}},
                {"righ_hand_anim", {"relat", "body", "righ_hand_anim"}},
                {"righ_hand_animup", {"relat", "body", "righ_hand_animup"}},
                {"right_hand_anim2", {"relat", "body", "right_hand_anim2"}},
                {"right_hand_anim3", {"relat", "body", "right_hand_anim3"}},
                {"right_hand_anim4", {"relat", "body", "right_hand_anim4"}},
                {"head", {"relat", "body", "tou", "head"}, true},
                {"eye_bi", {"relat", "body", "tou", "eye_bi"}},
                {"eye_ban", {"relat", "body", "tou", "eye_ban"}},
                {"eye_kai", {"relat", "body", "tou", "eye_kai"}},
            },
        .searchesDeep = true,
        .stage = "wutai",
        .body = "body",
        .faces = {{"eye_bi", "eye_ban", "eye_kai"}},
        .ticksNeedFace = true,
        .entrance =
            {
                {"body", 201, Fade, 0, 1, 200ms},
                {"bianzi", 300, Rotate, 0, -8, 100ms, 100ms, hair},
                {"bianzi", 301, Rotate, 0, 8, 100ms, 200ms, hair},
                {"bianzi", 302, Rotate, 0, -6, 100ms, 300ms, hair},
                {"bianzi", 303, Rotate, 0, 6, 100ms, 400ms, hair},
                {"body", 300, Rotate, 0, -1, 200ms, 100ms, feet},
                {"body", 301, Rotate, 0, 2, 100ms, 300ms, feet},
                {"body", 302, Rotate, 0, -1, 100ms, 400ms, feet},
            },
        .idle = {.clear = kHandSlots,
                 .show = {"right_hand_anim4"},
                 .motions =
                     {
                         {"righ_hand_anim", 200, Rotate, 0, 0, 250ms, 1000ms, kShoulder},
                         {"righ_hand_animup", 200, Rotate, 0, 0, 250ms, 1050ms, kShoulder},
                         {"right_hand_anim2", 200, Rotate, 0, -27, 250ms, 1100ms, kElbow},
                         {"right_hand_anim4", 200, MoveY, 0, -15, 250ms, 1050ms},
                         {"right_hand_anim3", 200, Rotate, 0, -20, 300ms, 1150ms, kWrist, false, kHandBack},
                     }},
        .steps = std::move(steps),
        // Her eyes open at tick 6 and blink twice a cycle.
        .headTicks = {{6, 6, "eye_kai"},
                      {27, 27, "eye_ban"},
                      {28, 28, "eye_bi"},
                      {29, 29, "eye_ban"},
                      {30, 30, "eye_kai"},
                      {37, 37, "eye_ban"},
                      {38, 38, "eye_bi"},
                      {39, 39, "eye_ban"},
                      {40, 40, "eye_kai"}},
        .cycle = 5000ms,
        .flight = HostessFlight{.table = "keyframes/hebei_bufferly", .at = {0, -70}},
    };
}

} // namespace

const HostessTable& wuhanHostess() {
    static const HostessTable table = makeWuhan();
    return table;
}

} // namespace mj
