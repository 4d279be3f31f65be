// The base of every model that is a list of records.
#pragma once

#include "base/property.h"
#include "base/signal.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace mj {

/// What a search gives: a copy of a plain record, or the shared record itself. Both can be empty.
template <class T>
struct FoundRecord {
    using Type = std::optional<T>;
};
template <class T>
struct FoundRecord<std::shared_ptr<T>> {
    using Type = std::shared_ptr<T>;
};

/// What a change did to a list: `count` records from `position` on came, went or were rewritten. A reset may have
/// changed anything.
struct ListChange {
    enum class Kind : std::uint8_t { Reset, Inserted, Removed, Updated };
    Kind kind = Kind::Reset;
    std::size_t position = 0;
    std::size_t count = 0;
};

/// Positions count from 0. Every change of the elements is announced to the list's followers, after it is made.
///
/// Records that views bind to are held as `std::shared_ptr`, since a row or a popup goes on showing its record after
/// the list has been refilled.
template <class T>
class DataList {
public:
    using Found = typename FoundRecord<T>::Type;

    /// Written true after the last element has come from the server.
    Property<bool> init{false};

    /// `callback` hears every change until `owner` ends.
    void follow(const Owner& owner, std::function<void(const ListChange&)> callback) const {
        m_changed.connect(owner, std::move(callback));
    }

    void add(T record) { insert(m_data.size(), std::move(record)); }

    /// At the end for a position past it.
    void insert(std::size_t position, T record) {
        position = std::min(position, m_data.size());
        m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(position), std::move(record));
        announce({ListChange::Kind::Inserted, position, 1});
    }

    void remove(std::size_t position) {
        if (position >= m_data.size()) return;
        m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(position));
        announce({ListChange::Kind::Removed, position, 1});
    }

    /// Lets `change` rewrite the record at `position`, if there is one.
    void update(std::size_t position, auto change) {
        if (position >= m_data.size()) return;
        change(m_data[position]);
        announce({ListChange::Kind::Updated, position, 1});
    }

    Found get(std::size_t position) const { return position < m_data.size() ? Found(m_data[position]) : Found(); }
    std::size_t count() const { return m_data.size(); }

    void clear() {
        m_data.clear();
        announce({});
        init.set(false);
    }

    /// Takes `records` in the place of all that were held.
    void assign(std::vector<T> records) {
        m_data = std::move(records);
        announce({ListChange::Kind::Reset, 0, m_data.size()});
    }

    void sort(auto goesBefore) {
        std::stable_sort(m_data.begin(), m_data.end(), goesBefore);
        announce({ListChange::Kind::Reset, 0, m_data.size()});
    }

    const std::vector<T>& getData() const { return m_data; }

    /// The first record whose `field` equals `value`: `findBy(&Shop::id, 7)`.
    Found findBy(auto field, const auto& value) const { return get(positionOf(field, value)); }

    /// Removes that record, and tells whether there was one.
    bool removeBy(auto field, const auto& value) {
        const std::size_t position = positionOf(field, value);
        const bool listed = position < count();
        remove(position);
        return listed;
    }

protected:
    /// `count()` if there is no such record.
    std::size_t positionOf(auto field, const auto& value) const {
        const auto matches = [&](const T& record) { return std::invoke(field, record) == value; };
        return static_cast<std::size_t>(std::find_if(m_data.begin(), m_data.end(), matches) - m_data.begin());
    }

    /// Takes the first record out.
    Found pop() {
        Found first = get(0);
        remove(0);
        return first;
    }

    /// Puts `record` in the place of the one with the same `field`, or else at the end.
    void put(auto field, T record) {
        const std::size_t position = positionOf(field, std::invoke(field, record));
        if (position < count()) {
            update(position, [&record](T& held) { held = std::move(record); });
        } else {
            add(std::move(record));
        }
    }

private:
    void announce(const ListChange& change) const { m_changed.emit(change); }

    std::vector<T> m_data;
    mutable Signal<const ListChange&> m_changed;
};

/// Records that wait their turn, at most one for each value of the field `Key`.
template <class T, auto Key>
class KeyedQueue : public DataList<T> {
public:
    /// A newer record takes the place of the waiting one with its key.
    void add(T record) { this->put(Key, std::move(record)); }
    using DataList<T>::pop;
};

} // namespace mj
