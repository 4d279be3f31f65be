#include "ui/windows/window_config.h"

#include <stdexcept>

namespace mj {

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
    if (!m_rows.emplace(tag, std::move(entry)).second)
        throw std::logic_error(std::string("the popup ") + windowTagName(tag) + " has two rows");
}

} // namespace mj
