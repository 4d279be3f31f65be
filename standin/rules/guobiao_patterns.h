// The Guobiao patterns that the stand-in knows, and what they are worth.
#pragma once

#include "standin/rules/reading.h"

namespace mj::standin {

Score guobiaoScore(const Reading& hand);

} // namespace mj::standin
