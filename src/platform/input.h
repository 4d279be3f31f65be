// What the player does, as the window reports it. Positions are in the surface's layout units.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <variant>

namespace mj {

enum class FingerAction : std::uint8_t { kFingerDown = 0, kFingerMove = 1, kFingerUp = 2, kFingerCancel = 3 };
using enum FingerAction;

/// The mouse is the finger; it moves only while its left button is held.
struct FingerInput {
    FingerAction action = kFingerDown;
    Vec2 position;
};

struct WheelInput {
    Vec2 position;
    /// Negative towards the end of a list.
    float notches = 0;
};

enum class Key : std::uint8_t {
    Back,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    /// A development key of the desktop: the table sends a chat face.
    SendFace,
};

struct KeyInput {
    Key key = Key::Back;
    bool shift = false;
};

/// Text typed, or committed by the input method.
struct TextInput {
    std::string text;
};

/// The input method's unfinished text; empty when the composition ends.
struct CompositionInput {
    std::string text;
    /// In characters.
    int cursor = 0;
};

enum class WindowInput : std::uint8_t { Minimized, Restored, Exposed, CloseRequested };

using Input = std::variant<FingerInput, WheelInput, KeyInput, TextInput, CompositionInput, WindowInput>;

} // namespace mj
