// A stored function that may leave out its argument, and may replace or drop itself while it runs.
#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace mj {

template <class Arg>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && (std::invocable<F&, Arg> || std::invocable<F&>)) Callback(F function) {
        if constexpr (requires { function.operator bool(); }) {
            if (!function) return;
        }
        if constexpr (std::invocable<F&, Arg>)
            m_function = std::make_shared<Function>(std::move(function));
        else
            m_function = std::make_shared<Function>([function = std::move(function)](Arg) mutable { function(); });
    }

    explicit operator bool() const { return m_function != nullptr; }

    /// Does nothing when empty.
    void operator()(Arg arg) const {
        if (const auto running = m_function) (*running)(arg);
    }

private:
    using Function = std::function<void(Arg)>;
    std::shared_ptr<Function> m_function;
};

} // namespace mj
