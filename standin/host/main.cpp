#include "base/heaps.h"
#include "base/random.h"
#include "standin/host/gate.h"
#include "standin/host/host.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Before any thread starts: what a burst of large requests held goes back once they are answered.
    mj::keepHeapsFew();
    mj::standin::reserveDescriptors();
    mj::standin::HostOptions options{.seed = mj::Random::freshSeed()};
    const CLI::Range ports(0, 65535);

    CLI::App app("A local stand-in for the mahjong game server. Its first line of output is the URL for --server.");
    app.add_option("--http-port", options.httpPort, "Port of the web site; 0 picks a free one")->check(ports);
    app.add_option("--port", options.gatePort, "Port of the game connection; 0 picks a free one")->check(ports);
    app.add_option("--data-dir", options.dataDirectory,
                   "Where the accounts and the crash dumps that clients post are kept; without it neither is");
    app.add_option("--seed", options.seed, "Deals the same tiles in every run");
    app.add_option("--speed", options.speed, "Runs the tables this many times faster")->check(CLI::Range(1, 1000));
    CLI11_PARSE(app, argc, argv);

    // A write past the limit on the size of a file fails, as on a full disk, and is logged; it does not end the
    // stand-in.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        mj::standin::serve(options);
    } catch (const std::exception& error) {
        std::cerr << "mahjong-standin: " << error.what() << '\n';
        return 1;
    }
}
