// The keyboard and the input method of the device. Typing is on for one taker at a time, who then has every key,
// every typed text and every composition; the rest of the game does not see them.
#pragma once

#include "base/global.h"
#include "engine/callback.h"
#include "platform/display.h"

namespace mj {

class Keyboard : public Singleton<Keyboard> {
public:
    /// Without a display there is no input method and no clipboard but the keyboard's own.
    explicit Keyboard(Display* display = nullptr) : m_display(display) {}

    /// Takes the place of a former taker. The input method shows its candidates beside `field`, on the screen.
    void startTyping(const Owner& taker, const Rect& field, Callback<const Input&> receive);
    /// Only the taker itself can end its typing.
    void stopTyping(const Owner& taker);
    bool typing() const { return static_cast<bool>(m_taker) && static_cast<bool>(m_receive); }

    /// Keys, texts and compositions go to the taker while it types. True when it had the input.
    bool receive(const Input& input);

    std::string clipboard() const;
    void setClipboard(const std::string& text);

private:
    Display* m_display;
    Life m_taker;
    Callback<const Input&> m_receive;
    std::string m_clipboard;
};

} // namespace mj
