#include "model/settings/guide_config.h"

#include "engine/dict.h"

namespace mj {

void GuideConfig::load(UserId user) {
    // The stored copy is read again: it must hold what was saved.
    m_writer.flush();
    if (!user.valid()) {
        // Every account without an id would otherwise share one dictionary, and a stranger's counts.
        const GuideConfig fresh;
        isFinish = fresh.isFinish;
        guidePopued = fresh.guidePopued;
        bindPopued = fresh.bindPopued;
        m_name.clear();
        m_counts.clear();
        return;
    }
    m_name = "GuideConfig" + std::to_string(user.value);
    Dict dict(m_name);
    dict.load();
    isFinish = dict.getInt("isFinish", 0);
    guidePopued = dict.getInt("guidePopued", 1);
    bindPopued = dict.getInt("bindPopued", 1);
    m_counts.clear();
    for (const std::string_view counter : kCounters) m_counts[std::string(counter)] = dict.getInt(counter, 0);
}

void GuideConfig::save() const {
    // Before the first load there is no user to write for.
    if (m_name.empty()) return;
    Dict dict(m_name);
    dict.setInt("isFinish", isFinish);
    dict.setInt("guidePopued", guidePopued);
    dict.setInt("bindPopued", bindPopued);
    for (const auto& [counter, times] : m_counts) dict.setInt(counter, times);
    dict.saveLater(m_writer);
}

int GuideConfig::count(std::string_view counter) const {
    const auto found = m_counts.find(counter);
    return found == m_counts.end() ? 0 : found->second;
}

void GuideConfig::raise(std::string_view counter) {
    m_counts[std::string(counter)] = count(counter) + 1;
}

} // namespace mj
