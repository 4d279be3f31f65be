/*
 * Runs a popup through its phases: hidden, showing, shown, hiding and hidden again. `show` and
 * `dismiss` start a motion or skip it, and the end of each goes through `onShowEnd` or
 * `onHidenEnd`, which set the phase before they tell the window manager. The phase also guards the
 * entry points, so two motions never overlap. The tag must be set before the first show, as both
 * reports carry it.
 */
#include "ui/windows/game_window.h"

#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "engine/screen_metrics.h"
#include "ui/windows/window_manager.h"

#include <stdexcept>

namespace mj {
namespace {

constexpr float kPopupFrom = 0.5F;

} // namespace

GameWindow::GameWindow(std::string_view layout) : BaseLayer(layout) {
    setVisible(false);
    setFillParent(true, true);
    if (m_root) {
        m_root->setFillParent(true, true);
        // The panel takes its own taps, so that they do not reach the shade beneath and close it.
        if (DrawingBase* panel = m_root->getChildByName("img_bg")) {
            panel->setEventTouch([] {});
            panel->setEventDrag([] {});
        }
    }
}

void GameWindow::setTag(WindowTag tag) {
    m_tag = tag;
    setName(windowTagName(tag));
}

void GameWindow::setConfigFlag(bool bgTouchHide, bool backHide, bool autoRemove, bool stateRemove) {
    m_bgTouchHide = bgTouchHide;
    m_backHide = backHide;
    m_autoRemove = autoRemove;
    m_stateRemove = stateRemove;
}

bool GameWindow::show(std::optional<WindowStyle> style) {
    m_style = style.value_or(WindowStyle::POPUP);
    if (isPlayAnim() || getVisible()) return false;
    setVisible(true);
    m_phase = Phase::Showing;
    switch (*m_style) {
    case WindowStyle::POPUP:
        addPropScale(kShowSlot, kPopupFrom, 1, {kPopupTime, Ease::BackOut}, kCenterDrawing).removeAtEnd([this] {
            endShow();
        });
        break;
    case WindowStyle::TRANSLATE_DOWN:
        addPropTranslate(kShowSlot, {0, -display::height()}, {0, 0}, {kSlideTime, Ease::BackOut}).removeAtEnd([this] {
            endShow();
        });
        break;
    default: // the other styles have no motion of their own
        // Nothing can ask for a close between the start and the end of a show without motion, so
        // `endShow` is not needed here.
        onShowEnd();
        break;
    }
    return true;
}

void GameWindow::onShowEnd() {
    m_phase = Phase::Shown;
    WindowManager::getInstance().onShowEnd(m_tag);
}

void GameWindow::endShow() {
    onShowEnd();
    // The request is cleared before it is carried out; left in place, it would close a popup that
    // is kept and shown again as soon as that next show ended.
    if (const auto isOtherDismiss = std::exchange(m_closeWhenShown, std::nullopt)) dismiss(true, *isOtherDismiss);
}

bool GameWindow::dismiss(bool directFlag, bool isOtherDismiss) {
    // Only the first direct dismiss during a show is stored, and its `isOtherDismiss` counts. A
    // second one, or one that is not direct, falls through to the check below and gets false.
    if (directFlag && m_phase == Phase::Showing && !m_closeWhenShown) {
        m_closeWhenShown = isOtherDismiss;
        return true;
    }
    if (isPlayAnim() || !getVisible()) return false;
    // Set before `onDismiss`, so that a `dismiss` called from there is refused instead of starting
    // a second hide.
    m_phase = Phase::Hiding;
    // `onDismiss` may destroy the popup; the handle tells, and no member is touched after that.
    const Handle<GameWindow> self = *this;
    onDismiss();
    if (!self) return true;
    const auto hidden = [this, isOtherDismiss] { onHidenEnd(isOtherDismiss); };
    if (directFlag || !m_style) {
        hidden();
        return true;
    }
    switch (*m_style) {
    case WindowStyle::POPUP:
        addPropScale(kShowSlot, 1, kPopupFrom, {kPopupTime, Ease::BackIn}, kCenterDrawing).removeAtEnd(hidden);
        break;
    case WindowStyle::TRANSLATE_DOWN:
        addPropTranslate(kHideSlot, {0, 0}, {0, -display::height()}, {kSlideTime, Ease::BackIn}).removeAtEnd(hidden);
        break;
    default: hidden(); break;
    }
    return true;
}

void GameWindow::onHidenEnd(bool isOtherDismiss) {
    // Phase and visibility change first, so that the popup could be shown again from within the
    // manager's call.
    m_phase = Phase::Hidden;
    setVisible(false);
    const WindowTag tag = m_tag;
    WindowManager::getInstance().onHidenEnd(tag, m_autoRemove);
    // The popup may be gone by now, so only the copied tag is used.
    dispatch(ClosePopu{.popuId = tag, .isOtherDismiss = isOtherDismiss});
}

void GameWindow::releaseWindow(bool isOtherDismiss) {
    m_autoRemove = true;
    onHidenEnd(isOtherDismiss);
}

// `std::any_cast` matches the exact type, so a `MessageBox` given a `LeaveGameData` ends here
// although that derives from `MessageBoxData`. The type's name in the message is whatever the
// compiler supplies, perhaps mangled.
void throwWrongWindowData(WindowTag tag, const std::type_info& given) {
    throw std::logic_error(std::string("the popup ") + windowTagName(tag) + " was given data of the type " +
                           given.name());
}

} // namespace mj
