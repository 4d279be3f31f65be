#include "tools/load/seeded_accounts.h"

#include "base/files.h"
#include "standin/server.h"

#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace mj::load {

namespace {

void seed(const std::string& dataDirectory, int count, const std::string& devicePrefix,
          const std::vector<std::string>& playerDevices, bool atTheEdges) {
    const std::string path = dataDirectory + "/standin.json";
    if (std::filesystem::exists(path)) throw std::runtime_error(path + " exists already: no accounts were added");
    standin::Accounts accounts{Json()};
    for (int index = 0; index < count; ++index) accounts.addGuest(devicePrefix + "-" + std::to_string(index));
    for (const std::string& device : playerDevices) accounts.addGuest(device);
    standin::SavedState state{.accounts = accounts.all(), .bills = Json::array(), .redPackets = Json::array()};
    if (atTheEdges) {
        // The days of the stand-in about to start, which counts them from now.
        const standin::Server clock({.startTime = std::time(nullptr)});
        for (auto& [id, account] : state.accounts) standin::putAtTheEdges(account, clock.today(), clock.unixTime());
    }
    if (!writeFile(path, state.encode())) throw std::runtime_error("cannot write " + path);
}

} // namespace

void seedAccounts(const std::string& dataDirectory, int count, const std::string& devicePrefix) {
    seed(dataDirectory, count, devicePrefix, {}, false);
}

void seedAccountsAtTheEdges(const std::string& dataDirectory, int count, const std::string& devicePrefix,
                            const std::vector<std::string>& playerDevices) {
    seed(dataDirectory, count, devicePrefix, playerDevices, true);
}

} // namespace mj::load
