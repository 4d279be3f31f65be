// An X server of the test's own, with a real pointer and a screen that can be read back.
#pragma once

#include "platform/bitmap.h"

#include <sys/types.h>

#include <string>
#include <string_view>

namespace mj {

/// Windows that are opened while it exists appear on it.
class VirtualDesktop {
public:
    explicit VirtualDesktop(PixelSize size);
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    static void click(Vec2 point);
    /// Any pointer or keyboard action: "key Return", "click 5" (the wheel, downwards). Text that the keyboard has no
    /// key for is typed on keys that are mapped for a moment, so the window must be read meanwhile: do not `wait` then.
    static void xdotool(const std::string& arguments, bool wait = true);
    /// Gives each character of the text a key of its own that stays, so that typing it remaps nothing. A key that is
    /// mapped only while it is pressed reads as another one, or as none, to a window that is slow to look it up.
    static void addKeys(std::u32string_view text);
    /// Asks the top-level window of this title to close, as a window manager's close button does. False when there is
    /// no such window.
    static bool requestClose(std::string_view title);
    Bitmap screen() const;

private:
    void stop();

    PixelSize m_size;
    std::string m_folder;
    pid_t m_server = 0;
};

} // namespace mj
