// The game's window on the desktop.
#pragma once

#include "platform/display.h"

#include <cstdint>
#include <memory>
#include <vector>

union SDL_Event;

namespace mj {

class GlContext;
class Gpu;

struct WindowOptions {
    std::string title;
    PixelSize size = kDesignPixels;
    bool fullscreen = false;
};

class Window : public Display {
public:
    /// Throws `std::runtime_error`, with the reason, when there is no display or no OpenGL ES.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    PixelSize screenSize() const override { return m_screenSize; }
    PixelSize surfacePixels() const override;
    std::vector<Input> takeInput() override;
    bool visible() const override { return !m_minimized; }
    void present(const DrawList& list) override;
    void setTextInput(const std::optional<Rect>& field) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;

    /// For measurements, the two halves of `present`: draws a frame and waits until it is drawn, and then shows it,
    /// which copies it to the screen, or on the offscreen driver into memory, a cost that every frame pays alike.
    void drawFinished(const DrawList& list);
    void show();
    const Gpu& gpu() const { return *m_gpu; }
    /// What became resident while the context of the thread that makes sheets was made and bound there.
    std::size_t secondContextBytes() const { return m_secondContextBytes; }
    Gpu& gpu() { return *m_gpu; }

private:
    /// From the surface's layout units to the window's coordinates, in which the mouse is reported.
    Matrix surfaceToWindow() const;
    Vec2 toSurface(int x, int y) const;
    std::optional<Input> translate(const SDL_Event& event);
    std::optional<Input> translateMouse(const SDL_Event& event);
    std::optional<Input> translateWindowEvent(const SDL_Event& event);

    std::unique_ptr<GlContext> m_context;
    std::unique_ptr<Gpu> m_gpu;
    PixelSize m_screenSize;
    Vec2 m_pointer;
    bool m_fingerDown = false;
    bool m_composing = false;
    bool m_minimized = false;
    /// On the offscreen driver, where a swap does nothing, each frame shown is copied here as a swap copies it out.
    bool m_copyAtSwap = false;
    std::vector<std::uint32_t> m_shownFrame;
    std::size_t m_secondContextBytes = 0;
};

} // namespace mj
