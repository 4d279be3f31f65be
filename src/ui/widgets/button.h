// A picture that can be pressed: `add<Button>("common/close.png").setOnClick([this] { dismiss(); });`
#pragma once

#include "ui/widgets/images.h"

namespace mj {

/// Which releases are clicks: those over the button, those elsewhere, or all.
enum class ButtonResponse : std::uint8_t { kButtonUpInside, kButtonUpOutside, kButtonUpAnywhere };
using enum ButtonResponse;

/// With a disabled picture it shows that while pressed or disabled; without one it darkens, and swells under the
/// finger.
class Button : public Images {
public:
    /// The button clears these prop slots at every press and release.
    static constexpr int kPressSlot = 4321;
    static constexpr int kReleaseSlot = 1234;

    explicit Button(const std::string& normalFile, const std::string& disableFile = {}, std::optional<Insets> grid = {},
                    std::optional<PixelFormat> format = {}, std::optional<Filter> filter = {});

    /// Takes the place of the former callback. It must not outlive what it captures, so that is the button's screen or
    /// something else that the button belongs to.
    void setOnClick(TouchCallback callback, ButtonResponse response = kButtonUpInside);
    const TouchCallback& getEventCallback() const { return m_eventCallback; }

    /// Hears the finger go down on the button (true) and leave it, by a release or a cancel (false), as for a step that
    /// repeats while the button is held. The click is still called as before.
    void setOnHold(std::function<void(bool held)> callback) { m_holdCallback = std::move(callback); }

    /// A disabled button still swallows touches.
    void setEnable(bool enable);
    bool getEnable() const { return m_enable; }
    /// Whether it swells under the finger.
    void enableAnim(bool flag) { m_animFlag = flag; }

protected:
    virtual void showEnableWithoutDisableImage(bool enable, bool anim);
    virtual void showEnableWithDisableImage(bool enable);
    virtual void onClick(const Touch& touch);

private:
    void showEnable(bool enable, bool anim);
    void onRelease(const Touch& touch);
    /// Whether the button is about where it was pressed, which it is not once its list has scrolled.
    bool stayedInPlace() const;
    /// The top left corner on the screen without the button's own props: swelling about its centre moves that corner
    /// by a fortieth of its size, which is no move of the button.
    Vec2 placeOnScreen() const;

    TouchCallback m_eventCallback;
    std::function<void(bool held)> m_holdCallback;
    ButtonResponse m_responseType = kButtonUpInside;
    bool m_enable = true;
    bool m_animFlag = true;

    // The press under way
    Vec2 m_downPos;
    bool m_enableEvent = true;
    bool m_moved = false;
};

} // namespace mj
