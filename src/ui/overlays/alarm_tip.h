// The game's toast: one line on a bar at the top of the screen. A line too long for the bar scrolls through it.
#pragma once

#include "base/global.h"
#include "engine/drawing/drawing_base.h"

namespace mj {

class AlarmTip : public Singleton<AlarmTip> {
public:
    ~AlarmTip() { m_root.destroy(); }

    /// Replaces the toast that shows, unless `message` is empty. It is shown as it stands, never used as a format.
    static Handle<DrawingBase> play(const std::string& message);
    static void stop() { getInstance().m_root.destroy(); }

private:
    Handle<DrawingBase> m_root;
};

} // namespace mj
