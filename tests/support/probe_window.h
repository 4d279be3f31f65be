// Stands in for popups that later come with their screens: it keeps what it was opened with.
#pragma once

#include "ui/windows/popup.h"
#include "ui/windows/window_config.h"

#include <any>
#include <map>

namespace mj {

struct ProbeWindow {
    /// What each probe was last opened with.
    static inline std::map<WindowTag, std::any> opened;

    /// A probe for each door, on a layout of the game's; a tag that the game has already registered is left as it is.
    template <WindowDoor... Doors>
    static void add();
    /// A probe in the place of the door's own row while it lives, where the test's program links the popup.
    template <WindowDoor D>
    static ScopedWindowRow over();

private:
    /// Levels 100 to 218, two apart, so that probes stack as real popups do.
    template <WindowDoor D>
    static WindowRow row() {
        return {.layout = "messageBox", .zOrder = 100 + static_cast<int>(D::kTag) % 60 * 2};
    }
};

template <WindowDoor D>
class ProbePopu : public Popup<ProbePopu<D>, D> {
public:
    static constexpr WindowTag kTag = D::kTag;

    using Popup<ProbePopu<D>, D>::Popup;

protected:
    void fill(const typename D::Data& data) override { ProbeWindow::opened[kTag] = data; }
    void refill(const typename D::Data& data) override { ProbeWindow::opened[kTag] = data; }
};

template <WindowDoor... Doors>
void ProbeWindow::add() {
    const auto one = []<class D>(std::type_identity<D>) {
        if (!WindowConfigMap::getInstance().find(D::kTag)) WindowConfigMap::getInstance().add<ProbePopu<D>>(row<D>());
    };
    (one(std::type_identity<Doors>{}), ...);
}

template <WindowDoor D>
ScopedWindowRow ProbeWindow::over() {
    return ScopedWindowRow::of<ProbePopu<D>>(row<D>());
}

} // namespace mj
