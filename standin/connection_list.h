// The server's connections in the order in which they came, with a count of the steps that walks through them took.
#pragma once

#include "standin/connection.h"

#include <cstddef>
#include <list>
#include <memory>

namespace mj::standin {

/// A connection leaves it in a step of its own, wherever it lies. Every walk through it is counted (`steps`), so that
/// a test can hold that what one connection does costs nothing for each of the others.
class ConnectionList {
    using List = std::list<std::shared_ptr<Connection>>;

public:
    class Iterator {
    public:
        using value_type = std::shared_ptr<Connection>;
        using difference_type = std::ptrdiff_t;

        const value_type& operator*() const { return *m_at; }
        const value_type* operator->() const { return &*m_at; }
        Iterator& operator++() {
            ++m_at;
            ++*m_steps;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        friend class ConnectionList;
        Iterator(List::const_iterator at, std::size_t* steps) : m_at(at), m_steps(steps) {}

        List::const_iterator m_at;
        std::size_t* m_steps;
    };

    Iterator begin() const { return {m_list.begin(), &m_steps}; }
    Iterator end() const { return {m_list.end(), &m_steps}; }
    std::size_t size() const { return m_list.size(); }

    List::iterator add(std::shared_ptr<Connection> connection) {
        return m_list.insert(m_list.end(), std::move(connection));
    }
    void erase(List::iterator place) { m_list.erase(place); }

    /// From one connection to the next, in every walk so far.
    std::size_t steps() const { return m_steps; }

private:
    List m_list;
    mutable std::size_t m_steps = 0;
};

} // namespace mj::standin
