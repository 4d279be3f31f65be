// Where the game is shown and its input comes from: a real window, or nothing at all.
#pragma once

#include "platform/input.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mj {

struct DrawList;

inline constexpr PixelSize kDesignPixels{1280, 720};

class Display {
public:
    virtual ~Display() = default;

    /// The size at start, which fixes the layout for the whole run.
    virtual PixelSize screenSize() const = 0;
    /// The pixels that the surface covers now; it keeps its shape in a resized window.
    virtual PixelSize surfacePixels() const { return screenSize(); }
    /// Pixels per layout unit at start: the largest scale at which the design size fits the screen.
    float layoutScale() const {
        const Size screen = screenSize().toSize();
        return std::min(screen.width / kDesignPixels.width, screen.height / kDesignPixels.height);
    }
    /// The surface in layout units.
    Size surfaceSize() const { return screenSize().toSize() / layoutScale(); }

    /// The input since the last call.
    virtual std::vector<Input> takeInput() = 0;
    /// False while nobody could see a frame, which is then not even recorded.
    virtual bool visible() const = 0;
    virtual void present(const DrawList& list) = 0;

    /// Turns typing on, with the input method's candidates beside `field`, or off.
    virtual void setTextInput(const std::optional<Rect>& field) = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

/// A display without a window, whose input is handed to it.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(PixelSize size = kDesignPixels) : m_size(size) {}

    void push(Input input) { m_input.push_back(std::move(input)); }
    const std::optional<Rect>& textInput() const { return m_textInput; }

    PixelSize screenSize() const override { return m_size; }
    std::vector<Input> takeInput() override { return std::exchange(m_input, {}); }
    bool visible() const override { return false; }
    void present(const DrawList& /*list*/) override {}
    void setTextInput(const std::optional<Rect>& field) override { m_textInput = field; }
    std::string clipboard() const override { return m_clipboard; }
    void setClipboard(const std::string& text) override { m_clipboard = text; }

private:
    PixelSize m_size;
    std::vector<Input> m_input;
    std::optional<Rect> m_textInput;
    std::string m_clipboard;
};

} // namespace mj
