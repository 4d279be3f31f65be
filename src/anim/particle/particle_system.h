// Many small moving pictures, such as falling coins or snow, drawn cheaply: one emitter draws all of its particles
// as one batch of quads, and one manager drives every emitter from one fast timer. Positions are in the emitter's
// own layout units, y downward.
#pragma once

#include "base/global.h"
#include "base/owner.h"
#include "engine/motion/timer.h"
#include "platform/paint.h"
#include "ui/widgets/node.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mj {

class DrawingCustom;
class ParticleNode;

enum ParticleType { kParticleTypeForever = 1, kParticleTypeBlast = 2 };

/// The caller's settings for the kinds: "h", "w", "rotation", "scale", "liveTime", "scaleFlag", "r", "maxIndex".
using ParticleData = std::map<std::string, double>;

/// An atlas whose frames "1.png" to "<maxIndex>.png" a particle steps through, such as "coin_pin".
struct ParticleAtlas {
    std::string name;
};

/// What an emitter draws: one picture (a file or an atlas frame), or the numbered frames of an atlas.
using ParticleImage = std::variant<std::string, ParticleAtlas>;

/// One particle. The kind moves it; the emitter turns it into a quad centred on (m_x, m_y) in the emitter's space.
class ParticleBase {
public:
    static constexpr double liveTime = 4;

    virtual ~ParticleBase() = default;
    /// Starts the particle in slot `slot` afresh. `step` is the timer's count, none while the emitter is being made.
    virtual void init(int slot, ParticleNode& node, std::optional<int> step) = 0;
    /// One tick.
    virtual void update(ParticleNode& node, int slot) = 0;

    bool m_active = false;
    double m_x = 0;
    double m_y = 0;
    double m_scale = 1;
    /// Degrees; none keeps the quad upright.
    std::optional<double> m_rotation;
    std::optional<double> m_alpha;
    /// The atlas frame shown, from 1, for an emitter of numbered frames.
    std::optional<int> m_index;
};

using ParticleKind = std::function<std::unique_ptr<ParticleBase>()>;

/// The manager of one game's emitters, a service of the game's life: each game that shares the process has its own.
class ParticleSystem : public TimerOwner, public Singleton<ParticleSystem> {
public:
    ParticleSystem();

    /// A new emitter owned by the manager until the caller attaches it somewhere, or none without a picture or a
    /// kind. A fractional `maxNum` bursts its whole part. Wherever it hangs, this manager drives it until it ends.
    ParticleNode* create(const ParticleImage& file, ParticleKind particle, double x0, double y0, bool color,
                         int parType, double maxNum, ParticleData moredata);

    /// While stopped no emitter generates; each keeps its own flag.
    void stopAll() { m_isStoped = true; }
    void startAll() { m_isStoped = false; }
    /// While paused nothing moves, and the parity of the ticks stays.
    void pauseAll() { m_isPaused = true; }
    void resumeAll() { m_isPaused = false; }
    void remove(int index) { m_pars.erase(index); }

    /// The tick.
    void update(int step);

    bool isStopped() const { return m_isStoped; }
    int tickParity() const { return m_tick; }

protected:
    /// The emitters go too, wherever they hang.
    void teardown() override;

private:
    std::map<int, ParticleNode*> m_pars;
    int m_tick = 0;
    bool m_isStoped = false;
    bool m_isPaused = false;
};

class ParticleNode : public Node {
public:
    ParticleNode(int index, const ParticleImage& file, ParticleKind particle, double x0, double y0, bool color,
                 int parType, double maxNum, ParticleData moredata);

    int index() const { return m_index; }
    /// Generation only: the living particles finish.
    void stop() { m_isStoped = true; }
    void start() { m_isStoped = false; }
    /// Freezes everything.
    void pause() { m_isPaused = true; }
    /// The manager that made it and drives it, while both live.
    ParticleSystem* system() const { return m_system.get(); }
    void resume() { m_isPaused = false; }
    bool isPaused() const { return m_isPaused; }
    bool isStopped() const { return m_isStoped; }
    double maxNum() const { return m_maxNum; }
    bool hasColor() const { return m_color; }

    /// For a kind that places its particle at once: the quad of `slot` with its top left corner at (x, y).
    void writeCorners(int slot, double x, double y, double scale);
    /// For a kind with colours of its own; nothing without the colour switch.
    void tintCorners(int slot, Tint tint);

    double m_x0;
    double m_y0;
    ParticleData moredata;
    /// The base quad size: the picture's, or the first frame's.
    double m_texW = 0;
    double m_texH = 0;

    const std::vector<std::unique_ptr<ParticleBase>>& particles() const { return m_particles; }
    const Mesh& mesh() const;

protected:
    void teardown() override;

private:
    friend class ParticleSystem;
    using Corners = std::array<Vec2, 4>;

    void generate(std::optional<int> step);
    /// Moves and redraws the living particles, then generates when `generating`.
    void tick(bool generating, int step);
    void writeQuad(int slot, const ParticleBase& particle);
    void setTextureCoords(int slot, const Corners& coords);
    /// Frames 1 to maxIndex of the atlas, which must share one texture.
    void loadFrames(const ParticleAtlas& atlas);

    int m_index;
    /// Left at teardown, whichever game's services are in place then.
    Handle<ParticleSystem> m_system;
    ParticleKind m_particle;
    bool m_color;
    ParticleType m_type;
    double m_maxNum;
    std::vector<std::unique_ptr<ParticleBase>> m_particles;
    bool m_isStoped = true;
    bool m_isPaused = false;
    DrawingCustom* m_drawing = nullptr;
    /// The frames' places in their texture by frame number, 0 unused; empty for one picture.
    std::vector<Corners> m_frames;
};

} // namespace mj
