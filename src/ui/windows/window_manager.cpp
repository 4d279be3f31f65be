/*
 * Keeps popups in a list ordered by level and holds one shade just beneath the topmost visible
 * one. The ways to open end in openRow, which builds or updates the popup, sorts the list, shows
 * the popup and adjusts the shade. Popups report the end of hiding through onHidenEnd, which
 * removes them if asked and fades the shade once none is visible. The list holds handles that go
 * empty when a popup is destroyed, so the walks work on a fresh list of the living.
 */
#include "ui/windows/window_manager.h"

#include "base/log.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "ui/layers/base_state.h"
#include "ui/ui_factory.h"
#include "ui/windows/window_config.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("WindowManager");

} // namespace

WindowManager::WindowManager() {
    setName("windowManager");
    setLevel(kLevel);
    setFillParent(true, true);
    listen<BackKey::AtPopups>(*this, [this] { return onKeyBack(); });
    listen<ControllerResumed>(*this, [this] { dealWithStateChange(); });
}

GameWindow* WindowManager::openDoor(WindowTag tag, const std::type_info& data, bool popupClass, std::any given,
                                    std::optional<WindowStyle> style) {
    const WindowConfigMap::Entry* entry = WindowConfigMap::getInstance().find(tag);
    if (!entry) {
        if (popupClass)
            logger.printError("the popup {} has no row in the window table", windowTagName(tag));
        else
            logger.printLog("WARN", "the popup {} is not built yet", windowTagName(tag));
        return nullptr;
    }
    // A std::any hides its type until it is unpacked, so a mismatch is stopped here, before
    // anything is built.
    if (*entry->data != data)
        throw std::logic_error(std::string("the door to ") + windowTagName(tag) + " gives data of the type " +
                               data.name() + ", and its row takes " + entry->data->name());
    return openRow(tag, std::move(given), style);
}

GameWindow* WindowManager::showWindow(WindowTag tag, std::any data, std::optional<WindowStyle> style) {
    if (!WindowConfigMap::getInstance().find(tag)) {
        logger.printError("the popup {} has no row in the window table", windowTagName(tag));
        return nullptr;
    }
    return openRow(tag, std::move(data), style);
}

GameWindow* WindowManager::openSample(WindowTag tag) {
    const WindowConfigMap::Entry* entry = WindowConfigMap::getInstance().find(tag);
    if (!entry) return showWindow(tag);
    if (entry->stage) entry->stage();
    return showWindow(tag, entry->sample ? entry->sample() : std::any{});
}

GameWindow* WindowManager::openRow(WindowTag tag, std::any data, std::optional<WindowStyle> style) {
    createBgShade();
    GameWindow* window = containsWindowByTag(tag);
    if (window) {
        window->updateWindow(data);
        if (!window->alive()) return nullptr;
    } else {
        const WindowConfigMap::Entry& entry = *WindowConfigMap::getInstance().find(tag);
        const WindowRow& row = entry.row;
        GameWindow& made = entry.make(*this, row.layout);
        made.setTag(tag);
        made.setLevel(row.zOrder);
        made.setConfigFlag(row.bgTouchHide, row.backHide, row.autoRemove, row.stateRemove);
        // Listed before initWindow, so that the popup can be found by its tag, and so closed,
        // while it initializes.
        m_windows.emplace_back(made);
        try {
            made.initWindow(data);
        } catch (...) {
            // A popup that failed to initialize would otherwise stay listed, and the next opening
            // would update it instead of building a new one. It goes without onUnlisted.
            remove(made, false);
            throw;
        }
        if (!made.alive()) return nullptr;
        window = &made;
    }
    sortWindow();
    window->show(style);

    Image& shade = *m_shadeBg;
    // The shade may still be fading out from an earlier close. It is then still visible, and so
    // gets no second fade-in.
    shade.removeProp(kFadeOutSlot);
    if (!shade.getVisible()) {
        shade.setVisible(true);
        shade.addPropTransparency(kFadeInSlot, 0, 1, {kShadeFade}).removeAtEnd();
    }
    resortLevel(getVisibleTb());
    dispatch(PopuShown{.popuId = tag});
    return window;
}

GameWindow* WindowManager::containsWindowByTag(WindowTag tag) const {
    for (const Handle<GameWindow>& window : m_windows)
        if (window && window->tag() == tag) return window.get();
    return nullptr;
}

void WindowManager::closeWindowByTag(WindowTag tag, bool isOtherDismiss) {
    if (GameWindow* window = containsWindowByTag(tag)) window->releaseWindow(isOtherDismiss);
}

// A visible popup that awaits an answer uses up Back without closing, so nothing beneath it closes
// either. A popup that refuses to be dismissed passes Back on: if one at 220 refuses, one at 210
// is asked next.
bool WindowManager::onKeyBack() {
    for (GameWindow* window : windows() | std::views::reverse) {
        if (window->getVisible() && window->awaitsAnswer()) return true;
        if (window->isBackHide() && window->dismiss()) return true;
    }
    return false;
}

// Gathers first and removes afterwards, since a removal changes m_windows and may run onUnlisted,
// which can open or destroy popups. The handles skip those already gone, and a popup opened
// meanwhile is not in the gathered list.
void WindowManager::dealWithStateChange() {
    std::vector<Handle<GameWindow>> leaving;
    for (GameWindow* window : windows())
        if (window->isStateRemove()) leaving.emplace_back(*window);
    for (const Handle<GameWindow>& window : leaving | std::views::reverse)
        if (window) onHidenEnd(window->tag(), true);
}

std::vector<GameWindow*> WindowManager::windows() const {
    std::vector<GameWindow*> alive;
    for (const Handle<GameWindow>& window : m_windows)
        if (window) alive.push_back(window.get());
    return alive;
}

std::vector<GameWindow*> WindowManager::getVisibleTb() const {
    std::vector<GameWindow*> visible = windows();
    std::erase_if(visible, [](const GameWindow* window) { return !window->getVisible(); });
    return visible;
}

void WindowManager::onShowEnd(WindowTag /*tag*/) {
    if (!m_shadeBg) return;
    m_shadeBg->setVisible(true);
    m_shadeBg->removeProp(kFadeOutSlot);
}

void WindowManager::onHidenEnd(WindowTag tag, bool doClean) {
    if (doClean)
        if (GameWindow* window = containsWindowByTag(tag)) remove(*window, true);
    if (!alive()) return;
    // Counted after the removal, so that a visible popup opened by onUnlisted keeps the shade up.
    const std::vector<GameWindow*> visible = getVisibleTb();
    createBgShade();
    Image& shade = *m_shadeBg;
    shade.removeProp(kFadeInSlot);
    if (visible.empty() && shade.getVisible()) {
        const PropHandle fade = shade.addPropTransparency(kFadeOutSlot, 1, 0, {kShadeFade});
        if (fade)
            fade.removeAtEnd([this] {
                if (m_shadeBg) m_shadeBg->setVisible(false);
            });
        else
            shade.setVisible(false);
    }
    resortLevel(visible);
}

void WindowManager::remove(GameWindow& window, bool announce) {
    // Taken off the list before onUnlisted, so that a follow-up with the same tag, such as the
    // next invitation, builds a new popup rather than updating the one that is going.
    std::erase_if(m_windows, [&window](const Handle<GameWindow>& kept) { return !kept || kept.get() == &window; });
    // A handle, because onUnlisted may destroy the window before the last line is reached.
    const Handle<GameWindow> going = window;
    // A popup that opens others as it goes must not do so while the game ends.
    if (announce && !ending()) window.onUnlisted();
    going.destroy();
}

void WindowManager::createBgShade() {
    if (m_shadeBg) return;
    // The manager joins the screen with its first popup, and so lies above whatever shares its level and came first.
    addToRoot();
    m_shadeBg = UIFactory::createImage(*this, "ui/shade.png");
    Image& shade = *m_shadeBg;
    shade.named("windowShade").level(1).hide();
    shade.setFillParent(true, true);
    shade.setEventTouch([this](const Touch& touch) {
        if (touch.action == kFingerDown) onShadeBgTouch();
    });
}

void WindowManager::resortLevel(const std::vector<GameWindow*>& visible) {
    // The list ascends by level, so its last is the top: with 210 and 220 visible the shade goes
    // to 219, above the lower popup. With none it keeps its level while it fades out.
    if (m_shadeBg && !visible.empty()) m_shadeBg->setLevel(visible.back()->getLevel() - 1);
}

void WindowManager::sortWindow() {
    // Empty handles go first, since the sort reads each window's level. Being stable, it keeps
    // popups of equal level in the order of their listing.
    std::erase_if(m_windows, [](const Handle<GameWindow>& window) { return !window; });
    std::ranges::stable_sort(m_windows, {}, [](const Handle<GameWindow>& window) { return window->getLevel(); });
}

void WindowManager::onShadeBgTouch() {
    // Unlike Back, a tap ends at the first visible popup that allows it, even if that popup
    // refuses to go.
    for (GameWindow* window : windows() | std::views::reverse) {
        if (window->getVisible() && window->awaitsAnswer()) return;
        if (window->isBgTouchHide() && window->getVisible()) {
            window->dismiss();
            return;
        }
    }
}

} // namespace mj
