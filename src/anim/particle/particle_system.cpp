/*
 * One frame timer drives the manager, which ticks every emitter that is not paused and allows new
 * particles on every second tick. An emitter moves its living particles, rewrites their quads and
 * then generates. A slot number ties everything together: particle n owns vertices and texture
 * coordinates 4n to 4n + 3, the same range of colours if the emitter has them, and six indices.
 * Slots are reused but not removed while the emitter lives. Emitters are listed in the manager by
 * index and take themselves off the list at teardown.
 */
#include "anim/particle/particle_system.h"

#include "base/log.h"
#include "engine/drawing/drawing_custom.h"
#include "engine/res_image.h"

#include <cmath>
#include <numbers>

namespace mj {

namespace {

constexpr Logger logger = overridePrint("ParticleSystem");

// Corners 1 to 4 of the picture: top left, top right, bottom right, bottom left.
constexpr std::array<Vec2, 4> kDefaultCoord{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// Same corner order as kDefaultCoord, which the vertices and triangle indices also follow.
std::array<Vec2, 4> cornersOf(const Rect& region) {
    const float right = region.x + region.width;
    const float bottom = region.y + region.height;
    return {{{region.x, region.y}, {right, region.y}, {right, bottom}, {region.x, bottom}}};
}

Vec2 at(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

ParticleSystem::ParticleSystem() {
    every(kEveryFrame, [this](int count) { update(count); });
}

void ParticleSystem::teardown() {
    stopAllTimers();
    // Walks a copy, because each emitter's teardown erases its own entry from m_pars. The timers
    // are stopped first, so no tick reaches an emitter that is being destroyed.
    const auto pars = m_pars;
    for (const auto& [index, node] : pars) node->destroy();
    m_pars.clear();
    TimerOwner::teardown();
}

ParticleNode* ParticleSystem::create(const ParticleImage& file, ParticleKind particle, double x0, double y0, bool color,
                                     int parType, double maxNum, ParticleData moredata) {
    const auto* atlas = std::get_if<ParticleAtlas>(&file);
    const bool named = !(atlas ? atlas->name : std::get<std::string>(file)).empty();
    if (!named || !particle) return nullptr;
    // One above the highest index in use, so gaps are not filled but a freed highest number is:
    // with 1, 2 and 5 the next is 6, and once 5 is gone it is 3.
    const int index = m_pars.empty() ? 1 : m_pars.rbegin()->first + 1;
    auto& node = mj::create<ParticleNode>(*this, index, file, std::move(particle), x0, y0, color, parType, maxNum,
                                          std::move(moredata));
    // Set after construction, so the init calls of a blast's first burst, which run in the
    // constructor, find no manager in system().
    node.m_system = *this;
    m_pars[index] = &node;
    return &node;
}

void ParticleSystem::update(int step) {
    if (m_isPaused) return;
    // The first update gives 1 and generates, the second gives 0 and only moves. The return above
    // comes first so that a pause does not shift this rhythm.
    m_tick = (m_tick + 1) % 2;
    // An emitter created while this loop runs is not in the copy and gets its first tick on the
    // next update.
    const auto pars = m_pars;
    for (const auto& [index, node] : pars)
        if (!node->m_isPaused) node->tick(m_tick == 1 && !m_isStoped, step);
}

// Any parType other than 2 makes a lasting emitter, which begins stopped and needs start before it
// generates. The picture is loaded before a burst, because placing particles uses its size and
// frames.
ParticleNode::ParticleNode(int index, const ParticleImage& file, ParticleKind particle, double x0, double y0,
                           bool color, int parType, double maxNum, ParticleData data)
    : m_x0(x0), m_y0(y0), moredata(std::move(data)), m_index(index), m_particle(std::move(particle)), m_color(color),
      m_type(parType == 2 ? kParticleTypeBlast : kParticleTypeForever), m_maxNum(maxNum) {
    m_drawing = &add<DrawingCustom>();
    if (const auto* atlas = std::get_if<ParticleAtlas>(&file)) {
        loadFrames(*atlas);
    } else {
        const ResImage image(std::get<std::string>(file), kRGBA8888, kFilterLinear);
        m_texW = image.getSize().width;
        m_texH = image.getSize().height;
        m_drawing->mesh().sprite = image.sprite();
    }
    if (m_type == kParticleTypeBlast) {
        // generate does nothing while the emitter is stopped, so the flag is cleared first. The
        // burst is then held in its starting places until resume is called.
        m_isStoped = false;
        for (int i = 0; i < static_cast<int>(m_maxNum); ++i) generate(std::nullopt);
        m_isPaused = true;
    }
}

void ParticleNode::loadFrames(const ParticleAtlas& atlas) {
    const auto frameName = [&atlas](int frame) { return atlas.name + "/" + std::to_string(frame) + ".png"; };
    const ResImage first(frameName(1), kRGBA8888, kFilterLinear);
    m_texW = first.getSize().width;
    m_texH = first.getSize().height;
    Sprite whole = first.sprite();
    const auto found = moredata.find("maxIndex");
    if (found == moredata.end()) {
        // Without numbered frames the first one is the picture.
        m_drawing->mesh().sprite = whole;
        return;
    }
    // The texture coordinates of numbered frames are places in the whole texture, so the sprite
    // must cover all of it rather than the first frame's region.
    whole.region = {0, 0, 1, 1};
    m_drawing->mesh().sprite = whole;
    // An empty entry 0 lets the frames be looked up by their own numbers from 1.
    m_frames.push_back({});
    for (int frame = 1; frame <= static_cast<int>(found->second); ++frame) {
        const ResImage image(frameName(frame), kRGBA8888, kFilterLinear);
        if (image.sprite().texture != whole.texture) {
            logger.printError("{} does not lie beside {} in one texture", frameName(frame), frameName(1));
            // The first frame takes the place of one from another texture, which the single batch
            // cannot draw. Skipping the entry instead would shift every later frame number.
            m_frames.push_back(cornersOf(first.sprite().region));
            continue;
        }
        m_frames.push_back(cornersOf(image.sprite().region));
    }
}

const Mesh& ParticleNode::mesh() const {
    return m_drawing->mesh();
}

void ParticleNode::teardown() {
    m_isStoped = true;
    m_isPaused = true;
    m_particles.clear();
    // The handle is tested because the manager may already be gone.
    if (ParticleSystem* system = m_system.get()) system->remove(m_index);
    Node::teardown();
}

// The slot must already have its four entries in the mesh; generate adds them before its first
// call.
void ParticleNode::setTextureCoords(int slot, const Corners& coords) {
    Vec2* corner = &m_drawing->mesh().textureCoords[static_cast<std::size_t>(4 * slot)];
    for (std::size_t i = 0; i < 4; ++i) corner[i] = coords[i];
}

void ParticleNode::generate(std::optional<int> step) {
    if (m_isStoped) return;
    int slot = 0;
    while (slot < static_cast<int>(m_particles.size()) && m_particles[slot]->m_active) ++slot;
    Mesh& mesh = m_drawing->mesh();
    // Only when no particle is inactive does the mesh grow, otherwise the lowest free slot is used
    // again together with its quad.
    if (slot == static_cast<int>(m_particles.size())) {
        m_particles.push_back(m_particle());
        // Indices are 16 bits wide, which leaves room for slots 0 to 16383. Slot 2 adds the
        // triangles 8, 9, 10 and 8, 10, 11.
        const auto first = static_cast<std::uint16_t>(4 * slot);
        for (const int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(first + k));
        for (int i = 0; i < 4; ++i) {
            mesh.textureCoords.emplace_back();
            mesh.vertices.emplace_back();
            // Opaque white until the particle says otherwise.
            if (m_color) mesh.colors.emplace_back();
        }
        setTextureCoords(slot, m_frames.size() > 1 ? m_frames[1] : kDefaultCoord);
    }
    // Comes after the mesh has grown, since init may write the slot's corners and colours. A
    // reused particle is the same object as before.
    m_particles[slot]->init(slot, *this, step);
}

// This placement lasts until the particle's next tick, when writeQuad centres the quad on the same
// point: at x = 100 with a width of 20 it spans 100 to 120 here and 90 to 110 afterwards.
void ParticleNode::writeCorners(int slot, double x, double y, double scale) {
    Vec2* corner = &m_drawing->mesh().vertices[static_cast<std::size_t>(4 * slot)];
    const double right = x + scale * m_texW;
    const double bottom = y + scale * m_texH;
    corner[0] = at(x, y);
    corner[1] = at(right, y);
    corner[2] = at(right, bottom);
    corner[3] = at(x, bottom);
}

void ParticleNode::tintCorners(int slot, Tint tint) {
    // Without the colour switch the mesh has no colour entries, so writing them would go out of
    // bounds.
    if (!m_color) return;
    for (int i = 0; i < 4; ++i) m_drawing->mesh().colors[static_cast<std::size_t>(4 * slot + i)] = tint;
}

void ParticleNode::writeQuad(int slot, const ParticleBase& particle) {
    Mesh& mesh = m_drawing->mesh();
    const double x = particle.m_x;
    const double y = particle.m_y;
    const double k = particle.m_scale;
    const double hw = m_texW / 2;
    const double hh = m_texH / 2;
    Vec2* corner = &mesh.vertices[static_cast<std::size_t>(4 * slot)];
    // Turns the four half-size offsets about the centre. With y downward a positive angle turns
    // clockwise: at 90 degrees the top left corner moves to the top right.
    if (particle.m_rotation) {
        const double theta = *particle.m_rotation * std::numbers::pi / 180;
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        corner[0] = at(x + k * (-c * hw + s * hh), y + k * (-s * hw - c * hh));
        corner[1] = at(x + k * (c * hw + s * hh), y + k * (s * hw - c * hh));
        corner[2] = at(x + k * (c * hw - s * hh), y + k * (s * hw + c * hh));
        corner[3] = at(x + k * (-c * hw - s * hh), y + k * (-s * hw + c * hh));
    } else {
        const double ox = k * hw;
        const double oy = k * hh;
        corner[0] = at(x - ox, y - oy);
        corner[1] = at(x + ox, y - oy);
        corner[2] = at(x + ox, y + oy);
        corner[3] = at(x - ox, y + oy);
    }
    // An index outside the loaded frames leaves the quad's present frame in place; with a single
    // picture m_frames is empty and this is skipped.
    if (particle.m_index && *particle.m_index >= 1 && *particle.m_index < static_cast<int>(m_frames.size()))
        setTextureCoords(slot, m_frames[static_cast<std::size_t>(*particle.m_index)]);
    // Only the alpha is replaced, so a tint given in init lasts for the particle's life.
    if (m_color && particle.m_alpha)
        for (int i = 0; i < 4; ++i)
            mesh.colors[static_cast<std::size_t>(4 * slot + i)].a = static_cast<float>(*particle.m_alpha);
}

void ParticleNode::tick(bool generating, int step) {
    int active = 0;
    for (int slot = 0; slot < static_cast<int>(m_particles.size()); ++slot) {
        ParticleBase& particle = *m_particles[slot];
        if (!particle.m_active) continue;
        // Counted before the update, so a particle that ends in this tick still fills its place,
        // and a full emitter replaces it on a later generating tick.
        ++active;
        particle.update(*this, slot);
        // Also runs for a particle that has just ended, whose scale of 0 shrinks the quad to a
        // point.
        writeQuad(slot, particle);
    }
    if (!generating || m_isStoped) return;
    if (m_type == kParticleTypeBlast) {
        for (int i = 0; i < static_cast<int>(m_maxNum); ++i) generate(step);
        // Set after the loop, because generate refuses to work once the emitter is stopped.
        // Calling start allows another burst.
        m_isStoped = true;
    } else if (active < m_maxNum) {
        generate(step);
    }
}

} // namespace mj
