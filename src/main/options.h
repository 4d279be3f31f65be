// The client's command line.
#pragma once

#include "main/launch.h"
#include "platform/window.h"

#include <optional>
#include <string>
#include <variant>

namespace mj {

struct Options {
    WindowOptions window{.title = "麻将"};
    std::string dataDirectory;
    /// The hosts, channel ids and keys, and the phone's start values, from `--server` and `--config`.
    Deployment deployment{Deployment::kDefaultServer};
    Json startValues = Launch::defaultStartValues();
    /// The edition to play, by its id, in place of the one that the start record's channel names.
    std::optional<int> edition;
    /// A layout file to show, and show again as it changes, in place of the game.
    std::optional<std::string> previewLayout;
};

/// The options, or the exit status once help or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, char** argv);

/// What to tell a player whose data folder cannot be made or written, where nothing would be kept; else nothing.
std::optional<std::string> dataFolderProblem(const std::string& folder);

} // namespace mj
