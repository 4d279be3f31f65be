/*
 * Keeps a table from tag to row, where a row knows how to make its kind and play it with the right
 * parameters. A typed or sample play finds the row and passes `start` a closure, which replays a
 * running single animation or makes, names and plays a new child. The started animations are
 * remembered through handles, so one that ended by itself simply drops out of later searches. Root
 * animations sit in a separate list that serves the Back key and are not touched by the tag-wide
 * remove and release calls.
 */
#include "anim/anim_manager.h"

#include "anim/anim_fade.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/particle/particle_system.h"
#include "anim/vector/swf_table.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/event_dispatcher.h"
#include "engine/screen_metrics.h"
#include "ui/layers/base_state.h"

#include <algorithm>
#include <string>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("AnimManager");

// Tags are compared, named and logged by number, so two names with one value, such as `RoomStart`
// and `ShaiZi`, share a row and a range.
auto value(AnimationTag tag) {
    return static_cast<std::underlying_type_t<AnimationTag>>(tag);
}

} // namespace

AnimManager::AnimManager() {
    setName("animManager");
    addToRoot();
    setLevel(kLevel);
    listen<BackKey::AtAnimation>(*this, [this] { return hasRootAnim(); });
}

AnimationBase* AnimManager::playSample(AnimationTag tag) {
    const auto row = m_config.find(tag);
    if (row == m_config.end()) return nullptr;
    const Row& played = *row->second;
    // The closure holds a reference to the row, which is enough because `start` calls it before it
    // returns.
    return start(tag, played, [&played](AnimationBase& anim) { return played.playSample(anim); });
}

void AnimManager::otherParams(AnimationTag tag) {
    logger.printError("animation {} is played with parameters that its kind does not take", value(tag));
}

AnimationBase* AnimManager::start(AnimationTag tag, const Row& row, const std::function<bool(AnimationBase&)>& play) {
    if (row.config.isSingle) {
        // `play` answers false when the running animation is of a kind the row had before it was
        // replaced. It is then left running and a new one is made below.
        if (const auto running = animsOf(tag); !running.empty() && play(*running.front())) return nullptr;
    }
    // Ended entries are dropped here, before each new one is added, so the list does not grow with
    // every animation played.
    std::erase_if(m_played, [](const Registered& played) { return !played.anim; });
    AnimationBase& anim = row.make(*this);
    anim.setName(std::to_string(value(tag)));
    anim.setLevel(row.config.level);
    m_played.push_back({tag, anim});
    // Playing may already end the animation, through its own completion for instance. The handle
    // notices that where the bare reference would dangle, so it is what the result is read from.
    const Handle<AnimationBase> started = anim;
    play(anim);
    return started.get();
}

void AnimManager::removeAnimByTag(AnimationTag tag) {
    // `animsOf` returns a list of its own, so destroying animations does not disturb the loop.
    for (AnimationBase* anim : animsOf(tag)) anim->destroy();
}

void AnimManager::removeAnimByTagTb(const std::vector<AnimationTag>& tags) {
    for (const AnimationTag tag : tags) removeAnimByTag(tag);
}

void AnimManager::releaseAnimByTag(AnimationTag startTag, std::optional<AnimationTag> endTag) {
    // Both ends are included: `RoomStart` to `RoomEnd` takes the tags 2, 3 and 4. `alive` is asked
    // at each turn because an earlier release may have ended a later animation.
    for (AnimationBase* anim : matching(startTag, endTag.value_or(startTag)))
        if (anim->alive()) anim->release();
}

std::vector<AnimationBase*> AnimManager::animsOf(AnimationTag tag) const {
    return matching(tag, tag);
}

std::vector<std::pair<AnimationTag, AnimationConfig>> AnimManager::rows() const {
    std::vector<std::pair<AnimationTag, AnimationConfig>> found;
    for (const auto& [tag, row] : m_config) found.emplace_back(tag, row->config);
    return found;
}

std::vector<AnimationBase*> AnimManager::matching(AnimationTag from, AnimationTag to) const {
    std::vector<AnimationBase*> found;
    for (const Registered& played : m_played)
        if (played.anim && value(played.tag) >= value(from) && value(played.tag) <= value(to))
            found.push_back(played.anim.get());
    return found;
}

void AnimManager::addRootAnim(AnimationBase& anim, AnimationTag tag) {
    anim.setName(std::to_string(value(tag)));
    std::erase_if(m_rootAnims, [](const Registered& root) { return !root.anim; });
    m_rootAnims.push_back({tag, anim});
}

void AnimManager::removeRootAnimByTag(AnimationTag tag, bool doClean) {
    std::erase_if(m_rootAnims, [](const Registered& root) { return !root.anim; });
    // A tag may be registered more than once. One call takes out the earliest live entry, and the
    // others keep holding the Back key.
    const auto root = std::ranges::find_if(m_rootAnims, [tag](const Registered& each) { return each.tag == tag; });
    if (root == m_rootAnims.end()) return;
    // The handle is copied because `erase` invalidates `root`. The entry leaves the list before
    // the release, so code run by the release no longer finds it registered.
    const Handle<AnimationBase> anim = root->anim;
    m_rootAnims.erase(root);
    if (doClean && anim) anim->release();
}

bool AnimManager::hasRootAnim() const {
    // One that was destroyed without unregistering holds the key no longer.
    return std::ranges::any_of(m_rootAnims, [](const Registered& root) { return static_cast<bool>(root.anim); });
}

void createAnimServices(Globals& globals) {
    // The manager has to exist first, since the rows are registered on it.
    AnimManager& anims = globals.create<AnimManager>();
    anims.registerAnim<AnimTemplate>({.level = 1});
    // Filmed as the hand's start plays it; the lobby's rule-set buttons pulse with it too.
    anims.registerAnim<AnimFade>({.level = 3}, FadeParams{.file = "room_pin/game_start.png",
                                                          .pos = Vec2{display::cx(), display::cy()},
                                                          .showBg = true,
                                                          .fadeTime = 300ms,
                                                          .scaleTime = 200ms,
                                                          .delayTime = 500ms,
                                                          .fadeSize = 3,
                                                          .bgSize = 1.5F});
    globals.create<ParticleSystem>();
    globals.create<AtomAnimManager>(assetDirectory() + "/animations");
    globals.create<SwfTables>(assetDirectory() + "/animations/vectors");
}

} // namespace mj
