/*
 * Loads a rule set's help on first request and cuts the lists that screens show out of it.
 * `HelpTexts::tables` finds the module for the game type, `readTables` decodes its JSON file into
 * plain rows, and those are moved into the public records, with the example hands parsed into
 * tiles. The outcome, a failure included, stays in `m_loaded`. The `build` functions then fill a
 * new list from such a table, which they leave unchanged.
 */
#include "model/help/help_texts.h"

#include "base/files.h"
#include "base/json_fields.h"
#include "base/log.h"
#include "model/game_types.h"
#include "model/model_rows.h"

#include <stdexcept>

namespace mj {
namespace help {
namespace {

constexpr Logger logger = overridePrint("HelpTexts");

/// A row as the file holds it: the example hand is written in tile notation ("123m 55z").
struct FanRow {
    std::string title;
    std::string fan;
    std::string term;
    std::string description;
    std::string cards;
    void json(auto& io) { io("title", title)("fan", fan)("term", term)("description", description)("cards", cards); }
};

struct RuleRow {
    std::string title;
    std::string term;
    std::string description;
    void json(auto& io) { io("title", title)("term", term)("description", description); }
};

struct GroupRow {
    std::string btn;
    int first = 0;
    int last = 0;
    void json(auto& io) { io("btn", btn)("first", first)("last", last); }
};

// A bad example costs only its picture: the parser's `std::invalid_argument` is logged and becomes
// an empty hand, and the row keeps its texts.
Tiles tilesOf(const std::string& notation, std::string_view module) {
    try {
        return parseTiles(notation);
    } catch (const std::invalid_argument&) {
        logger.printError("{}: the example \"{}\" names no tiles", module, notation);
        return {};
    }
}

std::optional<HelpTables> readTables(const std::string& folder, const HelpModule& module) {
    const std::string path = folder + "/" + std::string(module.module) + ".json";
    const Json file = Json::decode(readFile(path).value_or(""));
    if (!file.isObject()) {
        logger.printError("{} is missing or damaged", path);
        return std::nullopt;
    }
    // A prefix of "ABC" would select "ABC_FAN_TABLE" and its two siblings. The copy is needed
    // because a `std::string_view` cannot be joined to a literal with `+`.
    const std::string prefix(module.prefix);
    std::vector<FanRow> fans;
    std::vector<RuleRow> rules;
    std::vector<GroupRow> index;
    JsonReader::read(file[prefix + "_FAN_TABLE"], fans);
    JsonReader::read(file[prefix + "_RULE_TABLE"], rules);
    JsonReader::read(file[prefix + "_FAN_INDEX_TABLE"], index);

    HelpTables tables;
    // Rows must keep the file's order and none may be dropped, since the groups refer to them by
    // position; one skipped row would shift every group after it.
    for (FanRow& row : fans) {
        tables.fans.push_back({.title = std::move(row.title),
                               .fan = std::move(row.fan),
                               .term = std::move(row.term),
                               .description = std::move(row.description),
                               .cards = tilesOf(row.cards, module.module)});
    }
    for (RuleRow& row : rules)
        tables.rules.push_back({std::move(row.title), std::move(row.term), std::move(row.description)});
    for (GroupRow& row : index) tables.index.push_back({std::move(row.btn), row.first, row.last});
    return tables;
}

} // namespace

std::optional<HelpModule> helpModuleOf(GameType type) {
    const RuleSetRow& row = ruleSetRow(type);
    // An empty module name marks a rule set without help. The views returned below own no text, so
    // they must not outlive what they point at.
    if (row.helpModule.empty()) return std::nullopt;
    return HelpModule{row.helpModule, row.helpPrefix};
}

std::unique_ptr<FanData> buildFanData(const HelpTables& tables) {
    auto data = std::make_unique<FanData>();
    for (const Fan& row : tables.fans) data->add(row);
    return data;
}

std::unique_ptr<RuleData> buildRuleData(const HelpTables& tables) {
    auto data = std::make_unique<RuleData>();
    for (const Rule& row : tables.rules) data->add(row);
    return data;
}

std::unique_ptr<FanData> buildFanGroup(const HelpTables& tables, const FanGroup& group) {
    auto data = std::make_unique<FanData>();
    // Limits the group to the table: a group of 3 to 5 over four rows gives indexes 2 and 3, and a
    // `first` of 0 starts at row 1. If nothing lies between the limits, the list is empty.
    const int last = std::min(group.last, static_cast<int>(tables.fans.size()));
    for (int row = std::max(group.first, 1); row <= last; ++row)
        data->add(tables.fans[static_cast<std::size_t>(row - 1)]);
    return data;
}

} // namespace help

Global<HelpTexts> MyHelpTexts;
// Has no `kClearedAtLogout`, so the texts read for one account stay for the next.
const bool kHelpTextsModel = modelRow(MyHelpTexts);

HelpTexts::HelpTexts(std::string folder) : m_folder(std::move(folder)) {}

// The asset directory is asked for when `Models` creates the object, not during static
// initialisation, when the row is only noted.
HelpTexts::HelpTexts() : HelpTexts(assetDirectory() + "/text/help") {}

// A failed read is remembered as an empty optional, so it is neither tried nor logged again, and
// `isLoaded` is true for it too. The pointer stays valid while other rule sets load, because
// inserting into a `std::map` does not move its entries.
const help::HelpTables* HelpTexts::tables(GameType type) {
    auto loaded = m_loaded.find(type);
    if (loaded == m_loaded.end()) {
        const auto module = help::helpModuleOf(type);
        loaded = m_loaded.emplace(type, module ? help::readTables(m_folder, *module) : std::nullopt).first;
    }
    return loaded->second ? &*loaded->second : nullptr;
}

} // namespace mj
