// A data folder that holds many accounts before a load run begins, so that a run measures a stand-in that has known
// a crowd for a long time.
#pragma once

#include <string>
#include <vector>

namespace mj::load {

/// Writes the state file of `dataDirectory` with `count` guests, whose device ids are `devicePrefix` and a number, in
/// the stand-in's own format. Throws std::runtime_error when the folder holds a state file already, which it never
/// overwrites, or when the file cannot be written.
void seedAccounts(const std::string& dataDirectory, int count, const std::string& devicePrefix);

/// Writes the state file of `dataDirectory` as `seedAccounts` does, with a guest for each of `playerDevices` too, and
/// with every stored number of every account, the bots' included, where the stand-in's reading stops and play is
/// nearest to overflowing.
void seedAccountsAtTheEdges(const std::string& dataDirectory, int count, const std::string& devicePrefix,
                            const std::vector<std::string>& playerDevices);

} // namespace mj::load
