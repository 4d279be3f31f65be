// The window table: what each window tag builds, where it lies and how it may be closed. Whoever writes a popup
// registers its row, with sample data, so that the window test and the gallery open every popup there is.
#pragma once

#include "base/global.h"
#include "ui/windows/game_window.h"

#include <string>
#include <vector>

namespace mj {

/// One row. Popups that can stack lie at least 2 levels apart, below `MessageBox` at 220.
struct WindowRow {
    std::string layout;
    int zOrder = 0;
    /// A tap on the shade closes it. A popup without a close button sets this and `backHide`.
    bool bgTouchHide = false;
    bool backHide = false;
    /// Destroyed after hiding; otherwise kept hidden and shown again with `updateView`, which risks stale data.
    bool autoRemove = true;
    /// Destroyed, without a motion, when another screen takes over.
    bool stateRemove = false;
};

class WindowConfigMap : public Singleton<WindowConfigMap> {
public:
    using Maker = std::function<GameWindow&(DrawingBase& parent, const std::string& layout)>;
    /// Data that shows the popup as a player would see it, for tests and the gallery.
    using Sample = std::function<std::any()>;

    struct Entry {
        WindowRow row;
        Maker make;
        Sample sample;
    };

    /// A tag has one row: a second registration throws `std::logic_error`.
    template <std::derived_from<GameWindow> T>
    void add(WindowTag tag, WindowRow row, Sample sample = {}) {
        insert(tag,
               {std::move(row),
                [](DrawingBase& parent, const std::string& layout) -> GameWindow& { return parent.add<T>(layout); },
                std::move(sample)});
    }

    /// Null for a tag without a row.
    const Entry* find(WindowTag tag) const;
    /// In ascending order.
    std::vector<WindowTag> tags() const;

private:
    void insert(WindowTag tag, Entry entry);

    std::map<WindowTag, Entry> m_rows;
};

} // namespace mj
