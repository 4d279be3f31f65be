// The base of every model that is a list of records.
#pragma once

#include "base/property.h"

#include <algorithm>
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

/// Positions count from 0. A change of the elements notifies nobody; a list that views follow has a property for that.
///
/// Records that views bind to are held as `std::shared_ptr`, since a row or a popup goes on showing its record after
/// the list has been refilled.
template <class T>
class DataList {
public:
    using Found = typename FoundRecord<T>::Type;

    /// Written true after the last element has come from the server.
    Property<bool> init{false};

    void add(T record) { m_data.push_back(std::move(record)); }

    void remove(std::size_t position) {
        if (position < m_data.size()) m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(position));
    }

    Found get(std::size_t position) const { return position < m_data.size() ? Found(m_data[position]) : Found(); }
    std::size_t count() const { return m_data.size(); }

    void clear() {
        m_data.clear();
        init.set(false);
    }

    void sort(auto goesBefore) { std::stable_sort(m_data.begin(), m_data.end(), goesBefore); }

    const std::vector<T>& getData() const { return m_data; }
    std::vector<T>& getData() { return m_data; }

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
            m_data[position] = std::move(record);
        } else {
            add(std::move(record));
        }
    }

private:
    std::vector<T> m_data;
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
