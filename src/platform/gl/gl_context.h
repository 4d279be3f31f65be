// An SDL window with a current OpenGL ES 2 context.
#pragma once

#include "platform/geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace mj {

class GlContext {
public:
    /// Throws `std::runtime_error` with SDL's reason.
    GlContext(const std::string& title, PixelSize size, std::uint32_t windowFlags);

    SDL_Window* window() const { return m_window.get(); }
    PixelSize drawableSize() const;
    void makeCurrent() const;

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    VideoSubsystem m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

} // namespace mj
