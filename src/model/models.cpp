/*
 * Collects the rows that models declare during static initialisation, then creates and clears the
 * models by walking them. `addModelRow` fills one shared list, and `modelRows` hands out a sorted,
 * checked copy to both the constructor and `clearForLogout`. `loadSettings` must follow
 * construction, which creates `HallConfig` and `GameSetting` without loading them.
 */
#include "model/models.h"

#include "engine/system.h"
#include "model/game_types.h"
#include "model/model_rows.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/settings/hall_config.h"
#include "model/sound/game_sound.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace mj {

Global<std::reference_wrapper<ModelHost>> CurrentModelHost;

namespace {

// The local static is built on first use, so an initialiser in another source file finds a live
// list; the order of initialisation between files is not fixed.
std::vector<ModelRow>& gatheredRows() {
    static std::vector<ModelRow> rows;
    return rows;
}

} // namespace

bool detail::addModelRow(ModelRow row) {
    gatheredRows().push_back(std::move(row));
    return true;
}

std::vector<ModelRow> modelRows() {
    std::vector<ModelRow> rows = gatheredRows();
    // Makes the order independent of which file's initialisers ran first.
    std::ranges::stable_sort(rows, {}, &ModelRow::name);
    std::set<const void*> places;
    for (const ModelRow& row : rows)
        if (!places.insert(row.place).second)
            throw std::logic_error(std::string("the model ").append(row.name).append(" has two rows"));
    return rows;
}

Models::Models(const Deployment& deployment, ModelHost& host) {
    m_globals.create(CurrentModelHost, host);
    m_globals.create<Deployment>(deployment);
    m_globals.create(GameSupportStateMap, kGameTypes.begin(), kGameTypes.end());
    m_globals.create(kMusicPlayer);
    m_globals.create(kEffectPlayer);
    m_globals.create<GameConfig>().load();
    m_globals.create<ShieldData>(System::getPlatform() == kPlatformIOS);
    // Constructors run by the rows can use the host, `GameConfig` and `ShieldData`, but not yet
    // `HallConfig` or `GameSetting`.
    for (const ModelRow& row : modelRows()) row.create(m_globals);
    m_globals.create<HallConfig>();
    m_globals.create<GameSetting>();
}

void Models::loadSettings() {
    HallConfig::getInstance().load();
    GameSetting& setting = GameSetting::getInstance();
    setting.load();
    kMusicPlayer->setVolume(setting.musicVolume.get());
    kEffectPlayer->setVolume(setting.soundVolume.get());
}

void Models::clearForLogout() {
    // Rows without a clearing function are skipped; calling an empty `std::function` would throw.
    for (const ModelRow& row : modelRows())
        if (row.clear) row.clear();
}

} // namespace mj
