// Opens popups by tag, stacks them over one shared shade, and closes them on a shade tap, on Back and when another
// screen takes over.
#pragma once

#include "base/global.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/windows/game_window.h"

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

    /// Builds the popup of `tag` on first use and gives it `data` through `initWindow`, or gives an existing one the
    /// data through `updateWindow`; then shows it. Null, and nothing opens, for a tag without a row.
    GameWindow* showWindow(WindowTag tag, std::any data = {}, std::optional<WindowStyle> style = {});
    /// The popup of the tag, visible or hidden.
    GameWindow* containsWindowByTag(WindowTag tag) const;
    /// Removes the popup of the tag at once, if there is one, and sends `ClosePopu`.
    void closeWindowByTag(WindowTag tag);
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
    void createBgShade();
    void resortLevel(const std::vector<GameWindow*>& visible);
    void sortWindow();
    void onShadeBgTouch();
    void remove(GameWindow& window, bool announce);

    std::vector<Handle<GameWindow>> m_windows;
    Handle<Image> m_shadeBg;
};

} // namespace mj
