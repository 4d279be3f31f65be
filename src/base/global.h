// Run-long services, which are created in order and destroyed in reverse so that the game can start afresh.
#pragma once

#include "base/owner.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

/// The name of `T` as the compiler spells it, for messages: "mj::GameConfig".
template <class T>
constexpr std::string_view serviceName() {
    const std::string_view whole = __PRETTY_FUNCTION__;
    const std::size_t start = whole.find("T = ") + 4;
    return whole.substr(start, whole.find_first_of(";]", start) - start);
}

/// The place of one service, declared beside its class: `extern Global<UserData> MyUserData;`.
/// It is filled by a `Globals`. Using it while empty throws `std::logic_error`.
template <class T>
class Global {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T* get() const { return m_instance; }
    explicit operator bool() const { return m_instance != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_instance) throwMissing(std::string("the service ").append(serviceName<T>()).c_str());
        return *m_instance;
    }

private:
    friend class Globals;
    T* m_instance = nullptr;
};

/// The services of one of several games that share a process and take turns: while its scope is entered, a game's
/// services fill the globals, and once it is left they are hidden until it is entered again. Services created while no
/// scope is entered belong to everyone. A scope that goes leaves its services to everyone.
class GlobalScope {
public:
    GlobalScope() = default;
    GlobalScope(const GlobalScope&) = delete;
    GlobalScope& operator=(const GlobalScope&) = delete;
    ~GlobalScope();

    /// Only one at a time; entering the entered one changes nothing.
    void enter();
    void leave();
    bool isEntered() const { return s_entered == this; }
    /// The entered one, or null.
    static GlobalScope* entered() { return s_entered; }

private:
    friend class Globals;
    struct Service {
        std::function<void(bool shown)> place;
        GlobalScope* scope = nullptr;
        /// Whether it fills its place.
        bool shown = true;

        void show(bool shown) {
            this->shown = shown;
            place(shown);
        }
    };
    std::vector<std::shared_ptr<Service>> m_services;
    static inline GlobalScope* s_entered = nullptr;
};

/// The base of a service that goes by its class's name: `GameConfig::getInstance()`.
template <class T>
class Singleton {
public:
    /// Throws `std::logic_error`, naming `T`, while there is none.
    static T& getInstance() { return *s_instance; }
    /// Only for a service that some runs of the game truly do without; say at the call why it may be missing.
    static bool hasInstance() { return static_cast<bool>(s_instance); }

private:
    friend class Globals;
    static inline Global<T> s_instance;
};

/// Holds services, and ends them in the reverse order of their creation.
class Globals {
public:
    Globals() = default;
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
    ~Globals() { clear(); }

    template <class T, class... Args>
    T& create(Global<T>& place, Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        place.m_instance = service.get();
        auto scoped = std::make_shared<GlobalScope::Service>(GlobalScope::Service{
            [&place, instance = service.get()](bool shown) { place.m_instance = shown ? instance : nullptr; },
            GlobalScope::s_entered});
        if (scoped->scope) scoped->scope->m_services.push_back(scoped);
        m_releases.push_back([&place, service, scoped] {
            if constexpr (std::derived_from<T, Owner>) service->destroy();
            freeDestroyed();
            // A hidden service leaves the place to the scope that is entered.
            if (scoped->shown) place.m_instance = nullptr;
            if (scoped->scope) std::erase(scoped->scope->m_services, scoped);
        });
        return *service;
    }

    /// Creates a `Singleton`.
    template <class T, class... Args>
    requires std::derived_from<T, Singleton<T>> T& create(Args&&... args) {
        return create(Singleton<T>::s_instance, std::forward<Args>(args)...);
    }

    /// Not to be called from inside a callback, since it frees memory at once.
    void clear() {
        while (!m_releases.empty()) {
            const auto release = std::move(m_releases.back());
            m_releases.pop_back();
            release();
        }
    }

private:
    std::vector<std::function<void()>> m_releases;
};

} // namespace mj
