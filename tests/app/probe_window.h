// Stands in for popups that other screens bring: it keeps what it was opened with.
#pragma once

#include "ui/windows/window_config.h"

#include <any>
#include <map>
#include <span>

namespace mj {

class ProbeWindow : public GameWindow {
public:
    explicit ProbeWindow(std::string_view layout) : GameWindow(layout) {}
    void initWindow(const std::any& data) override { opened[tag()] = data; }
    void updateWindow(const std::any& data) override { opened[tag()] = data; }

    /// Leaves the popups that the game has already registered as they are.
    static void add(std::span<const WindowTag> tags) {
        int level = 100;
        for (const WindowTag tag : tags) {
            level += 2;
            if (WindowConfigMap::getInstance().find(tag)) continue;
            WindowConfigMap::getInstance().add<ProbeWindow>(tag, {.layout = "messageBox", .zOrder = level});
        }
    }

    static inline std::map<WindowTag, std::any> opened;
};

} // namespace mj
