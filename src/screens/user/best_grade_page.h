// The page of the player's best records: a button for each rule set down the left, and for the chosen one the hands
// played, the largest win and the best hand with its tiles and scoring patterns. Records are fetched once a page
// and kept while it lives.
#pragma once

#include "engine/drawing/drawing_base.h"
#include "model/player/best_record.h"
#include "protocol/game_type.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class Button;
class ScrollView;

namespace best_grade {

/// The name of a pattern of the rule set, if the table has one.
using PatternName = std::function<std::optional<std::string>(int id)>;

/// What follows "最佳牌型：": the first pattern's name where the rule set counts no fan, else the score and its unit.
std::string scoreText(GameType type, const BestRecord& record, const PatternName& name);
/// The texts of the pattern area, cell by cell: "小胡" where it is due, the named patterns, and Sichuan's counts.
std::vector<std::string> patternCells(GameType type, const BestRecord& record, const PatternName& name);
/// Where cell `index` (from 1) lies: three to a row.
Vec2 cellAt(int index);

} // namespace best_grade

class BestGradePage {
public:
    /// `page` holds the layout's "sv_best_grade_menu", "sv_best_grade" and "text_no_grade". The page's callbacks end
    /// with `owner`, which outlives it.
    BestGradePage(const Owner& owner, DrawingBase& page);

    /// Each showing of the page chooses the rule set last played.
    void onShown();
    /// Chooses a rule set, as a tap on its button does.
    void select(GameType type);
    void onRecord(GameType type, const BestRecord& record);

    std::optional<GameType> selected() const { return m_selected; }

private:
    void draw(GameType type, const BestRecord& record);
    /// The lines, the tiles and the patterns of a record of at least one hand.
    void drawRecord(ScrollView& view, GameType type, const BestRecord& record);
    void drawTiles(ScrollView& view, const BestHand& hand);

    DrawingBase& m_page;
    std::vector<std::pair<GameType, Handle<Button>>> m_menu;
    std::map<GameType, BestRecord> m_cache;
    std::optional<GameType> m_selected;
};

} // namespace mj
