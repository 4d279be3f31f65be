#include "anim/particle/particle_system.h"

#include "engine/drawing/drawing_custom.h"
#include "engine/res_image.h"

#include <cmath>
#include <numbers>

namespace mj {

namespace {

std::unique_ptr<ParticleSystem>& instance() {
    static std::unique_ptr<ParticleSystem> s_instance;
    return s_instance;
}

// Corners 1 to 4 of the picture: top left, top right, bottom right, bottom left.
constexpr Vec2 kDefaultCoord[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

ParticleSystem& ParticleSystem::getInstance() {
    auto& s_instance = instance();
    if (!s_instance) s_instance = std::make_unique<ParticleSystem>();
    return *s_instance;
}

void ParticleSystem::releaseInstance() {
    instance().reset();
}

ParticleSystem::ParticleSystem() {
    every(kEveryFrame, [this](int count) { update(count); });
}

ParticleSystem::~ParticleSystem() {
    stopAllTimers();
    auto pars = m_pars;
    for (auto& [index, node] : pars) node->destroy();
    m_pars.clear();
}

ParticleNode* ParticleSystem::create(const std::string& file, ParticleKind particle, double x0, double y0, bool color,
                                     int parType, double maxNum, ParticleData moredata) {
    if (file.empty() || !particle) return nullptr;
    int index = m_pars.empty() ? 1 : m_pars.rbegin()->first + 1;
    auto& node = mj::create<ParticleNode>(*this, index, file, std::move(particle), x0, y0, color, parType, maxNum,
                                          std::move(moredata));
    m_pars[index] = &node;
    return &node;
}

void ParticleSystem::update(int step) {
    if (m_isPaused) return;
    m_tick = (m_tick + 1) % 2;
    auto pars = m_pars;
    for (auto& [index, node] : pars)
        if (!node->m_isPaused) node->tick(m_tick == 1 && !m_isStoped, step);
}

ParticleNode::ParticleNode(int index, const std::string& file, ParticleKind particle, double x0, double y0, bool color,
                           int parType, double maxNum, ParticleData data)
    : m_x0(x0), m_y0(y0), moredata(std::move(data)), m_index(index), m_fileName(file), m_particle(std::move(particle)),
      m_color(color), m_type(parType == 2 ? kParticleTypeBlast : kParticleTypeForever), m_maxNum(maxNum) {
    ResImage image(file, kRGBA8888, kFilterLinear);
    m_texW = image.getSize().width;
    m_texH = image.getSize().height;
    m_drawing = &add<DrawingCustom>();
    m_drawing->mesh().sprite = image.sprite();
    if (m_type == kParticleTypeBlast) {
        m_isStoped = false;
        for (int i = 0; i < static_cast<int>(m_maxNum); ++i) generate(std::nullopt);
        m_isPaused = true;
    }
}

const Mesh& ParticleNode::mesh() const {
    return m_drawing->mesh();
}

void ParticleNode::teardown() {
    m_isStoped = true;
    m_isPaused = true;
    m_particles.clear();
    if (auto& system = instance()) system->remove(m_index);
    Node::teardown();
}

void ParticleNode::generate(std::optional<int> step) {
    if (m_isStoped) return;
    int slot = 0;
    while (slot < static_cast<int>(m_particles.size()) && m_particles[slot]->m_active) ++slot;
    Mesh& mesh = m_drawing->mesh();
    if (slot == static_cast<int>(m_particles.size())) {
        m_particles.push_back(m_particle());
        auto first = static_cast<std::uint16_t>(4 * slot);
        for (int k : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(static_cast<std::uint16_t>(first + k));
        for (Vec2 corner : kDefaultCoord) {
            mesh.textureCoords.push_back(corner);
            mesh.vertices.push_back({});
            if (m_color) mesh.colors.push_back({});
        }
    }
    m_particles[slot]->init(slot, *this, step);
}

void ParticleNode::writeQuad(int slot, const ParticleBase& particle) {
    Mesh& mesh = m_drawing->mesh();
    auto x = particle.m_x;
    auto y = particle.m_y;
    double k = particle.m_scale;
    double hw = m_texW / 2;
    double hh = m_texH / 2;
    Vec2* corner = &mesh.vertices[static_cast<std::size_t>(4 * slot)];
    auto at = [](double px, double py) { return Vec2{static_cast<float>(px), static_cast<float>(py)}; };
    if (particle.m_rotation) {
        double theta = *particle.m_rotation * std::numbers::pi / 180;
        double c = std::cos(theta);
        double s = std::sin(theta);
        corner[0] = at(x + k * (-c * hw + s * hh), y + k * (-s * hw - c * hh));
        corner[1] = at(x + k * (c * hw + s * hh), y + k * (s * hw - c * hh));
        corner[2] = at(x + k * (c * hw - s * hh), y + k * (s * hw + c * hh));
        corner[3] = at(x + k * (-c * hw - s * hh), y + k * (-s * hw + c * hh));
    } else {
        double ox = k * hw;
        double oy = k * hh;
        corner[0] = at(x - ox, y - oy);
        corner[1] = at(x + ox, y - oy);
        corner[2] = at(x + ox, y + oy);
        corner[3] = at(x - ox, y + oy);
    }
    if (m_color && particle.m_alpha)
        for (int i = 0; i < 4; ++i)
            mesh.colors[static_cast<std::size_t>(4 * slot + i)].a = static_cast<float>(*particle.m_alpha);
}

void ParticleNode::tick(bool generating, int step) {
    int active = 0;
    for (int slot = 0; slot < static_cast<int>(m_particles.size()); ++slot) {
        ParticleBase& particle = *m_particles[slot];
        if (!particle.m_active) continue;
        ++active;
        particle.update(*this, slot);
        writeQuad(slot, particle);
    }
    if (!generating || m_isStoped) return;
    if (m_type == kParticleTypeBlast) {
        for (int i = 0; i < static_cast<int>(m_maxNum); ++i) generate(step);
        m_isStoped = true;
    } else if (active < m_maxNum) {
        generate(step);
    }
}

} // namespace mj
