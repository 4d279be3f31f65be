// The one way in which reading or writing the wire can fail.
#pragma once

#include <stdexcept>

namespace mj {

/// A size limit was broken, or compressed data was corrupt. Whoever reads a connection catches this and closes it.
/// A body that is merely short or odd never throws.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mj
