/*
 * Counts down once a second on a loaded layout and reports to a host when the time runs out. play
 * and playWait both go through start, which resets the lights, the alarm and the ticker, then
 * shows the first value at once. showValue decides what each count means: digits and warnings from
 * 0 up, host calls at -1 and -2. initView must have run before, as the lights are looked up in the
 * layout it loads.
 */
#include "screens/table/seat/timer_clock.h"

#include "app/native/native_event.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "screens/table/room_controller.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/image.h"

#include <fmt/format.h>

#include <stdexcept>

namespace mj {
namespace {

constexpr int kBlinkSlot = 7001;

std::string digitFrame(int digit) {
    return fmt::format("room_pin/timer_{}.png", digit);
}

/// The game's clock answers to the room controller.
class RoomClockHost final : public TimerClockHost {
public:
    explicit RoomClockHost(RoomController& room) : m_room(room) {}

    void onTimerClockEnd(ClockKind kind) override { m_room.onTimerClockEnd(kind); }
    void onTimerClockOver(ClockKind kind, std::optional<LocalSeat> seat) override {
        m_room.onTimerClockOver(kind, seat);
    }
    void warn(bool vibrate) override {
        if (kEffectPlayer) kEffectPlayer->play(Effects::AudioWarning);
        if (!vibrate || !GameSetting::getInstance().vibrate.get()) return;
        NativeEvent::getInstance().Vibrate();
    }

private:
    RoomController& m_room;
};

/// Keeps the host as long as the clock lives.
class RoomTimerClock final : public TimerClock {
public:
    // The base takes its reference before the pointer is moved into the member; the host itself
    // stays at the same address, so the reference holds.
    explicit RoomTimerClock(std::unique_ptr<RoomClockHost> host) : TimerClock(*host), m_ownHost(std::move(host)) {}

private:
    std::unique_ptr<RoomClockHost> m_ownHost;
};

} // namespace

TimerClock::TimerClock(TimerClockHost& host) : m_host(host) {}

void TimerClock::initView() {
    RoomClock::initView();
    auto& layout = SceneLoader::load(*this, "roomTimer");
    layout.setAlign(kAlignCenter);
    setSize(layout.getSize());
    m_units = find<Image>("timer_bg/time");
    setVisible(false);
}

void TimerClock::setSeatInfo(LocalSeat east) {
    if (!east.valid()) throw std::logic_error("座位设置有误");
    for (LocalSeat seat : kLocalSeats) {
        // Adding PLAYER_COUNT keeps the left side of % from going negative. With four players and
        // east at seat 3, seat 1 gets (4 + 1 - 3) % 4 = 2, and east itself gets 0.
        const int wind = (PLAYER_COUNT + seat.value - east.value) % PLAYER_COUNT;
        find<Image>(fmt::format("timer_bg/timer_dark_{}/dir", seat.value))
            .setFile(fmt::format("room_pin/{}_{}_1.png", seat.value, wind));
        find<Image>(fmt::format("timer_bg/timer_light_{}/dir", seat.value))
            .setFile(fmt::format("room_pin/{}_{}_2.png", seat.value, wind));
    }
}

void TimerClock::play(LocalSeat seat, std::chrono::seconds time, ClockKind kind) {
    start(seat.valid() ? std::optional(seat) : std::nullopt, time, kind);
}

void TimerClock::playWait(std::chrono::seconds time, ClockKind kind) {
    start(std::nullopt, time, kind);
}

void TimerClock::start(std::optional<LocalSeat> seat, std::chrono::seconds time, ClockKind kind) {
    m_seat = seat;
    m_kind = kind;
    m_counter = static_cast<int>(time.count());
    if (m_ticker) m_ticker->destroy();
    m_alarm = true;
    for (LocalSeat each : kLocalSeats) {
        auto& light = find<DrawingBase>(fmt::format("timer_bg/timer_light_{}", each.value));
        // Resets every light, since the one from the last turn may have been left in mid-blink.
        light.removeProp(kBlinkSlot);
        light.setTransparency(1);
        light.setVisible(seat == each);
        if (seat == each) light.addPropTransparency(kBlinkSlot, 1.0f, 0.6f, {.duration = 500ms, .type = kAnimLoop});
    }
    // The counter drops before showValue runs, so a countdown that the host starts from a callback
    // keeps its own count. Three seconds show 3, 2, 1 and 0, then call the host after four and
    // five seconds.
    showValue(m_counter--);
    m_ticker = every(kTick, [this] { showValue(m_counter--); });
    setVisible(true);
}

void TimerClock::stop() {
    if (m_ticker) m_ticker->destroy();
    m_alarm = true;
    setVisible(false);
}

void TimerClock::showValue(int value) {
    if (value >= 0 && m_kind != ClockKind::TimeOut && m_kind != ClockKind::TimeOutEnd) {
        // Warns at 3, 2, 1 and 0 on SEAT_1's countdown, unless clearAlarm was called since the
        // last start or stop; only 3 asks for vibration.
        if (value <= 3 && m_seat == SEAT_1 && m_kind != ClockKind::DealCard && m_alarm) m_host.warn(value == 3);
        // Only two digits are drawn, so 125 shows as 25.
        m_shown = value % 100;
        auto& face = find<DrawingBase>("timer_bg");
        if (!m_tens) {
            auto& tens = face.add<Image>(digitFrame(0));
            tens.setAlign(kAlignCenter);
            tens.setPos(-10, 0);
            m_tens = tens;
        }
        m_tens->setFile(digitFrame(m_shown / 10));
        if (m_units) {
            m_units->setFile(digitFrame(m_shown % 10));
            m_units->setPos(10, 0);
        }
    } else if (value == -1) {
        m_host.onTimerClockEnd(m_kind);
    } else if (value == -2) {
        // Lower counts have no effect, though the ticker runs on until stop or the next start.
        m_host.onTimerClockOver(m_kind, m_seat);
    }
}

std::string TimerClock::shownDigits() const {
    return fmt::format("{:02}", m_shown);
}

RoomClock& makeTimerClock(DrawingBase& parent, RoomController& room) {
    auto& clock = parent.add<RoomTimerClock>(std::make_unique<RoomClockHost>(room));
    clock.setAlign(kAlignCenter);
    return clock;
}

} // namespace mj
