// The window table: what each window tag builds, where it lies and how it may be closed. Whoever writes a popup
// registers its row, with sample data, so that the window test and the gallery open every popup there is.
// A new popup's feature declares its tag beside the popup, `using RecentOpponentsDoor = Door<WindowTag{1001}>;` (a
// number that no value of `WindowTag` takes), and its row beside the class with `windowRow`; the row names the tag
// after the popup class.
#pragma once

#include "base/global.h"
#include "ui/windows/game_window.h"
#include "ui/windows/window_door.h"

#include <optional>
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
    /// Holds the rows that features declare beside their popups (`windowRow`). A tag that two of them take throws
    /// `std::logic_error`, so a program whose features collide does not start.
    WindowConfigMap();

    using Maker = std::function<GameWindow&(DrawingBase& parent, const std::string& layout)>;
    /// Data that shows the popup as a player would see it, for tests and the gallery.
    template <class Data>
    using SampleOf = std::function<Data()>;
    /// Runs before the sample opens: fills the models that the popup shows, or asks the stand-in to, so that a list
    /// popup shows full.
    using Stage = std::function<void()>;

    struct Entry {
        WindowRow row;
        /// The popup class's name, which names a tag that its feature declares beside itself (`windowTagName`).
        std::string name;
        Maker make;
        /// The type of data that the popup takes.
        const std::type_info* data;
        std::function<std::any()> sample;
        Stage stage;
    };

    /// The row of a popup class under its own tag. A tag has one row: a second registration throws
    /// `std::logic_error`.
    template <std::derived_from<GameWindow> T>
    requires WindowDoor<T>
    void add(WindowRow row, SampleOf<typename T::Data> sample = {}, Stage stage = {}) {
        add<T>(T::kTag, std::move(row), std::move(sample), std::move(stage));
    }
    /// The same under another tag, as a second kind of box that shares the class.
    template <std::derived_from<GameWindow> T>
    requires WindowDoor<T>
    void add(WindowTag tag, WindowRow row, SampleOf<typename T::Data> sample = {}, Stage stage = {}) {
        insert(tag, entryOf<T>(std::move(row), std::move(sample), std::move(stage)));
    }

    /// Null for a tag without a row.
    const Entry* find(WindowTag tag) const;
    /// In ascending order.
    std::vector<WindowTag> tags() const;

private:
    friend class ScopedWindowRow;

    template <std::derived_from<GameWindow> T>
    static Entry entryOf(WindowRow row, SampleOf<typename T::Data> sample, Stage stage) {
        std::function<std::any()> given;
        if (sample) given = [sample = std::move(sample)]() -> std::any { return sample(); };
        const std::string_view full = serviceName<T>();
        const std::size_t colons = full.rfind("::");
        const std::string_view name = colons == std::string_view::npos ? full : full.substr(colons + 2);
        return {std::move(row),
                std::string(name),
                [](DrawingBase& parent, const std::string& layout) -> GameWindow& { return parent.add<T>(layout); },
                &typeid(typename T::Data),
                std::move(given),
                std::move(stage)};
    }

    void insert(WindowTag tag, Entry entry);
    /// Puts `entry` in the tag's place, or takes the tag's row away for none; gives what was there.
    std::optional<Entry> exchange(WindowTag tag, std::optional<Entry> entry);

    std::map<WindowTag, Entry> m_rows;
};

/// The row of a class in the place of its tag's own for as long as it lives, and then the tag's own again, or none:
/// for a test that watches what a door opens in a program that links the popup's feature. Nothing in the game replaces
/// a row, so two rows of one tag still stop its start.
class ScopedWindowRow {
public:
    template <std::derived_from<GameWindow> T>
    requires WindowDoor<T>
    static ScopedWindowRow of(WindowRow row) {
        return ScopedWindowRow(T::kTag, WindowConfigMap::entryOf<T>(std::move(row), {}, {}));
    }

    ScopedWindowRow(const ScopedWindowRow&) = delete;
    ScopedWindowRow& operator=(const ScopedWindowRow&) = delete;
    ~ScopedWindowRow();

private:
    ScopedWindowRow(WindowTag tag, WindowConfigMap::Entry entry);

    WindowConfigMap& m_table;
    WindowTag m_tag;
    std::optional<WindowConfigMap::Entry> m_own;
};

namespace detail {
/// What `windowRow` declared, in the order in which the program's files started.
std::vector<std::function<void(WindowConfigMap&)>>& declaredWindowRows();
} // namespace detail

/// The row of a popup class, declared beside the class in a file that the program links with its feature:
///
///     const bool kRecentOpponentsRow = windowRow<RecentOpponentsPopu>({.layout = "recentOpponents", .zOrder = 30});
///
/// Every window table holds the declared rows from its making on, so they are there before the game, the window
/// test or the gallery opens a popup, and no folder's list names them.
template <std::derived_from<GameWindow> T>
requires WindowDoor<T>
bool windowRow(WindowRow row, WindowConfigMap::SampleOf<typename T::Data> sample = {},
               WindowConfigMap::Stage stage = {}) {
    return windowRow<T>(T::kTag, std::move(row), std::move(sample), std::move(stage));
}
/// The same under another tag, as a second kind of box that shares the class.
template <std::derived_from<GameWindow> T>
requires WindowDoor<T>
bool windowRow(WindowTag tag, WindowRow row, WindowConfigMap::SampleOf<typename T::Data> sample = {},
               WindowConfigMap::Stage stage = {}) {
    detail::declaredWindowRows().push_back(
        [tag, row = std::move(row), sample = std::move(sample), stage = std::move(stage)](WindowConfigMap& windows) {
            windows.add<T>(tag, row, sample, stage);
        });
    return true;
}

} // namespace mj
