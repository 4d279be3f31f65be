/*
 * Opens the game's window through SDL and GL, shows frames in it and turns SDL's events into the
 * game's inputs. The surface is fitted into the window by one function, in pixels for drawing and
 * in window units for the pointer and text fields, so that a click lands on what is drawn there.
 * `takeInput` passes each event through the translate methods, which remember between events
 * whether a composition is under way, the finger is down or the window is minimized. A frame is
 * either drawn and shown by `present`, or drawn by `drawFinished` and shown by a later `show`.
 */
#include "platform/window.h"

#include "platform/gl/gl_context.h"
#include "platform/gl/gpu.h"
#include "platform/memory_use.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace mj {
namespace {

// In window units, and enforced by SDL when the user resizes the window.
constexpr PixelSize kSmallestWindow{320, 180};

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool withControl = false;
};

// Those marked true need Ctrl; the others match with or without it. SDL's key codes follow the
// keyboard's layout, so Ctrl+A is the key that types an A, wherever it lies.
constexpr auto kKeyBindings = std::to_array<KeyBinding>({
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
    {SDLK_r, Key::SendFace},
});

std::optional<Input> translateKey(const SDL_KeyboardEvent& event) {
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    for (const KeyBinding& binding : kKeyBindings) {
        // A held Esc would close one popup after another.
        const bool repeatedBack = binding.key == Key::Back && event.repeat != 0;
        if (binding.code == event.keysym.sym && (control || !binding.withControl) && !repeatedBack) {
            return KeyInput{binding.key, (event.keysym.mod & KMOD_SHIFT) != 0};
        }
    }
    return std::nullopt;
}

/// Takes over a string that SDL allocated.
std::string adopt(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    // The string is copied before `owned` frees SDL's memory; null becomes an empty string.
    return owned ? owned.get() : "";
}

/// The largest rectangle of the surface's shape that fits, centred.
Rect fitted(Size surface, PixelSize space) {
    const Size room = space.toSize();
    const Size size = surface * std::min(room.width / surface.width, room.height / surface.height);
    return {std::round((room.width - size.width) / 2), std::round((room.height - size.height) / 2),
            std::round(size.width), std::round(size.height)};
}

} // namespace

Window::Window(const WindowOptions& options) {
    // The hints come before the window is made, because SDL reads some of them only then. This one
    // makes SDL send long compositions whole, as the extended events that `translate` handles.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_context = std::make_unique<GlContext>(options.title, options.size, flags);
    // Left to itself SDL falls back to this driver, and the game would run where nobody can see it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // A swap on that driver neither waits for the frame nor copies it anywhere, and a software GL would then queue
    // the draws of many frames until something waits: the frame that first does pays for all of them. A window's swap
    // waits for the frame and copies it out to the screen, and so does `show` there, into memory.
    m_copyAtSwap = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    m_gpu = std::make_unique<Gpu>();
    const std::size_t oneContext = residentBytes();
    m_gpu->makeSheetsWith(m_context->share());
    const std::size_t twoContexts = residentBytes();
    // An estimate from the growth of the process's memory, so nothing else that allocates belongs
    // between the two measurements. Memory may also shrink meanwhile; the sizes are unsigned, and
    // the difference would wrap round to a huge number.
    m_secondContextBytes = twoContexts > oneContext ? twoContexts - oneContext : 0;
    m_screenSize = m_context->drawableSize();
    SDL_SetWindowMinimumSize(m_context->window(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    // SDL turns text input on by itself where there is no on-screen keyboard; here it is on only
    // while `setTextInput` has a field.
    SDL_StopTextInput();
}

Window::~Window() = default;

// The size that the surface takes up on the screen, in real pixels, which on a high-density
// display are more than the window's units.
PixelSize Window::surfacePixels() const {
    const Rect viewport = fitted(surfaceSize(), m_context->drawableSize());
    return {static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
}

// Empties SDL's queue; events that mean nothing to the game are dropped.
std::vector<Input> Window::takeInput() {
    std::vector<Input> inputs;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (auto input = translate(event)) {
            inputs.push_back(std::move(*input));
        }
    }
    return inputs;
}

void Window::present(const DrawList& list) {
    m_gpu->drawToWindow(list, fitted(surfaceSize(), m_context->drawableSize()));
    show();
}

void Window::drawFinished(const DrawList& list) {
    m_gpu->drawToWindow(list, fitted(surfaceSize(), m_context->drawableSize()));
    Gpu::finish();
}

void Window::show() {
    // Must come before the swap, after which the contents of the back buffer are undefined.
    if (m_copyAtSwap) Gpu::copyWindow(m_context->drawableSize(), m_shownFrame);
    SDL_GL_SwapWindow(m_context->window());
    m_gpu->afterShown();
}

void Window::setTextInput(const std::optional<Rect>& field) {
    if (!field) {
        // No further event may come to end the composition, and `translate` would go on
        // withholding every key.
        m_composing = false;
        SDL_StopTextInput();
        return;
    }
    // SDL wants the field in window units, to place the input method's candidates beside it. It is
    // told at every call, so the list can follow a field that moves.
    const Rect box = surfaceToWindow().bounds(*field);
    const SDL_Rect rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    SDL_SetTextInputRect(&rect);
    if (SDL_IsTextInputActive() == SDL_FALSE) {
        SDL_StartTextInput();
    }
}

std::string Window::clipboard() const {
    return adopt(SDL_GetClipboardText());
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// Uses the window's size rather than the drawable's, because SDL reports the mouse in these units.
// The two scales are taken separately, since rounding in `fitted` can make them differ slightly.
Matrix Window::surfaceToWindow() const {
    PixelSize window;
    SDL_GetWindowSize(m_context->window(), &window.width, &window.height);
    const Size surface = surfaceSize();
    const Rect box = fitted(surface, window);
    return Matrix::translation(box.origin()) * Matrix::scaling(box.width / surface.width, box.height / surface.height);
}

Vec2 Window::toSurface(int x, int y) const {
    const Matrix matrix = surfaceToWindow();
    // A window without width or height scales the surface to nothing, which cannot be undone; the
    // pointer is then put at the origin.
    return matrix.invertible() ? matrix.inverse().apply({static_cast<float>(x), static_cast<float>(y)}) : Vec2{};
}

std::optional<Input> Window::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return WindowInput::CloseRequested;
    case SDL_WINDOWEVENT: return translateWindowEvent(event);
    case SDL_KEYDOWN:
        // During a composition the keys belong to the input method.
        return m_composing ? std::nullopt : translateKey(event.key);
    case SDL_TEXTINPUT: m_composing = false; return TextInput{event.text.text};
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: {
        // The short event holds its text in itself, while the extended one points to memory that
        // the receiver must free, hence `adopt`. An empty text means that the composition is over,
        // and keys count again.
        const CompositionInput composition = event.type == SDL_TEXTEDITING
                                                 ? CompositionInput{event.edit.text, event.edit.start}
                                                 : CompositionInput{adopt(event.editExt.text), event.editExt.start};
        m_composing = !composition.text.empty();
        return composition;
    }
    default: return translateMouse(event);
    }
}

// The left button plays the part of a finger. The pointer's place is remembered from motion and
// from every button, since wheel events and a cancelled touch use it.
std::optional<Input> Window::translateMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        m_pointer = toSurface(event.motion.x, event.motion.y);
        if (m_fingerDown) {
            return FingerInput{kFingerMove, m_pointer};
        }
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        m_pointer = toSurface(event.button.x, event.button.y);
        const bool onSurface = Rect::at({}, surfaceSize()).contains(m_pointer);
        // A press counts only on the surface, but a release counts anywhere, so a drag that ends
        // in the margin still ends. Comparing with `m_fingerDown` drops a release whose press was
        // in the margin or was cancelled.
        if (event.button.button == SDL_BUTTON_LEFT && down != m_fingerDown && (onSurface || !down)) {
            m_fingerDown = down;
            return FingerInput{down ? kFingerDown : kFingerUp, m_pointer};
        }
    } else if (event.type == SDL_MOUSEWHEEL && !m_fingerDown) {
        // Both directions become one number: turning to the right, a positive x, counts like
        // turning towards the user, a negative y.
        return WheelInput{m_pointer, event.wheel.preciseY - event.wheel.preciseX};
    }
    return std::nullopt;
}

std::optional<Input> Window::translateWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!std::exchange(m_minimized, true)) {
            return WindowInput::Minimized;
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A minimized window may come back maximized, so both events can end the minimizing.
        // Otherwise they only mean that the window has to be drawn again.
        return std::exchange(m_minimized, false) ? WindowInput::Restored : WindowInput::Exposed;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowInput::Exposed;
    case SDL_WINDOWEVENT_CLOSE:
        // SDL follows the close of its last window with its quit, but the hidden window of the context that makes
        // sheets outlives this one: the window manager's close button asks here.
        if (event.window.windowID == SDL_GetWindowID(m_context->window())) return WindowInput::CloseRequested;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window. The touch is cancelled here, and should the
        // release arrive after all, `translateMouse` ignores it.
        if (std::exchange(m_fingerDown, false)) {
            return FingerInput{kFingerCancel, m_pointer};
        }
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace mj
