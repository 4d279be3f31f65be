// Plays the shared animations by tag, so that their owners need not keep them, and releases a room's animations in one
// call. It also holds the full-screen reveals that the Back key must not cut short.
//
// A kind is opened through its typed door, `play<OperateAnim>(OperateParams{...})`, so that other parameters do not
// compile; the row of its tag says at run time which parameters it takes.
#pragma once

#include "anim/animation_base.h"
#include "base/global.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mj {

/// Which frames the Sichuan end-of-hand check shows.
enum class AnimSCChaType : std::uint8_t { AnimChaDaJiao = 1, AnimChaHuaZhu = 2 };

/// How the manager plays the animations of one tag.
struct AnimationConfig {
    /// Among the manager's children.
    int level = 0;
    /// One animation of the tag at a time: a second `play` plays it again.
    bool isSingle = false;
};

/// Lies on the screen root at level 50 from its creation, with no size, so an animation's position is a screen
/// position. Created before the window manager's first popup, so that popups cover its animations.
class AnimManager : public Node, public Singleton<AnimManager> {
public:
    static constexpr int kLevel = 50;

    AnimManager();

    /// Adds or replaces how the kind's tag is played: by a `T`, made with no arguments. `sample` shows the kind well:
    /// the gallery films it and the tests play it so.
    template <AnimationKind T>
    requires AnimationDoor<T>
    void registerAnim(AnimationConfig config, typename T::Params sample = {}) {
        m_config.insert_or_assign(T::kTag, std::make_unique<KindRow<T>>(config, std::move(sample)));
    }
    /// The same for a kind that names no tag of its own.
    template <AnimationKind T>
    requires(!AnimationDoor<T>) void registerAnim(AnimationTag tag, AnimationConfig config,
                                                  typename T::Params sample = {}) {
        m_config.insert_or_assign(tag, std::make_unique<KindRow<T>>(config, std::move(sample)));
    }

    /// A new animation of the door's tag, or the single one played again. Null for a tag without a row, for a single
    /// one played again, and, with an error, for a row whose kind takes other parameters than the door's.
    template <AnimationDoor D>
    AnimationBase* play(const typename D::Params& params = {}) {
        const auto* row = rowTaking<typename D::Params>(D::kTag);
        if (!row) return nullptr;
        return start(D::kTag, *row, [&](AnimationBase& anim) { return row->play(anim, params); });
    }
    /// Plays the tag's row with its sample; null as `play` is.
    AnimationBase* playSample(AnimationTag tag);
    /// The sample of the door's row; null for a tag without a row, or whose kind takes other parameters.
    template <AnimationDoor D>
    const typename D::Params* sample() const {
        const auto row = m_config.find(D::kTag);
        if (row == m_config.end()) return nullptr;
        const auto* typed = dynamic_cast<const ParamsRow<typename D::Params>*>(row->second.get());
        return typed ? &typed->sample : nullptr;
    }
    /// Destroys every animation of the tag.
    void removeAnimByTag(AnimationTag tag);
    void removeAnimByTagTb(const std::vector<AnimationTag>& tags);
    /// Releases every animation with a tag from `startTag` to `endTag`, or of `startTag` alone.
    void releaseAnimByTag(AnimationTag startTag, std::optional<AnimationTag> endTag = {});
    /// The animations of the tag that run now.
    std::vector<AnimationBase*> animsOf(AnimationTag tag) const;
    /// The tags that have a row, with how they are played.
    std::vector<std::pair<AnimationTag, AnimationConfig>> rows() const;

    /// `anim` stays where its owner put it, and holds the Back key until it is unregistered or gone.
    void addRootAnim(AnimationBase& anim, AnimationTag tag);
    /// Unregisters the first one of the tag, and with `doClean` releases it too.
    void removeRootAnimByTag(AnimationTag tag, bool doClean = false);
    bool hasRootAnim() const;

private:
    struct Row {
        explicit Row(AnimationConfig config) : config(config) {}
        Row(const Row&) = delete;
        Row& operator=(const Row&) = delete;
        virtual ~Row() = default;

        virtual AnimationBase& make(DrawingBase& parent) const = 0;
        /// False for an animation of another kind, which the tag's row played before it was replaced.
        virtual bool playSample(AnimationBase& anim) const = 0;

        AnimationConfig config;
    };
    /// The row of a kind that takes a `P`, whichever kind it is.
    template <class P>
    struct ParamsRow : Row {
        ParamsRow(AnimationConfig config, P sample) : Row(config), sample(std::move(sample)) {}
        virtual bool play(AnimationBase& anim, const P& params) const = 0;
        bool playSample(AnimationBase& anim) const final { return play(anim, sample); }

        P sample;
    };
    template <class T>
    struct KindRow final : ParamsRow<typename T::Params> {
        using ParamsRow<typename T::Params>::ParamsRow;
        AnimationBase& make(DrawingBase& parent) const override { return parent.add<T>(); }
        bool play(AnimationBase& anim, const typename T::Params& params) const override {
            auto* kind = dynamic_cast<T*>(&anim);
            if (kind) kind->play(params);
            return kind != nullptr;
        }
    };
    struct Registered {
        AnimationTag tag;
        Handle<AnimationBase> anim;
    };

    template <class P>
    const ParamsRow<P>* rowTaking(AnimationTag tag) const {
        const auto row = m_config.find(tag);
        if (row == m_config.end()) return nullptr;
        const auto* typed = dynamic_cast<const ParamsRow<P>*>(row->second.get());
        if (!typed) otherParams(tag);
        return typed;
    }
    static void otherParams(AnimationTag tag);
    /// Plays the single one of the tag again, or makes a new one, names it and plays it.
    AnimationBase* start(AnimationTag tag, const Row& row, const std::function<bool(AnimationBase&)>& play);
    std::vector<AnimationBase*> matching(AnimationTag from, AnimationTag to) const;

    std::map<AnimationTag, std::unique_ptr<const Row>> m_config;
    std::vector<Registered> m_played; // emptied of the ended ones as new ones come
    std::vector<Registered> m_rootAnims;
};

/// The manager, with the rows of the kinds in this folder, and the keyframe and vector players' tables. Before the
/// first popup opens.
void createAnimServices(Globals& globals);

} // namespace mj
