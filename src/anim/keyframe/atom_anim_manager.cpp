/*
 * Builds a fresh node for each play from a table that is kept in memory once read, and starts the
 * node after a short wait. The playAnim that takes AtomAnimParams turns a centre into a corner and
 * hands over to the other, which loads, places and schedules the node.
 */
#include "anim/keyframe/atom_anim_manager.h"

#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_utils.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/screen_metrics.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("AtomAnimManager");

} // namespace

AtomAnimManager::AtomAnimManager(std::string folder) : m_folder(std::move(folder)) {}

const Json& AtomAnimManager::table(std::string_view path) {
    checkPath(path);
    if (const auto found = m_tables.find(path); found != m_tables.end()) return found->second;
    const std::string file = fmt::format("{}/{}.json", m_folder, path);
    const auto text = readFile(file);
    if (!text) throw std::logic_error("no animation table at " + file);
    Json table = Json::decode(*text);
    if (!table.isObject()) logger.printError("{} holds no table: {}", file, Json::errorString());
    // A file that holds no table is kept too, so later plays get an empty handle without reading
    // or logging again. A missing file has thrown before this and is looked for anew next time.
    return m_tables.emplace(std::string(path), std::move(table)).first->second;
}

// References that table() gave out for this path are no longer valid afterwards.
void AtomAnimManager::forget(std::string_view path) {
    if (const auto found = m_tables.find(path); found != m_tables.end()) m_tables.erase(found);
}

std::vector<std::string> AtomAnimManager::tablePaths() const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder, error)) {
        const fs::path path = fs::relative(entry.path(), m_folder);
        // Only the first folder of the path counts: `vectors/a.json` is left out,
        // `keyframes/vectors/a.json` is listed.
        if (path.extension() == ".json" && *path.begin() != "vectors")
            paths.push_back(fs::path(path).replace_extension().generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

Handle<AtomAnimNode> AtomAnimManager::playAnim(std::string_view path, DrawingBase* parent, std::optional<float> x,
                                               std::optional<float> y, bool autoRelease) {
    AtomAnimNode* node = atom_anim_loader::load(table(path));
    if (!node) return {};
    node->setAutoRelease(autoRelease);
    if (parent) parent->addChild(*node);
    if (x && y) node->setPos(*x, *y);
    node->after(kStartDelay, [node] { node->play(); });
    return *node;
}

Handle<AtomAnimNode> AtomAnimManager::playAnim(std::string_view path, const AtomAnimParams& params) {
    // An x of 640 with a width of 400 puts the corner at 440.
    const float x = params.x.value_or(display::cx()) - params.width / 2;
    const float y = params.y.value_or(display::cy()) - params.height / 2;
    Handle<AtomAnimNode> node = playAnim(path, params.parent, x, y, params.autoRelease);
    if (!node) return node;
    if (params.level) node->setLevel(*params.level);
    // Still in time although the play is already scheduled, because the node starts only after
    // kStartDelay.
    node->setEvent(params.onComplete);
    return node;
}

} // namespace mj
