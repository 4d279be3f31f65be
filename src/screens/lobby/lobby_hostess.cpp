/*
 * Maps rule sets to hostesses and hostesses to the functions that supply them. The table is shared
 * by the whole program, so what is added once serves each lobby until it is cleared.
 */
#include "screens/lobby/lobby_hostess.h"

#include <map>

namespace mj {
namespace {

std::map<Hostess, LobbyHostesses::Source>& sources() {
    // Made on first use, so it exists whenever the first `add` runs.
    static std::map<Hostess, LobbyHostesses::Source> table;
    return table;
}

} // namespace

std::optional<Hostess> hostessOf(GameType type) {
    switch (type) {
    case GameType::GBMJ: return Hostess::Guobiao;
    case GameType::SHMJ: return Hostess::Shanghai;
    case GameType::HBMJ: return Hostess::Hebei;
    case GameType::GDMJ: return Hostess::Guangdong;
    case GameType::WHMJ:
    case GameType::SCXZMJ: return Hostess::Wuhan;
    case GameType::CSMJ:
    case GameType::SCXLMJ: return Hostess::Changsha;
    default: return std::nullopt;
    }
}

void LobbyHostesses::add(Hostess kind, Source source) {
    // A second source for the same kind replaces the first.
    sources()[kind] = std::move(source);
}

void LobbyHostesses::clear() {
    sources().clear();
}

LobbyHostess* LobbyHostesses::get(Hostess kind) {
    const auto found = sources().find(kind);
    // Calling an empty function would throw, so an empty source counts as no hostess.
    return found != sources().end() && found->second ? found->second() : nullptr;
}

} // namespace mj
