// Plays the shared animations by tag, so that their owners need not keep them, and releases a room's animations in one
// call. It also holds the full-screen reveals that the Back key must not cut short.
#pragma once

#include "anim/animation_base.h"
#include "base/global.h"

#include <functional>
#include <map>
#include <vector>

namespace mj {

/// Equal values are one tag by two names; `RoomStart` to `RoomEnd` is the room's range.
enum class AnimationTag : std::int32_t {
    RoomStart = 2,
    ShaiZi = 2,
    Operate = 3,
    AnimFade = 4,
    RoomEnd = 4,
    AnimShake = 21,
    AnimTemplate = 22,
    /// Root animations only.
    BoxAwardAnim = 23,
    ZhaNiaoAnim = 24,
    AnimSCCha = 25,
    /// A chat face beside a seat.
    ChatFace = 26,
    /// Coins from one seat's head to another's.
    CoinFly = 27,
    /// Guangdong's winner draws horses.
    BuyHorseAnim = 28,
};

/// Which frames the Sichuan end-of-hand check shows.
enum class AnimSCChaType : std::uint8_t { AnimChaDaJiao = 1, AnimChaHuaZhu = 2 };

/// How the manager plays the animations of one tag.
struct AnimationConfig {
    /// Among the manager's children.
    int level = 0;
    /// One animation of the tag at a time: a second `play` plays it again.
    bool isSingle = false;
    /// Parameters that show the kind well, with which the gallery films it and a test plays it.
    std::any sample{};
};

/// Lies on the screen root at level 50 from its creation, with no size, so an animation's position is a screen
/// position. Created before the window manager's first popup, so that popups cover its animations.
class AnimManager : public Node, public Singleton<AnimManager> {
public:
    static constexpr int kLevel = 50;

    AnimManager();

    /// Adds or replaces how `tag` is played: by a `T`, made with no arguments.
    template <std::derived_from<AnimationBase> T>
    void registerAnim(AnimationTag tag, AnimationConfig config) {
        m_config.insert_or_assign(tag,
                                  Row{config, [](DrawingBase& parent) -> AnimationBase& { return parent.add<T>(); }});
    }

    /// A new animation of the tag, or the single one played again. Null for a tag without a row, and for a single
    /// one played again.
    AnimationBase* play(AnimationTag tag, const std::any& params = {});
    /// Destroys every animation of the tag.
    void removeAnimByTag(AnimationTag tag);
    void removeAnimByTagTb(const std::vector<AnimationTag>& tags);
    /// Releases every animation with a tag from `startTag` to `endTag`, or of `startTag` alone.
    void releaseAnimByTag(AnimationTag startTag, std::optional<AnimationTag> endTag = {});
    /// The animations of the tag that run now.
    std::vector<AnimationBase*> animsOf(AnimationTag tag) const;
    /// The tags that have a row, with their rows.
    std::vector<std::pair<AnimationTag, AnimationConfig>> rows() const;

    /// `anim` stays where its owner put it, and holds the Back key until it is unregistered or gone.
    void addRootAnim(AnimationBase& anim, AnimationTag tag);
    /// Unregisters the first one of the tag, and with `doClean` releases it too.
    void removeRootAnimByTag(AnimationTag tag, bool doClean = false);
    bool hasRootAnim() const;

private:
    struct Row {
        AnimationConfig config;
        std::function<AnimationBase&(DrawingBase& parent)> make;
    };
    struct Registered {
        AnimationTag tag;
        Handle<AnimationBase> anim;
    };

    std::vector<AnimationBase*> matching(AnimationTag from, AnimationTag to) const;

    std::map<AnimationTag, Row> m_config;
    std::vector<Registered> m_played; // emptied of the ended ones as new ones come
    std::vector<Registered> m_rootAnims;
};

/// The manager, with the rows of the kinds in this folder, and the keyframe and vector players' tables. Before the
/// first popup opens.
void createAnimServices(Globals& globals);

} // namespace mj
