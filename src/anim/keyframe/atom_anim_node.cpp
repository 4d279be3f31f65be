/*
 * Runs the animations of one table as a unit and hides drawings once nothing on them plays. play()
 * hooks and counts the animations that start by themselves; animEnded() counts their ends and
 * calls finish() when the two counts meet. An animation that begins its motion shows those parents
 * of its drawing that may be shown, and one that ends lets hideNode() climb back up. Lookups by
 * `resourceId` and mayShow() rest on what describe() recorded, so a drawing has to be described
 * before its animations are added.
 */
#include "anim/keyframe/atom_anim_node.h"

#include "anim/keyframe/atom_anim_utils.h"

#include <algorithm>

namespace mj {

void AtomAnimNode::play() {
    if (m_isPlaying) stop();
    m_isPlaying = true;
    m_isFinish = false;
    m_started = 0;
    m_finished = 0;
    // Walks a copy, so the loop holds even if something a started animation calls changes m_anims.
    // Hooks set earlier on these animations are replaced.
    for (const Entry& entry : std::vector(m_anims)) {
        if (!entry.autoPlay || !entry.anim) continue;
        AtomAnim& anim = *entry.anim;
        anim.onFinish = [this](AtomAnim& ended) { animEnded(ended); };
        anim.onStart = [this](AtomAnim& started) {
            if (DrawingBase* drawing = started.node()) setParentVisible(*drawing, true);
        };
        ++m_started;
        anim.play();
    }
    // A table that starts nothing has nothing to wait for.
    if (m_started == 0) {
        finish();
        return;
    }
    // A pause() that came before play() could only set the flag, so the animations just started
    // are held now. Replaying a running node clears the flag in stop() and is not held.
    if (m_isPause) pause();
}

void AtomAnimNode::stop() {
    m_isPlaying = false;
    m_isPause = false;
    for (const Entry& entry : m_anims)
        if (entry.anim) entry.anim->stop();
}

void AtomAnimNode::pause() {
    m_isPause = true;
    if (!m_isPlaying) return;
    for (const Entry& entry : m_anims)
        if (entry.anim) entry.anim->pause();
}

void AtomAnimNode::resume() {
    m_isPause = false;
    if (!m_isPlaying) return;
    for (const Entry& entry : m_anims)
        if (entry.anim) entry.anim->resume();
}

void AtomAnimNode::release() {
    if (!alive()) return;
    stopAllTimers();
    stop();
    dropAnims();
    destroy();
}

void AtomAnimNode::teardown() {
    stop();
    dropAnims();
    Node::teardown();
}

void AtomAnimNode::dropAnims() {
    // The member is emptied first, so that nothing run by destroy() meets a half-cleared list.
    for (const Entry& entry : std::exchange(m_anims, {}))
        if (entry.anim) entry.anim->destroy();
    m_animMap.clear();
}

void AtomAnimNode::addAnim(AtomAnim& anim, bool autoPlay) {
    m_anims.push_back({anim, autoPlay});
    if (DrawingBase* drawing = anim.node())
        if (const Described* about = described(*drawing); about && about->resourceId)
            m_animMap[*about->resourceId].emplace_back(anim);
}

void AtomAnimNode::removeAnim(AtomAnim& anim) {
    const auto found = std::ranges::find_if(m_anims, [&](const Entry& entry) { return entry.anim.get() == &anim; });
    if (found != m_anims.end()) m_anims.erase(found);
}

AtomAnim* AtomAnimNode::getAnim(std::size_t index) const {
    return index < m_anims.size() ? m_anims[index].anim.get() : nullptr;
}

std::vector<AtomAnim*> AtomAnimNode::getAnimByName(std::string_view resourceId) const {
    std::vector<AtomAnim*> found;
    if (const auto filed = m_animMap.find(resourceId); filed != m_animMap.end())
        for (const Handle<AtomAnim>& anim : filed->second)
            if (anim) found.push_back(anim.get());
    return found;
}

DrawingBase* AtomAnimNode::findNodeByName(std::string_view path) const {
    const auto names = mysplit(path, ".");
    if (names.empty()) return nullptr;
    const DrawingBase* at = this;
    for (const std::string& name : names) {
        const auto children = at->getChildren();
        const auto child =
            std::ranges::find_if(children, [&](const DrawingBase* each) { return each->getName() == name; });
        if (child == children.end()) return nullptr;
        at = *child;
    }
    // The loop has run at least once, so this is a drawing below the node, never the node itself.
    return const_cast<DrawingBase*>(at);
}

void AtomAnimNode::describe(DrawingBase& drawing, std::optional<std::string> resourceId, bool origVisible) {
    m_described[&drawing] = {std::move(resourceId), origVisible};
}

const AtomAnimNode::Described* AtomAnimNode::described(const DrawingBase& drawing) const {
    const auto found = m_described.find(&drawing);
    return found == m_described.end() ? nullptr : &found->second;
}

bool AtomAnimNode::mayShow(const DrawingBase& drawing) const {
    const Described* about = described(drawing);
    return about && about->origVisible;
}

DrawingBase* AtomAnimNode::findNode(std::string_view resourceId) const {
    return findBelow(*this, resourceId);
}

DrawingBase* AtomAnimNode::findBelow(const DrawingBase& parent, std::string_view resourceId) const {
    // Depth first: a child, then everything below it, then its next sibling. Of two drawings with
    // the same id, the earlier in that order is found.
    for (DrawingBase* child : parent.getChildren()) {
        if (const Described* about = described(*child); about && about->resourceId == resourceId) return child;
        if (DrawingBase* below = findBelow(*child, resourceId)) return below;
    }
    return nullptr;
}

bool AtomAnimNode::isNodePlaying(const DrawingBase& drawing) const {
    const Described* about = described(drawing);
    if (!about || !about->resourceId) return false;
    // Drawings may share a `resourceId`, so the drawing itself is compared too.
    return std::ranges::any_of(getAnimByName(*about->resourceId),
                               [&](const AtomAnim* anim) { return anim->node() == &drawing && anim->isPlaying(); });
}

void AtomAnimNode::setParentVisible(const DrawingBase& drawing, bool visible) {
    for (DrawingBase* parent = drawing.getParent(); parent && parent != this; parent = parent->getParent())
        if (mayShow(*parent)) parent->setVisible(visible);
}

bool AtomAnimNode::getChildrenVisible(const DrawingBase& drawing) {
    return std::ranges::any_of(drawing.getChildren(), [](const DrawingBase* child) { return child->getVisible(); });
}

// Climbs until something holds a level visible. With one-shot tweens of 300 and 500 ms begun
// together on one drawing, the first end leaves it shown; the second hides it, and then each
// parent that has no visible child and no running animation of its own.
void AtomAnimNode::hideNode(DrawingBase* drawing) {
    for (; drawing && drawing != this; drawing = drawing->getParent()) {
        if (isNodePlaying(*drawing) || getChildrenVisible(*drawing)) return;
        drawing->setVisible(false);
    }
}

void AtomAnimNode::animEnded(AtomAnim& anim) {
    // Has to come before finish(), which may release the node.
    hideNode(anim.node());
    if (++m_finished == m_started) finish();
}

void AtomAnimNode::finish() {
    if (m_isFinish) return;
    m_isFinish = true;
    // Copied because release() ends the node that holds it; with auto-release on, the callback
    // runs after the release.
    const Callback callback = m_eventCallback;
    if (m_autoRelease) release();
    if (callback) callback(*this);
}

} // namespace mj
