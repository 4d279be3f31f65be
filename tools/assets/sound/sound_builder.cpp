/*
 * Makes the sounds and packs that the recipes ask for, and reuses those whose hashed name is
 * already in the cache. The constructor reads and checks all rows, so a wrong recipe stops the
 * work before a sound is made. Building then makes the sounds in parallel, and afterwards, on one
 * thread, shares them out to the installed folder and the packs. Results are matched to rows by
 * position, so the order of rows must not change in between.
 */
#include "tools/assets/sound/sound_builder.h"

#include "base/digest.h"
#include "tools/assets/error.h"
#include "tools/assets/output.h"
#include "tools/assets/sound/speech.h"
#include "tools/assets/sound/synth.h"

#include <algorithm>
#include <map>

namespace mj::assets {
namespace {

namespace fs = std::filesystem;

/// Part of every file's name: raise the number when the same recipe comes to sound different.
constexpr auto kRecipe = "1";

/// Sounds outside any pack are installed with the game, under this folder of the output.
constexpr auto kInstalled = "sounds/ogg";

} // namespace

SoundBuilder::SoundBuilder(const fs::path& sources, const fs::path& cache) : m_cache(absolute(cache) / "sounds") {
    for (const auto& path : filesUnder(sources / "sound"))
        if (path.ends_with(".sound"))
            std::ranges::move(parseRecipes(path, read(sources / "sound" / path)), std::back_inserter(m_rows));

    // The views point into the strings of `m_rows`, which therefore has to be complete by now.
    std::map<std::string_view, std::string_view> origins;
    for (const SoundRow& row : m_rows) {
        if (row.instrument != "speak" && !isInstrument(row.instrument))
            fail("{}: there is no instrument \"{}\"", row.origin, row.instrument);
        if (const auto [first, added] = origins.emplace(row.name, row.origin); !added)
            fail("{}: {} is already made by {}", row.origin, row.name, first->second);
    }
}

void SoundBuilder::build(const fs::path& output, const std::set<std::string>& otherPacks) {
    create_directories(m_cache);
    // Sized beforehand, so that each job writes to a slot of its own and needs no lock.
    std::vector<fs::path> made(m_rows.size());
    inParallel(m_rows.size(), [&](std::size_t i) {
        made[i] = within(m_rows[i].origin + ": " + m_rows[i].name, [&] { return make(m_rows[i]); });
    });

    std::set<std::string> installed;
    std::map<std::string, std::vector<fs::path>> packs;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].pack.empty()) {
            packs[m_rows[i].pack].push_back(made[i]);
            continue;
        }
        const auto file = m_rows[i].name + ".ogg";
        update(output / kInstalled / file, read(made[i]));
        installed.insert(file);
    }
    removeAllBut(installed, output / kInstalled);

    // Starts from the other packs, given as file names with ".zip", so that the removal below
    // spares them.
    std::set<std::string> zips = otherPacks;
    for (const auto& [pack, sounds] : packs) {
        const auto file = pack + ".zip";
        update(output / "packs" / file, read(makePack(pack, sounds)));
        zips.insert(file);
    }
    removeAllBut(zips, output / "packs");
}

fs::path SoundBuilder::make(const SoundRow& row) {
    const bool speech = row.instrument == "speak";
    // The speech engine's version counts for speech alone, so a new engine leaves synthesised
    // sounds cached. Rows with equal recipes share a file; if two threads make it at once, both
    // write it whole and the later rename stands.
    const auto path =
        m_cache / (md5(fmt::format("{} {} {}", kRecipe, speech ? speechVersion() : "", row.recipe())) + ".ogg");
    if (exists(path)) return path;

    Clip clip = speech ? speak(row.parameters) : synthesize(row.instrument, row.parameters);
    const auto level = row.parameters.find("level");
    // Music is mastered as a loop: trimming or fading would break the seam between its end and its
    // start.
    master(clip, level == row.parameters.end() ? 1 : toNumber(level->second), row.instrument == "music");
    writeOgg(clip, path);
    ++m_made;
    return path;
}

/// A pack holds its sounds at its top, since it is unpacked into the pack's own folder.
fs::path SoundBuilder::makePack(const std::string& pack, const std::vector<fs::path>& sounds) {
    std::string recipe = kRecipe;
    std::vector<std::pair<std::string, fs::path>> entries;
    // `sounds` holds this pack's files in the order of the rows, so `index` moves on only at a row
    // of the pack.
    for (std::size_t i = 0, index = 0; i < m_rows.size(); ++i)
        if (m_rows[i].pack == pack) {
            entries.emplace_back(m_rows[i].name.substr(pack.size() + 1) + ".ogg", sounds[index++]);
            // The file name carries the hash of the sound's recipe, so the pack gets a new name
            // when a sound in it changes or is renamed.
            recipe += " " + entries.back().first + " " + entries.back().second.filename().string();
        }
    const auto path = m_cache / (md5(recipe) + ".zip");
    if (exists(path)) return path;

    writeZip(path, entries);
    ++m_made;
    return path;
}

} // namespace mj::assets
