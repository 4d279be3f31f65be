// The window as the benchmark's game sees it: its drawing can be switched off, and it times each frame it presents.
#pragma once

#include "engine/motion/timer.h"
#include "platform/draw_list.h"
#include "platform/gl/draw_breakdown.h"
#include "platform/gl/texture_store.h"
#include "platform/window.h"

#include <optional>

namespace mj {

class BenchDisplay : public Display {
public:
    explicit BenchDisplay(Window& window) : m_window(window) {}

    /// Off, the game runs as if minimised, and records nothing.
    void setDrawing(bool drawing) { m_drawing = drawing; }
    /// Draws and waits until the frame is drawn, then shows it. Gives the time until it was drawn: showing it, which
    /// copies the frame out, costs every frame alike.
    FineMillis presentFinished(const DrawList& list);
    /// Of the last `presentFinished`: what showing the drawn frame took.
    FineMillis showTime() const { return m_showTime; }

    /// Of the last `present`: all of it, and the part that went into batching, which is the game's own work.
    FineMillis presentTime() const { return m_presentTime; }
    FineMillis batchingTime() const;
    int drawCalls() const;
    /// Of the last frame presented: the part of batching that got pixels onto the GPU.
    const TextureWork& textureWork() const;
    /// Frames the game presented that showed the same picture as the one it presented before.
    int repeatsPresented() const { return m_repeats; }
    std::size_t textureCount() const;
    TextureStore::HeldBytes textureBytes() const;
    /// While on, each frame keeps the figures of its draw calls.
    void keepBreakdown(bool keep);
    const std::vector<DrawCallFigures>& breakdown() const;

    PixelSize screenSize() const override { return m_window.screenSize(); }
    PixelSize surfacePixels() const override { return m_window.surfacePixels(); }
    std::vector<Input> takeInput() override;
    /// What asking the driver for input took, in all frames so far. Each frame asks once: a window asks its display
    /// server, and the offscreen driver has nothing to ask.
    FineMillis inputTime() const { return m_inputTime; }
    /// Of the last frame.
    FineMillis lastInputTime() const { return m_lastInputTime; }
    bool visible() const override { return m_drawing && m_window.visible(); }
    void present(const DrawList& list) override;
    void setTextInput(const std::optional<Rect>& field) override { m_window.setTextInput(field); }
    std::string clipboard() const override { return m_window.clipboard(); }
    void setClipboard(const std::string& text) override { m_window.setClipboard(text); }

private:
    Window& m_window;
    bool m_drawing = true;
    FineMillis m_presentTime{};
    FineMillis m_showTime{};
    FineMillis m_inputTime{};
    FineMillis m_lastInputTime{};
    std::optional<DrawList> m_presented;
    int m_repeats = 0;
};

} // namespace mj
