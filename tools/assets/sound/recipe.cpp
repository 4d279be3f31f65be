/*
 * Turns the text of one recipe file into rows, in a single pass from top to bottom. Speaker lines
 * fill a list that lasts for one call, and the other lines are expanded against what the list
 * holds by then, so the order of lines matters. Rows of both kinds, with and without speakers, go
 * through the same check of their names.
 */
#include "tools/assets/sound/recipe.h"

#include "tools/assets/error.h"

namespace mj::assets {

// Leaves out the name and the origin, so rows that differ in nothing else share one recipe.
std::string SoundRow::recipe() const {
    std::string recipe = instrument;
    for (const auto& [key, value] : parameters) recipe += fmt::format(" {}={}", key, value);
    return recipe;
}

namespace {

/// Whether `item` is one of a list like "calls,chat".
bool isIn(std::string_view item, std::string_view list) {
    // For "calls,chat" the items are at 0 to 5 and 6 to 10; then `start` is 11, past the size of
    // 10, and the loop ends.
    for (std::size_t start = 0; start <= list.size();) {
        const auto end = std::min(list.find(',', start), list.size());
        if (list.substr(start, end - start) == item) return true;
        start = end + 1;
    }
    return false;
}

SoundRow rowOf(const Line& line, const Variables& parameters) {
    SoundRow row{.name = substitute(line.words[0], parameters),
                 .instrument = substitute(line.words[1], parameters),
                 .parameters = parameters,
                 .origin = line.origin};
    if (const auto pack = parameters.find("pack"); pack != parameters.end()) row.pack = pack->second;
    // The name becomes a path under the output folder. Without dots it cannot climb out through
    // "..", and ".ogg" can be appended as the one extension.
    const bool plain = row.name.find_first_of(" .\\") == row.name.npos && !row.name.starts_with('/') &&
                       !row.name.ends_with('/') && row.name.find("//") == row.name.npos;
    if (!plain) fail("\"{}\" is not a name like common/man11", row.name);
    // SoundBuilder::makePack cuts this prefix off by its length alone, so it has to be there.
    if (!row.pack.empty() && !row.name.starts_with(row.pack + "/"))
        fail("{} is in the pack {}, so its name starts with {}/", row.name, row.pack, row.pack);
    return row;
}

} // namespace

std::vector<SoundRow> parseRecipes(const std::string& file, const std::string& text) {
    std::vector<SoundRow> rows;
    std::vector<Variables> speakers;
    for (const Line& line : parseLines(file, text, 2))
        within(line.origin, [&] {
            if (line.words[0] == "speaker") {
                for (auto parameters : line.members) {
                    if (!parameters.contains("in")) fail("a speaker needs in=SETS");
                    parameters["speaker"] = substitute(line.words[1], parameters);
                    speakers.push_back(std::move(parameters));
                }
                return;
            }
            for (const auto& parameters : line.members) {
                const auto set = parameters.find("speakers");
                if (set == parameters.end()) {
                    rows.push_back(rowOf(line, parameters));
                    continue;
                }
                const auto before = rows.size();
                for (const auto& speaker : speakers)
                    if (isIn(set->second, speaker.at("in"))) {
                        Variables merged = parameters;
                        // Inserting keeps the keys that are already present, so the row's own
                        // pitch=60 wins over a speaker's pitch=40.
                        merged.insert(speaker.begin(), speaker.end());
                        rows.push_back(rowOf(line, merged));
                    }
                if (rows.size() == before) fail("no speaker is in the set {}", set->second);
            }
        });
    return rows;
}

} // namespace mj::assets
