/*
 * Keeps the rows that say how each window tag is built. Rows queued during start-up are added in
 * the constructor, looked up by tag from then on, and swapped for a limited time by
 * ScopedWindowRow.
 */
#include "ui/windows/window_config.h"

#include <fmt/format.h>

#include <stdexcept>

namespace mj {

// The list is a local static because files queue rows from their initializers, in no fixed order
// among them; the first call makes it.
std::vector<std::function<void(WindowConfigMap&)>>& detail::declaredWindowRows() {
    static std::vector<std::function<void(WindowConfigMap&)>> declared;
    return declared;
}

WindowConfigMap::WindowConfigMap() {
    for (const auto& add : detail::declaredWindowRows()) add(*this);
}

const WindowConfigMap::Entry* WindowConfigMap::find(WindowTag tag) const {
    const auto row = m_rows.find(tag);
    return row == m_rows.end() ? nullptr : &row->second;
}

std::vector<WindowTag> WindowConfigMap::tags() const {
    std::vector<WindowTag> tags;
    for (const auto& [tag, entry] : m_rows) tags.push_back(tag);
    return tags;
}

void WindowConfigMap::insert(WindowTag tag, Entry entry) {
    // Copied first, since emplace may consume the moved entry even when the tag is taken, and the
    // error needs the name.
    const std::string name = entry.name;
    const auto [held, added] = m_rows.emplace(tag, std::move(entry));
    if (!added)
        throw std::logic_error(fmt::format("the window tag {} has two rows, of {} and of {}", static_cast<int>(tag),
                                           held->second.name, name));
}

std::optional<WindowConfigMap::Entry> WindowConfigMap::exchange(WindowTag tag, std::optional<Entry> entry) {
    std::optional<Entry> held;
    if (const auto row = m_rows.find(tag); row != m_rows.end()) {
        held = std::move(row->second);
        m_rows.erase(row);
    }
    if (entry) m_rows.emplace(tag, std::move(*entry));
    return held;
}

ScopedWindowRow::ScopedWindowRow(WindowTag tag, WindowConfigMap::Entry entry)
    : m_table(WindowConfigMap::getInstance()), m_tag(tag), m_own(m_table.exchange(tag, std::move(entry))) {}

// An empty m_own leaves the tag without a row, as it was before.
ScopedWindowRow::~ScopedWindowRow() {
    m_table.exchange(m_tag, std::move(m_own));
}

} // namespace mj
