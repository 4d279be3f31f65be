/*
 * Throws a picture from one seat to another and plays out what follows at the target: hit frames,
 * broken glass or a bouquet. A fixed table holds the pictures, timings and offsets for each prop,
 * and the constructor turns one entry and two points into a list of path points. From there play()
 * runs the start frames, fly() sets a timer that steps through the points, and land() swaps the
 * flying picture for the hit. The first frame run of each stage also acts as a clock, so its last
 * tick can start the flight or end the throw. All drawings hang on one root at the top of the
 * stage; stop() destroys that root and then the object itself, so no member may be touched after
 * it.
 */
#include "screens/table/anim/prop_throw_anim.h"

#include "anim/ease_motion.h"
#include "base/random.h"
#include "engine/drawing/stage.h"
#include "model/constants.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "screens/table/anim/table_anims.h"
#include "ui/layers/base_controller.h"
#include "ui/widgets/image.h"
#include "ui/widgets/images.h"

#include <fmt/format.h>

#include <cmath>

namespace mj {
namespace {

// The number of steps a path is cut into, which sets the length of the flight because each tick
// moves one point on. A parabola gets 56 points from it and a straight path 55.
constexpr int kPathSteps = 55;
/// Points nearer than this in x fly straight.
constexpr float kStraightWithin = 100;
// The sideways push in pixels at full progress of the easing; at progress 0.5 it adds 25.
constexpr float kDrift = 50;
constexpr Millis kPlainTick = 20ms;
// Equals the last index of the ten-point shard paths, so the shards stop just as their paths run
// out.
constexpr int kShardTicks = 9;
/// Over the screen, under the popups.
constexpr int kThrowLevel = BaseController::kLevel + 10;

// Slots of a drawing's property animations: frame timers and spins in 0, end fades in 1, effects from 10.
constexpr int kTimerSlot = 0;
constexpr int kFadeSlot = 1;
constexpr int kBaseSequence = 10;

// Offsets from the middle of the crack towards which the seven shards fly.
constexpr std::array<Vec2, 7> kShardEnds{Vec2{-90, 0}, {-60, 80}, {-70, -50}, {0, -110}, {80, 10}, {80, 100}, {90, 40}};

constexpr std::string_view kRockAtlas = "friendsAnim/throwRock_pin/";

/// Where the smoke of a throw rises: at the sender, the size of nothing else.
constexpr PropPlace kAtSender{};
/// Centred on the flying picture's box at the aim.
constexpr PropPlace kOnAim{.atAim = true, .own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}};

// Five frames show for 600 ms and then hide; lastTick only sets how long the hidden run lives on.
// That matters where the run is used as a clock: the rock's 29 ticks of 120 ms end its throw after
// 3480 ms.
constexpr PropFrames smoke(int lastTick) {
    return {.pattern = "friendsAnim/smogs_pin/smog{}.png",
            .count = 5,
            .period = 120ms,
            .shown = 5,
            .lastTick = lastTick,
            .place = kAtSender};
}

/// A hit that shows its frames once, holds the last and fades it out.
constexpr PropFrames fadingHit(std::string_view pattern, int count, Millis period, int lastTick, PropPlace place,
                               int fadeSlot = kFadeSlot, Millis fadeDelay = 10ms) {
    // The fade starts one tick after the last frame, and lastTick has to leave room for it. For
    // the egg, six frames of 120 ms put the fade at tick 7, or 840 ms; with 100 ms of delay and
    // 1000 ms of fading it is over at 1940 ms, well before tick 26 at 3120 ms.
    return {.pattern = pattern,
            .count = count,
            .period = period,
            .shown = count,
            .hold = true,
            .fadeTick = count + 1,
            .fadeSlot = fadeSlot,
            .fadeDelay = fadeDelay,
            .fadeLength = 1000ms,
            .lastTick = lastTick,
            .place = place};
}

// Entries must stay in id order without gaps, because propLook finds id n at index n - 1. The
// table is static, so references to an entry and to its frame runs stay valid while timers hold
// them.
const std::array<PropLook, kPropCount>& looks() {
    using namespace Effects;
    static const std::array<PropLook, kPropCount> table{{
        {.id = 1,
         .flyer = "friendsAnim/toPraise_pin/ball_a.png",
         .h = 90,
         .driver = PropDriver::WindUp,
         .phase = PropPhase::After,
         .start = {{.pattern = "friendsAnim/toPraise_pin/start_{}.png",
                    .count = 9,
                    .period = 90ms,
                    .shown = 7,
                    .lastTick = 9,
                    .place = {.own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}, .offset = {10, 10}}}},
         .hit = {fadingHit("friendsAnim/toPraise_pin/end_{}.png", 9, 120ms, 16,
                           {.atAim = true, .own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}, .offset = {5, 0}})},
         .sounds = {PropCheer1, PropCheer2, PropCheer3},
         .firstSoundAtOnce = true},
        {.id = 2,
         .flyer = "friendsAnim/throwEgg_pin/egg.png",
         .h = 30,
         .straightAim = {20, -33},
         .driver = PropDriver::Eased,
         .spin = std::array{500.0F, 0.0F, 360.0F},
         .start = {smoke(9)},
         .hit = {fadingHit("friendsAnim/throwEgg_pin/eggEx_{}.png", 6, 120ms, 26, kOnAim, kBaseSequence + 1, 100ms)},
         .sounds = {PropEgg1, PropEgg2, PropEgg3}},
        {.id = 3,
         .flyer = "friendsAnim/throwSoap_pin/soap.png",
         .h = 40,
         .straightAim = {20, -33},
         .driver = PropDriver::Eased,
         .flightDelay = 1000ms,
         .spin = std::array{900.0F, 360.0F, 0.0F},
         .start = {{.pattern = "friendsAnim/throwSoap_pin/soap_spray_{}.png",
                    .count = 6,
                    .period = 80ms,
                    .shown = 6,
                    .lastTick = 7,
                    .delay = 900ms}},
         .hit = {fadingHit("friendsAnim/throwSoap_pin/soap_end_{}.png", 15, 150ms, 33,
                           {.atAim = true, .own = {-0.5F, 0}, .flyer = {2.0F / 3, -1.0F / 3}})},
         .sounds = {PropEgg1, PropEgg2, PropEgg3}},
        {.id = 4,
         .flyer = "friendsAnim/sendKiss_pin/redLip_start_6.png",
         .h = 200,
         .phase = PropPhase::After,
         .pulse = std::array{1.1F, 0.7F, 800.0F},
         .start = {{.pattern = "friendsAnim/sendKiss_pin/redLip_start_{}.png",
                    .count = 6,
                    .period = 120ms,
                    .shown = 5,
                    .lastTick = 5,
                    .place = {.own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}, .offset = {-10, 0}}},
                   {.pattern = "friendsAnim/sendKiss_pin/loveHeart_{}.png",
                    .count = 5,
                    .period = 120ms,
                    .shown = 5,
                    .lastTick = 5,
                    .place = {.own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}, .offset = {-10, 0}}}},
         .hit = {fadingHit("friendsAnim/sendKiss_pin/kiss_end_{}.png", 8, 150ms, 16,
                           {.atAim = true, .own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}, .offset = {-10, 0}})},
         .sounds = {PropRose1, PropRose2, PropRose3}},
        {.id = 5,
         .flyer = "friendsAnim/cheers_pin/cup.png",
         .h = 200,
         .alwaysAim = Vec2{-45, 0},
         .start = {smoke(9)},
         .hit = {fadingHit("friendsAnim/cheers_pin/cheers_{}.png", 9, 120ms, 26,
                           {.atAim = true, .own = {-0.5F, -0.5F}, .flyer = {0.5F, 0.5F}, .offset = {10, 0}})},
         .sounds = {PropCheer1, PropCheer2, PropCheer3}},
        {.id = 6,
         .flyer = "friendsAnim/throwRock_pin/rock.png",
         .h = 50,
         .straightAim = {0, -33},
         .driver = PropDriver::Eased,
         .spin = std::array{500.0F, 0.0F, 360.0F},
         .shownAtStart = true,
         .start = {smoke(29)},
         .startIsClock = true,
         .glass = 0,
         .glassFade = 600ms,
         .shardsScatter = true,
         .sounds = {PropRock1, PropRock2, PropRock3}},
        {.id = 7,
         .flyer = "friendsAnim/sendRose_pin/start_6.png",
         .h = 220,
         .phase = PropPhase::After,
         .start = {{.pattern = "friendsAnim/sendRose_pin/start_{}.png",
                    .count = 6,
                    .period = 150ms,
                    .shown = 14,
                    .lastTick = 14,
                    .place = {.own = {-0.5F, 0}, .flyer = {0.5F, 0}}}},
         .hit = {{.pattern = "friendsAnim/sendRose_pin/end_{}.png",
                  .count = 8,
                  .period = 180ms,
                  .shown = 19,
                  .lastTick = 19,
                  .place = {.atAim = true, .own = {-0.5F, -1.0F / 3}, .offset = {30, 0}}},
                 {.pattern = "friendsAnim/sendRose_pin/heart_{}.png",
                  .count = 7,
                  .period = 180ms,
                  .shown = 19,
                  .lastTick = 19,
                  .place = {.atAim = true, .own = {-0.5F, -1.0F / 3}, .offset = {30, 0}}}},
         .sounds = {PropRose1, PropRose2, PropRose3}},
        {.id = 8,
         .flyer = "friendsAnim/throwBomb_pin/bomb.png",
         .h = 50,
         .straightAim = {20, -33},
         .driver = PropDriver::Eased,
         .spin = std::array{500.0F, 0.0F, 360.0F},
         .shownAtStart = true,
         .start = {smoke(1000)},
         .hit = {{.pattern = "friendsAnim/throwBomb_pin/end_{}.png",
                  .count = 5,
                  .period = 120ms,
                  .shown = 5,
                  .lastTick = 32,
                  .place = {.atAim = true, .own = {-0.5F, -2.0F / 3}, .flyer = {0.5F, 1.0F / 3}}}},
         .glass = 1,
         .glassFade = 1000ms,
         .sounds = {PropBomb1, PropBomb2, PropBomb3}},
    }};
    return table;
}

// File numbers start at 1 while image indices start at 0, so the picture at index 0 is the file
// numbered 1.
FileList framesOf(const PropFrames& frames) {
    FileList files;
    for (int number = 1; number <= frames.count; ++number)
        files.push_back(fmt::format(fmt::runtime(frames.pattern), number));
    return files;
}

} // namespace

// Returns num + 1 points, evenly spaced in x, with both ends included. The two ends must differ in
// x, or the divisors below become zero; the constructor calls this only when the seats are more
// than 100 apart in x, and the cup's aim offset of -45 still leaves more than 55.
std::vector<Vec2> AnimCurve::createParabolaCurve(Vec2 p1, Vec2 p3, float h, int num) {
    // Worked in doubles: the squares of screen coordinates leave floats little room.
    const double x1 = p1.x, y1 = p1.y, x3 = p3.x, y3 = p3.y;
    const double xm = (x1 + x3) / 2, ym = y3 / 2 + h;
    // Subtracting the curve's equation at the middle point and at p3 from the one at p1 removes c.
    // That leaves e = a * a1 + b * b1 and d = a * a2 + b * b2, which the next lines solve for b
    // first and then for a.
    const double d = y1 - y3, e = y1 - ym;
    const double a1 = x1 * x1 - xm * xm, a2 = x1 * x1 - x3 * x3;
    const double b1 = (x1 - x3) / 2, b2 = x1 - x3;
    const double b = (d * a1 - e * a2) / (b2 * a1 - b1 * a2);
    const double a = (e - b * b1) / a1;
    const double c = y1 - a * x1 * x1 - b * x1;
    const double step = (x3 - x1) / num;
    std::vector<Vec2> points;
    for (int i = 0; i <= num; ++i) {
        const double x = x1 + i * step;
        points.push_back({static_cast<float>(x), static_cast<float>(a * x * x + b * x + c)});
    }
    return points;
}

// Returns num points and leaves the end point out: the last one lies at (num - 1) / num of the
// way. With num 10 and an end of {-60, 80} it is {-54, 72}.
std::vector<Vec2> AnimCurve::createLineCurve(Vec2 p1, Vec2 p2, int num) {
    // Equal x would divide by zero; the slope of 0 is never used then, since such a line takes the
    // upright branch.
    const double slope = p1.x == p2.x ? 0 : double(p1.y - p2.y) / double(p1.x - p2.x);
    const double offset = p1.y - slope * p1.x;
    // Within 50 in x the path keeps the x of p1 throughout and only y moves, so a line from x 400
    // to x 430 stays at 400. This limit is narrower than the constructor's 100: straight throws
    // between the two still move in x.
    const bool upright = std::abs(p2.x - p1.x) <= 50;
    std::vector<Vec2> points;
    for (int i = 0; i < num; ++i) {
        if (upright) {
            points.push_back({p1.x, static_cast<float>(p1.y + i * double(p2.y - p1.y) / num)});
        } else {
            const double x = p1.x + i * double(p2.x - p1.x) / num;
            points.push_back({static_cast<float>(x), static_cast<float>(slope * x + offset)});
        }
    }
    return points;
}

// Gives null for an id outside 1 to kPropCount, so a caller with an unchecked id must test the
// result.
const PropLook* propLook(int id) {
    if (id < 1 || id > kPropCount) return nullptr;
    return &looks()[static_cast<std::size_t>(id - 1)];
}

PropThrowAnim::PropThrowAnim(const PropLook& look, const PropThrow& thrown) : m_look(look), m_thrown(thrown) {
    // At the top of the screen, where the seats' anchor points apply unchanged: over the table's screen, under its
    // popups and toasts.
    m_root = stageRoot().add<Node>();
    m_root->setLevel(kThrowLevel);
    m_flyer = m_root->add<Image>(std::string(look.flyer));
    m_flyer->setPos(thrown.from);
    m_flyer->setVisible(false);
    // Kept because land() destroys the flyer before the hit pictures and the crack are placed, and
    // both are measured against its size.
    m_flyerSize = m_flyer->getSize();
    if (look.firstSoundAtOnce) sound(0);

    const Vec2 p1 = thrown.from;
    const Vec2 p2 = thrown.to;
    // Judged on the real target, before any aim offset is added. The same flag later picks the
    // axis of the drift in flightTick.
    m_straight = std::abs(p1.x - p2.x) <= kStraightWithin;
    // alwaysAim wins over everything; straightAim counts only on a straight path. The offset moves
    // the flight's end alone, since hit pictures are placed from the target itself.
    m_aim = look.alwaysAim ? p2 + *look.alwaysAim : m_straight ? p2 + look.straightAim : p2;
    m_curve = m_straight ? AnimCurve::createLineCurve(p1, m_aim, kPathSteps)
                         : AnimCurve::createParabolaCurve(p1, m_aim, look.h, kPathSteps);
}

void PropThrowAnim::teardown() {
    // What it draws hangs on the screen's top, not under it.
    m_root.destroy();
    Node::teardown();
}

// Index 0 belongs to the start, 1 to the moment of departure and 2 to the hit. Without a player,
// or with an empty name, the throw goes on silently.
void PropThrowAnim::sound(int which) const {
    const std::string_view name = m_look.sounds[static_cast<std::size_t>(which)];
    if (kEffectPlayer && !name.empty()) kEffectPlayer->play(name);
}

// The own and flyer parts are fractions of the two picture sizes, while offset is in pixels. With
// kOnAim, a 200 by 100 hit and a 60 by 40 flyer give {-70, -30} from the target, which puts both
// middles on the same point.
Vec2 PropThrowAnim::placeOf(const PropPlace& place, Size own) const {
    const Vec2 anchor = place.atAim ? m_thrown.to : m_thrown.from;
    const Size flyer = m_flyerSize;
    return anchor + Vec2{place.own.x * own.width + place.flyer.x * flyer.width + place.offset.x,
                         place.own.y * own.height + place.flyer.y * flyer.height + place.offset.y};
}

// The picture has to exist before it is placed, because its position depends on its own size. It
// stays hidden until the first tick of runFrames, so a delayed run such as the soap spray shows
// nothing early.
Images& PropThrowAnim::addFrames(const PropFrames& frames) {
    auto& images = m_root->add<Images>(framesOf(frames));
    images.setPos(placeOf(frames.place, images.getSize()));
    images.setVisible(false);
    return images;
}

// A rotation from 0 to 0 serves as the frame timer, and each repeat is one tick. The frames are
// captured by reference and must outlive the run, so pass an entry of the look and not a
// temporary.
void PropThrowAnim::runFrames(Images& images, const PropFrames& frames, std::function<void(int tick)> onTick) {
    images
        .addPropRotate(kTimerSlot, 0, 0, {.duration = frames.period, .delay = frames.delay, .type = kAnimRepeat},
                       kCenterDrawing)
        .setEvent([&images, &frames, onTick = std::move(onTick)](int count) {
            // Ticks count from 1. When shown exceeds count, the last picture stays up: the rose's
            // start has 6 files and 14 shown ticks, so file 6 is held from tick 6 to tick 14.
            const int tick = count + 1;
            if (tick <= frames.shown) {
                images.setImageIndex(std::min(tick, frames.count) - 1);
                images.setVisible(true);
            } else if (!frames.hold) {
                images.setVisible(false);
            }
            if (tick == frames.fadeTick)
                images.addPropTransparency(frames.fadeSlot, 1, 0,
                                           {.duration = frames.fadeLength, .delay = frames.fadeDelay});
            // The callback may end the whole throw, this run with it.
            const Handle<Images> alive = images;
            if (onTick) onTick(tick);
            // The handle is tested first because onTick may already have destroyed the images
            // through stop().
            if (alive && tick >= frames.lastTick) images.destroy();
        });
}

void PropThrowAnim::play() {
    if (isPlaying) return;
    isPlaying = true;
    // Must come before playStart, which reads m_secondHands to place the spray.
    if (m_look.id == 3) startSoap();
    playStart();
    // In the other phase the flight waits for the last tick of the first start run; with no start
    // run that tick would never come, so the flight begins here.
    if (m_look.phase == PropPhase::Flight || m_look.start.empty()) fly();
}

void PropThrowAnim::playStart() {
    if (m_look.id == 7) return startRose();
    // The soap has already played this sound in startSoap, and looks with firstSoundAtOnce played
    // it in the constructor.
    if (m_look.id != 3 && !m_look.firstSoundAtOnce) sound(0);
    for (std::size_t i = 0; i < m_look.start.size(); ++i) {
        const PropFrames& frames = m_look.start[i];
        Images& images = addFrames(frames);
        // Replaces the position from addFrames so that the spray sits by the hands in use. For a
        // soap 80 wide, x is 10 left of the sender with the first hands and 25 right of it with
        // the second.
        if (m_look.id == 3)
            images.setPos(m_thrown.from + Vec2{(m_secondHands ? 5.0F : -30.0F) + m_flyerSize.width / 4, -20});
        m_start.push_back(images);
        // Only the first run drives the throw. The kiss has two runs side by side, and without
        // this test both would call fly().
        const bool leads = i == 0;
        runFrames(images, frames, [this, leads, &frames](int tick) {
            if (!leads || tick < frames.lastTick) return;
            // The rock has no hit frames whose last tick could end the throw, so its smoke does
            // that.
            if (m_look.startIsClock) return stop();
            if (m_look.phase == PropPhase::After) fly();
        });
    }
}

void PropThrowAnim::startSoap() {
    // The hands that suit the throw's direction.
    const bool firstPair = m_thrown.sender == SEAT_2 || m_thrown.target == SEAT_1;
    // The first pair is tested first and is also the fallback, so a throw that meets neither
    // condition uses it too.
    m_secondHands = !firstPair && (m_thrown.sender == SEAT_1 || m_thrown.target == SEAT_2);
    const std::string atlas = "friendsAnim/throwSoap_pin/";
    const Size soap = m_flyerSize;
    const Vec2 at = m_thrown.from + Vec2{soap.width / 4, 0};
    m_heldSoap = m_root->add<Image>(atlas + "soap.png");
    m_heldSoap->setPos(at);
    // The hand is a child of the held soap, so it pulses with it and goes when the soap is
    // destroyed on the first flight tick.
    auto& holding = m_heldSoap->add<Image>(atlas + (m_secondHands ? "handc.png" : "handa.png"));
    holding.setPos(soap.width / 2 - holding.getSize().width / 2, soap.height / 2 - holding.getSize().height / 2);
    m_heldSoap->addPropScale(kBaseSequence, 1.0F, 1.1F, {.duration = 300ms, .type = kAnimLoop}, kCenterDrawing);
    m_throwingHand = m_root->add<Image>(atlas + (m_secondHands ? "handd.png" : "handb.png"));
    m_throwingHand->setPos(at + Vec2{0, 10});
    m_throwingHand->setVisible(false);
    m_flyer->setPos(at);
    sound(0);
}

void PropThrowAnim::startRose() {
    const PropFrames& frames = m_look.start.front();
    Images& images = addFrames(frames);
    m_start.push_back(images);
    const std::string flush = "friendsAnim/sendRose_pin/flush.png";
    const Size box = images.getSize();
    for (const Vec2 at : {Vec2{10, 20}, Vec2{34, 0}, Vec2{25, 50}, Vec2{box.width / 2, box.height / 2}, Vec2{40, 30}}) {
        auto& sparkle = images.add<Image>(flush);
        const Size size = sparkle.getSize();
        sparkle.setPos(at - Vec2{size.width / 2, size.height / 2});
        // Separate random delays keep the five sparkles from pulsing in step.
        const auto delay = FineMillis{200 + 300 * animRandom().real()};
        sparkle.addPropScale(kBaseSequence, 0.0F, 1.0F, {.duration = 600ms, .delay = delay, .type = kAnimLoop},
                             kCenterDrawing);
    }
    sound(0);
    // The flight begins at tick 14 of 150 ms, 2100 ms after the bouquet's run starts.
    runFrames(images, frames, [this, &frames](int tick) {
        if (tick >= frames.lastTick) fly();
    });
}

void PropThrowAnim::fly() {
    if (!m_flyer) return;
    m_index = 0;
    sound(1);
    Image& flyer = *m_flyer;
    if (m_look.shownAtStart) flyer.setVisible(true);
    const Size size = flyer.getSize();
    if (m_look.spin) {
        // The order here is period, from, to, whereas pulse below is from, to, period. The egg
        // turns from 0 to 360 every 500 ms; the soap goes from 360 to 0 and so turns the other
        // way.
        const auto [period, from, to] = *m_look.spin;
        // The spin shares the flight's delay so that both set off together.
        flyer.addPropRotate(kTimerSlot, from, to,
                            {.duration = FineMillis{period}, .delay = m_look.flightDelay, .type = kAnimRepeat},
                            kCenterDrawing);
    }
    if (m_look.pulse) {
        const auto [from, to, period] = *m_look.pulse;
        flyer.addPropScale(kBaseSequence + 1, from, to, {.duration = FineMillis{period}, .type = kAnimLoop},
                           Pivot{size.width / 2, size.height / 2});
    }
    switch (m_look.driver) {
    case PropDriver::Plain: m_plainTimer = runEvery(flyer, kPlainTick, [this] { flightTick(); }); break;
    // The easing does not choose the path point: each tick still moves one point on, and the eased
    // progress only feeds the drift in flightTick.
    case PropDriver::Eased: {
        auto& motion = create<EaseMotion>(flyer, kEaseOut, 5ms, 200ms, m_look.flightDelay);
        motion.setDebugName("prop flight");
        motion.setEvent([this] { flightTick(); });
        m_motion = motion;
        break;
    }
    case PropDriver::WindUp: {
        // The sender's side decides which way the ball swings before it sets off.
        const LocalSeat from = m_thrown.sender;
        const LocalSeat to = m_thrown.target;
        // The swing in pixels per unit of progress, before the ball joins its path. The easing
        // first dips below zero, so -250 at progress -0.08 moves the ball 20 to the right. Zero
        // means no swing, and the ball starts on its path at once.
        m_windUp = from == SEAT_2 || to == SEAT_1 ? -250.0F : from == SEAT_1 || to == SEAT_2 ? 250.0F : 0.0F;
        m_onPath = m_windUp == 0;
        auto& motion = create<EaseMotion>(flyer, kAnticipate, 9ms, 200ms, 0ms, std::vector{2.0});
        motion.setDebugName("praise flight");
        motion.setEvent([this] { windUpTick(); });
        m_motion = motion;
        break;
    }
    }
}

void PropThrowAnim::flightTick() {
    if (!m_flyer || m_landed) return;
    Image& flyer = *m_flyer;
    if (m_look.id == 3 && m_index == 0) {
        // The bar leaves the hand: the throwing hand takes the holding one's place.
        if (m_throwingHand) {
            m_throwingHand->setVisible(true);
            m_throwingHand->addPropScale(kBaseSequence, 1.0F, 1.1F, {250ms}, kCenterDrawing);
            m_throwingHand->addPropTransparency(kBaseSequence + 1, 1, 0, {.duration = 900ms, .delay = 800ms});
        }
        // Takes the holding hand with it, as that is its child.
        m_heldSoap.destroy();
    }
    // Looks without shownAtStart appear only here, so a delayed flyer stays hidden until it really
    // moves.
    flyer.setVisible(true);
    // A reference, so the drift is written into the stored path. That works because each point is
    // visited once; a second pass over the curve would add the drift again.
    Vec2& point = m_curve[static_cast<std::size_t>(m_index)];
    if (m_motion && m_look.driver == PropDriver::Eased) {
        // The drift carries a thrown thing on past its path: along x on a parabola, down on a straight path.
        const float drift = kDrift * static_cast<float>(m_motion->m_process.value_or(0));
        (m_straight ? point.y : point.x) += drift;
    }
    flyer.setPos(point);
    ++m_index;
    // Landing comes once the index reaches the last point, so that point is never drawn; the hit
    // takes over from the one before.
    if (m_index >= static_cast<int>(m_curve.size()) - 1) land();
}

void PropThrowAnim::windUpTick() {
    if (!m_flyer || !m_motion || m_landed) return;
    Image& ball = *m_flyer;
    ball.setVisible(true);
    const auto progress = static_cast<float>(m_motion->m_process.value_or(0));
    if (!m_onPath) {
        ball.setPos(m_thrown.from + Vec2{m_windUp * progress, 0});
        // Back at zero the ball is at the sender again, where the path starts, so the change from
        // swing to path shows no large jump.
        if (progress >= 0) m_onPath = true;
        return;
    }
    // On the path the ball steps first and then shows the point, the end point among them.
    ++m_index;
    ball.setPos(m_curve[static_cast<std::size_t>(m_index)]);
    if (m_index >= static_cast<int>(m_curve.size()) - 1) land();
}

void PropThrowAnim::land() {
    // Set before anything is destroyed, so that a late tick returns early and cannot land the
    // throw twice.
    m_landed = true;
    m_motion.destroy();
    m_plainTimer.destroy();
    m_flyer.destroy();
    // A bomb ends the smoke at the sender as it goes off.
    if (m_look.glass == 1)
        for (const auto& run : m_start) run.destroy();
    // The rock cracks the glass at once; the bomb waits for the first tick of its blast, 120 ms
    // later.
    if (m_look.glass == 0) breakGlass();
    // breakGlass plays the same sound itself, so it is played here only for a throw without glass.
    if (!m_look.glass) sound(2);
    for (std::size_t i = 0; i < m_look.hit.size(); ++i) {
        const PropFrames& frames = m_look.hit[i];
        Images& images = addFrames(frames);
        const bool leads = i == 0;
        // The last tick of the first hit run ends the whole throw, so everything else at the
        // target must finish within it. The bomb's 32 ticks last 3840 ms, while its crack has
        // faded by 120 + 1500 + 1000 = 2620 ms.
        runFrames(images, frames, [this, leads, &frames](int tick) {
            if (leads && tick == 1 && m_look.glass == 1) breakGlass();
            if (leads && tick >= frames.lastTick) stop();
        });
    }
    if (m_look.id == 7) {
        // The bouquet swells twice and then stays as it is.
        auto& bouquet = m_root->add<Image>("friendsAnim/sendRose_pin/flowers.png");
        bouquet.setPos(m_thrown.to + Vec2{-bouquet.getSize().width / 5, 0});
        // The count starts at 0, so 1 marks the end of the second swell; removing the property
        // then leaves the bouquet at its natural size.
        bouquet.addPropScale(kBaseSequence, 0.8F, 1.1F, {.duration = 200ms, .type = kAnimLoop}, kCenterDrawing)
            .setEvent([&bouquet](int count) {
                if (count >= 1) bouquet.removeProp(kBaseSequence);
            });
    }
}

void PropThrowAnim::breakGlass() {
    sound(2);
    const std::string atlas(kRockAtlas);
    // The crack's middle is the middle of a flyer-sized box at the aim.
    const Vec2 box{m_flyerSize.width, m_flyerSize.height};
    auto& crack = m_root->add<Image>(atlas + "glass_crack.png");
    // Beneath what else lies at the aim: a bomb's blast goes off over its own crack.
    crack.setLevel(-1);
    const Size size = crack.getSize();
    crack.setPos(m_thrown.to + Vec2{box.x / 2 - size.width / 2, box.y / 2 - size.height / 2});
    crack.addPropScale(kBaseSequence, 0.5F, 1.0F, {50ms}, kCenterDrawing);
    crack.addPropTransparency(kBaseSequence + 1, 1, 0, {.duration = m_look.glassFade, .delay = 1500ms});

    std::vector<Handle<Image>> shards;
    std::vector<std::vector<Vec2>> paths;
    for (const Vec2 end : kShardEnds) {
        auto& shard = crack.add<Image>(atlas + "glass_flake.png");
        const Size own = shard.getSize();
        shard.setPos(size.width / 2 - own.width / 2, size.height / 2 - own.height / 2);
        shards.push_back(shard);
        // Paths are offsets from the crack's middle, with ten points at indices 0 to 9.
        paths.push_back(AnimCurve::createLineCurve({0, 0}, end, 10));
    }
    auto& motion = create<EaseMotion>(crack, kCCEaseOut, 20ms, 200ms);
    motion.setDebugName("glass shards");
    // The motion is created on the crack, and the callback captures scatter by value instead of
    // the throw itself. Shards are held by handle and tested before use.
    motion.setEvent([&motion, &crack, shards, paths, scatter = m_look.shardsScatter](int count) {
        const int tick = count + 1;
        const float progress = static_cast<float>(motion.m_process.value_or(0));
        const Size size = crack.getSize();
        for (std::size_t i = 0; i < shards.size(); ++i) {
            if (!shards[i]) continue;
            const Size own = shards[i]->getSize();
            Vec2 at = paths[i][static_cast<std::size_t>(std::min(tick, 9))];
            // The shift is drawn anew on each tick and added to the path point, not to the last
            // position, so the shards jitter to the right without the shifts adding up.
            if (scatter) at.x += static_cast<float>(animRandom().between(10, 20)) * progress;
            shards[i]->setPos(size.width / 2 - own.width / 2 + at.x, size.height / 2 - own.height / 2 + at.y);
        }
        // Comes last because the callback and its captured lists belong to this motion.
        if (tick >= kShardTicks) motion.destroy();
    });
}

// Cuts a throw short at any stage as well as ending one that has run out. The object is destroyed
// here, so a caller must return without using its members.
void PropThrowAnim::stop() {
    isPlaying = false;
    m_root.destroy();
    // A throw that has landed is gone: nothing of it waits under the seat for the table to close.
    destroy();
}

void registerPropThrows() {
    for (int id = 1; id <= kPropCount; ++id) {
        // Every throw gets a new object under the seat, which removes itself in stop(). The id is
        // captured by value because the loop variable is gone by the time a prop is thrown, and
        // its range keeps propLook from returning null.
        registerPropThrow(std::string(*PropConfig(id)), [id](DrawingBase& seat, const PropThrow& thrown) {
            seat.add<PropThrowAnim>(*propLook(id), thrown).play();
        });
    }
}

} // namespace mj
