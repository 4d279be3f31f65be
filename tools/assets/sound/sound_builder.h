// Makes the game's sounds and its dialect packs from the recipes in assets/sound.
#pragma once

#include "tools/assets/sound/recipe.h"

#include <atomic>
#include <filesystem>
#include <set>
#include <string>

namespace mj::assets {

class SoundBuilder {
public:
    /// Reads the recipes under `sources`/sound. Made sounds are kept in `cache`, named by what they were made from.
    SoundBuilder(const std::filesystem::path& sources, const std::filesystem::path& cache);

    /// Writes sounds/ogg/NAME.ogg for every sound outside a pack, and packs/PACK.zip for each pack, touching only what
    /// differs. What else lies in packs/ is removed, unless it is one of `otherPacks`.
    void build(const std::filesystem::path& output, const std::set<std::string>& otherPacks = {});

    /// Every sound, in the order of the recipes.
    const std::vector<SoundRow>& rows() const { return m_rows; }
    /// How many sounds and packs were not in the cache.
    int madeCount() const { return m_made; }

private:
    /// The sound's file in the cache, made if it is not there yet.
    std::filesystem::path make(const SoundRow& row);
    std::filesystem::path makePack(const std::string& pack, const std::vector<std::filesystem::path>& sounds);

    std::filesystem::path m_cache;
    std::vector<SoundRow> m_rows;
    std::atomic<int> m_made = 0;
};

} // namespace mj::assets
