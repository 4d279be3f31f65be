// An X server of the test's own, with a real pointer and a screen that can be read back.
#pragma once

#include "platform/bitmap.h"

#include <sys/types.h>

namespace mj {

/// Windows that are opened while it exists appear on it.
class VirtualDesktop {
public:
    explicit VirtualDesktop(PixelSize size);
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    static void click(Vec2 point);
    Bitmap screen() const;

private:
    void stop();

    PixelSize m_size;
    std::string m_folder;
    pid_t m_server = 0;
};

} // namespace mj
