/*
 * Gives each kind of particle its place, speed, spin and life in init and one step of motion in
 * update. The emitter calls init again when it reuses a slot's particle, so init has to set
 * whatever the previous life may have changed. An update counts a tick, moves or turns the
 * particle and spends life only after any change of scale, because the end of life sets the scale
 * to 0. Random numbers come from the shared game generator, so adding or reordering draws changes
 * the ones that follow.
 */
#include "anim/particle/particle_kinds.h"

#include "engine/game_random.h"
#include "engine/screen_metrics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mj {

namespace {

// A fresh fraction from 0 up to 1.
double fraction() {
    return GameRandom->real();
}

// A whole number from 1 to the whole part of `bound`.
double upTo(double bound) {
    // The bound is raised to at least 1, so 0, a fraction or a negative setting gives 1 rather
    // than an empty range.
    return GameRandom->between(1, std::max(1, static_cast<int>(bound)));
}

double sign() {
    return fraction() > 0.5 ? 1 : -1;
}

double value(const ParticleData& data, const char* key, double otherwise) {
    const auto it = data.find(key);
    return it == data.end() ? otherwise : it->second;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// Both values must be above 0, since m_frame divides by the fade and the kinds divide by m_frame.
// A life of 8 with a fade of 0.1 gives 80 nominal updates.
void ParticleLife::begin(double fade, double life) {
    m_active = true;
    m_tick = 0;
    m_fade = fade;
    m_live = life;
    m_frame = std::ceil(m_live / m_fade);
}

void ParticleLife::copyData(const ParticleNode& node) {
    m_moredata = node.moredata;
    // The sign is turned in the particle's own copy, so the emitter's data and the other particles
    // keep theirs. A random number is drawn only when the data have a "rotation".
    if (const auto it = m_moredata.find("rotation"); it != m_moredata.end() && fraction() > 0.5)
        it->second = -it->second;
}

void ParticleLife::countTick() {
    // A life that divides evenly lasts one update more than m_frame, as 0 left still counts as
    // alive: life 1 and fade 0.25 give 4 nominal updates and end on the fifth. The cap keeps
    // m_tick / m_frame at 1 there.
    m_tick = std::min(m_tick + 1, m_frame);
}

bool ParticleLife::spendLife() {
    m_live -= m_fade;
    if (m_live >= 0) return true;
    m_active = false;
    // The emitter writes the quad once more after this update and then skips the inactive
    // particle, so the zero scale is what makes the last picture vanish.
    m_scale = 0;
    return false;
}

double ParticleLife::setting(const char* key, double otherwise) const {
    return value(m_moredata, key, otherwise);
}

// The kind's init must have set m_rotation, which is dereferenced here. The move uses the speeds
// from before this update's change.
void ParticleLife::fallAndSway(double bound, double pull, double slowest) {
    countTick();
    // Stays at 1 or more for the first fifth of the life, then falls to 0.2 at its end.
    m_alpha = 1.2 - m_tick / m_frame;
    m_x += m_xi;
    m_y += m_yi;
    m_xi += m_xg;
    m_yi += m_yg;
    // The pull stays in force after the speed is back inside the bound, until the opposite bound
    // is passed, and that makes the sway. Between the bounds m_xg keeps its last value.
    if (m_xi > bound) m_xg = -pull;
    if (m_xi < -bound) m_xg = pull;
    m_yi = std::max(m_yi, slowest);
    *m_rotation += setting("rotation", 0);
    spendLife();
}

// Bubbles

void ParticleBubble::init(int slot, ParticleNode& node, std::optional<int>) {
    m_moredata = node.moredata;
    // The settings must be copied before this, because setting reads the particle's copy.
    begin(0.05 + fraction() / 10, setting("liveTime", liveTime));
    const double w = setting("w", 1);
    const double h = setting("h", 4);
    m_x = upTo(w);
    m_y = 3 * h / 4 + upTo(h / 4);
    m_xi = 0;
    // Spread over m_frame updates this climbs h / 2: with h = 400 a bubble starts between 301 and
    // 400 and rises 200.
    m_yi = -h / (2 * m_frame);
    m_rotation.reset();
    m_index.reset();
    m_scaleFlag = setting("scaleFlag", 0) != 0;
    m_startScale = 0.5 + fraction() / 2;
    m_scale = m_scaleFlag ? m_startScale : setting("scale", 1.0);
    m_alpha = 1.0;
    // New particles are made after the tick has drawn the living ones, so the quad is written here
    // to show before the next update.
    node.writeCorners(slot, m_x, m_y, m_scale);
}

void ParticleBubble::update(ParticleNode&, int) {
    countTick();
    m_x += m_xi;
    m_y += m_yi;
    if (m_scaleFlag) m_scale = m_startScale * (1 - m_tick / m_frame);
    // Full until half the life is over, then down to 0.5: with 80 updates, tick 40 gives 1 and
    // tick 80 gives 0.5.
    m_alpha = std::min(1.0, (1.5 * m_frame - m_tick) / m_frame);
    spendLife();
}

// Fireworks

void ParticleFireWork::init(int slot, ParticleNode& node, std::optional<int>) {
    m_moredata = node.moredata;
    begin(0.05 + fraction() / 10, setting("liveTime", liveTime));
    m_x = node.m_x0;
    m_y = node.m_y0;
    // Each way gets its own sign, the height's drawn first.
    m_yi = upTo(setting("h", 1)) / m_frame * (upTo(10) <= 5 ? 1 : -1);
    // The drawn distance is covered in m_frame updates, so a particle ends at most about w from
    // the origin sideways and h in height. The second draw makes either sign equally likely.
    m_xi = upTo(setting("w", 1)) / m_frame * (upTo(10) <= 5 ? 1 : -1);
    m_rotation.reset();
    m_index.reset();
    m_scale = 0;
    m_alpha = 1.0;
    node.writeCorners(slot, m_x, m_y, 0);
}

void ParticleFireWork::update(ParticleNode&, int) {
    countTick();
    m_x += m_xi;
    m_y += m_yi;
    // Must come before spendLife, which would otherwise have its closing scale of 0 overwritten.
    m_scale = m_tick / m_frame;
    m_alpha = std::min(1.0, (1.5 * m_frame - m_tick) / m_frame);
    spendLife();
}

// Flowers

void ParticleFlower::init(int slot, ParticleNode& node, std::optional<int>) {
    m_moredata = node.moredata;
    begin(0.05 + fraction() / 10, setting("liveTime", liveTime));
    const double w = setting("w", 0);
    const double h = setting("h", 0);
    double q = slot / node.maxNum();
    // Slots past maxNum wrap round: with maxNum 8, slot 9 gives 1.125 and shares the place of slot
    // 1. Slot 8 gives exactly 1, is not wrapped and lands on the bottom right corner.
    if (q > 1) q -= 1;
    // Each quarter of the slots fills one edge, in the order left, top, right, bottom. With maxNum
    // 8 and w = h = 100, slot 1 sits at (0, 50), slot 3 at (50, 0), slot 5 at (100, 50) and slot 7
    // at (50, 100).
    if (q < 0.25) {
        m_x = 0;
        m_y = 4 * h * q;
    } else if (q < 0.5) {
        m_x = 4 * w * (q - 0.25);
        m_y = 0;
    } else if (q < 0.75) {
        m_x = w;
        m_y = 4 * h * (q - 0.5);
    } else {
        m_x = 4 * w * (q - 0.75);
        m_y = h;
    }
    m_rotation = 0;
    m_index.reset();
    m_scale = std::max(fraction(), 0.2);
    // Without an alpha the emitter leaves the quad's colours as they are.
    m_alpha.reset();
    node.writeCorners(slot, m_x, m_y, m_scale);
}

void ParticleFlower::update(ParticleNode& node, int) {
    countTick();
    // Always the emitter's way round.
    *m_rotation += value(node.moredata, "rotation", 0);
    spendLife();
}

// Leaves

void ParticleLeaf::init(int, ParticleNode& node, std::optional<int>) {
    // Reads the emitter's data directly, because the particle's own copy is only made on the next
    // line.
    begin(0.05 + fraction() / 100, value(node.moredata, "liveTime", liveTime));
    copyData(node);
    m_x = upTo(setting("w", 1));
    m_y = -upTo(setting("h", 1));
    m_yi = 4.5;
    m_xi = fraction() * sign();
    m_xg = 0.2 * fraction() * sign();
    // The fall slows from 4.5 by less than 0.05 an update until update holds it at 2.2.
    m_yg = -0.05 * fraction();
    // The starting angle keeps the emitter's sign while the spin may be turned: "rotation" 3
    // starts at 3 degrees and turns by 3 or -3 an update.
    m_rotation = value(node.moredata, "rotation", 0);
    m_index.reset();
    m_scale = setting("scale", 1.0);
    m_alpha = 1.0;
}

void ParticleLeaf::update(ParticleNode&, int) {
    fallAndSway(5, 0.3, 2.2);
}

// Coins

void ParticleMoney::init(int, ParticleNode& node, std::optional<int>) {
    const double fade = 0.05 + fraction() / 100;
    copyData(node);
    // Has to follow copyData, since setting reads the copy, while the fade is drawn before
    // copyData makes its own draw.
    begin(fade, setting("liveTime", liveTime));
    m_yi = upTo(17) + 25;
    m_xi = 0;
    m_xg = 0;
    m_yg = 0.2;
    m_alpha = 1.0;
    m_maxH = display::height();
    m_x = upTo(setting("w", 1));
    m_y = -upTo(1.5 * setting("h", 1));
    // The fallback lies between 0.62 and 2. It is an argument, so its random number is drawn even
    // when the data give a scale.
    m_scale = setting("scale", (upTo(70) + 30) / 50);
    m_dropFlag = true;
    m_rotation = upTo(3.14);
    m_maxIndex = static_cast<int>(setting("maxIndex", 0));
    if (m_maxIndex > 0) {
        // The remainder runs from 0 to m_maxIndex - 1, so adding 1 gives a valid frame number:
        // with 8 frames, a draw of 15 leaves 7 and shows frame 8.
        m_index = 1 + GameRandom->between(1, 1000023) % m_maxIndex;
        m_indexStep = *m_index;
    } else {
        m_index.reset();
    }
}

void ParticleMoney::update(ParticleNode&, int) {
    countTick();
    m_alpha = 1.2 - m_tick / m_frame;
    m_y += m_yi;
    m_yi += m_yg;
    // A coin that arrives at speed 30 leaves at -15, and the stronger pull of 0.8 an update brings
    // it down again. The cleared flag lets it fall through the edge the second time.
    if (m_y >= m_maxH && m_dropFlag) {
        // Back up at half the speed, and only once.
        m_yi = -m_yi / 2;
        m_yg = 0.8;
        m_dropFlag = false;
    }
    if (m_maxIndex > 0) {
        // A frame stays for about five updates. The step wraps before it is cut to a whole number,
        // so the index stays within 1 to m_maxIndex.
        m_indexStep += 0.2;
        if (m_indexStep >= m_maxIndex + 1) m_indexStep = 1;
        m_index = static_cast<int>(m_indexStep);
    }
    *m_rotation += setting("rotation", 0);
    // After the bounce a coin 30 units below the bottom edge ends early, which frees its slot for
    // a new one.
    if (spendLife() && !m_dropFlag && m_y >= m_maxH + 30) {
        m_active = false;
        m_scale = 0;
    }
}

// Radial lines

double ParticleRadialLine::angleOf(int slot) {
    // Slots 0 to 23 go once round the circle. Angles off the 45 degree directions are moved 5
    // degrees towards the nearest one, so the first rays lie at 0, 10, 35, 45, 55, 80 and 90.
    const int angle = (15 * slot) % 360;
    if (angle % 45 == 15) return angle - 5;
    if (angle % 45 == 30) return angle + 5;
    return angle;
}

void ParticleRadialLine::init(int slot, ParticleNode& node, std::optional<int>) {
    m_moredata = node.moredata;
    // Always the same life, whatever the data say.
    begin(0.2, liveTime);
    m_frame = 25;
    const double theta = angleOf(slot);
    const double c = std::cos(radians(theta));
    const double s = std::sin(radians(theta));
    m_x = node.m_x0;
    m_y = node.m_y0;
    // Rays on the 45 degree directions start 18 units further out than the others.
    if (static_cast<int>(theta) % 45 == 0) {
        m_x += 18 * c;
        m_y += 18 * s;
    }
    const double radius = setting("r", 0);
    // The ray travels r in 25 updates: r = 250 gives 10 units an update along its angle.
    m_xi = c * radius / m_frame;
    m_yi = s * radius / m_frame;
    m_rotation = theta;
    m_index.reset();
    m_scale = 1;
    m_alpha = 0.0;
    node.writeCorners(slot, m_x, m_y, m_scale);
    const Tint& colour = colortable[0];
    node.tintCorners(slot, {colour.r, colour.g, colour.b, 0});
}

void ParticleRadialLine::update(ParticleNode&, int) {
    countTick();
    // Both branches meet at 1 when 5/3 of the life is left: 0.3 × (5 - 5/3) = 1 and 0.6 × 5/3 = 1.
    // The ray brightens over the first two thirds and fades over the last.
    m_alpha = m_live >= 5.0 / 3 ? 0.3 * (5 - m_live) : 0.6 * m_live;
    m_x += m_xi;
    m_y += m_yi;
    spendLife();
}

// Rain

void ParticleRain::init(int slot, ParticleNode& node, std::optional<int>) {
    begin(0.05 + fraction() / 50, value(node.moredata, "liveTime", liveTime));
    copyData(node);
    m_x = upTo(setting("w", 1));
    // Starts in the top third, lifted by 30 units, so some drops begin above the area: h = 300
    // gives -29 to 70.
    m_y = upTo(setting("h", 3) / 3) - 30;
    m_yi = 3.5;
    m_xi = 0.2 * fraction() * sign();
    m_xg = 0.1 * fraction() * sign();
    m_yg = -0.02 * fraction();
    m_rotation = 0;
    m_index.reset();
    m_scale = setting("scale", 1.0);
    m_alpha = 1.0;
    const Tint& colour = GameRandom->pick(colortable);
    // Only red, green and blue come from the table; the alpha starts at 1 and is then set by each
    // update.
    node.tintCorners(slot, {colour.r, colour.g, colour.b, 1});
}

void ParticleRain::update(ParticleNode&, int) {
    // Drops may slow down, however much.
    fallAndSway(2, 0.1, -std::numeric_limits<double>::infinity());
}

// Snow

void ParticleSnow::init(int, ParticleNode& node, std::optional<int>) {
    const double fade = 0.05 + fraction() / 100;
    copyData(node);
    // The data's life is not used: each flake lives long, and some much longer.
    begin(fade, 15 + 30 * fraction());
    m_x = upTo(setting("w", 1));
    m_y = -upTo(setting("h", 1));
    m_yi = 0.2;
    m_xi = 0;
    // With at most about 900 updates, the sideways speed stays under the bound of 5 that update
    // passes on, so a flake drifts ever faster one way.
    m_xg = 0.005 * fraction() * sign();
    m_yg = 0;
    m_rotation = upTo(3.14);
    m_index.reset();
    m_scale = (upTo(70) + 30) / 100;
    m_alpha = 1.0;
}

void ParticleSnow::update(ParticleNode&, int) {
    // It starts slowly: the first move is a fifth, every later one at least 2.2.
    fallAndSway(5, 0.3, 2.2);
}

} // namespace mj
