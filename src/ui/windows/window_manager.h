// Opens popups through their typed doors, stacks them over one shared shade, and closes them on a shade tap, on Back
// and when another screen takes over.
//
// What opening does without a row in the window table:
// - `open<SomePopu>`, by a popup class: its folder forgot to register it. An error is logged, which fails a test.
// - `open<SomeDoor>`, by a declared door: a popup that is not built yet is simply not registered, and opening
//   its tag does nothing. A warning is logged.
// - `showWindow(tag, data)`, untyped: an error is logged. Only code that holds a tag as data opens this way: the walks
//   over the window table (`openSample`) and tests.
// A row whose data type is not the door's is a fault of ours, and opening throws `std::logic_error`.
#pragma once

#include "base/global.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/windows/game_window.h"
#include "ui/windows/window_door.h"

#include <vector>

namespace mj {

/// Lies on the screen root at level 50, from its first popup on, and fills it. Its popups are its children, at the
/// levels of their rows; the shade lies one level below the highest visible one.
class WindowManager : public Node, public Singleton<WindowManager> {
public:
    static constexpr int kLevel = 50;
    static constexpr Millis kShadeFade = 200ms;
    static constexpr int kFadeInSlot = 1001;
    static constexpr int kFadeOutSlot = 1002;

    /// Needs the stage and the `WindowConfigMap`.
    WindowManager();

    /// Builds the popup of the door's tag on first use and gives it `data` through `initWindow`, or gives an existing
    /// one the data through `updateWindow`; then shows it. Null when nothing opens. A popup class gives itself.
    template <WindowDoor D>
    auto* open(typename D::Data data = {}, std::optional<WindowStyle> style = {}) {
        constexpr bool kPopupClass = std::derived_from<D, GameWindow>;
        static_cast<void>(detail::kDoorListed<D, kPopupClass>);
        GameWindow* window = openDoor(D::kTag, typeid(typename D::Data), kPopupClass, std::move(data), style);
        if constexpr (kPopupClass)
            return dynamic_cast<D*>(window);
        else
            return window;
    }
    /// The untyped form, for a tag that arrives as data: the data must be of the type of the tag's row.
    GameWindow* showWindow(WindowTag tag, std::any data = {}, std::optional<WindowStyle> style = {});
    /// Opens the row of `tag` as tests and the gallery show it: stages the models the popup shows, then opens it with
    /// the row's sample data.
    GameWindow* openSample(WindowTag tag);
    /// The popup of the tag, visible or hidden.
    GameWindow* containsWindowByTag(WindowTag tag) const;
    /// Removes the popup of the tag at once, if there is one, and sends `ClosePopu` with `isOtherDismiss`.
    void closeWindowByTag(WindowTag tag, bool isOtherDismiss = false);
    /// From the top down, dismisses the first popup that Back closes and that accepts. False when none did.
    bool onKeyBack();
    /// Removes every popup that does not survive a change of screen, at once and without `ClosePopu`.
    void dealWithStateChange();

    /// In ascending order of level.
    std::vector<GameWindow*> getVisibleTb() const;
    std::vector<GameWindow*> windows() const;
    /// Null until the first popup opens.
    Image* shade() const { return m_shadeBg.get(); }

    // The popups' calls at the ends of their motions.
    void onShowEnd(WindowTag tag);
    void onHidenEnd(WindowTag tag, bool doClean);

private:
    GameWindow* openDoor(WindowTag tag, const std::type_info& data, bool popupClass, std::any given,
                         std::optional<WindowStyle> style);
    GameWindow* openRow(WindowTag tag, std::any data, std::optional<WindowStyle> style);
    void createBgShade();
    void resortLevel(const std::vector<GameWindow*>& visible);
    void sortWindow();
    void onShadeBgTouch();
    void remove(GameWindow& window, bool announce);

    std::vector<Handle<GameWindow>> m_windows;
    Handle<Image> m_shadeBg;
};

} // namespace mj
