// A button for test builds that opens the test tools. Whoever wants it on screen makes one; the game itself does not.
#pragma once

#include "ui/widgets/node.h"
#include "ui/windows/window_door.h"

namespace mj {

/// The test tools, whose popup is not built yet.
using TestToolDoor = Door<WindowTag::TestToolPopu>;

/// Put on the screen root at level 199, with its button in the middle.
class TestToolManager : public Node {
public:
    static constexpr int kLevel = 199;

protected:
    void initView() override;
};

} // namespace mj
