// A small seeded random source that gives the same numbers on every platform. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace mj {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// A seed from the operating system.
    static std::uint64_t freshSeed();

    std::uint64_t next();
    /// A whole number from `low` to `high`, both included; `low` if the range is empty.
    int between(int low, int high);
    /// A number from 0 up to, but not including, 1.
    double real();
    double real(double low, double high) { return low + (high - low) * real(); }
    bool chance(double probability) { return real() < probability; }

    /// One element of a list that is not empty.
    auto& pick(auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

    void shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    std::uint64_t m_state;
};

} // namespace mj
