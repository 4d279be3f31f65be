// A field of a data model that views can watch.
#pragma once

#include "base/signal.h"

namespace mj {

/// Every write notifies, also of an equal value, before it returns, each callback in the order it was bound. An owner
/// may bind a property more than once, and every one of its callbacks runs.
template <class T>
class Property {
public:
    using Callback = std::function<void(const T&)>;

    Property() = default;
    Property(T initial) : m_default(initial), m_value(std::move(initial)) {}

    /// A copy has the value but none of the watchers.
    Property(const Property& other) : m_default(other.m_default), m_value(other.m_value) {}
    Property(Property&&) noexcept = default;
    Property& operator=(const Property&) = delete;

    const T& get() const { return m_value; }
    const T* operator->() const { return &m_value; }

    void set(T value) {
        m_value = value;
        m_written.emit(value);
    }

    /// Writes the default.
    void reset() { set(m_default); }

    /// Changes a list or record in place, without notifying.
    T& edit() { return m_value; }

    /// Calls back on every later write.
    void bind(const Owner& owner, Callback callback) const { m_written.connect(owner, std::move(callback)); }

    /// Calls back now and on every later write.
    void bindNow(const Owner& owner, Callback callback) const {
        bind(owner, callback);
        callback(m_value);
    }

    /// Like `bind`, in the place of every callback that `owner` had here: for a view that binds afresh each time it is
    /// filled.
    void rebind(const Owner& owner, Callback callback) const { m_written.replace(owner, std::move(callback)); }
    void rebindNow(const Owner& owner, Callback callback) const {
        rebind(owner, callback);
        callback(m_value);
    }

    void unbind(const Owner& owner) const { m_written.disconnect(owner); }

private:
    T m_default{};
    T m_value{};
    mutable Signal<const T&> m_written;
};

} // namespace mj
