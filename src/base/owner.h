// The one rule of life: everything has one owner, and whatever names an owner ends with it.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace mj {

/// A stored callback that can be let go of, so that what it captured is freed once its owner has ended.
class HeldCallback {
public:
    virtual ~HeldCallback() = default;
    /// Destroys the callback and what it captured. Never called while a signal's callback is running.
    virtual void release() = 0;
};

/// Tells, for as long as anyone keeps it, whether an owner is still alive. Kept beside every stored callback.
class Life {
public:
    Life() = default;

    explicit operator bool() const { return m_state && m_state->alive; }
    bool operator==(const Life&) const = default;

    /// Lets go of `callback` when this life ends, so that a callback that captured the very thing that holds it
    /// (a record whose own property calls back into a row that shares the record) does not keep it alive.
    void hold(const std::shared_ptr<HeldCallback>& callback) const;

private:
    friend class Owner;
    struct State {
        bool alive = true;
        std::vector<std::weak_ptr<HeldCallback>> held;
    };
    std::shared_ptr<State> m_state;
};

/// Lets go of `callbacks` now, or, while a signal's callback is running, once the outermost one has returned.
void releaseCallbacks(std::vector<std::weak_ptr<HeldCallback>> callbacks);

/// Marks a signal's callbacks as running for as long as it lives.
class RunningCallbacks {
public:
    RunningCallbacks();
    RunningCallbacks(const RunningCallbacks&) = delete;
    RunningCallbacks& operator=(const RunningCallbacks&) = delete;
    ~RunningCallbacks();
};

/// Something that timers, subscriptions, pending answers and other owners can belong to.
///
/// It is either made by `create`, and then freed at the end of the frame in which it is destroyed, or it is a plain
/// member, local or `Global`, whose memory is its holder's business.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Acts at once: runs `teardown`, destroys what this owns (newest first) and ends its callbacks. Safe from inside
    /// those callbacks. A second call does nothing.
    void destroy();

    bool alive() const { return static_cast<bool>(m_life); }
    /// True from the start of `destroy`, when `alive` still is.
    bool ending() const { return m_ending; }
    const Life& life() const { return m_life; }

    /// From now on this is destroyed with `owner`, and no longer with its former one.
    void setOwner(Owner& owner);

protected:
    /// The last act of a thing that is destroyed; it and everything it owns are still alive.
    virtual void teardown() {}

    /// Ends everything that names this owner, which itself lives on.
    void restart();

private:
    template <std::derived_from<Owner> T, class... Args>
    friend T& create(Owner& owner, Args&&... args);

    void destroyDependants();
    void leaveOwner();
    /// Marks the life ended and lets go of the callbacks it held.
    void endLife();

    Life m_life;
    Owner* m_owner = nullptr;
    std::vector<Owner*> m_dependants;
    std::unique_ptr<Owner> m_storage; // set by `create`, handed on by `destroy`
    bool m_ending = false;
};

/// Makes a `T` that lives until it, or `owner`, is destroyed.
template <std::derived_from<Owner> T, class... Args>
T& create(Owner& owner, Args&&... args) {
    auto storage = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *storage;
    Owner& base = made;
    base.m_storage = std::move(storage);
    base.setOwner(owner);
    return made;
}

/// Frees the memory of everything destroyed since the last call. The frame loop calls it when no callback is running.
void freeDestroyed();

/// A member that groups callbacks so that they can be ended together, such as everything that belongs to one hand.
class Scope final : public Owner {
public:
    Scope() = default;
    explicit Scope(Owner& owner) { setOwner(owner); }

    /// Ends everything that names this scope, which can then be used again.
    void reset() { restart(); }
};

/// A reference that may be kept: it goes empty when its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_target(&target), m_life(target.life()) {}
    Handle(T* target) : m_target(target), m_life(target ? target->life() : Life{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return m_life ? m_target : nullptr; }
    explicit operator bool() const { return static_cast<bool>(m_life); }
    /// These throw `std::logic_error` when the handle is empty.
    T& operator*() const;
    T* operator->() const { return &**this; }

    /// Destroys the target, if there still is one.
    void destroy() const {
        if (T* target = get()) target->destroy();
    }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* m_target = nullptr;
    Life m_life;
};

/// Reports the use of an empty `Handle` or `Global`.
[[noreturn]] void throwMissing(const char* what);

template <class T>
T& Handle<T>::operator*() const {
    if (!m_life) throwMissing("the target of a handle");
    return *m_target;
}

/// The callbacks of a part of something, which is no `Owner` itself, that it registers within another owner: they end
/// with whichever goes first, the part that holds this or that owner.
class Tie {
public:
    Tie() = default;
    ~Tie() { cut(); }
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;

    /// Ends what was registered before, and gives the scope for what is registered now, within `owner`.
    Scope& within(Owner& owner) {
        cut();
        Scope& scope = create<Scope>(owner);
        m_scope = scope;
        return scope;
    }
    /// Ends what was registered.
    void cut() { std::exchange(m_scope, nullptr).destroy(); }

private:
    Handle<Scope> m_scope;
};

/// `callback`, made to do nothing once `owner` has ended: for a callback that is kept by something that knows no owner,
/// such as the end of an animation.
template <class F>
auto whileAlive(const Owner& owner, F callback) {
    return [ life = owner.life(), callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::invocable<F&, Args...> {
        if (life) callback(std::forward<Args>(args)...);
    };
}

} // namespace mj
