// The client's one source of chance, so that a test can seed it.
#pragma once

#include "base/global.h"
#include "base/random.h"

namespace mj {

inline Global<Random> GameRandom;

} // namespace mj
