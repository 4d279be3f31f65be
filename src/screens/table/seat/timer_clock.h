// The turn clock in the middle of the table: it lights the seat whose turn it is, counts the seconds down, beeps at the
// player in his last seconds, and tells the room one second after 0 that the time is up and a second later that it is
// over.
#pragma once

#include "screens/table/room_clock.h"

#include <functional>

namespace mj {

class Image;
class RoomController;

/// What the clock tells and asks of whoever runs it; the room controller in the game.
class TimerClockHost {
public:
    virtual ~TimerClockHost() = default;
    virtual void onTimerClockEnd(ClockKind kind) = 0;
    /// `seat` is the lit one, none when the countdown lit none.
    virtual void onTimerClockOver(ClockKind kind, std::optional<LocalSeat> seat) = 0;
    /// A second of the player's own countdown is nearly up: `vibrate` at the first warning.
    virtual void warn(bool vibrate) = 0;
};

class TimerClock : public RoomClock {
public:
    static constexpr Millis kTick = 1000ms;

    explicit TimerClock(TimerClockHost& host);

    void initView() override;

    void play(LocalSeat seat, std::chrono::seconds time, ClockKind kind) override;
    void playWait(std::chrono::seconds time, ClockKind kind) override;
    void stop() override;
    void clearAlarm() override { m_alarm = false; }
    /// Any seat outside 1 to 4 is a fault of the caller.
    void setSeatInfo(LocalSeat east) override;
    void addSeconds(int delta) { m_counter += delta; }

    /// None while no seat is lit.
    std::optional<LocalSeat> litSeat() const { return m_seat; }
    ClockKind kind() const { return m_kind; }
    /// The two digits showing, "00" to "99".
    std::string shownDigits() const;

private:
    void start(std::optional<LocalSeat> seat, std::chrono::seconds time, ClockKind kind);
    void showValue(int value);

    TimerClockHost& m_host;
    std::optional<LocalSeat> m_seat;
    ClockKind m_kind = ClockKind::Operate;
    int m_counter = 0;
    bool m_alarm = true;
    int m_shown = 0;
    Handle<Timer> m_ticker;
    Handle<Image> m_units;
    Handle<Image> m_tens;
};

/// The clock of the table's rule sets: reports to the room controller, and warns with the effect and the phone's
/// vibrator as the settings allow.
RoomClock& makeTimerClock(DrawingBase& parent, RoomController& room);

} // namespace mj
