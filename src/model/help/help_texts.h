// How each rule set explains itself: its rules and terms, then every scoring pattern with an example hand, and the
// groups of patterns, by value, that the table's own pattern help opens. The texts ship as one data file per rule set
// and are read when a screen first asks for them, then kept for the run.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "protocol/game_type.h"
#include "protocol/tile.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

// The records are named as the rule sets' help names them, which would meet the result packets' `Fan` in `mj`.
namespace help {

/// One row of a rule set's help, as a screen draws it. A row uses only some of the fields: a section title, the
/// heading of a group of patterns ("1番"), or a term with its description and, for a pattern, an example hand.
struct Fan {
    std::string title;
    std::string fan;
    std::string term; ///< ends in "：" when a description follows; a single space for a paragraph of notes
    std::string description;
    Tiles cards; ///< in drawing order; a run of four equal tiles is drawn as a kong
};

struct Rule {
    std::string title;
    std::string term;
    std::string description;
};

/// `load` counts the records, from the first, that a screen has already turned into drawings, so that the next
/// chunk of a list built as the player scrolls starts after them.
struct FanData : DataList<Fan> {
    int load = 0;
};

struct RuleData : DataList<Rule> {
    int load = 0;
};

/// A button of the pattern help and the rows it shows, counted from 1, both ends included.
struct FanGroup {
    std::string btn;
    int first = 0;
    int last = 0;
};

struct HelpTables {
    std::vector<Rule> rules;
    std::vector<Fan> fans;
    std::vector<FanGroup> index;
};

/// The file of a rule set's help, and the prefix of its tables' names inside it.
struct HelpModule {
    std::string_view module;
    std::string_view prefix;
};

std::optional<HelpModule> helpModuleOf(GameType type);

/// Every row of the fan table, or of the rule table, as records of a new list with nothing drawn yet.
std::unique_ptr<FanData> buildFanData(const HelpTables& tables);
std::unique_ptr<RuleData> buildRuleData(const HelpTables& tables);
/// The rows of one group; rows past the end of the table are left out.
std::unique_ptr<FanData> buildFanGroup(const HelpTables& tables, const FanGroup& group);

} // namespace help

class HelpTexts {
public:
    explicit HelpTexts(std::string folder);
    HelpTexts();

    /// Null for a rule set without help. Reads the rule set's file on the first call only.
    const help::HelpTables* tables(GameType type);
    bool isLoaded(GameType type) const { return m_loaded.contains(type); }

private:
    std::string m_folder;
    std::map<GameType, std::optional<help::HelpTables>> m_loaded;
};

extern Global<HelpTexts> MyHelpTexts;

} // namespace mj
