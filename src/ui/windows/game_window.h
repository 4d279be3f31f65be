// The base of every popup: a layout that the window manager shows, hides and stacks.
#pragma once

#include "ui/layers/base_layer.h"
#include "ui/windows/window_tag.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <typeinfo>

namespace mj {

/// A popup was shown over the screen, newly made or again.
struct PopuShown {
    WindowTag popuId{};
};

/// Sent on the event bus when a popup has finished hiding, after the window manager has tidied up, so a listener sees
/// the popups that remain. Without a tag it only asks the listener to look again.
struct ClosePopu {
    std::optional<WindowTag> popuId;
    /// A dialog's own answer closed it, rather than its close button, the shade, Back or a release.
    bool isOtherDismiss = false;
};

/// Made hidden by the window manager, which then calls `initWindow` once and `show`. A popup class derives from
/// `Popup<Self, Data>` (ui/windows/popup.h), which types the data. Slots 1001 and 1002 belong to the show and hide
/// motions.
class GameWindow : public BaseLayer {
public:
    static constexpr int kShowSlot = 1001;
    static constexpr int kHideSlot = 1002;
    static constexpr Millis kPopupTime = 250ms;
    static constexpr Millis kSlideTime = 300ms;

    /// `layout` is a name in assets/layouts.
    explicit GameWindow(std::string_view layout);

    WindowTag tag() const { return m_tag; }
    void setTag(WindowTag tag);

    void setConfigFlag(bool bgTouchHide, bool backHide, bool autoRemove, bool stateRemove);
    bool isBgTouchHide() const { return m_bgTouchHide; }
    bool isBackHide() const { return m_backHide; }
    void setAutoRemove(bool autoRemove) { m_autoRemove = autoRemove; }
    bool isAutoRemove() const { return m_autoRemove; }
    bool isStateRemove() const { return m_stateRemove; }
    /// True while a show or a hide is under way.
    bool isPlayAnim() const { return m_phase == Phase::Showing || m_phase == Phase::Hiding; }
    bool isHiding() const { return m_phase == Phase::Hiding; }
    /// Hiding, or to close as soon as its show ends.
    bool isClosing() const { return isHiding() || m_closeWhenShown.has_value(); }

    /// Refused (false) while a motion runs or when already visible. The style is kept even then, and chooses the
    /// next hide. Without one it is `POPUP`.
    bool show(std::optional<WindowStyle> style = {});
    /// Refused (false) while a motion runs or when hidden. `directFlag` hides at once, whatever the style, and during
    /// the show as soon as that ends, so that a popup that hands over to another never stays behind it.
    bool dismiss(bool directFlag = false, bool isOtherDismiss = false);
    /// Removes the popup at once from any state; `ClosePopu` is still sent, saying whether something other than the
    /// popup's own controls closed it.
    void releaseWindow(bool isOtherDismiss = false);

    /// Runs once the window manager has let the popup go, unless the whole game is ending. The popup may open its own
    /// tag again from here.
    virtual void onUnlisted() {}
    /// A question that only its own buttons answer: Back and taps on the shade stop at it while it shows, and reach
    /// neither it nor the popups beneath.
    virtual bool awaitsAnswer() const { return false; }

protected:
    /// Runs once as a `dismiss` starts to hide the popup (its own buttons, Back, the shade), before the hide, but not
    /// when it is released. A popup that hands over to another as it goes opens that one here.
    virtual void onDismiss() {}
    /// The end of a show. An override calls this one first.
    virtual void onShowEnd();
    /// The end of a hide: the window manager tidies up (and may destroy the popup), then `ClosePopu` goes out. An
    /// override calls this one first, and must expect the popup to be destroyed afterwards.
    virtual void onHidenEnd(bool isOtherDismiss);

private:
    friend class WindowManager;
    enum class Phase : std::uint8_t { Hidden, Showing, Shown, Hiding };

    /// The window manager's calls with the data it was opened with: once after creation, and when the popup of its
    /// tag is opened again. The data is empty when the caller gave none. `Popup` turns them into `fill` and `refill`.
    virtual void initWindow(const std::any& data) = 0;
    virtual void updateWindow(const std::any& data) = 0;
    /// `onShowEnd`, then the close that was asked for meanwhile.
    void endShow();

    WindowTag m_tag{};
    std::optional<WindowStyle> m_style;
    Phase m_phase = Phase::Hidden;
    bool m_bgTouchHide = false;
    bool m_backHide = false;
    bool m_autoRemove = false;
    bool m_stateRemove = false;
    /// A direct dismiss that came during the show, with its `isOtherDismiss`.
    std::optional<bool> m_closeWhenShown;
};

/// Says which popup was given which type.
[[noreturn]] void throwWrongWindowData(WindowTag tag, const std::type_info& given);

} // namespace mj
