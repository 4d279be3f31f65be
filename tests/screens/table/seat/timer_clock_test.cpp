/*
 * Checks the turn clock against a host that writes down every report with the time it came. The
 * test's own frame hook adds up elapsed time, the host stamps its calls with that time, and the
 * tests compare the order and the second of warnings, end and over. They also cover who is warned,
 * what a new start or a stop cancels, and how the winds follow the east seat.
 */
#include "screens/table/seat/timer_clock.h"

#include "support/scene_test.h"
#include "support/ui_scene_test.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

struct RecordingHost : TimerClockHost {
    struct Call {
        std::string what;
        Millis at;
    };
    std::vector<Call> calls;
    std::vector<std::optional<LocalSeat>> overSeats;
    // Must be set before the clock makes its first report, as every recorded call reads it.
    std::function<Millis()> now;

    void onTimerClockEnd(ClockKind kind) override { calls.push_back({fmt(kind, "end"), now()}); }
    void onTimerClockOver(ClockKind kind, std::optional<LocalSeat> seat) override {
        calls.push_back({fmt(kind, "over"), now()});
        overSeats.push_back(seat);
    }
    void warn(bool vibrate) override { calls.push_back({vibrate ? "beep+vibrate" : "beep", now()}); }

    // Joins the word and the number of the kind, so an OutCard countdown reports "end2" and
    // "over2".
    static std::string fmt(ClockKind kind, const char* what) {
        return std::string(what) + std::to_string(static_cast<int>(kind));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& call : calls) out.push_back(call.what);
        return out;
    }
};

class TurnClock : public UiSceneTest {
protected:
    TurnClock() {
        host.now = [this] { return elapsed; };
        clock = root().add<TimerClock>(host);
    }

    void runFrame(Millis step) override {
        // Time is added before the frame runs, so a report made during a frame carries the time at
        // that frame's end.
        elapsed += step;
        SceneTest::runFrame(step);
    }

    Millis elapsed{0};
    RecordingHost host;
    Handle<TimerClock> clock;
};

TEST_F(TurnClock, TheLastSecondsOfThePlayersOwnTurnWarnAndTheEndComesTwoSecondsAfterZero) {
    clock->play(SEAT_1, 10s, ClockKind::OutCard);
    EXPECT_EQ(clock->shownDigits(), "10");
    advance(6500ms);
    // At 6.5 seconds 3.5 are left, and the display rounds up to 04. No warning has come yet.
    EXPECT_EQ(clock->shownDigits(), "04");
    EXPECT_TRUE(host.calls.empty());
    advance(5700ms);
    EXPECT_EQ(clock->shownDigits(), "00");
    EXPECT_EQ(host.names(), (std::vector<std::string>{"beep+vibrate", "beep", "beep", "beep", "end2", "over2"}));
    // Whole seconds are compared because a report falls on a frame and not exactly on the second.
    // Zero is reached at 10, the end falls in second 11 and the over in second 12.
    EXPECT_EQ(host.calls[4].at.count() / 1000, 11);
    EXPECT_EQ(host.calls[5].at.count() / 1000, 12);
    EXPECT_EQ(host.overSeats.back(), SEAT_1);
}

TEST_F(TurnClock, OthersTurnsTheDealAndASilencedCountdownStayQuiet) {
    const struct {
        std::optional<LocalSeat> seat;
        ClockKind kind;
        bool silenced;
    } cases[] = {
        {SEAT_2, ClockKind::OutCard, false},
        {std::nullopt, ClockKind::Operate, false},
        {SEAT_1, ClockKind::DealCard, false},
        {SEAT_1, ClockKind::Operate, true},
    };
    for (const auto& each : cases) {
        host.calls.clear();
        if (each.seat)
            clock->play(*each.seat, 5s, each.kind);
        else
            clock->playWait(5s, each.kind);
        if (each.silenced) clock->clearAlarm();
        advance(7100ms);
        // The two reports are the end and the over: 7.1 seconds cover the five of the countdown
        // and the two after it, and no beep is among them.
        EXPECT_EQ(host.names().size(), 2U) << static_cast<int>(each.kind);
        EXPECT_EQ(host.overSeats.back(), each.seat);
    }
    // The next start warns again.
    host.calls.clear();
    // Three seconds already lie in the warning range, so the first warning comes inside play(),
    // before time moves.
    clock->play(SEAT_1, 3s, ClockKind::Operate);
    EXPECT_EQ(host.names().front(), "beep+vibrate");
}

TEST_F(TurnClock, AZeroCountdownEndsAfterASecondAndANewStartReplacesTheOld) {
    clock->play(SEAT_3, 0s, ClockKind::OutCard);
    EXPECT_EQ(clock->shownDigits(), "00");
    advance(1100ms);
    EXPECT_EQ(host.names(), std::vector<std::string>{"end2"});
    clock->play(SEAT_4, 5s, ClockKind::Operate);
    advance(3000ms);
    // The old countdown's over was still due when the new one started, and it must not arrive any
    // more.
    EXPECT_EQ(host.names(), std::vector<std::string>{"end2"});
    EXPECT_EQ(clock->litSeat(), SEAT_4);
    EXPECT_TRUE(find<DrawingBase>("timer_bg/timer_light_4").getVisible());
    EXPECT_FALSE(find<DrawingBase>("timer_bg/timer_light_3").getVisible());
    clock->stop();
    advance(5000ms);
    EXPECT_EQ(host.names(), std::vector<std::string>{"end2"});
    EXPECT_FALSE(clock->getVisible());
}

TEST_F(TurnClock, TheWindsTurnWithTheEastSeat) {
    clock->setSeatInfo(SEAT_2);
    // The middle number counts seats on from the east one: with SEAT_2 as east, seat 2 gets 0 and
    // seat 1 gets 3. The last number is 1 for the dark picture and 2 for the lit one.
    EXPECT_EQ(find<Image>("timer_bg/timer_dark_1/dir").getFile(), "room_pin/1_3_1.png");
    EXPECT_EQ(find<Image>("timer_bg/timer_light_1/dir").getFile(), "room_pin/1_3_2.png");
    EXPECT_EQ(find<Image>("timer_bg/timer_dark_2/dir").getFile(), "room_pin/2_0_1.png");
    EXPECT_THROW(clock->setSeatInfo(LocalSeat{5}), std::logic_error);
}

} // namespace
} // namespace mj
