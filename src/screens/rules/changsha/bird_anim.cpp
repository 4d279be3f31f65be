/*
 * Plays the bird catch as a chain in which one stage starts the next. play() builds the pieces
 * hidden; a hit first shows the tile for kTileShow, then the burst's frames bring out the flyer
 * and send it off. The end of the flight starts the landing film, whose frame kLandFrame calls
 * finish(), which reports back, clears the pieces through stop() and leaves the manager.
 */
#include "screens/rules/changsha/bird_anim.h"

#include "anim/anim_manager.h"
#include "anim/vector/swf_player.h"
#include "engine/effects/shader_manager.h"
#include "screens/rules/tile_reel.h"
#include "screens/table/card.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

constexpr int kFlySlot = 1;
constexpr Vec2 kBurstAt{45, -115};

SwfPlayer& addPlayer(DrawingBase& parent, const char* table) {
    auto& player = parent.add<SwfPlayer>(SwfTables::get(table));
    player.setAlign(kAlignCenter);
    return player;
}

} // namespace

// The ends are offsets from the middle: seat 2 gives {400, 0}, a flight along x alone. A value
// other than 1 to 3 takes the mirrored flight to {-400, 0}.
ZhaNiaoParams birdFlightTo(LocalSeat seat) {
    switch (seat.value) {
    case 1: return {.end = {0, 200}};
    case 2: return {.end = {400, 0}};
    case 3: return {.end = {0, -200}};
    default: return {.mirror = true, .end = {-400, 0}};
    }
}

void AnimZhaNiao::play(const ZhaNiaoParams& params) {
    stop();
    m_params = params;
    m_finished = false;

    auto& group = add<Node>();
    group.setAlign(kAlignCenter);
    m_group = group;
    m_ring = addPlayer(group, "niao_guang_swf_info");
    m_ring->setVisible(false);
    Card& tile = addShownTile(group, m_params.zhaNiaoCard);
    tile.setVisible(false);
    m_tile = tile;
    auto& bird = group.add<Image>("room/zhaniao/niao.png");
    bird.setAlign(kAlignCenter);
    bird.setVisible(false);
    if (m_params.mirror) ShaderManager::addMirror(bird, MirrorType::MIRROR_HORIZONTAL);
    m_bird = bird;
    SwfPlayer& start = addPlayer(group, "niao_start_swf_info");
    start.setPos(kBurstAt);
    start.setVisible(false);
    start.setFrameEvent(kShowFrame, [this](int) { showFlyer(); });
    start.setFrameEvent(kFlyFrame, [this](int) { fly(); });
    m_burst = start;
    SwfPlayer& landing = addPlayer(group, "niao_end_swf_info");
    landing.setVisible(false);
    landing.setFrameEvent(kLandFrame, [this](int) { finish(); });
    m_landing = landing;
    // The tail hangs on the animation itself, not on the group, so the flight does not carry it
    // along, and stop() has to destroy it separately.
    SwfPlayer& tail = addPlayer(*this, "niao_wei_swf_info");
    tail.setVisible(false);
    m_tail = tail;

    if (m_params.zhaNiaoStatus) {
        // A hit shows the tile that was caught first.
        tile.setVisible(true);
        m_tileTimer = after(kTileShow, [this] {
            if (m_tile) m_tile->setVisible(false);
            burst();
        });
    } else {
        // A miss skips the timer: the tile stays hidden until the burst's frame kShowFrame brings
        // it out as the flyer.
        burst();
    }
}

void AnimZhaNiao::burst() {
    if (!m_burst) return;
    m_burst->setVisible(true);
    m_burst->play(1, false, 1);
}

DrawingBase* AnimZhaNiao::flyer() const {
    if (m_params.zhaNiaoStatus) return m_bird.get();
    return m_tile.get();
}

void AnimZhaNiao::showFlyer() {
    if (DrawingBase* object = flyer()) object->setVisible(true);
    if (m_ring) {
        m_ring->setVisible(true);
        m_ring->play(1, false, -1);
    }
}

void AnimZhaNiao::fly() {
    if (!m_group) return;
    // The whole group moves, so the ring, the flyer and the landing film share one path.
    m_group
        ->addPropTranslate(kFlySlot, m_params.start, m_params.end,
                           {.duration = m_params.duration, .delay = m_params.delay})
        .setEvent([this] { land(); });
    if (m_tail) {
        m_tail->setVisible(true);
        m_tail->play(1, false, 1);
    }
}

void AnimZhaNiao::land() {
    if (!m_landing) return;
    m_landing->setVisible(true);
    m_landing->play(1, false, 1);
}

void AnimZhaNiao::finish() {
    if (m_finished) return;
    m_finished = true;
    // The callback is moved into a local, so it runs once and outlives this object if it tears the
    // animation down. alive() is asked again after it and after the manager's removal, since
    // either may already have ended this animation.
    if (auto done = std::move(m_params.completeCallBack)) done();
    if (!alive()) return;
    stop();
    AnimManager::getInstance().removeRootAnimByTag(AnimationTag::ZhaNiaoAnim, true);
    if (alive()) destroy();
}

void AnimZhaNiao::stop() {
    m_tileTimer.destroy();
    if (m_ring) m_ring->destroy();
    for (Handle<SwfPlayer>* player : {&m_burst, &m_landing, &m_tail})
        if (*player) (*player)->destroy();
    if (m_group) m_group->destroy();
    m_ring = {};
    m_tile = {};
    m_bird = {};
    m_group = {};
}

void AnimZhaNiao::teardown() {
    // Ended from outside: nothing is called back.
    m_params.completeCallBack = nullptr;
    AnimationBase::teardown();
}

} // namespace mj
