/*
 * Opens SDL's video subsystem, a window and its OpenGL ES 2 context, and can make a second context
 * that shares textures with the first for use on another thread. `GlContext` builds its members in
 * the order video, window, context and so releases them in reverse, also when its constructor
 * throws halfway. SDL keeps the GL attributes globally, so the context made by `share` gets the
 * same profile, version and buffer sizes as the first.
 */
#include "platform/gl/gl_context.h"

#include "platform/memory_use.h"

#include <SDL.h>

#include <stdexcept>

namespace mj {
namespace {

// SDL's message is read right after the failure, before another SDL call can replace it.
void require(bool succeeded, const std::string& what) {
    if (!succeeded) {
        throw std::runtime_error(what + ": " + SDL_GetError());
    }
}

} // namespace

GlContext::VideoSubsystem::VideoSubsystem() {
    // If this throws, the destructor does not run, so a failed start is not matched by a quit.
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot open the display");
}

GlContext::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext::GlContext(const std::string& title, PixelSize size, std::uint32_t windowFlags)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // A software driver starts its threads with the context.
    keepHeapsFew();
    // Attributes must be set before the window is made, since its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    // SDL's default minor version of 1 fails on X11.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, windowFlags | SDL_WINDOW_OPENGL));
    require(m_window != nullptr, "cannot open a window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    require(m_context != nullptr, "OpenGL ES 2 is not available");
}

PixelSize GlContext::drawableSize() const {
    PixelSize size;
    // In pixels, which on a high-density display can be more than the window's own size.
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

void GlContext::makeCurrent() const {
    SDL_GL_MakeCurrent(m_window.get(), m_context.get());
}

std::unique_ptr<SharedGlContext> GlContext::share() const {
    // The new context shares with whichever one is current when it is made, so this one has to be.
    makeCurrent();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    void* shared = SDL_GL_CreateContext(window);
    // Switched off again, or contexts made later would share too.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making it made it current here.
    makeCurrent();
    // Tested only after this context is current again, so a failure leaves the caller's binding
    // intact. The window has no owner yet and is destroyed by hand.
    if (shared == nullptr) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::make_unique<SharedGlContext>(window, shared);
}

SharedGlContext::~SharedGlContext() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

bool SharedGlContext::makeCurrent(bool current) const {
    // The result is taken before the cleanup, which also drops the thread's SDL error message.
    const bool done = SDL_GL_MakeCurrent(m_window, current ? m_context : nullptr) == 0;
    // What SDL keeps for the thread, which it frees by itself only for threads of its own.
    if (!current) SDL_TLSCleanup();
    return done;
}

} // namespace mj
