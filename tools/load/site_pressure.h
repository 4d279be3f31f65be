// Two more kinds of clients that press on the stand-in's site: ones that ask for a large pack again and again and read
// it a byte a second, while a new client asks for the site list; and one signed-in client whose every packet the
// stand-in refuses, to see how much a flood of refusals adds to the log.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace mj::load {

struct SitePressureOptions {
    int packReaders = 0;
    std::string pack = "friendsAnim.zip";
    double packEvery = 3;
    double packSeconds = 30;
    double refusedSeconds = 0;
};

void addSitePressureOptions(CLI::App& app, SitePressureOptions& options);

/// The sizes of those of `logs` that exist, by path.
using LogSizes = std::vector<std::pair<std::string, std::uintmax_t>>;
LogSizes sizesOf(const std::vector<std::string>& logs);
/// Prints how much each log grew since `before`, as PREFIX_NAME_grew in MiB.
void printGrowth(const std::string& prefix, const LogSizes& before);

/// Runs what `options` asks for, one after the other, at the stand-in whose site and gate are given, and prints one
/// "name value unit" a line. The log files whose growth is told are those that exist of `logs`.
void runSitePressure(const SitePressureOptions& options, const std::string& site, const std::string& gateHost,
                     int gatePort, const std::vector<std::string>& logs);

} // namespace mj::load
