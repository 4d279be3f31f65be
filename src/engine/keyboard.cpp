/*
 * Routes keys, typed text and compositions to the one current taker, and keeps the display's text
 * input in step with it.
 */
#include "engine/keyboard.h"

namespace mj {

void Keyboard::startTyping(const Owner& taker, const Rect& field, Callback<const Input&> receive) {
    m_taker = taker.life();
    m_receive = std::move(receive);
    if (m_display) m_display->setTextInput(field);
}

void Keyboard::stopTyping(const Owner& taker) {
    // A former taker that stops late must not end the typing of the one that replaced it.
    if (m_taker != taker.life()) return;
    m_taker = {};
    m_receive = nullptr;
    if (m_display) m_display->setTextInput(std::nullopt);
}

bool Keyboard::receive(const Input& input) {
    const bool typed = std::holds_alternative<KeyInput>(input) || std::holds_alternative<TextInput>(input) ||
                       std::holds_alternative<CompositionInput>(input);
    if (!typed) return false;
    if (!typing()) {
        // A taker that ended without saying so leaves the input method on.
        if (m_receive) {
            // With the callback cleared, later inputs skip this block, so the display is told once
            // and not at every key.
            m_receive = nullptr;
            if (m_display) m_display->setTextInput(std::nullopt);
        }
        return false;
    }
    m_receive(input);
    return true;
}

std::string Keyboard::clipboard() const {
    return m_display ? m_display->clipboard() : m_clipboard;
}

void Keyboard::setClipboard(const std::string& text) {
    if (m_display)
        m_display->setClipboard(text);
    else
        m_clipboard = text;
}

} // namespace mj
