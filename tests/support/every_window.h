// Walks the window table: every registered popup must open with its sample data, keep its taps on its panel, offer a
// way out and go again. Any fixture that has filled the table runs it.
#pragma once

#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace mj {

inline bool hasShownChild(const DrawingBase& drawing, std::string_view name) {
    for (const DrawingBase* child : drawing.getChildren())
        if ((child->getName() == name && child->isShown()) || hasShownChild(*child, name)) return true;
    return false;
}

/// `advance` lets time pass. Gives the number of popups opened.
inline int openEveryWindow(const std::function<void(Millis)>& advance) {
    WindowManager& windows = WindowManager::getInstance();
    const WindowConfigMap& table = WindowConfigMap::getInstance();
    // The shade lies one level under the top popup, so two levels side by side would dim the wrong one.
    for (const WindowTag first : table.tags())
        for (const WindowTag second : table.tags()) {
            const int apart = std::abs(table.find(first)->row.zOrder - table.find(second)->row.zOrder);
            EXPECT_NE(apart, 1) << windowTagName(first) << " and " << windowTagName(second) << " lie side by side";
        }
    int opened = 0;
    for (const WindowTag tag : WindowConfigMap::getInstance().tags()) {
        SCOPED_TRACE(windowTagName(tag));
        const WindowConfigMap::Entry& entry = *WindowConfigMap::getInstance().find(tag);
        const WindowRow& row = entry.row;
        EXPECT_TRUE(row.autoRemove) << "a kept popup shows stale data";
        EXPECT_LE(row.zOrder, 220);

        GameWindow* window = windows.openSample(tag);
        if (!window) {
            ADD_FAILURE() << "it does not open";
            continue;
        }
        const Handle<GameWindow> popup = *window;
        advance(400ms);
        if (!popup || !popup->isShown() || popup->isPlayAnim()) {
            ADD_FAILURE() << "it is not up in time";
            windows.closeWindowByTag(tag);
            continue;
        }
        ++opened;

        const DrawingBase* panel = popup->getControl("img_bg");
        EXPECT_TRUE(panel && panel->handlesFinger()) << "taps on the panel would reach the shade";
        const bool closeButton = hasShownChild(*popup, "close_btn") || hasShownChild(*popup, "btn_close") ||
                                 hasShownChild(*popup, "btn_back");
        EXPECT_TRUE(closeButton || (row.bgTouchHide && row.backHide)) << "nothing closes it";

        if (row.backHide) {
            EXPECT_TRUE(windows.onKeyBack());
            advance(400ms);
        } else {
            windows.closeWindowByTag(tag);
        }
        EXPECT_FALSE(popup) << "still there after closing";
        EXPECT_EQ(windows.containsWindowByTag(tag), nullptr);
    }
    return opened;
}

} // namespace mj
