// What the player's page writes from a record, without drawings: the best hand's score and patterns, the level bar
// and the nickname as typed.
#include "screens/user/best_grade_page.h"
#include "screens/user/user_popu.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only ids 1 and 2 have names, so ids 5 and 7 in the cases below exercise a pattern that the
// lookup does not know.
std::optional<std::string> named(int id) {
    if (id == 1) return "平胡";
    if (id == 2) return "清一色";
    return std::nullopt;
}

// With hand false the record holds no hand at all, which differs from a hand without patterns: for
// the same empty list GBMJ then reads 暂无胡牌记录 instead of a score.
BestRecord record(int maxFan, std::vector<BestPattern> patterns, bool hand = true) {
    BestRecord made{.round = 3, .money = 800, .maxFan = maxFan};
    if (hand) made.hand = BestHand{.fanXing = std::move(patterns)};
    return made;
}

TEST(BestGradeTexts, TheScoreNamesTheUnitOrTheChiefPattern) {
    struct Case {
        GameType type;
        BestRecord record;
        const char* score;
    };
    const std::vector<Case> cases{
        {GameType::GBMJ, record(19, {{1, 2}}), "19番"},
        {GameType::GDMJ, record(0, {}), "1番"},
        {GameType::WHMJ, record(4, {}), "4倍"},
        {GameType::SCXLMJ, record(3, {}), "3番"},
        {GameType::SHMJ, record(9, {{2, 9}, {1, 1}}), "清一色"},
        {GameType::CSMJ, record(9, {{7, 1}}), "未知番型"},
        {GameType::CSMJ, record(9, {}), ""},
        {GameType::GBMJ, record(19, {}, false), "暂无胡牌记录"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(best_grade::scoreText(each.type, each.record, named), each.score) << each.score;
}

TEST(BestGradeTexts, PatternsFollowLittleHuInACellOfTheirOwnAndSichuanAddsItsCounts) {
    // 小胡 comes first for GDMJ at 0 and WHMJ at 2, and is absent for GDMJ at 4. SHMJ gives no cells
    // even for a pattern with a name.
    EXPECT_THAT(best_grade::patternCells(GameType::GDMJ, record(0, {{1, 1}, {5, 1}}), named),
                ElementsAre("小胡", "平胡"))
        << "the unnamed pattern is left out";
    EXPECT_THAT(best_grade::patternCells(GameType::GDMJ, record(4, {{2, 4}}), named), ElementsAre("清一色"));
    EXPECT_THAT(best_grade::patternCells(GameType::WHMJ, record(2, {}), named), ElementsAre("小胡"));
    EXPECT_THAT(best_grade::patternCells(GameType::SHMJ, record(2, {{1, 2}}), named), IsEmpty());

    BestRecord flow = record(5, {{2, 2}});
    flow.gangNum = 2;
    flow.genNum = 1;
    flow.huNum = 3;
    EXPECT_THAT(best_grade::patternCells(GameType::SCXLMJ, flow, named), ElementsAre("清一色", "2杠", "1根", "胡3次"));
    EXPECT_THAT(best_grade::patternCells(GameType::SCXZMJ, flow, named), ElementsAre("清一色", "2杠", "1根"));
    EXPECT_THAT(best_grade::patternCells(GameType::GBMJ, flow, named), ElementsAre("清一色"));

    // Cells count from 1 and stand three to a row: the third is at 20 + 2 * 250 = 520, and the
    // fourth returns to x 20, 75 further along y.
    EXPECT_EQ(best_grade::cellAt(1), (Vec2{20, 370}));
    EXPECT_EQ(best_grade::cellAt(3), (Vec2{520, 370}));
    EXPECT_EQ(best_grade::cellAt(4), (Vec2{20, 445}));
}

TEST(UserPageTexts, ANicknameLosesItsPercentSignsAndEndsInACharacterBegunWithinTwentyBytes) {
    bool percent = false;
    // Each of these characters takes three bytes in UTF-8. The seventh begins after 18 bytes and
    // is kept whole, ending at 21; the eighth would begin at 21, past the limit of 20.
    EXPECT_EQ(user_page::cleanNick("一二三四五六七八", percent), "一二三四五六七");
    EXPECT_FALSE(percent);
    EXPECT_EQ(user_page::cleanNick("100%牌友%", percent), "100牌友");
    EXPECT_TRUE(percent);
    EXPECT_EQ(user_page::cleanNick("Li Lei", percent), "Li Lei");
    EXPECT_EQ(user_page::cleanNick("abcdefghijklmnopqrstuvwxyz", percent), "abcdefghijklmnopqrst");
}

TEST(UserPageTexts, TheLevelBarKeepsItsEndsAndStaysWithinItsFrame) {
    // An empty bar is 26 wide and progress shares out the other 400: 50 of 100 gives 26 + 200 =
    // 226. Progress outside the range is held at either end.
    EXPECT_EQ(user_page::levelBarWidth(426, 0, 100), 26);
    EXPECT_EQ(user_page::levelBarWidth(426, 50, 100), 226);
    EXPECT_EQ(user_page::levelBarWidth(426, 100, 0), 26) << "nothing to gain";
    EXPECT_EQ(user_page::levelBarWidth(426, 250, 100), 426) << "more than the level needs";
    EXPECT_EQ(user_page::levelBarWidth(426, -5, 100), 26);
}

} // namespace
} // namespace mj
