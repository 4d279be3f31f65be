// The eight kinds of particle: how each starts, moves and ends. The coin rain falls as money and the snow as snow;
// bubbles, fireworks, flowers, leaves, radial lines and rain are there for any emitter that wants them.
#pragma once

#include "anim/particle/particle_system.h"

#include <array>

namespace mj {

/// Life, speed and spin that the kinds share. A kind reads its settings from the emitter's data at `init`.
class ParticleLife : public ParticleBase {
public:
    double speedX() const { return m_xi; }
    double speedY() const { return m_yi; }
    double life() const { return m_live; }

protected:
    /// Starts the life: the data's "liveTime", else `life`, spent by `fade` an update.
    void begin(double fade, double life);
    /// Takes its own copy of the emitter's data and, half the time, turns its spin the other way.
    void copyData(const ParticleNode& node);
    /// Counts an update, up to the nominal number of them.
    void countTick();
    /// Spends one update's life; false once the particle has ended (scale 0).
    bool spendLife();
    /// What the data say, or `otherwise`.
    double setting(const char* key, double otherwise) const;
    /// One update of a particle that falls and sways: it fades from 1.2, moves, changes its speed, is pulled back by
    /// `pull` once its sideways speed passes `bound`, falls no slower than `slowest`, turns by its own spin and ages.
    void fallAndSway(double bound, double pull, double slowest);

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

/// Rises from the lower quarter of the area by half its height, fading after mid-life; it may shrink away.
class ParticleBubble : public ParticleLife {
public:
    static constexpr double liveTime = 8;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;

private:
    bool m_scaleFlag = false;
    double m_startScale = 1;
};

/// Flies out of the emitter's origin in a straight line, growing from nothing.
class ParticleFireWork : public ParticleLife {
public:
    static constexpr double liveTime = 4;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;
};

/// Sits on the edge of the area by its slot and turns where it is.
class ParticleFlower : public ParticleLife {
public:
    static constexpr double liveTime = 4;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;

private:
    double m_spin = 0;
};

/// Drifts down from above the top edge, swaying from side to side.
class ParticleLeaf : public ParticleLife {
public:
    static constexpr double liveTime = 8;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;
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

/// A ray that leaves the emitter's origin at its slot's angle, brightens and fades over the data's radius "r".
class ParticleRadialLine : public ParticleLife {
public:
    static constexpr double liveTime = 5;
    static constexpr std::array<Tint, 1> colortable{{{1.0F, 1.0F, 1.0F, 1.0F}}};
    /// The angle of a slot's ray, in degrees.
    static double angleOf(int slot);
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;
};

/// A drop that falls from the top third of the area with a little sway, in one of six colours when the emitter
/// colours its particles.
class ParticleRain : public ParticleLife {
public:
    static constexpr double liveTime = 6;
    static constexpr std::array<Tint, 6> colortable{{{1.0F, 0.435F, 0.482F, 0.5F},
                                                     {1.0F, 0.243F, 0.0F, 0.5F},
                                                     {1.0F, 0.702F, 0.0F, 0.5F},
                                                     {0.5F, 0.596F, 1.0F, 0.5F},
                                                     {0.322F, 1.0F, 0.0F, 0.5F},
                                                     {1.0F, 0.267F, 0.8510F, 0.5F}}};
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;
};

/// A flake that drifts down from above the top edge.
class ParticleSnow : public ParticleLife {
public:
    static constexpr double liveTime = 15;
    void init(int slot, ParticleNode& node, std::optional<int> step) override;
    void update(ParticleNode& node, int slot) override;
};

/// Makes particles of one kind, for `ParticleSystem::create`.
template <std::derived_from<ParticleBase> T>
ParticleKind particleKind() {
    return [] { return std::make_unique<T>(); };
}

} // namespace mj
