#include "anim/particle/particle_kinds.h"

#include "engine/game_random.h"
#include "engine/screen_metrics.h"

#include <algorithm>
#include <cmath>

namespace mj {

namespace {

double fraction() {
    return GameRandom->real();
}

// A whole number from 1 to the whole part of `bound`.
double upTo(double bound) {
    return GameRandom->between(1, std::max(1, static_cast<int>(bound)));
}

double sign() {
    return fraction() > 0.5 ? 1 : -1;
}

double value(const ParticleData& data, const char* key, double otherwise) {
    auto it = data.find(key);
    return it == data.end() ? otherwise : it->second;
}

} // namespace

bool ParticleLife::age() {
    m_tick = std::min(m_tick + 1, m_frame);
    m_live -= m_fade;
    if (m_live >= 0) return true;
    m_active = false;
    m_scale = 0;
    return false;
}

void ParticleMoney::init(int, ParticleNode& node, std::optional<int>) {
    m_active = true;
    m_tick = 0;
    m_fade = 0.05 + fraction() / 100;
    m_moredata = node.moredata;
    if (auto it = m_moredata.find("rotation"); it != m_moredata.end() && fraction() > 0.5) it->second = -it->second;
    m_live = value(m_moredata, "liveTime", liveTime);
    m_frame = std::ceil(m_live / m_fade);
    m_yi = upTo(17) + 25;
    m_xi = 0;
    m_xg = 0;
    m_yg = 0.2;
    m_alpha = 1.0;
    m_maxH = display::height();
    m_x = upTo(value(m_moredata, "w", 1));
    m_y = -upTo(1.5 * value(m_moredata, "h", 1));
    m_scale = value(m_moredata, "scale", (upTo(70) + 30) / 50);
    m_dropFlag = true;
    m_rotation = upTo(3.14);
    m_maxIndex = static_cast<int>(value(m_moredata, "maxIndex", 0));
    if (m_maxIndex > 0) {
        m_index = 1 + GameRandom->between(1, 1000023) % m_maxIndex;
        m_indexStep = *m_index;
    } else {
        m_index.reset();
    }
}

void ParticleMoney::update(ParticleNode&, int) {
    m_tick = std::min(m_tick + 1, m_frame);
    m_alpha = 1.2 - m_tick / m_frame;
    m_y += m_yi;
    m_yi += m_yg;
    if (m_y >= m_maxH && m_dropFlag) {
        m_yi = -m_yi / 2;
        m_yg = 0.8;
        m_dropFlag = false;
    }
    if (m_maxIndex > 0) {
        m_indexStep += 0.2;
        if (m_indexStep >= m_maxIndex + 1) m_indexStep = 1;
        m_index = static_cast<int>(m_indexStep);
    }
    *m_rotation += value(m_moredata, "rotation", 0);
    m_live -= m_fade;
    if (m_live < 0 || (!m_dropFlag && m_y >= m_maxH + 30)) {
        m_active = false;
        m_scale = 0;
    }
}

void ParticleSnow::init(int, ParticleNode& node, std::optional<int>) {
    m_active = true;
    m_tick = 0;
    m_fade = 0.05 + fraction() / 100;
    m_moredata = node.moredata;
    if (auto it = m_moredata.find("rotation"); it != m_moredata.end() && fraction() > 0.5) it->second = -it->second;
    m_live = 15 + 30 * fraction();
    m_frame = std::ceil(m_live / m_fade);
    m_x = upTo(value(m_moredata, "w", 1));
    m_y = -upTo(value(m_moredata, "h", 1));
    m_yi = 0.2;
    m_xi = 0;
    m_xg = 0.005 * fraction() * sign();
    m_yg = 0;
    m_rotation = upTo(3.14);
    m_scale = (upTo(70) + 30) / 100;
    m_alpha = 1.0;
}

void ParticleSnow::update(ParticleNode&, int) {
    m_alpha = 1.2 - (std::min(m_tick + 1, m_frame)) / m_frame;
    m_x += m_xi;
    m_y += m_yi;
    m_xi += m_xg;
    m_yi += m_yg;
    if (m_xi > 5) m_xg = -0.3;
    if (m_xi < -5) m_xg = 0.3;
    m_yi = std::max(m_yi, 2.2);
    *m_rotation += value(m_moredata, "rotation", 0);
    age();
}

} // namespace mj
