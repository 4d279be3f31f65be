#include "base/log.h"
#include "base/text.h"
#include "model/help/help_texts.h"
#include "standin/rules/pattern_names.h"
#include "standin/rules/rule_set.h"
#include "standin/rules/shapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace mj {
namespace {

using help::Fan;
using help::FanGroup;
using help::HelpTables;

// Holds the fields of a FanGroup together with the comparison and printing that let a failed check
// show both lists in readable form.
struct Group {
    std::string btn;
    int first;
    int last;
    bool operator==(const Group&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Group& group) {
        return out << group.btn << " " << group.first << "-" << group.last;
    }
};

/// Where the table's pattern help opens each rule set's groups.
const std::map<GameType, std::vector<Group>> kIndex{
    {GameType::GBMJ,
     {{"88番", 24, 30},
      {"64番", 32, 37},
      {"48番", 39, 40},
      {"32番", 42, 44},
      {"24番", 46, 54},
      {"16番", 56, 61},
      {"12番", 63, 67},
      {"8番", 69, 77},
      {"6番", 79, 85},
      {"4番", 87, 90},
      {"2番", 92, 102},
      {"1番", 104, 116}}},
    {GameType::GDMJ, {{"2番", 17, 24}, {"1番", 26, 26}}},
    {GameType::SHMJ, {{"胡牌规则", 13, 18}, {"番型", 20, 26}}},
    {GameType::HBMJ, {{"番型", 15, 35}}},
    {GameType::WHMJ, {{"小胡", 16, 16}, {"大胡", 17, 17}}},
    {GameType::CSMJ, {{"小胡", 20, 23}, {"大胡", 25, 35}}},
    {GameType::SCXZMJ,
     {{"1番", 24, 24}, {"2番", 26, 26}, {"3番", 28, 30}, {"4番", 32, 33}, {"5番", 35, 37}, {"6番", 39, 41}}},
    {GameType::SCXLMJ,
     {{"1番", 24, 24}, {"2番", 26, 26}, {"3番", 28, 30}, {"4番", 32, 33}, {"5番", 35, 37}, {"6番", 39, 39}}},
};

// Rows are numbered from 1 and the vector from 0. A number of 0 or one past the end makes at()
// throw, so a wrong index ends the test instead of reading stray memory.
const Fan& row(const HelpTables& tables, int number) {
    return tables.fans.at(static_cast<std::size_t>(number - 1));
}

// Each test gets a HelpTexts of its own, so a table that one test has read does not count as
// loaded in the next.
class HelpTexts_ : public testing::Test {
protected:
    HelpTexts texts;
};

TEST_F(HelpTexts_, EveryRuleSetOpensItsGroupsWhereThePatternHelpLooksAndEachGroupHoldsOnlyTerms) {
    for (const auto& [type, expected] : kIndex) {
        SCOPED_TRACE(static_cast<int>(type));
        const HelpTables* tables = texts.tables(type);
        ASSERT_NE(tables, nullptr);
        EXPECT_TRUE(tables->rules.empty()) << "the rules lie at the head of the fan table";
        std::vector<Group> index;
        for (const FanGroup& group : tables->index) index.push_back({group.btn, group.first, group.last});
        EXPECT_EQ(index, expected);

        // Zero means that no group has been passed yet, so the first group is not checked for a
        // gap before it.
        int previousLast = 0;
        for (const FanGroup& group : tables->index) {
            // These two stop the test early: a reversed range would let the row loop below check
            // nothing, and a range past the end would make row() throw.
            ASSERT_LE(group.first, group.last);
            ASSERT_LE(group.last, std::ssize(tables->fans));
            // Between two groups lies the next one's heading; Wuhan's two single rows touch.
            if (previousLast > 0) {
                EXPECT_EQ(group.first, previousLast + (type == GameType::WHMJ ? 1 : 2)) << group.btn;
            }
            // The row before a group is its heading and repeats the button's text: in GBMJ row 31
            // reads "64番", and its patterns run from 32 to 37. In Wuhan the row before the second
            // group is the first group's pattern, so there is no heading to compare.
            if (type != GameType::WHMJ) {
                EXPECT_EQ(row(*tables, group.first - 1).fan, group.btn);
            }
            for (int number = group.first; number <= group.last; ++number) {
                const Fan& covered = row(*tables, number);
                EXPECT_FALSE(covered.term.empty()) << group.btn << " row " << number;
                // A title or heading within the range would show up among the patterns when the
                // group is opened.
                EXPECT_TRUE(covered.title.empty() && covered.fan.empty()) << group.btn << " row " << number;
            }
            previousLast = group.last;
        }
    }
    EXPECT_EQ(texts.tables(static_cast<GameType>(99)), nullptr);
}

TEST_F(HelpTexts_, ABloodFlowTableHasItsFortyRowsOfEachKind) {
    const HelpTables& flow = *texts.tables(GameType::SCXLMJ);
    ASSERT_EQ(flow.fans.size(), 40);
    enum Kind { Title, Heading, Term, TermOnly, Pattern, Bare };
    // The order of these questions matters. Tiles are asked about before the description, so a row
    // with an example counts as a Pattern whether or not it is also described, and a term of one
    // space marks a Bare row.
    const auto kindOf = [](const Fan& fan) {
        if (!fan.title.empty()) return Title;
        if (!fan.fan.empty()) return Heading;
        if (!fan.cards.empty()) return Pattern;
        if (fan.description.empty()) return TermOnly;
        return fan.term == " " ? Bare : Term;
    };
    std::map<int, Kind> expected;
    // Every row starts as a plain Term, and the lists below overwrite the exceptions. Row 39, the
    // whole of the last group, stays a Term because it has no example tiles.
    for (int number = 1; number <= 40; ++number) expected[number] = Term;
    for (int number : {1, 14, 20, 22}) expected[number] = Title;
    for (int number : {23, 25, 27, 31, 34, 38}) expected[number] = Heading;
    for (int number : {24, 26, 28, 29, 30, 32, 33, 35, 36, 37}) expected[number] = Pattern;
    expected[16] = TermOnly;
    expected[21] = Bare;
    for (int number = 1; number <= 40; ++number) EXPECT_EQ(kindOf(row(flow, number)), expected[number]) << number;

    // Complete hands of the three suits, in order, so that equal tiles stand together.
    for (const Fan& fan : flow.fans) {
        if (fan.cards.empty()) continue;
        EXPECT_EQ(fan.cards.size(), 14) << fan.term;
        EXPECT_TRUE(std::ranges::is_sorted(fan.cards)) << fan.term;
        EXPECT_TRUE(std::ranges::all_of(fan.cards, &Tile::isNumber)) << fan.term;
    }
    // The blood-battle table begins as this one does.
    const HelpTables& battle = *texts.tables(GameType::SCXZMJ);
    // Both tables share their first thirteen rows, so an edit to one of them there must be made in
    // the other too.
    for (int number = 1; number <= 13; ++number) {
        EXPECT_EQ(row(battle, number).term, row(flow, number).term);
        EXPECT_EQ(row(battle, number).description, row(flow, number).description);
    }
}

TEST_F(HelpTexts_, ListsAreBuiltRowByRowWithNothingDrawnAndAGroupHoldsOnlyItsRows) {
    const HelpTables& guobiao = *texts.tables(GameType::GBMJ);
    const auto whole = help::buildFanData(guobiao);
    EXPECT_EQ(whole->count(), guobiao.fans.size());
    EXPECT_EQ(whole->load, 0);
    const Fan heading = whole->get(102).value(); // row 103
    EXPECT_EQ(heading.fan, "1番");
    EXPECT_TRUE(heading.title.empty() && heading.term.empty() && heading.description.empty() && heading.cards.empty());
    // Without separate rules the list is empty, but it still exists and can be asked for its
    // count.
    EXPECT_EQ(help::buildRuleData(guobiao)->count(), 0);

    const auto ones = help::buildFanGroup(guobiao, guobiao.index.back());
    // Rows 104 to 116 with both ends included: 116 - 104 + 1 = 13.
    ASSERT_EQ(ones->count(), 13);
    EXPECT_EQ(ones->get(0)->term, row(guobiao, 104).term);
    EXPECT_EQ(ones->get(12)->term, row(guobiao, 116).term);

    const HelpTables& flow = *texts.tables(GameType::SCXLMJ);
    const auto sixes = help::buildFanGroup(flow, flow.index.back());
    ASSERT_EQ(sixes->count(), 1);
    EXPECT_EQ(sixes->get(0)->term, row(flow, 39).term);
    // The table ends at row 40, so a group of 39 to 90 yields rows 39 and 40.
    EXPECT_EQ(help::buildFanGroup(flow, {"", 39, 90})->count(), 2) << "rows past the end are left out";

    const HelpTables& wuhan = *texts.tables(GameType::WHMJ);
    for (const FanGroup& group : wuhan.index) EXPECT_EQ(help::buildFanGroup(wuhan, group)->count(), 1);

    // A kong's four tiles keep their order; the drawing stacks the fourth.
    const Fan dragonPairs = row(flow, 33);
    EXPECT_EQ(toString(dragonPairs.cards), "11113355m 228899p");
}

TEST_F(HelpTexts_, ARuleSetIsReadOnlyWhenFirstAskedForAndABadFileGivesNoHelp) {
    EXPECT_FALSE(texts.isLoaded(GameType::HBMJ));
    const HelpTables* first = texts.tables(GameType::HBMJ);
    EXPECT_TRUE(texts.isLoaded(GameType::HBMJ));
    EXPECT_FALSE(texts.isLoaded(GameType::GBMJ));
    // The second request returns the very same table, so it is not read into a new one and a
    // pointer from an earlier call still holds.
    EXPECT_EQ(texts.tables(GameType::HBMJ), first);

    std::vector<std::string> errors;
    Scope scope;
    listenToErrors(scope, [&](std::string_view message) { errors.emplace_back(message); });
    HelpTexts nowhere("/nonexistent");
    EXPECT_EQ(nowhere.tables(GameType::GBMJ), nullptr);
    // A file that cannot be read gives a null table and exactly one error, which names the file.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("help_gb_string.json")));
}

// Agreement with the stand-in's scoring

/// A pattern the help names, and what it is worth there.
struct Named {
    std::string name;
    int value;
    std::string hand;
};

/// What a row is worth: its group's heading ("3番"), or the amount its description gives.
int valueOf(GameType type, const Fan& fan, const std::string& heading) {
    std::smatch match;
    // The whole heading has to match, so "3番" gives 3, while "番型" or "大胡" holds no number and
    // leaves the value to the description.
    if (std::regex_match(heading, match, std::regex("(\\d+)番"))) return std::stoi(match[1]);
    // The search takes the first amount in the text. If there is none, the -1 fails the caller's
    // check that a value is above zero.
    if (!std::regex_search(fan.description, match, std::regex("(\\d+)(番|倍|分)"))) return -1;
    // Wuhan's base points travel in tenths.
    return std::stoi(match[1]) * (type == GameType::WHMJ ? 10 : 1);
}

/// The patterns that the stand-in names with what it scores for them, over ways of winning with the hand.
std::map<std::string, std::set<int>> scoredFor(GameType type, const Tiles& hand) {
    using namespace standin;
    const auto names = patternNames(type);
    std::map<std::string, std::set<int>> scored;
    struct Way {
        OpValue kind;
        bool afterKong;
        bool lastTile;
    };
    // Six ways of winning are tried, because a pattern may need a particular one, such as a
    // self-drawn win, the last tile or a win after a kong.
    for (const Way way : {Way{kOpeHu, false, false}, Way{kOpeZiMo, false, false}, Way{kOpeZiMo, true, false},
                          Way{kOpeZiMo, false, true}, Way{kOpeHu, false, true}, Way{kOpePengGangHu, false, false}}) {
        const auto rules = makeRuleSet(type);
        // The rules and the state are made anew for each way, so nothing from one win carries over
        // into the next.
        HandState state;
        state.seats[ServerSeat{1}].river = parseTiles("9s"); // past the first turn
        const ServerSeat winner{0};
        // The last tile of the example counts as the winning one, so the hand must not be empty;
        // the caller skips rows without tiles. A self-drawn win comes from the winner's own seat,
        // the others from seat 1.
        const Win win{.seat = winner,
                      .kind = way.kind,
                      .tile = hand.back(),
                      .from = way.kind == kOpeZiMo ? winner : ServerSeat{1},
                      .isAfterKong = way.afterKong,
                      .isLastTile = way.lastTile};
        const auto score = rules->score(state, win, TileCounts(hand));
        // A way in which this hand cannot win adds nothing and is no failure.
        if (!score) continue;
        // A push-down win with no great pattern counts once, as a chicken hand.
        if (score->fans.empty() && type == GameType::GDMJ) scored[names.at(1)].insert(1);
        // Fans whose id has no name are passed over. The values go into a set, so the same score
        // from several ways stays one entry, while a score that changes with the way of winning
        // shows up as two.
        for (const auto& fan : score->fans)
            if (const auto name = names.find(fan.iFanId); name != names.end()) scored[name->second].insert(fan.iFanNum);
    }
    return scored;
}

/// Patterns that the stand-in does not score from a hand alone: it does not know them, or they need melds, flowers,
/// the table's dice or the hands before. Their values follow the rule set.
const std::map<GameType, std::set<std::string>> kNotScoredFromTheHand{
    {GameType::GBMJ,
     {"九莲宝灯",   "四杠",   "连七对",     "绿一色",     "清幺九",     "一色双龙会", "一色四同顺", "一色四节高",
      "一色四步高", "三杠",   "混幺九",     "七星不靠",   "全双刻",     "一色三同顺", "一色三节高", "全大",
      "全中",       "全小",   "三色双龙会", "一色三步高", "全带五",     "三同刻",     "全不靠",     "组合龙",
      "大于五",     "小于五", "三风刻",     "推不倒",     "三色三节高", "无番和",     "全求人",     "双暗杠",
      "和绝张",     "双明杠", "四归一",     "双同刻",     "暗杠",       "独听",       "明杠",       "边张",
      "坎张",       "单钓将", "自摸",       "花牌",       "全带幺"}},
    {GameType::SHMJ, {"开宝", "荒番", "大吊车", "平胡", "自摸"}},
    {GameType::HBMJ,
     {"平胡", "自摸", "大吊车", "豪华七对单豪", "豪华七对双豪", "豪华七对三豪", "十三幺", "清风", "捉五", "花龙"}},
    {GameType::CSMJ, {"四喜", "板板胡", "缺一色", "六六顺", "海底炮", "杠上炮", "天胡", "地胡"}},
    {GameType::SCXZMJ, {"天胡", "地胡"}},
    {GameType::SCXLMJ, {"天胡", "地胡"}},
};

TEST(HelpAndStandin, EveryPatternRowNamesWhatTheStandinScoresAndAtTheSameValue) {
    HelpTexts texts;
    for (const GameType type : kGameTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        const HelpTables& tables = *texts.tables(type);
        const auto names = standin::patternNames(type);
        std::set<std::string> known;
        for (const auto& [id, name] : names) known.insert(name);
        // One branch is a temporary, so the conditional yields a set of its own, and binding it to
        // the reference keeps it alive until the end of this pass.
        const std::set<std::string>& notScored =
            kNotScoredFromTheHand.contains(type) ? kNotScoredFromTheHand.at(type) : std::set<std::string>{};
        int checked = 0;
        for (const FanGroup& group : tables.index) {
            for (int number = group.first; number <= group.last; ++number) {
                const Fan& fan = row(tables, number);
                std::string term = fan.term;
                // The full-width colon takes several bytes in UTF-8, so its whole length is cut
                // off, not one character.
                if (term.ends_with("：")) term.resize(term.size() - std::string_view("：").size());
                // One row may name several patterns, and each is checked by itself against the
                // row's single value and example.
                for (const std::string& name : split(term, "、")) {
                    SCOPED_TRACE(name);
                    // Wuhan names its two base points "小胡基础分" and "大胡基础分".
                    const auto standinName = std::ranges::find_if(
                        known, [&](const std::string& each) { return each == name || each == name + "基础分"; });
                    if (notScored.contains(name)) {
                        EXPECT_TRUE(standinName != known.end() || name == "平胡" || name == "自摸" || name == "四喜")
                            << "not a pattern of this rule set";
                        continue;
                    }
                    const int value = valueOf(type, fan, group.btn);
                    EXPECT_GT(value, 0) << "a pattern says what it is worth";
                    // Scoring needs both a name to look up and a hand. If either is missing, the
                    // test reports it and goes on with the next name, so one run shows all such
                    // rows.
                    if (standinName == known.end() || fan.cards.empty()) {
                        ADD_FAILURE() << "the stand-in has no such pattern, or the help no example to score";
                        continue;
                    }
                    const auto scored = scoredFor(type, fan.cards);
                    const auto found = scored.find(*standinName);
                    if (found == scored.end()) {
                        ADD_FAILURE() << "the example " << toString(fan.cards) << " does not score it";
                        continue;
                    }
                    // The set must hold this one value and no other: a pattern under "3番" that
                    // scores 3 in one way of winning and 4 in another fails.
                    EXPECT_EQ(found->second, std::set<int>{value});
                    ++checked;
                }
            }
        }
        // Without this, a rule set whose patterns were all skipped would pass with nothing
        // compared.
        EXPECT_GT(checked, 0);
    }
}

} // namespace
} // namespace mj
