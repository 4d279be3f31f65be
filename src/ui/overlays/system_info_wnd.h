// The strip that test builds keep in the top left corner for the whole run: running timers, texture memory and frame
// rate, sampled once a second. A tap on it opens the test tools, which nothing else opens.
#pragma once

#include "engine/motion/timer.h"
#include "ui/widgets/node.h"
#include "ui/windows/window_door.h"

#include <cstddef>
#include <string>

namespace mj {

class Text;

using TestToolDoor = Door<WindowTag::TestToolPopu>;

/// Hangs from the screen root, above the popups and the toasts. A test build makes one; a release build none.
class SystemInfoWnd : public Node {
public:
    static constexpr int kLevel = 199;
    static constexpr Millis kRefresh = 1000ms;

    /// Places the strip and starts the sampling again.
    using Node::setPos;
    void setPos();
    /// Writes the three figures as they are now.
    void updateInfo();

protected:
    void initView() override;

private:
    Handle<Text> m_anim;
    Handle<Text> m_memory;
    Handle<Text> m_rate;
    Handle<Timer> m_refresh;
};

/// "M:5M512K": whole mebibytes, then the whole kibibytes left.
std::string textureMemoryText(std::size_t bytes);

} // namespace mj
