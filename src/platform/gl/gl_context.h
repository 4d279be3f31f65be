// An SDL window with a current OpenGL ES 2 context.
#pragma once

#include "platform/geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace mj {

/// A context that shares the textures of another, for work on a thread of its own. It is made on the thread of the
/// other, and made current on its own thread only.
class SharedGlContext {
public:
    SharedGlContext(SDL_Window* window, void* context) : m_window(window), m_context(context) {}
    ~SharedGlContext();
    SharedGlContext(const SharedGlContext&) = delete;
    SharedGlContext& operator=(const SharedGlContext&) = delete;

    /// On its own thread: binds it, or with false lets go of it, and of what SDL keeps for the thread. Whether that
    /// could be done.
    bool makeCurrent(bool current) const;

private:
    /// A hidden window of its own, since a window may be current on only one thread.
    SDL_Window* m_window;
    void* m_context;
};

class GlContext {
public:
    /// Throws `std::runtime_error` with SDL's reason.
    GlContext(const std::string& title, PixelSize size, std::uint32_t windowFlags);

    SDL_Window* window() const { return m_window.get(); }
    PixelSize drawableSize() const;
    void makeCurrent() const;
    /// Makes a context that shares this one's textures, and leaves this one current. None where the driver has none.
    std::unique_ptr<SharedGlContext> share() const;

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
