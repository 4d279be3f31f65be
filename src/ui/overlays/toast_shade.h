// The loading shade: it dims the screen, swallows every touch and shows a figure riding a cloud.
#pragma once

#include "base/global.h"
#include "engine/drawing/drawing_base.h"

namespace mj {

/// The shared instance counts HTTP requests; whoever else waits keeps one of its own as a member.
class ToastShade : public Singleton<ToastShade> {
public:
    static constexpr int kDefaultLevel = 51;

    ToastShade() = default;
    ToastShade(const ToastShade&) = delete;
    ToastShade& operator=(const ToastShade&) = delete;
    ~ToastShade() { stopTimer(); }

    /// Holds from the next `play` on.
    void setLevel(int level = kDefaultLevel) { m_level = level; }
    /// Shows the shade, and counts one more wait.
    void play();
    /// Counts one wait less, and hides the shade after the last.
    void stopCommand();
    /// Hides the shade and frees its drawings, whatever the count, which stays.
    void stopTimer() { m_root.destroy(); }

private:
    Handle<DrawingBase> m_root;
    int m_level = kDefaultLevel;
    int m_commandCount = 0;
};

} // namespace mj
