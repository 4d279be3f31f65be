/*
 * Fills its parent with a node that holds one centred button; a click opens the declared test-tool
 * door, which only logs a warning while its tag has no row.
 */
#include "ui/windows/test_tool_manager.h"

#include "ui/widgets/button.h"
#include "ui/windows/window_manager.h"

namespace mj {

void TestToolManager::initView() {
    setLevel(kLevel);
    setFillParent(true, true);
    auto& button = add<Button>("common/buttons/green_small.png", "", Insets{30, 30, 0, 0});
    button.setSize(186, 68);
    button.named("btn_testTool").align(kAlignCenter);
    button.setOnClick([] { WindowManager::getInstance().open<TestToolDoor>(); });
}

} // namespace mj
