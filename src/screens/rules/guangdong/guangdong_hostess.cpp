// The Guangdong hostess: a girl in a skirt who holds a handkerchief and carries a small bird on her raised arm. She
// sways in with her skirt, arms, handkerchief and bird; then every 3 s she bobs her arm twice, the bird flaps its wing
// through the second half of the cycle, and she blinks twice. She has no butterflies.
#include "screens/rules/guangdong/guangdong_hostess.h"

namespace mj {
namespace {

using enum HostessMotion::Kind;

// Describes the figure as data. The first string of each part is the key that stage, body, faces,
// motions and headTicks use; the list after it is the path of node names in the layout. The two
// may differ: toukai, touban and toubi stand for the nodes head1, head2 and head3. A motion gives
// its part, a number that is unique within that part, the kind, the start and end values, the
// duration, the delay and, for some, a pivot. Renaming a key means renaming it in every one of
// these tables.
HostessTable makeGuangdong() {
    // The pivots are points in the frame of the part that turns. The skirt has two: it rotates
    // about this one and stretches from hem. It hangs beside shenti rather than under it, so it
    // does not follow the body's turns and needs its own.
    const Vec2 skirtTurn{30, 44};
    const Vec2 hem{80, 190};
    // The turns of a part add up, and those about this point cancel out: -1.5 + 3 - 1.5 = 0, so
    // the body is upright again at 800 ms. A changed angle needs a matching change in another
    // step, or the body stays tilted.
    const Vec2 waist{50, 250};
    const Vec2 shoulder{0, 25};
    // Shared by the entrance and the idle motions of Node_leftArm, so that the arm hinges at one
    // point in both. The idle turns 4, -4, 4 and -4 sum to zero; a remainder would leave the arm
    // off its resting angle after the bobs.
    const Vec2 raisedShoulder{124, 94};
    // Only toukai, the open-eyed face, turns about the neck. The three faces are siblings under
    // shenti, so touban and toubi do not take part in this sway and would look out of line if
    // shown during it. The turns -7, 7, -4 and 4 bring the head back to rest at 800 ms.
    const Vec2 neck{80, 130};
    // Node_bird lies under leftArm, so the bird is carried by the arm and its own turns about the
    // perch come on top of the arm's.
    const Vec2 perch{70, 52};
    // Delays chain the steps of a part: the skirt's first turn starts at 300 ms, lasts 200 ms and
    // ends just as the second starts at 500 ms. When a duration changes, the later delays of that
    // part have to move with it. The idle clear list names the same parts and numbers as the idle
    // motions, and the two have to be kept in step.
    return {
        .layout = "guangdongentergril",
        .parts =
            {
                {"relat", {"relat"}},
                {"stage", {"relat", "stage"}},
                {"shenti_node", {"relat", "shenti_node"}, true},
                {"shadow", {"relat", "shenti_node", "shadow"}},
                {"skirt", {"relat", "shenti_node", "skirt"}, true},
                {"shenti", {"relat", "shenti_node", "shenti"}, true},
                {"rightArm", {"relat", "shenti_node", "shenti", "rightArm"}, true},
                {"Node_rightHand", {"relat", "shenti_node", "shenti", "rightArm", "Node_rightHand"}, true},
                {"handkerchief",
                 {"relat", "shenti_node", "shenti", "rightArm", "Node_rightHand", "handkerchief"},
                 true},
                {"rightHand", {"relat", "shenti_node", "shenti", "rightArm", "Node_rightHand", "rightHand"}, true},
                {"Node_leftArm", {"relat", "shenti_node", "shenti", "Node_leftArm"}, true},
                {"leftArm", {"relat", "shenti_node", "shenti", "Node_leftArm", "leftArm"}, true},
                {"Node_bird", {"relat", "shenti_node", "shenti", "Node_leftArm", "leftArm", "Node_bird"}, true},
                {"birdWing",
                 {"relat", "shenti_node", "shenti", "Node_leftArm", "leftArm", "Node_bird", "birdWing"},
                 true},
                {"toukai", {"relat", "shenti_node", "shenti", "head1"}, true},
                {"touban", {"relat", "shenti_node", "shenti", "head2"}, true},
                {"toubi", {"relat", "shenti_node", "shenti", "head3"}, true},
            },
        .stage = "stage",
        .body = "shenti_node",
        .faces = {{"toubi", "touban", "toukai"}},
        .entrance =
            {
                {"shenti_node", 201, Fade, 0, 1, 200ms},
                {"shadow", 201, Fade, 0, 1, 200ms, 300ms},
                {"skirt", 200, Rotate, 0, -1, 200ms, 300ms, skirtTurn},
                {"skirt", 201, Rotate, 0, 1, 200ms, 500ms, skirtTurn},
                {"skirt", 202, Stretch, 1, 1.03F, 200ms, 300ms, hem},
                {"skirt", 203, Stretch, 1, 0.971F, 200ms, 500ms, hem},
                {"shenti", 199, Rotate, 0, -1.5F, 200ms, 300ms, waist},
                {"shenti", 200, Rotate, 0, 3, 200ms, 500ms, waist},
                {"shenti", 201, Rotate, 0, -1.5F, 100ms, 700ms, waist},
                {"rightArm", 200, Rotate, 0, -10, 200ms, 300ms, shoulder},
                {"rightArm", 201, Rotate, 0, 12.5F, 100ms, 500ms, shoulder},
                {"rightArm", 202, Rotate, 0, -2.5F, 100ms, 600ms, shoulder},
                {"Node_leftArm", 200, Rotate, 0, -2, 100ms, 600ms, raisedShoulder},
                {"Node_leftArm", 201, Rotate, 0, 2, 100ms, 700ms, raisedShoulder},
                {"toukai", 200, Rotate, 0, -7, 200ms, 300ms, neck},
                {"toukai", 201, Rotate, 0, 7, 100ms, 500ms, neck},
                {"toukai", 202, Rotate, 0, -4, 100ms, 600ms, neck},
                {"toukai", 203, Rotate, 0, 4, 100ms, 700ms, neck},
                {"handkerchief", 200, Rotate, 0, -8, 200ms, 300ms},
                {"handkerchief", 201, Rotate, 0, -11, 100ms, 500ms},
                {"handkerchief", 202, Rotate, 0, 17, 100ms, 600ms},
                {"handkerchief", 203, Rotate, 0, 2, 100ms, 700ms},
                {"rightHand", 200, Rotate, 0, -3, 200ms, 300ms},
                {"rightHand", 201, Rotate, 0, 3, 100ms, 500ms},
                {"Node_bird", 200, Rotate, 0, 17, 200ms, 300ms, perch},
                {"Node_bird", 201, Rotate, 0, -17, 100ms, 500ms, perch},
                {"Node_bird", 202, Rotate, 0, 15, 100ms, 600ms, perch},
                {"Node_bird", 203, Rotate, 0, -15, 100ms, 700ms, perch},
                {"rightArm", 300, Rotate, 0, 3, 100ms, 1000ms, shoulder},
                {"rightArm", 301, Rotate, 0, -3, 200ms, 1100ms, shoulder},
                {"handkerchief", 300, Rotate, 0, 5, 100ms, 1000ms},
                {"handkerchief", 301, Rotate, 0, -5, 200ms, 1100ms},
            },
        .idle = {.clear = {{"Node_leftArm", {300, 301, 302, 303}}, {"birdWing", {300}}},
                 .motions =
                     {
                         {"Node_leftArm", 300, Rotate, 0, 4, 100ms, 1000ms, raisedShoulder},
                         {"Node_leftArm", 301, Rotate, 0, -4, 200ms, 1100ms, raisedShoulder},
                         {"Node_leftArm", 302, Rotate, 0, 4, 100ms, 1300ms, raisedShoulder},
                         {"Node_leftArm", 303, Rotate, 0, -4, 100ms, 1400ms, raisedShoulder},
                         {"birdWing", 300, Rotate, 0, -20, 100ms, 1500ms, {29, 11}, true},
                     }},
        // Two blinks a cycle; her eyes are open otherwise.
        .headTicks = {{24, 24, "touban"},
                      {25, 25, "toubi"},
                      {26, 26, "touban"},
                      {27, 27, "toukai"},
                      {48, 48, "touban"},
                      {49, 49, "toubi"},
                      {50, 50, "touban"},
                      {51, 51, "toukai"}},
        .cycle = 3000ms,
    };
}

} // namespace

// The table is built on the first call and shared by all later ones, so the reference stays valid
// until the program ends.
const HostessTable& guangdongHostess() {
    static const HostessTable table = makeGuangdong();
    return table;
}

} // namespace mj
