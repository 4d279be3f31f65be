// A hand's result as the player sees it, in every rule set, on a narrow and a wide screen, won, lost and left even: the
// four players' rows under the winner's line are whole in sight and clear of the winner's tiles, a list longer than its
// frame ends on a whole row and shows its bar, which its texts keep clear of, a picture over a text, such as a drawer
// slid up, hides it whole or not at all, a new best win's icon keeps clear of the page's lines and texts, Sichuan's
// page of the other seats keeps each seat's tiles clear of its head and amount, and the title, the even one lower,
// stands clear of both pages.
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/results/result_windows.h"
#include "screens/table/hand_record.h"
#include "screens/table/room_variant.h"
#include "support/journey/result_sight.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

/// Nicks that the rows cut short, and amounts as wide as a coin table's.
constexpr std::array<const char*, 4> kLongNicks{"一二三四五六七八九十", "梅子青梅子青", "江南烟雨江南", "稳坐钓鱼台上"};

/// The named patterns of the rule set, as many as a great hand scores: more than the Guobiao list shows at once.
std::vector<Fan> manyPatterns(GameType type) {
    std::vector<Fan> fans;
    for (int id = 1; id <= 200 && fans.size() < 14; ++id)
        if (MyFanXingConfig->getName(type, id)) fans.push_back({id, 2});
    return fans;
}

enum class Outcome { Won, Lost, Even };

/// A hand won by the player, or by the next seat with the player paying most or nothing, with whatever the rule set
/// lists of each player filled in.
std::shared_ptr<HandRecord> widestRecord(GameType type, Outcome outcome) {
    const bool won = outcome == Outcome::Won;
    const std::array<Coins, 4> amounts = won ? std::array<Coins, 4>{1'800'000, -1'200'000, -300'000, -300'000}
                                         : outcome == Outcome::Lost
                                             ? std::array<Coins, 4>{-1'500'000, 2'100'000, -300'000, -300'000}
                                             : std::array<Coins, 4>{0, 600'000, -300'000, -300'000};
    auto record = fourSeatRecord(type, 1, amounts, kLongNicks);
    const bool sichuan = type == GameType::SCXZMJ || type == GameType::SCXLMJ;
    if (!sichuan) record->iResult.iHuCard = parseTile("5p");
    record->dropCoinFlag = won;
    SeatResult& winner = seatOf(*record, won ? SEAT_1 : SEAT_2);
    record->iResult.iHuOrPaoUserId = winner.result.iUserId;
    const UserId last = seatOf(*record, SEAT_4).result.iUserId;
    // Who paid nothing did not deal in.
    const LocalSeat dealtIn = outcome == Outcome::Even ? SEAT_3 : SEAT_1;
    for (auto& [user, seat] : record->players) {
        PlayerResult& result = seat.result;
        result.iHuType = &seat == &winner ? (won ? HuType::SelfDrawn : HuType::OnDiscard)
                                          : (seat.iLocalSeatId == dealtIn ? HuType::DealtIn : HuType::Plain);
        result.iJichuFen = result.iTurnMoney > 0 ? 6 : -2;
        result.iFanFen = result.iTurnMoney > 0 ? 12 : -4;
        result.iGangFen = result.iTurnMoney > 0 ? 3 : -1;
        result.iGfxyMoney = result.iTurnMoney > 0 ? 200'000 : -100'000;
        result.iDoubleNum = 16;
        result.iHandCards = parseTiles(sichuan ? "123s 456s 789s 22s 55s" : "234p 567p 11s 5p");
    }
    winner.iExtraCards = {{kOpePeng, parseTile("9m")}, {kOpeAnGang, parseTile("7z")}};
    // What the melds hold is no longer in the hand.
    if (sichuan) winner.result.iHandCards = parseTiles("456s 789s 22s");
    winner.result.iFansTb = manyPatterns(type);
    winner.result.iCbUsers = {last};
    record->iResult.bird = BirdCatch{.iZhaNiaoStatus = true, .iNiaoCard = parseTile("2m"), .iZhaNiaoUid = last};
    // Guangdong's won hand is a push-down hu, with a two-digit count of horses hit, its lost one a chicken hu.
    record->iResult.iPlayType = won ? 1 : 0;
    if (won) {
        winner.result.iHorseResult = std::vector<Horse>(12, Horse{parseTile("1m"), true});
        winner.result.iHorseNum = 12;
    }
    record->iResult.iGD_HuUserId = winner.result.iUserId;
    record->iResult.iGD_JPH_HuInfos[winner.result.iUserId] = {.iUserId = winner.result.iUserId,
                                                              .iCard = parseTile("5p"),
                                                              .iPaoUserId = seatOf(*record, dealtIn).result.iUserId,
                                                              .iFanNum = 8};
    if (sichuan) {
        // Lines enough for the list to go on below its frame.
        PlayerResult& mine = seatOf(*record, SEAT_1).result;
        const UserId next = seatOf(*record, SEAT_2).result.iUserId;
        const UserId across = seatOf(*record, SEAT_3).result.iUserId;
        // Paid by two, the widest list of payers.
        for (int line = 0; line < 4; ++line)
            mine.iWinInfos.push_back({.iHuType = ScHuType::SelfDrawnDoubled,
                                      .iHuCard = parseTile("5s"),
                                      .iBeiHuInfos = {{next, -400'000, -400'000}, {across, -400'000, -400'000}},
                                      .iFanStr = "清一色",
                                      .iFanExtra = {"自摸+1"},
                                      .iTurnMoney = 400'000});
        mine.iHuaZhuInfos = {{mine.iUserId, last, 600'000, 600'000}};
    }
    return record;
}

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Even: return "even";
    }
    return "";
}

using Layout = std::tuple<GameType, PixelSize, Outcome>;

class ResultLayout : public TableJourney, public testing::WithParamInterface<Layout> {
protected:
    ResultLayout() { setScreen(std::get<1>(GetParam())); }
};

TEST_P(ResultLayout, EveryRowOfTheResultIsWholeInSightAboveTheTiles) {
    const auto [type, size, outcome] = GetParam();
    startGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    if (!makeRoomVariant(type)) GTEST_SKIP() << "no table of this rule set yet";
    ASSERT_NO_FATAL_FAILURE(enterRoom(type));
    ASSERT_NO_FATAL_FAILURE(untilPlaying());

    auto record = widestRecord(type, outcome);
    // Who paid nothing sees the winner's popup, with the even title.
    if (outcome == Outcome::Lost)
        WindowManager::getInstance().open<GameOverLoseDoor>(record);
    else
        WindowManager::getInstance().open<GameOverWinDoor>(record);
    // Past the popup's opening, the hostess' slide and the bounce of the best win.
    advance(1500ms);
    GameWindow* popup = resultPopup();
    ASSERT_NE(popup, nullptr);
    const std::string what = fmt::format("{} at {}", outcomeName(outcome), size.width);
    // The winner's amount is the best he has won.
    if (outcome == Outcome::Won) {
        EXPECT_FALSE(below<Image>(popup->find<DrawingBase>("img_bg/total_view/high_view")).empty()) << what;
    }
    expectResultInSight(*popup, what);

    // Sichuan's page of what each other seat held and paid.
    if (auto* detail = popup->tryFind<Button>("img_bg/btn_detail"); detail && detail->isShown()) {
        tap(*detail);
        advance(1s);
        expectDetailInSight(*popup, what + ", the detail page");
    }

    // Wuhan's drawer of each player's doublings, once it has slid up.
    for (Image* arrow : below<Image>(*popup)) {
        if (!arrow->getFile().ends_with("wh_arrow_up.png")) continue;
        tap(*arrow);
        advance(1s);
        expectResultInSight(*popup, what + ", the drawer open");
        break;
    }
}

std::string layoutName(const testing::TestParamInfo<Layout>& info) {
    const auto [type, size, outcome] = info.param;
    return fmt::format("type{}_{}x{}_{}", static_cast<int>(type), size.width, size.height, outcomeName(outcome));
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, ResultLayout,
                         testing::Combine(testing::ValuesIn(kGameTypes),
                                          testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720}),
                                          testing::Values(Outcome::Won, Outcome::Lost, Outcome::Even)),
                         layoutName);

} // namespace
} // namespace mj
