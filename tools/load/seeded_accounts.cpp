#include "tools/load/seeded_accounts.h"

#include "base/files.h"
#include "standin/server.h"

#include <filesystem>
#include <stdexcept>

namespace mj::load {

void seedAccounts(const std::string& dataDirectory, int count, const std::string& devicePrefix) {
    const std::string path = dataDirectory + "/standin.json";
    if (std::filesystem::exists(path)) throw std::runtime_error(path + " exists already: no accounts were added");
    standin::Accounts accounts{Json()};
    for (int index = 0; index < count; ++index) accounts.addGuest(devicePrefix + "-" + std::to_string(index));
    const standin::SavedState state{.accounts = accounts.all(), .bills = Json::array(), .redPackets = Json::array()};
    if (!writeFile(path, state.encode())) throw std::runtime_error("cannot write " + path);
}

} // namespace mj::load
