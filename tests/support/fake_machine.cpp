/*
 * Gives a test's game a data folder of its own and creates the services on top of the in-memory
 * devices. The folder lives as long as the machine, so services started again find their files.
 */
#include "support/fake_machine.h"

#include <cstdlib>
#include <filesystem>

namespace mj {
namespace {

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "mahjong-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

} // namespace

FakeMachine::FakeMachine() : dataDirectory(makeTemporaryFolder()) {}

FakeMachine::~FakeMachine() {
    // With an error code, `remove_all` reports a failed deletion there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataDirectory, ignored);
}

void FakeMachine::start(Globals& globals, Platform platform) {
    globals.create<Services>(devices(), SystemInfo{.dataDirectory = dataDirectory, .platform = platform});
}

void FakeMachine::poll(Millis elapsed) {
    network.advance(elapsed);
    Services::getInstance().poll();
}

} // namespace mj
