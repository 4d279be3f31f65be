#include "screens/devtools/devtools_windows.h"

#include "model/settings/hall_config.h"
#include "protocol/tile.h"
#include "screens/devtools/robot_cards_popu.h"
#include "screens/devtools/test_tool_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

RobotCardsData sampleHands() {
    return {.hands = {
                {SEAT_3, "对家1000003", parseTiles("123m 456p 789s 11z 223z")},
                {SEAT_1, "自己2147483647", parseTiles("11223344556677m")},
                {SEAT_4, "上家1000004", {kHiddenTile, kHiddenTile, kHiddenTile, kHiddenTile, Tile{0x05}}},
                {SEAT_2, "下家1000002", {}},
            }};
}

} // namespace

void registerDevtoolsWindows(WindowConfigMap& windows) {
    windows.add<RobotCardsPopu>({.layout = "robotCardsPopu", .zOrder = 60, .backHide = true},
                                [] { return sampleHands(); });
    // Above every popup of the game, so that it can be reached from any, and below the message box of its list. Shown
    // before any gate is known, it shows one of the stand-in's.
    windows.add<TestToolPopu>({.layout = "testToolPopu", .zOrder = 190, .backHide = true}, {}, [] {
        Gate& gate = HallConfig::getInstance().gate;
        if (!gate.valid()) gate = {"127.0.0.1", 7400};
    });
}

} // namespace mj
