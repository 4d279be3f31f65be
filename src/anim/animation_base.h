// The base of the table's and the lobby's event animations: made, given its parameters by `play`, and then it runs
// on its own until it removes itself or is released.
//
// A kind names the type of its parameters, so that playing it with others does not compile:
//
//     class AnimChat : public Animation<ChatParams> {
//     public:
//         void play(const ChatParams& params) override;
//     protected:
//         void load(const ChatParams& params) override;
//     };
//
// A kind that the animation manager plays names its tag too (`static constexpr AnimationTag kTag`), and is opened
// with `AnimManager::play<AnimChat>(ChatParams{...})`. Code of a folder below the kind's plays a declared door
// instead, `AnimDoor<AnimationTag::X, XParams>`, declared beside the parameters in the lowest folder that plays it.
#pragma once

#include "anim/animation_tag.h"
#include "ui/widgets/node.h"

#include <concepts>
#include <type_traits>

namespace mj {

/// The parameters of a kind that takes none.
struct NoParams {};

/// A kind keeps its pictures as children and its timers as its own, so whoever destroys it stops it too.
class AnimationBase : public Node {
public:
    /// Cancels what is pending. The base has nothing to cancel.
    virtual void stop() {}
    /// Ends the animation at once, without its completion callback.
    virtual void release();

protected:
    void teardown() override { stop(); }
};

/// A kind whose `play` takes a `P`. `Base` is `AnimationBase` or a shared base of several kinds.
template <class P, std::derived_from<AnimationBase> Base = AnimationBase>
class Animation : public Base {
public:
    using Params = P;

    /// `stop`, then `load` with the same parameters. A kind that starts motions calls this first.
    virtual void play(const Params& params) {
        this->stop();
        load(params);
    }

protected:
    /// Builds the drawings from the parameters.
    virtual void load(const Params& /*params*/) {}
};

/// What the manager plays: a tag, and the parameters that the tag's kind takes.
template <AnimationTag Tag, class P = NoParams>
struct AnimDoor {
    static constexpr AnimationTag kTag = Tag;
    using Params = P;
};

/// A declared door, or a kind that names its tag, which is a door of its own.
template <class D>
concept AnimationDoor = requires {
    requires std::same_as<std::remove_cv_t<decltype(D::kTag)>, AnimationTag>;
    typename D::Params;
};

/// A kind that the manager can play with its parameters.
template <class T>
concept AnimationKind = std::derived_from<T, AnimationBase> && requires(T& anim, const typename T::Params& params) {
    anim.play(params);
};

/// The reference kind: one picture for a second.
class AnimTemplate : public Animation<NoParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::AnimTemplate;
    static constexpr Millis kShowTime = 1000ms;

    void play(const NoParams& params) override;
    void stop() override { m_timer.destroy(); }

protected:
    void load(const NoParams& params) override;

private:
    Handle<Timer> m_timer;
};

} // namespace mj
