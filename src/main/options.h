// The client's command line.
#pragma once

#include "platform/window.h"

#include <string>
#include <variant>

namespace mj {

struct Options {
    WindowOptions window{.title = "麻将"};
    std::string dataDirectory;
};

/// The options, or the exit status once help or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, char** argv);

} // namespace mj
