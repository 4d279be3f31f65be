/*
 * Checks the steps from a finished hand to its result screen: which player is shown and with which
 * tile, how his patterns are named and summed, how score rows and Sichuan lines are laid out, and
 * which texts are shared. Most tests build a record with `fourPlayers`, change it through `of` and
 * read it as `kMe`, who sits at seat 1. The record's game type selects the rule set, so the
 * registration behind `kRuleResults` has to run before the tests do. Tests that look up pattern
 * names also need the table that the `Names` fixture fills.
 */
#include "screens/results/result_analysis.h"

#include "base/json.h"
#include "model/settings/fan_xing_config.h"
#include "screens/rules/rule_sets.h"
#include "screens/rules/sichuan/sc_lines.h"
#include "support/fake_machine.h"
#include "tools/props/sample_models.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace mj {
namespace {

// The id differs from the seat numbers 1 to 4, so mixing up a user id and a seat makes a test
// fail.
const UserId kMe{7};

/// Each rule set's part in the result, as the game registers it at its start.
const bool kRuleResults = (registerRuleResults(), true);

/// Four players; the player sits at seat 1 under `kMe`, the others under 2, 3 and 4 at their seats.
HandRecord fourPlayers(GameType type) {
    HandRecord record;
    record.gameType = type;
    record.iType = 1;
    // Seats go in out of order. Ordering by user id would not help either: with `kMe` as 7 it
    // gives seats 2, 3, 4, 1.
    for (int seat : {3, 1, 4, 2}) {
        SeatResult entry;
        entry.result.iUserId = seat == 1 ? kMe : UserId{seat};
        entry.iLocalSeatId = LocalSeat{seat};
        record.players.emplace(entry.result.iUserId, entry);
    }
    return record;
}

// Returns a reference into the record, so an assignment through it changes what the next analysis
// reads. `at` throws for a seat outside 1 to 4.
PlayerResult& of(HandRecord& record, int seat) {
    return record.players.at(seat == 1 ? kMe : UserId{seat}).result;
}

class Names : public testing::Test {
protected:
    Names() {
        m_machine.start(m_globals);
        createSampleModels(m_globals);
        // The outer key picks a group of names and the inner key is the pattern's id within it. Id
        // 1 is 大四喜 in group 9 but 十三幺 in group 22, so a lookup in the wrong group gives a wrong
        // name. Ids 99, 42 and 77, used below, are absent on purpose.
        MyFanXingConfig->fill({{"9",
                                {{"1", "大四喜"},
                                 {"2", "清一色"},
                                 {"3", "碰碰和"},
                                 {"4", "门前清"},
                                 {"5", "自摸"},
                                 {"6", "平和"},
                                 {"7", "断幺"}}},
                               {"10", {{"1", "清一色"}}},
                               {"22", {{"1", "十三幺"}}}});
    }

private:
    // Declared before the globals, so it is destroyed after them.
    FakeMachine m_machine;
    Globals m_globals;
};

TEST(ResultAnalysis, FindsThePlayerAndSortsTheSeatsFromHis) {
    HandRecord record = fourPlayers(GameType::GBMJ);
    of(record, 3).iHuType = HuType::OnDiscard;
    const ResultAnalysis analysis = analysisResult(record, kMe);
    ASSERT_NE(analysis.myInfo, nullptr);
    EXPECT_EQ(analysis.myInfo->result.iUserId, kMe);
    std::vector<int> seats;
    // The sorted list holds pointers, so the record is kept in a local for as long as they are
    // read.
    for (const SeatResult* seat : analysis.sorted) seats.push_back(seat->iLocalSeatId.value);
    EXPECT_EQ(seats, (std::vector{1, 2, 3, 4}));
    ASSERT_NE(analysis.winPlayer, nullptr);
    EXPECT_EQ(analysis.winPlayer->iLocalSeatId.value, 3);

    // A record without the player's user: nothing of his, and no winner when nobody won.
    HandRecord others = fourPlayers(GameType::GBMJ);
    const ResultAnalysis stranger = analysisResult(others, UserId{99});
    EXPECT_EQ(stranger.myInfo, nullptr);
    EXPECT_EQ(stranger.winPlayer, nullptr);
}

TEST(ResultAnalysis, ChoosesTheShownPlayerAsEachRuleSetDoes) {
    struct Case {
        const char* what;
        GameType type;
        std::function<void(HandRecord&)> fill;
        int shownSeat;
    };
    const std::vector<Case> cases{
        {"Hebei: self-drawn", GameType::HBMJ, [](HandRecord& r) { of(r, 4).iHuType = HuType::SelfDrawn; }, 4},
        {"Guobiao: dealing in is no win", GameType::GBMJ,
         [](HandRecord& r) {
             // Seat 2 comes before seat 4 and also has a hu type set, so taking the first seat
             // with one would choose wrongly.
             of(r, 2).iHuType = HuType::DealtIn;
             of(r, 4).iHuType = HuType::OnDiscard;
         },
         4},
        {"Wuhan: who gained", GameType::WHMJ, [](HandRecord& r) { of(r, 2).iTurnMoney = 30; }, 2},
        {"Shanghai: another's patterns when the player has none", GameType::SHMJ,
         [](HandRecord& r) {
             of(r, 3).iFansTb = {{1, 0}};
         },
         3},
        {"Shanghai: the player's own first", GameType::SHMJ,
         [](HandRecord& r) {
             of(r, 3).iFansTb = {{1, 0}};
             // Both seats have patterns now; the player's own take precedence over those of seat
             // 3.
             of(r, 1).iFansTb = {{2, 0}};
         },
         1},
        {"Changsha: the largest gain", GameType::CSMJ,
         [](HandRecord& r) {
             of(r, 2).iTurnMoney = 10;
             of(r, 4).iTurnMoney = 40;
             of(r, 1).iTurnMoney = -50;
         },
         4},
        {"Changsha: of equal gains, the one who won", GameType::CSMJ,
         [](HandRecord& r) {
             of(r, 2).iTurnMoney = 300;
             of(r, 3).iTurnMoney = 300;
             // Seats 2 and 3 both gained 300. Taking the first maximum would stop at seat 2; the
             // hu type breaks the tie for seat 3.
             of(r, 3).iHuType = HuType::OnDiscard;
             of(r, 1).iTurnMoney = -600;
         },
         3},
        {"Guangdong push-down: the named winner", GameType::GDMJ,
         [](HandRecord& r) {
             // With play type 1 the winner is read from `iGD_HuUserId`; the chicken hu test below
             // uses 0, where the winners stand in `iGD_JPH_HuInfos`.
             r.iResult.iPlayType = 1;
             r.iResult.iGD_HuUserId = UserId{2};
         },
         2},
        {"Sichuan: the player", GameType::SCXLMJ, [](HandRecord&) {}, 1},
    };
    for (const Case& c : cases) {
        HandRecord record = fourPlayers(c.type);
        c.fill(record);
        const ResultAnalysis analysis = analysisResult(record, kMe);
        // The message names the failing rule set, since the loop runs all cases through the same
        // lines. A null here ends the test before the pointer is read.
        ASSERT_NE(analysis.winPlayer, nullptr) << c.what;
        EXPECT_EQ(analysis.winPlayer->iLocalSeatId.value, c.shownSeat) << c.what;
    }
}

TEST(ResultAnalysis, AChickenHuShowsThePlayerAmongTheWinnersWithHisTile) {
    HandRecord record = fourPlayers(GameType::GDMJ);
    record.iResult.iPlayType = 0;
    // The hand's own tile differs from both winners' tiles, so the expected 0x25 and 0x12 can only
    // come from the winners' entries.
    record.iResult.iHuCard = Tile(0x01);
    record.iResult.iGD_JPH_HuInfos = {{UserId{2}, {UserId{2}, Tile(0x12), UserId{3}, 2}},
                                      {kMe, {kMe, Tile(0x25), UserId{3}, 3}}};
    const ResultAnalysis mine = analysisResult(record, kMe);
    // Compares pointers: the shown player must be the very same entry as the player's, not one
    // with equal contents.
    EXPECT_EQ(mine.winPlayer, mine.myInfo);
    EXPECT_EQ(mine.huCard, Tile(0x25));

    // With the player no longer among the winners, the remaining one, user 2, is shown with his
    // own tile.
    record.iResult.iGD_JPH_HuInfos.erase(kMe);
    const ResultAnalysis other = analysisResult(record, kMe);
    ASSERT_NE(other.winPlayer, nullptr);
    EXPECT_EQ(other.winPlayer->iLocalSeatId.value, 2);
    EXPECT_EQ(other.huCard, Tile(0x12));
}

TEST(ResultAnalysis, TheWinningTileGoesLastOrIsAdded) {
    const Tile hu(0x25);
    struct Case {
        Tiles hand;
        std::optional<Tile> hu;
        Tiles shown;
    };
    // The hands are short but keep the remainder by three of real ones: 5 and 2 tiles leave 2, as
    // 14 does, and 4 leave 1, as 13 does. In the first case the order shows which 0x25 moved:
    // taking the second one would have left 0x25 in front.
    const std::vector<Case> cases{
        // Fourteen tiles: the first equal one moves to the end.
        {{Tile(0x25), Tile(0x01), Tile(0x25), Tile(0x02), Tile(0x03)},
         hu,
         {Tile(0x01), Tile(0x25), Tile(0x02), Tile(0x03), Tile(0x25)}},
        // Thirteen: it is added.
        {{Tile(0x01), Tile(0x02), Tile(0x03), Tile(0x04)}, hu, {Tile(0x01), Tile(0x02), Tile(0x03), Tile(0x04), hu}},
        // Without a winning tile, as in Sichuan, the tiles stay.
        {{Tile(0x03), Tile(0x01)}, std::nullopt, {Tile(0x03), Tile(0x01)}},
        // A full hand without the tile stays as it is.
        {{Tile(0x01), Tile(0x02)}, hu, {Tile(0x01), Tile(0x02)}},
    };
    for (const Case& c : cases) EXPECT_EQ(shownHandCards(c.hand, c.hu), c.shown);
}

TEST_F(Names, GuobiaoPatternsAreNamedSummedAndRowedByThree) {
    HandRecord record = fourPlayers(GameType::GBMJ);
    PlayerResult& me = of(record, 1);
    me.iHuType = HuType::SelfDrawn;
    me.iFansTb = {{1, 88}, {2, 24}, {99, 5}, {3, 6}, {4, 2}, {5, 1}, {6, 2}, {7, 2}};
    const FanSummary fans = fanSummary(record, record.players.at(kMe));
    ASSERT_EQ(fans.entries.size(), 7U) << "a pattern without a name is left out";
    // The sum is 125. The 5 of the unnamed pattern 99 is missing from it, just as its entry is
    // missing from the list.
    EXPECT_EQ(fans.total, 88 + 24 + 6 + 2 + 1 + 2 + 2);
    EXPECT_EQ(fans.entries.front(), (FanEntry{"大四喜", 88}));
    std::vector<std::size_t> widths;
    // Seven entries in rows of three leave one in the last row.
    for (const auto& row : fanRows(fans.entries)) widths.push_back(row.size());
    EXPECT_EQ(widths, (std::vector<std::size_t>{3, 3, 1}));
}

TEST_F(Names, PlainWinsAndUnnamedBigPatternsReadAsASmallHu) {
    HandRecord hebei = fourPlayers(GameType::HBMJ);
    // Pattern 42 has no name, and without any named pattern the list falls back to a single 小胡
    // worth 1.
    of(hebei, 1).iFansTb = {{42, 3}};
    const FanSummary plain = fanSummary(hebei, hebei.players.at(kMe));
    EXPECT_EQ(plain.entries, (std::vector<FanEntry>{{"小胡", 1}}));
    // The 1 shown beside 小胡 is not counted in the total.
    EXPECT_EQ(plain.total, 0);

    HandRecord pushDown = fourPlayers(GameType::GDMJ);
    pushDown.iResult.iPlayType = 1;
    // A push-down takes its pattern from the hand's result; the player's own `iFansTb` stays empty
    // here.
    pushDown.iResult.iGD_TDH_BigFan = Fan{77, 6};
    const FanSummary unnamed = fanSummary(pushDown, pushDown.players.at(kMe));
    EXPECT_EQ(unnamed.entries, (std::vector<FanEntry>{{"小胡", 1}}));
    // Unlike Hebei's total of 0 above, the big pattern's 6 is kept even though its name is not
    // found and the entry shows 1.
    EXPECT_EQ(unnamed.total, 6);
    pushDown.iResult.iGD_TDH_BigFan = Fan{1, 13};
    EXPECT_EQ(fanSummary(pushDown, pushDown.players.at(kMe)).entries, (std::vector<FanEntry>{{"十三幺", 13}}));
}

TEST(ResultAnalysis, SeatsAreNamedFromThePlayers) {
    EXPECT_EQ(positionText(SEAT_1, "me"), "me");
    EXPECT_EQ(positionText(SEAT_2, "me"), "下家");
    EXPECT_EQ(positionText(SEAT_3, "me"), "对家");
    EXPECT_EQ(positionText(SEAT_4, "me"), "上家");
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// Passed to `playerRows` as the maker of nicks. It ignores the number it is given, so seat 3 reads
// "p3" in every row.
std::string plainNick(const SeatResult& seat, int) {
    return "p" + std::to_string(seat.iLocalSeatId.value);
}

std::vector<std::string> firstTexts(const std::vector<ResultRow>& rows) {
    std::vector<std::string> texts;
    // `front` needs a row with at least one cell; the first cell is the nick, so the texts give
    // the order of the players.
    for (const ResultRow& row : rows) texts.push_back(row.front().text);
    return texts;
}

bool anyText(const std::vector<ResultRow>& rows, const std::string& text) {
    return std::ranges::any_of(rows, [&](const ResultRow& row) {
        return std::ranges::any_of(row, [&](const RowCell& cell) { return cell.text == text; });
    });
}

TEST(ResultRows, GainsComeFirstAndThoseWhoNeitherWonNorLostLast) {
    HandRecord record = fourPlayers(GameType::CSMJ);
    // Plain descending order would put this 0 second, between 300 and -100. The expected order has
    // it last, after both losers.
    of(record, 1).iTurnMoney = 0;
    of(record, 2).iTurnMoney = -100;
    of(record, 3).iTurnMoney = 300;
    of(record, 4).iTurnMoney = -200;
    // The bird names user 3 although it missed, so the mark has to depend on the status and not on
    // the user alone.
    record.iResult.bird = BirdCatch{false, Tile(0x05), UserId{3}};
    const auto rows = playerRows(record, analysisResult(record, kMe), plainNick);
    EXPECT_EQ(firstTexts(rows), (std::vector<std::string>{"p3", "p2", "p4", "p1"}));
    EXPECT_EQ(rows[0][2], (RowCell{"+300", 5, true, true}));
    EXPECT_EQ(rows[1][2].text, "-100");
    EXPECT_FALSE(anyText(rows, "中鸟")) << "a missed bird hits nobody";

    record.iResult.bird->iZhaNiaoStatus = true;
    const auto hit = playerRows(record, analysisResult(record, kMe), plainNick);
    EXPECT_EQ(hit[0].back().text, "中鸟");
    // The mark is added at the end of the hit player's row; the other row still ends with its
    // money.
    EXPECT_EQ(hit[1].back().text, "-100");
}

TEST(ResultRows, HebeiNarrowsEveryRowWhenOnePlayerHasAllThreeScores) {
    HandRecord record = fourPlayers(GameType::HBMJ);
    of(record, 1).iTurnMoney = 60;
    of(record, 1).iJichuFen = 10;
    of(record, 1).iFanFen = 40;
    of(record, 2).iTurnMoney = -60;
    of(record, 2).iJichuFen = -10;
    const auto wide = playerRows(record, analysisResult(record, kMe), plainNick);
    // Labels stand at odd places, each followed by its score, so 基础 is cell 1 and 牌型 cell 3.
    EXPECT_EQ(wide[0][1], (RowCell{"基础", 220}));
    EXPECT_EQ(wide[0][3], (RowCell{"牌型", 520}));
    // The three cells are the nick, 基础 and its -10; the two scores left at 0 add nothing.
    EXPECT_EQ(wide[1].size(), 3U) << "only scores that are not 0";

    // The third score is what switches the layout: 基础 moves from 220 to 160 to make room for 杠牌 at
    // 560.
    of(record, 1).iGangFen = 10;
    const auto narrow = playerRows(record, analysisResult(record, kMe), plainNick);
    EXPECT_EQ(narrow[0][1], (RowCell{"基础", 160}));
    EXPECT_EQ(narrow[0][5], (RowCell{"杠牌", 560}));
    // Seat 2 has one score but is narrowed too, which keeps the columns aligned across rows.
    EXPECT_EQ(narrow[1][1], (RowCell{"基础", 160}));
}

TEST(ResultRows, ShanghaiNamesTheContractPartnersThatAreSeated) {
    HandRecord record = fourPlayers(GameType::SHMJ);
    of(record, 1).iTurnMoney = 90;
    of(record, 1).iHuType = HuType::SelfDrawn;
    // User 77 has no seat and is dropped. The comma goes after each partner but the last seated
    // one, giving "p2," and "p4".
    of(record, 1).iCbUsers = {UserId{2}, UserId{77}, UserId{4}};
    const auto rows = playerRows(record, analysisResult(record, kMe), plainNick);
    const ResultRow& mine = rows.front();
    std::vector<std::string> texts;
    for (const RowCell& cell : mine) texts.push_back(cell.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"p1", "承包", "p2,", "p4", "自摸", "+90"}));
    EXPECT_EQ(rows[1][1], (RowCell{"未胡牌", 220}));
}

TEST(ResultRows, AGuangdongPushDownSplitsTheHuFromTheKongMoney) {
    HandRecord record = fourPlayers(GameType::GDMJ);
    record.iResult.iPlayType = 1;
    record.iResult.iGD_HuUserId = kMe;
    of(record, 1).iTurnMoney = 500;
    // The total of 500 already includes this loss, so the hu itself is 500 - (-100) = 600.
    of(record, 1).iGfxyMoney = -100;
    const auto rows = playerRows(record, analysisResult(record, kMe), plainNick);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[0][2].text, "+600");
    EXPECT_EQ(rows[0][4].text, "-100");
    EXPECT_EQ(rows[1].size(), 3U) << "no kong line without kong money";
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// Chooses between the two amounts that `scAnalysisWinInfo` offers; this one takes the first.
Coins theoretical(Coins money, Coins) {
    return money;
}

TEST(SichuanLines, TellThePlayerWhatHeWonAndPaidAndToWhom) {
    HandRecord record = fourPlayers(GameType::SCXZMJ);
    PlayerResult& me = of(record, 1);
    me.iGfxyMoney = 0;
    ScWinInfo selfDrawn{.iHuType = ScHuType::SelfDrawnDoubled, .iFanStr = "清一色", .iFanExtra = {"根"}};
    // Three losers at once read as 三家 instead of being listed by seat, and 3 x 40 makes the 120
    // below.
    selfDrawn.iBeiHuInfos = {{UserId{2}, -40, -40}, {UserId{3}, -40, -40}, {UserId{4}, -40, -40}};
    selfDrawn.iTurnMoney = 120;
    ScWinInfo onDiscard{.iHuType = ScHuType::OnDiscard, .iFanExtra = {"杠上花"}};
    // User 99 has no seat: the line keeps the full 20 but names 下家 alone.
    onDiscard.iBeiHuInfos = {{UserId{2}, -10, -10}, {UserId{99}, -10, -10}};
    onDiscard.iTurnMoney = 20;
    me.iWinInfos = {selfDrawn, onDiscard};
    // Seat 3 won on the player's discard; seat 4 checked him for a flower pig with a positive amount.
    ScWinInfo against{.iHuType = ScHuType::OnDiscard};
    // The player is the loser in another's win, so he gets a line of -30 naming the winner's seat.
    // Without patterns its text is "胡 ", with the space kept.
    against.iBeiHuInfos = {{kMe, -30, -30}};
    of(record, 3).iWinInfos = {against};
    of(record, 4).iHuaZhuInfos = {{UserId{4}, kMe, 16, 16}};
    // The stored amount is the other side's: -8 in the player's own list becomes a gain of 8 from
    // seat 2, as the 16 above becomes a payment of -16.
    me.iDajiaoInfos = {{kMe, UserId{2}, 2, -8, -8}};

    const std::vector<ScLine> lines = scAnalysisWinInfo(record, kMe, theoretical);
    // The order is fixed: his own wins, wins against him, then the flower pig and 大叫 checks.
    const std::vector<ScLine> expected{
        {"自摸 (清一色 根)", 120, "三家"}, {"胡 (杠上花)", 20, "下家"}, {"胡 ", -30, "对家"},
        {"被查花猪", -16, "上家"},         {"查大叫", 8, "下家"},
    };
    EXPECT_EQ(lines, expected) << "no kong line for kong money of 0; an unseated loser leaves no comma";

    me.iGfxyMoney = 50;
    // Kong money, once not 0, goes before the wins and names nobody.
    EXPECT_EQ(scAnalysisWinInfo(record, kMe, theoretical).front(), (ScLine{"刮风下雨", 50, {}}));
    EXPECT_TRUE(scAnalysisWinInfo(record, UserId{99}, theoretical).empty());
}

} // namespace
} // namespace mj

namespace mj {
namespace {

TEST(ShareExtras, EachRuleSetSharesItsPatternsAndShanghaiWhetherTheHandWasKaiBao) {
    using Texts = std::vector<std::pair<std::string, std::string>>;
    const FanSummary fans{.entries = {{"清一色", 24}, {"自摸", 1}}, .total = 25};
    HandRecord guobiao = fourPlayers(GameType::GBMJ);
    EXPECT_EQ(shareFanTexts(guobiao, guobiao.players.at(kMe), fans), (Texts{{"清一色", "24番"}, {"自摸", "1番"}}));
    HandRecord shanghai = fourPlayers(GameType::SHMJ);
    // Shanghai shares the names without their worth and always adds one text on the kai bao state,
    // even when there are no patterns, as the call below shows.
    EXPECT_EQ(shareFanTexts(shanghai, shanghai.players.at(kMe), fans),
              (Texts{{"清一色", ""}, {"自摸", ""}, {"未开宝", ""}}));
    shanghai.kaiBao = true;
    EXPECT_EQ(shareFanTexts(shanghai, shanghai.players.at(kMe), {}), (Texts{{"开宝", ""}}));
    HandRecord wuhan = fourPlayers(GameType::WHMJ);
    // Wuhan shares nothing even though patterns are passed in.
    EXPECT_TRUE(shareFanTexts(wuhan, wuhan.players.at(kMe), fans).empty());
}

TEST(ShareExtras, APushDownWinnerWhoLostKongMoneySharesBoth) {
    HandRecord record = fourPlayers(GameType::GDMJ);
    record.iResult.iPlayType = 1;
    of(record, 1).iTurnMoney = 500;
    of(record, 1).iGfxyMoney = -100;
    const auto extras = shareFanTexts(record, record.players.at(kMe), {});
    using Extra = std::pair<std::string, std::string>;
    // The hu is again 500 - (-100); the kong loss is shared separately, so the two texts add up to
    // the 500.
    EXPECT_EQ(extras, (std::vector<Extra>{{"胡牌", "+600金币"}, {"被杠牌", "-100金币"}}));
    record.iResult.iPlayType = 0;
    EXPECT_TRUE(shareFanTexts(record, record.players.at(kMe), {}).empty()) << "a chicken hu adds nothing";
}

} // namespace
} // namespace mj
