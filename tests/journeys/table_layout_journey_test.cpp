// The table as the player sees it, in every rule set and on a narrow and a wide screen: every seat's head, coin box
// and badges lie whole on the screen, clear of the other seats, of every hand and of the table's own buttons and
// marquee; the large discards, the offer's row, the pass button, the trusteeship banner and the buttons of the next
// hand leave them in sight and one another, and the large discards and the banner leave the standing tiles and the
// clock's count in sight; Sichuan's choice of a suit leaves that count and the heads in sight, its counts of wins late
// rivers, and a won hand laid down its river; the marks of how the hand was won or lost lie whole on the screen; and
// no guide tip covers a head, a hand, a large discard or a button. The ready buttons of the next hand, and after each
// hand of a friend room its lone ready button, leave every river and the other seats' ready marks in sight, and a
// friend room's time, number and box of the stakes read whole, clear of one another and of the seats, during a hand and
// after it, as does every row of a hand's result; a blood-battle winner's change-table button leaves the hand that
// plays on in sight.
#include "app/app.h"
#include "engine/state_machine.h"
#include "model/game_types.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "screens/guide/guide_manager.h"
#include "screens/guide/guide_tips.h"
#include "screens/rules/sichuan/ding_que_panel.h"
#include "screens/rules/sichuan/sc_card_panel.h"
#include "screens/rules/sichuan/sc_player.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/friend_table.h"
#include "screens/table/hand/card_panel.h"
#include "screens/table/hand/hand_layout.h"
#include "screens/table/room_messages.h"
#include "screens/table/room_variant.h"
#include "screens/table/seat/game_view_badges.h"
#include "screens/table/seat/operate_panel.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/seat/user_panel.h"
#include "standin/room/levels.h"
#include "support/journey/result_sight.h"
#include "support/journey/table_journey.h"
#include "support/screenshot.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

#include <regex>

namespace mj {
namespace {

/// What a picture may overlap of its neighbour: its soft shadow and anti-aliased rim.
constexpr float kRim = 2;
/// A lying or standing tile's picture is wider than its body, which its perspective narrows.
constexpr float kTileMargin = 10;

struct Shown {
    Rect rect;
    std::string path;
};

/// The pictures and texts that show at or below `drawing`, as rectangles on the screen.
std::vector<Shown> shownBelow(DrawingBase& drawing) {
    std::vector<Shown> found;
    for (DrawingBase* each : below<DrawingBase>(drawing)) {
        if (!each->isShown() || (!dynamic_cast<Image*>(each) && !dynamic_cast<Text*>(each))) continue;
        const Vec2 a = each->convertPointToSurface({});
        const Vec2 b = each->convertPointToSurface({each->getSize().width, each->getSize().height});
        const Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        const auto* picture = dynamic_cast<Image*>(each);
        std::string what = picture ? picture->getFile() : dynamic_cast<Text*>(each)->getText();
        if (!rect.empty()) found.push_back({rect, each->path() + " " + what});
    }
    return found;
}

/// A seat's pictures keep this far from the table's buttons, so that neither seems to touch the other.
constexpr float kButtonGap = 4;

bool overlap(const Rect& a, const Rect& b, float allowed = kRim) {
    const Rect both = a.intersection(b);
    return both.width > allowed && both.height > allowed;
}

/// Four full rows of discards.
constexpr int kRiverMost = 28;
/// A seat's discards late in a Sichuan hand: the 55 tiles drawn from the wall after the deal come to some 14 a seat,
/// and an uneven share fills two rows.
constexpr int kLateRiver = 18;

Tiles longRiver(int count) {
    Tiles river;
    for (int i = 0; i < count; ++i) river.push_back(parseTile(i % 2 ? "9s" : "1p"));
    return river;
}

/// Whether a pixel of `drawn` stands out from the same pixel of `ground`: more than a soft shadow.
bool stands(const Bitmap& drawn, const Bitmap& ground, int x, int y) {
    const Color a = drawn.at(x, y);
    const Color b = ground.at(x, y);
    constexpr int kShadow = 48;
    return std::abs(a.r - b.r) > kShadow || std::abs(a.g - b.g) > kShadow || std::abs(a.b - b.b) > kShadow;
}

/// How many rows of the screen hold pixels that each of the two groups paints when shown alone: how far what shows of
/// one runs under what shows of the other, whatever the margins of their pictures.
int rowsPaintedByBoth(const std::vector<DrawingBase*>& ones, const std::vector<DrawingBase*>& others) {
    const auto showing = [](const std::vector<DrawingBase*>& group, bool shown) {
        for (DrawingBase* each : group) each->setVisible(shown);
    };
    showing(ones, false);
    showing(others, false);
    const Bitmap ground = screenshot();
    showing(ones, true);
    const Bitmap one = screenshot();
    showing(ones, false);
    showing(others, true);
    const Bitmap other = screenshot();
    showing(ones, true);
    int rows = 0;
    for (int y = 0; y < ground.size.height; ++y) {
        bool both = false;
        for (int x = 0; x < ground.size.width && !both; ++x)
            both = stands(one, ground, x, y) && stands(other, ground, x, y);
        rows += both ? 1 : 0;
    }
    return rows;
}

std::string describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} × {:.0f}", rect.x, rect.y, rect.width, rect.height);
}

using Layout = std::tuple<GameType, PixelSize>;

class TableLayout : public TableJourney, public testing::WithParamInterface<Layout> {
protected:
    TableLayout() { setScreen(std::get<1>(GetParam())); }

    static Player& seatAt(LocalSeat seat) { return dynamic_cast<Player&>(*room()->getPlayer(seat)); }
    static UserGameView& viewAt(LocalSeat seat) { return *seatAt(seat).userPanel().gameView(); }

    /// Signs in and sits at the rule set's table until its hand is dealt; skips the test where it has no table yet.
    void sitAtPlayingTable(GameType type) {
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        if (!makeRoomVariant(type)) GTEST_SKIP() << "no table of this rule set yet";
        ASSERT_NO_FATAL_FAILURE(enterRoom(type));
        ASSERT_NO_FATAL_FAILURE(untilPlaying());
    }

    /// Every badge that the rule set has, filled, as a hand late in play shows them, and the widest amounts.
    static void fillBadges() {
        for (const LocalSeat seat : kLocalSeats) {
            seatAt(seat).getUserData().setMoney(99'999'999);
            GameData& game = seatAt(seat).getGameData();
            game.huaNum.set(4);
            game.whDoubleNum.set(16);
            game.hzOutNum.set(1);
            game.fcOutNum.set(2);
            game.lzOutNum.set(1);
            game.setQueType(DingQueType::TONG);
            game.huTimes.set(9);
            game.zimoTimes.set(9);
        }
        G_RoomCfg->showLaiZi.set(true);
    }

    /// The seat's head, coins and badges.
    static std::vector<Shown> seatView(LocalSeat seat) {
        UserGameView& view = viewAt(seat);
        std::vector<Shown> shown = shownBelow(view.infoView());
        if (Node* que = view.badges().queView())
            for (Shown& each : shownBelow(*que)) shown.push_back(std::move(each));
        if (auto* sichuan = dynamic_cast<ScPlayer*>(&seatAt(seat)); sichuan && sichuan->huBadge())
            for (Shown& each : shownBelow(*sichuan->huBadge())) shown.push_back(std::move(each));
        return shown;
    }

    static std::vector<Shown> shownOf(const std::vector<Card*>& tiles) {
        std::vector<Shown> shown;
        for (Card* tile : tiles)
            for (Shown& each : shownBelow(*tile)) shown.push_back(std::move(each));
        return shown;
    }
    /// The seat's standing tiles, without its melds and river.
    static std::vector<Shown> standing(LocalSeat seat) { return shownOf(seatAt(seat).cardPanel().handTiles()); }
    static std::vector<Shown> riverOf(LocalSeat seat) { return shownOf(seatAt(seat).cardPanel().riverTiles()); }

    /// The plate of the clock's count, with its digits.
    static std::vector<Shown> clockCount() {
        std::vector<Shown> shown;
        if (RoomClock* clock = room()->clock())
            for (Shown& each : shownBelow(*clock))
                if (each.path.find("/time_bg") != std::string::npos ||
                    std::regex_search(each.path, std::regex{R"(timer_[0-9]\.png$)"}))
                    shown.push_back(std::move(each));
        return shown;
    }

    static bool isBar(const Shown& shown) {
        Image* bar = viewAt(SEAT_1).bar();
        return bar && shown.path.find(bar->getFile()) != std::string::npos;
    }

    static std::vector<Shown> chrome() {
        std::vector<Shown> shown;
        for (const char* name :
             {"chat_btn1", "box_btn", "remainView", "time_view", "tableInfoView", "expand_btn", "announceBg"}) {
            DrawingBase* part = room()->findChildByName(name);
            if (!part) part = stageRoot().findChildByName(name);
            if (part)
                for (Shown& each : shownBelow(*part)) shown.push_back(std::move(each));
        }
        return shown;
    }

    static void expectApart(const std::vector<Shown>& ones, const std::vector<Shown>& others, std::string_view what,
                            float allowed = kRim) {
        for (const Shown& one : ones)
            for (const Shown& other : others)
                EXPECT_FALSE(overlap(one.rect, other.rect, allowed))
                    << what << ": " << one.path << " " << describe(one.rect) << " over " << other.path << " "
                    << describe(other.rect);
    }

    /// The table's own texts of a friend room: the time, the room's number and the box of the stakes and the hand's
    /// wind, with each of its lines, are whole in sight, clear of one another and of every seat's head and tiles.
    void expectRoomTextsLegible(std::string_view what) {
        const std::vector<Shown> number = shownBelow(*room()->findChildByName("view_friend_room_info"));
        ASSERT_EQ(number.size(), 1U) << what << ": the room's number";
        const std::vector<Shown> time = shownBelow(*room()->findChildByName("time_view"));
        const std::vector<Shown> box = shownBelow(*room()->findChildByName("tableInfoView"));
        const Shown plate = shownBelow(*room()->findChildByName("info_bg")).at(0);
        std::vector<Shown> lines;
        for (const Shown& each : box)
            if (each.path != plate.path) lines.push_back(each);
        ASSERT_FALSE(lines.empty()) << what;
        if (G_RoomCfg->isPlaying.get() && ruleSetRow(G_RoomCfg->gameType.get()).tableStakes) {
            EXPECT_EQ(lines.size(), 6U) << what << ": the stakes, the wind, the flowers, the drawn hands and kai-bao";
        }
        for (const Shown& line : lines) {
            EXPECT_EQ(plate.rect.intersection(line.rect), line.rect)
                << what << ": " << line.path << " " << describe(line.rect) << " off its plate " << describe(plate.rect);
            for (const Shown& other : lines) {
                if (&other >= &line) continue;
                EXPECT_FALSE(overlap(line.rect, other.rect, 0))
                    << what << ": " << line.path << " " << describe(line.rect) << " over " << other.path << " "
                    << describe(other.rect);
            }
        }
        expectApart(number, box, fmt::format("{}: the room's number and the box of the stakes", what), 0);
        expectApart(number, time, fmt::format("{}: the room's number and the time", what), 0);
        expectApart(box, time, fmt::format("{}: the box of the stakes and the time", what), 0);
        std::vector<Shown> texts = number;
        texts.insert(texts.end(), box.begin(), box.end());
        const Size screen = stageRoot().getSize();
        for (const Shown& each : texts)
            EXPECT_EQ(Rect(0, 0, screen.width, screen.height).intersection(each.rect), each.rect)
                << what << ": " << each.path << " " << describe(each.rect);
        for (const LocalSeat seat : kLocalSeats) {
            expectApart(texts, seatView(seat), fmt::format("{}: the room's texts and seat {}", what, seat.value));
            expectApart(texts, shownBelow(seatAt(seat).cardPanel()),
                        fmt::format("{}: the room's texts and hand {}", what, seat.value), kTileMargin);
        }
    }

    /// The player's ready view, as it shows between hands, leaves every seat's tiles in sight, and the ready mark of
    /// each other seat, shown for a while as another human at the table would have it.
    void expectReadyButtonsClear(std::string_view what) {
        std::vector<Shown> ready;
        for (Shown& each : shownBelow(*find("readyBtn").getParent()))
            if (each.path.find("room_pin/ready.png") == std::string::npos) ready.push_back(std::move(each));
        ASSERT_FALSE(ready.empty()) << what;
        for (const LocalSeat seat : kLocalSeats)
            expectApart(ready, shownBelow(seatAt(seat).cardPanel()), fmt::format("{} and hand {}", what, seat.value),
                        kTileMargin);

        std::array<bool, 4> wasReady{};
        for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
            wasReady[seat.index()] = seatAt(seat).getGameData().isReady.get();
            seatAt(seat).getGameData().isReady.set(true);
            seatAt(seat).showReadyView(true);
        }
        // Past the mark's pop.
        advance(1s);
        for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
            std::vector<Shown> mark;
            for (Image* each : below<Image>(seatAt(seat)))
                if (each->getFile() == "room_pin/ready.png") mark = shownBelow(*each);
            EXPECT_FALSE(mark.empty()) << what << ": no ready mark at seat " << seat.value;
            expectApart(ready, mark, fmt::format("{} and the ready mark of seat {}", what, seat.value));
        }
        for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
            seatAt(seat).getGameData().isReady.set(wasReady[seat.index()]);
            seatAt(seat).showReadyView(!G_RoomCfg->isPlaying.get());
        }
    }
};

TEST_P(TableLayout, SeatsBadgesHandsAndButtonsLieApartOnTheScreen) {
    const GameType type = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(sitAtPlayingTable(type));
    if (IsSkipped()) return;
    // The deal has been laid out; Sichuan's player is still to choose what to swap and which suit to lack.
    advance(4s);
    fillBadges();
    advance(1s);

    const Size screen = stageRoot().getSize();
    std::array<std::vector<Shown>, 4> views;
    std::array<std::vector<Shown>, 4> hands;
    for (const LocalSeat seat : kLocalSeats) {
        views[seat.index()] = seatView(seat);
        hands[seat.index()] = shownBelow(seatAt(seat).cardPanel());
        ASSERT_FALSE(views[seat.index()].empty()) << seat.value;
        for (const Shown& each : views[seat.index()]) {
            EXPECT_GE(each.rect.x, -kRim) << each.path << " " << describe(each.rect);
            EXPECT_GE(each.rect.y, -kRim) << each.path << " " << describe(each.rect);
            EXPECT_LE(each.rect.right(), screen.width + kRim) << each.path << " " << describe(each.rect);
            EXPECT_LE(each.rect.bottom(), screen.height + kRim) << each.path << " " << describe(each.rect);
        }
    }
    const std::vector<Shown> buttons = chrome();
    ASSERT_FALSE(buttons.empty());
    for (const LocalSeat seat : kLocalSeats) {
        const std::string name = fmt::format("seat {}", seat.value);
        std::vector<Shown> around = views[seat.index()];
        for (Shown& each : around)
            each.rect = {each.rect.x - kButtonGap, each.rect.y - kButtonGap, each.rect.width + 2 * kButtonGap,
                         each.rect.height + 2 * kButtonGap};
        expectApart(around, buttons, name + " and the table's buttons", 0);
        for (const LocalSeat other : kLocalSeats) {
            // The player's own tiles stand on his bar, which is only the ground of what it carries.
            std::vector<Shown> view = views[seat.index()];
            if (seat == SEAT_1 && other == SEAT_1) std::erase_if(view, [](const Shown& each) { return isBar(each); });
            expectApart(view, hands[other.index()], fmt::format("{} and hand {}", name, other.value), kTileMargin);
            if (other.value > seat.value)
                expectApart(views[seat.index()], views[other.index()],
                            fmt::format("{} and seat {}", name, other.value));
        }
    }

    // The large discard of each seat, as the table shows it over everything but the tiles: it may lie over the clock's
    // quarters, but not over its count.
    const std::vector<Shown> count = clockCount();
    ASSERT_FALSE(count.empty());
    std::array<std::vector<Shown>, 4> discards;
    for (const LocalSeat seat : kLocalSeats) {
        room()->showBigOutCard(parseTile("5m"), seat);
        for (Image* view : below<Image>(*room()))
            if (view->getFile() == "room/out_bg.png") discards[seat.index()] = shownBelow(*view);
        EXPECT_FALSE(discards[seat.index()].empty()) << seat.value;
        for (const LocalSeat other : kLocalSeats) {
            expectApart(discards[seat.index()], views[other.index()],
                        fmt::format("the large discard of seat {} and seat {}", seat.value, other.value));
            expectApart(discards[seat.index()], standing(other),
                        fmt::format("the large discard of seat {} and hand {}", seat.value, other.value), kTileMargin);
        }
        expectApart(discards[seat.index()], buttons,
                    fmt::format("the large discard of seat {} and buttons", seat.value));
        expectApart(discards[seat.index()], count,
                    fmt::format("the large discard of seat {} and the clock's count", seat.value));
    }
    room()->hideBigOutCard(false);

    // An offer on another seat's discard comes while that discard is shown large, above the offer's row.
    for (const OpValue offer : {OpValue{kOpePeng}, OpValue{kOpeHu | kOpePengGang | kOpePeng | kOpeLeftChi}}) {
        seatAt(SEAT_1).showOperatePanel(parseTile("5m"), OpInfo{.iOpValue = offer});
        const std::vector<Shown> row = shownBelow(find("operatePanel/operateView"));
        ASSERT_FALSE(row.empty());
        for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4})
            expectApart(row, discards[seat.index()],
                        fmt::format("the offer {:#x} and the large discard of seat {}", offer, seat.value));
    }

    // While the player picks a chow or the discard of a ready hand, the pass button stands alone.
    seatAt(SEAT_1).showOperatePanel(parseTile("5m"), OpInfo{.iOpValue = kOpePeng});
    {
        OperatePanel* panel = seatAt(SEAT_1).operatePanel();
        ASSERT_NE(panel, nullptr);
        find<DrawingBase>("operatePanel/operateView").setVisible(false);
        find<DrawingBase>("operatePanel/passBtn").setVisible(true);
        const std::vector<Shown> pass = shownBelow(find("operatePanel/passBtn"));
        ASSERT_FALSE(pass.empty());
        for (const LocalSeat seat : kLocalSeats) {
            room()->showBigOutCard(parseTile("5m"), seat);
            expectApart(pass, discards[seat.index()],
                        fmt::format("the pass button and the large discard of seat {}", seat.value));
            expectApart(pass, views[seat.index()], fmt::format("the pass button and seat {}", seat.value));
        }
        room()->hideBigOutCard(false);
        panel->setVisible(false);
    }

    // Trusteeship puts its banner in the corner of the player's bar.
    if (!hand::hasDrawGap(static_cast<int>(seatAt(SEAT_1).cardPanel().handTiles().size())))
        seatAt(SEAT_1).cardPanel().createOneHandCard(parseTile("5m"), true);
    viewAt(SEAT_1).showAiStatus(true);
    advance(1s);
    {
        std::vector<Shown> banner;
        for (DrawingBase* each : below<DrawingBase>(viewAt(SEAT_1).infoView()))
            if (dynamic_cast<AnimAi*>(each)) banner = shownBelow(*each);
        ASSERT_FALSE(banner.empty());
        std::vector<Shown> rest = views[0];
        std::erase_if(rest, [](const Shown& each) { return isBar(each); });
        expectApart(banner, rest, "the trusteeship banner and the player's badges");
        expectApart(banner, buttons, "the trusteeship banner and the table's buttons");
        // It sits below the player's tiles, even when he holds a drawn tile at the end of his hand.
        expectApart(banner, standing(SEAT_1), "the trusteeship banner and the player's hand", kTileMargin);
    }
    viewAt(SEAT_1).showAiStatus(false);
    advance(1s);

    // After a hand, the player's ready and change-table buttons, while every river is long.
    {
        const Tiles river = longRiver(24);
        for (const LocalSeat seat : kLocalSeats) seatAt(seat).cardPanel().reDrawOutCards(river);
        seatAt(SEAT_1).getGameData().isReady.set(false);
        seatAt(SEAT_1).showReadyView(true);
        advance(1s);
        expectReadyButtonsClear("the ready buttons");
        seatAt(SEAT_1).showReadyView(false);
        for (const LocalSeat seat : kLocalSeats) seatAt(seat).cardPanel().reDrawOutCards({});
    }

    // At the hand's end each seat's kind of win or loss shows whole on the screen.
    for (const LocalSeat seat : kLocalSeats) {
        viewAt(seat).onGameOver(HuType::DealtIn);
        Image* mark = viewAt(seat).huImage();
        ASSERT_NE(mark, nullptr);
        for (const Shown& each : shownBelow(*mark)) {
            EXPECT_GE(each.rect.x, -kRim) << each.path << " " << describe(each.rect);
            EXPECT_LE(each.rect.right(), screen.width + kRim) << each.path << " " << describe(each.rect);
        }
        viewAt(seat).clearTableForGame();
    }

    // Sichuan: the player's choice of the suit to lack leaves the clock's count in sight, and every head.
    if (type == GameType::SCXLMJ || type == GameType::SCXZMJ) {
        auto& mine = dynamic_cast<ScPlayer&>(seatAt(SEAT_1));
        mine.onDingQueStartBd(DingQueType::TONG);
        advance(1s);
        ASSERT_NE(mine.dingQuePanel(), nullptr);
        const std::vector<Shown> choice = shownBelow(*mine.dingQuePanel());
        ASSERT_FALSE(choice.empty());
        expectApart(choice, count, "the choice of a suit and the clock's count");
        // Nobody has won yet: the heads and coins.
        for (const LocalSeat seat : kLocalSeats)
            expectApart(choice, shownBelow(viewAt(seat).infoView()),
                        fmt::format("the choice of a suit and seat {}", seat.value));
        mine.dingQuePanel()->setVisible(false);
    }

    // Blood-flow: each seat's count of wins leaves every river in sight, however long the hand has run.
    if (type == GameType::SCXLMJ) {
        const Tiles river = longRiver(kLateRiver);
        for (const LocalSeat seat : kLocalSeats) seatAt(seat).cardPanel().reDrawOutCards(river);
        for (const LocalSeat seat : kLocalSeats) {
            auto* sichuan = dynamic_cast<ScPlayer*>(&seatAt(seat));
            ASSERT_TRUE(sichuan && sichuan->huBadge());
            const std::vector<Shown> badge = shownBelow(*sichuan->huBadge());
            ASSERT_FALSE(badge.empty());
            for (const LocalSeat other : kLocalSeats)
                expectApart(badge, riverOf(other),
                            fmt::format("the wins of seat {} and river {}", seat.value, other.value), kTileMargin);
        }
        for (const LocalSeat seat : kLocalSeats) seatAt(seat).cardPanel().reDrawOutCards({});
    }

    // Blood-battle: a seat's hand, laid down when it wins, stays clear of its river.
    if (type == GameType::SCXZMJ) {
        for (const LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) {
            CardPanel& panel = seatAt(seat).cardPanel();
            panel.reDrawOutCards(longRiver(kRiverMost));
            dynamic_cast<ScCardPanel&>(panel).onXuezhanHuPai(false, parseTile("5m"), false);
            advance(1s);
            const auto tiles = [](const std::vector<Card*>& cards) {
                return std::vector<DrawingBase*>(cards.begin(), cards.end());
            };
            EXPECT_LE(rowsPaintedByBoth(tiles(panel.handTiles()), tiles(panel.riverTiles())), kRim)
                << "the won hand of seat " << seat.value << " and its river";
        }
    }

    // Each of the rule set's tips, once it has slid in, leaves every head, coin box and table button in sight, each
    // seat's discard as the table shows it large, and every hand, the player's with the tile he has just drawn.
    const GuideTipSet* tips = guideTipsFor(type);
    if (!tips) return;
    if (!hand::hasDrawGap(static_cast<int>(seatAt(SEAT_1).cardPanel().handTiles().size())))
        seatAt(SEAT_1).cardPanel().createOneHandCard(parseTile("5m"), true);
    advance(1s);
    GuideManager& guide = GuideManager::getInstance();
    for (const auto& [event, tip] : tips->tips) {
        guide.showGuideInfo({}, tip, tips->GirlFile);
        advance(500ms);
        ASSERT_NE(guide.tipLayout(), nullptr);
        const std::vector<Shown> card = shownBelow(find("guideManager/newGuide/tip_bg"));
        const int shown = static_cast<int>(event);
        for (const LocalSeat seat : kLocalSeats) {
            if (seat != SEAT_1)
                expectApart(card, views[seat.index()], fmt::format("tip {} and seat {}", shown, seat.value));
            expectApart(card, discards[seat.index()],
                        fmt::format("tip {} and the large discard of seat {}", shown, seat.value));
            expectApart(card, shownBelow(seatAt(seat).cardPanel()),
                        fmt::format("tip {} and hand {}", shown, seat.value), kTileMargin);
        }
        expectApart(card, buttons, fmt::format("tip {} and the table's buttons", shown));
        guide.stop();
    }
}

TEST_P(TableLayout, ALongRoomNameEndsBeforeTheStakeOnItsPlate) {
    const GameType type = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(sitAtPlayingTable(type));
    if (IsSkipped()) return;
    // The name that the server gave, then a long one with a large stake, then a short one.
    for (const std::string& name :
         {G_RoomCfg->roomName.get(), std::string("大师场·推倒胡·买马"), std::string("新手场")}) {
        if (name != G_RoomCfg->roomName.get()) {
            G_RoomCfg->roomName.set(name);
            G_RoomCfg->di.set(100'000);
            advance(1s);
        }
        const Shown plate = shownBelow(*room()->findChildByName("info_bg")).at(0);
        const std::vector<Shown> named = shownBelow(*room()->findChildByName("info_text"));
        const std::vector<Shown> stake = shownBelow(*room()->findChildByName("di_text"));
        ASSERT_EQ(named.size(), 1U);
        ASSERT_EQ(stake.size(), 1U);
        expectApart(named, stake, name, 0);
        EXPECT_GT(named[0].rect.height, stake[0].rect.height / 2) << name << " is drawn too small to read";
        for (const Shown& each : {named[0], stake[0]}) {
            EXPECT_GE(each.rect.x, plate.rect.x) << each.path << " " << describe(each.rect);
            EXPECT_LE(each.rect.right(), plate.rect.right()) << each.path << " " << describe(each.rect);
        }
    }
}

TEST_P(TableLayout, AfterEachHandOfAFriendRoomItsReadyButtonLeavesEveryRiverInSight) {
    const GameType type = std::get<0>(GetParam());
    startGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    if (!makeRoomVariant(type)) GTEST_SKIP() << "no table of this rule set yet";
    const auto level = std::ranges::find(standin::friendLevels(), type, &standin::Level::gameType);
    ASSERT_NE(level, standin::friendLevels().end());
    app->rooms.requestCreateFriendRoom({.level = level->id, .roundNum = 4});
    const auto inRoom = [] { return StateChange::currentState() == States::Room && room(); };
    ASSERT_TRUE(advanceUntil(inRoom, 3s));
    ASSERT_TRUE(G_RoomCfg->isFriendRoom.get());

    // Alone, the player gets the server's players after a while; the server plays his hands for him, and he readies
    // for the next once the result has shown.
    const auto readyShown = [] {
        DrawingBase* button = room() ? room()->findChildByName("readyBtn") : nullptr;
        return button && button->isShown();
    };
    for (int hand = 1; hand <= 2; ++hand) {
        const std::string name = fmt::format("after hand {}", hand);
        ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 60s)) << name;
        // Once dealt, the hand's wind and the Shanghai counts have come.
        advance(4s);
        ASSERT_NO_FATAL_FAILURE(expectRoomTextsLegible(fmt::format("during hand {}", hand)));
        me().requestAi(true);
        ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 600s)) << name;
        // The result shows the ready view once it has opened; the player closes it to look at the table.
        ASSERT_TRUE(advanceUntil(readyShown, 30s)) << name;
        // A hand that somebody won shows its result, every row of it whole.
        if (GameWindow* result = resultPopup()) {
            // The ready view comes as the result opens; the hostess' slide and the best win's bounce follow it.
            advance(1500ms);
            ASSERT_NO_FATAL_FAILURE(expectResultInSight(*result, name + ", its result"));
        }
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverLosePopu);
        advance(1s);
        ASSERT_TRUE(readyShown()) << name;
        ASSERT_NO_FATAL_FAILURE(expectRoomTextsLegible(name));
        ASSERT_NO_FATAL_FAILURE(expectReadyButtonsClear(name));
        // However long the hand ran.
        const Tiles river = longRiver(24);
        for (const LocalSeat seat : kLocalSeats) seatAt(seat).cardPanel().reDrawOutCards(river);
        advance(1s);
        ASSERT_NO_FATAL_FAILURE(expectReadyButtonsClear(name + ", every river long"));
        room()->friendTable().requestReady();
    }
}

/// Only a blood-battle winner leaves a hand that plays on.
using BloodBattleLayout = TableLayout;

TEST_P(BloodBattleLayout, AWinnersChangeTableButtonLeavesThePlayGoingOnInSight) {
    const GameType type = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(sitAtPlayingTable(type));
    if (IsSkipped()) return;
    advance(4s);
    fillBadges();

    // Late in the hand, every river long, the seats on either side won before the player.
    const Tiles river = longRiver(24);
    for (const LocalSeat seat : kLocalSeats) seatAt(seat).cardPanel().reDrawOutCards(river);
    for (const LocalSeat seat : {SEAT_2, SEAT_4})
        dynamic_cast<ScPlayer&>(seatAt(seat))
            .onGameHuPaiBd(ScHuInfo{.iHuType = ScHuType::SelfDrawn, .iHuCard = parseTile("5m"), .iTurnMoney = 300}, {});
    // The offer on the discard that the player wins on.
    CardPanel& mine = seatAt(SEAT_1).cardPanel();
    const Tiles standing = parseTiles("1p1p1p2p3p4p5p6p7p8p9p9p9p");
    mine.setHandCards(standing);
    mine.reDrawHandCards(standing);
    seatAt(SEAT_1).showOperatePanel(parseTile("5p"), OpInfo{.iOpValue = kOpeHu | kOpePengGang | kOpePeng});
    const std::vector<Shown> offer = shownBelow(find("operatePanel/operateView"));
    ASSERT_FALSE(offer.empty());
    seatAt(SEAT_1).operatePanel()->setVisible(false);
    dynamic_cast<ScPlayer&>(seatAt(SEAT_1))
        .onGameHuPaiBd(ScHuInfo{.iHuType = ScHuType::OnDiscard, .iHuCard = parseTile("5p"), .iTurnMoney = 600}, {});
    advance(1s);
    ASSERT_TRUE(G_RoomCfg->isPlaying.get());
    ASSERT_GE(mine.handTiles().size(), 14U);

    const Size screen = stageRoot().getSize();
    const auto expectClear = [&](std::string_view hand) {
        DrawingBase& change = find("changeBtn");
        ASSERT_TRUE(change.isShown()) << hand;
        const std::vector<Shown> button = shownBelow(change);
        ASSERT_FALSE(button.empty()) << hand;
        // Its text is drawn at its own width, whatever it read when the button was made, and lies inside it.
        for (DrawingBase* child : change.getChildren()) {
            auto* label = dynamic_cast<Text*>(child);
            if (!label) continue;
            const Text alone(TextParams{.text = label->getText(), .size = 26, .font = "title"});
            const std::vector<Shown> drawn = shownBelow(*label);
            ASSERT_EQ(drawn.size(), 1U) << hand;
            EXPECT_NEAR(drawn[0].rect.width / drawn[0].rect.height, alone.getSize().width / alone.getSize().height, 0.1)
                << hand << ": " << drawn[0].path << " " << describe(drawn[0].rect);
            EXPECT_EQ(button[0].rect.intersection(drawn[0].rect), drawn[0].rect) << hand << ": " << drawn[0].path;
        }
        for (const Shown& each : button) {
            EXPECT_GE(each.rect.x, 0) << hand << ": " << each.path << " " << describe(each.rect);
            EXPECT_LE(each.rect.right(), screen.width) << hand << ": " << each.path << " " << describe(each.rect);
            EXPECT_LE(each.rect.bottom(), screen.height) << hand << ": " << each.path << " " << describe(each.rect);
        }
        for (const LocalSeat seat : kLocalSeats) {
            expectApart(button, shownBelow(seatAt(seat).cardPanel()),
                        fmt::format("{}: the change-table button and hand {}", hand, seat.value), kTileMargin);
            // The player's bar is only the button's ground.
            std::vector<Shown> view = seatView(seat);
            if (seat == SEAT_1) std::erase_if(view, [](const Shown& each) { return isBar(each); });
            expectApart(button, view, fmt::format("{}: the change-table button and seat {}", hand, seat.value));
        }
        expectApart(button, shownBelow(*room()->clock()),
                    fmt::format("{}: the change-table button and the clock", hand));
        expectApart(button, offer, fmt::format("{}: the change-table button and the offer", hand));
        expectApart(button, chrome(), fmt::format("{}: the change-table button and the table's buttons", hand));
        for (const LocalSeat seat : {SEAT_2, SEAT_4}) {
            std::vector<Shown> mark;
            for (Image* each : below<Image>(seatAt(seat)))
                if (each->getFile() == "room/scmj/xz_hu.png") mark = shownBelow(*each);
            EXPECT_FALSE(mark.empty()) << hand << ": no win mark at seat " << seat.value;
            expectApart(button, mark,
                        fmt::format("{}: the change-table button and the win mark of seat {}", hand, seat.value));
        }
    };
    expectClear("fourteen standing tiles");
    // A hand won with melds: a pung and a kong before the standing tiles.
    mine.reDrawExtraCards({{parseTile("2p"), kOpePeng}, {parseTile("7s"), kOpePengGang}});
    const Tiles after = parseTiles("1p1p1p3p4p5p5p5p");
    mine.setHandCards(after);
    mine.reDrawHandCards(after);
    advance(1s);
    expectClear("two melds");

    // Nothing lies over it: a tap on its middle asks for another table.
    {
        const Rect at = shownBelow(find("changeBtn")).at(0).rect;
        int asked = 0;
        Scope listening;
        EventDispatcher::getInstance().on<RequestChangeDesk>(listening, [&asked] { ++asked; });
        tapAt({at.x + at.width / 2, at.y + at.height / 2});
        advance(100ms);
        EXPECT_EQ(asked, 1);
    }

    // Once the hand is over, the button is back in the pair for the next hand, at the ready button's size.
    seatAt(SEAT_1).getGameData().isReady.set(false);
    seatAt(SEAT_1).showReadyView(true);
    advance(1s);
    const std::vector<Shown> change = shownBelow(find("changeBtn"));
    const std::vector<Shown> ready = shownBelow(find("readyBtn"));
    ASSERT_EQ(change.size(), ready.size());
    for (std::size_t i = 0; i < change.size(); ++i) {
        // The texts differ in length, not in size.
        if (i == 0) {
            EXPECT_FLOAT_EQ(change[i].rect.width, ready[i].rect.width) << change[i].path;
        }
        EXPECT_FLOAT_EQ(change[i].rect.height, ready[i].rect.height) << change[i].path;
    }
}

std::string layoutName(const testing::TestParamInfo<Layout>& info) {
    const auto [type, size] = info.param;
    return fmt::format("type{}_{}x{}", static_cast<int>(type), size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, TableLayout,
                         testing::Combine(testing::ValuesIn(kGameTypes),
                                          testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720})),
                         layoutName);
INSTANTIATE_TEST_SUITE_P(Sichuan, BloodBattleLayout,
                         testing::Combine(testing::Values(GameType::SCXZMJ),
                                          testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720})),
                         layoutName);

} // namespace
} // namespace mj
