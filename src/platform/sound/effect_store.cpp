/*
 * Reads effect files on demand and holds them by path, sharing them with whoever plays them. Both
 * preload and play go through take, which lists the files that were only played in m_played, the
 * order in which trim drops them.
 */
#include "platform/sound/effect_store.h"

#include <utility>

namespace mj {

EffectStore::EffectStore(std::size_t bound, Reader read) : m_bound(bound), m_read(std::move(read)) {}

EffectFile EffectStore::preload(const std::string& path) {
    return take(path, true);
}

EffectFile EffectStore::play(const std::string& path) {
    return take(path, false);
}

void EffectStore::unload(const std::string& path) {
    if (const auto held = m_files.find(path); held != m_files.end()) letGo(held);
}

EffectFile EffectStore::take(const std::string& path, bool keep) {
    auto held = m_files.find(path);
    if (held == m_files.end()) {
        std::optional<std::string> bytes = m_read(path);
        if (!bytes) return nullptr;
        m_heldBytes += bytes->size();
        held = m_files
                   .emplace(path, Held{.file = std::make_shared<const std::string>(std::move(*bytes)),
                                       .played = m_played.end()})
                   .first;
    }
    Held& file = held->second;
    // Here end() stands for a file that is not in the list.
    if (file.played != m_played.end()) m_played.erase(std::exchange(file.played, m_played.end()));
    file.kept = file.kept || keep;
    if (!file.kept) file.played = m_played.insert(m_played.end(), path);
    // Copied before trim, which may drop this very file when it alone passes the bound.
    EffectFile taken = file.file;
    trim();
    return taken;
}

void EffectStore::letGo(std::map<std::string, Held>::iterator held) {
    if (held->second.played != m_played.end()) m_played.erase(held->second.played);
    m_heldBytes -= held->second.file->size();
    m_files.erase(held);
}

// Kept files count towards the bound but are not dropped, so the total can stay above it.
void EffectStore::trim() {
    while (m_heldBytes > m_bound && !m_played.empty()) letGo(m_files.find(m_played.front()));
}

} // namespace mj
