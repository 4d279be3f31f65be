// The unit that durations are given in, with the literals `800ms` and `3s`.
#pragma once

#include <chrono>

namespace mj {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

} // namespace mj
