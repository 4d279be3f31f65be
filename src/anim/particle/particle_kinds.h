// The kinds of particle that the coin rain and the snow use.
#pragma once

#include "anim/particle/particle_system.h"

namespace mj {

/// Starts and moves a particle's life; the money and snow kinds build on it.
class ParticleLife : public ParticleBase {
protected:
    /// Counts the update and spends life; false once the particle has ended (scale 0).
    bool age();

    double m_live = 0;
    double m_fade = 0;
    double m_frame = 0;
    double m_tick = 0;
    double m_xi = 0;
    double m_yi = 0;
    double m_xg = 0;
    double m_yg = 0;
    /// Own copy: the particle may turn its spin the other way.
    ParticleData m_moredata;
};

/// A coin that falls from above the top edge, bounces once on the bottom edge and fades.
class ParticleMoney : public ParticleLife {
public:
    static constexpr double liveTime = 8;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;

    double speed() const { return m_yi; }
    double gravity() const { return m_yg; }

    /// For tests: place and speed as if just made.
    void place(double y, double yi) {
        m_y = y;
        m_yi = yi;
    }

private:
    bool m_dropFlag = true;
    double m_maxH = 0;
    int m_maxIndex = 0;
    double m_indexStep = 1;
};

/// A flake that drifts down from above the top edge.
class ParticleSnow : public ParticleLife {
public:
    static constexpr double liveTime = 15;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;
};

} // namespace mj
