/*
 * Keeps one table of throw animations by module name, which playPropThrow searches to run the
 * matching factory.
 */
#include "screens/table/prop_throws.h"

#include <map>

namespace mj {
namespace {

std::map<std::string, PropThrowFactory, std::less<>>& factories() {
    // Built on first use, so even a registration during static initialisation finds it ready.
    static std::map<std::string, PropThrowFactory, std::less<>> table;
    return table;
}

} // namespace

void registerPropThrow(std::string module, PropThrowFactory factory) {
    factories().insert_or_assign(std::move(module), std::move(factory));
}

void unregisterPropThrow(std::string_view module) {
    if (const auto found = factories().find(module); found != factories().end()) factories().erase(found);
}

bool playPropThrow(std::string_view module, DrawingBase& parent, const PropThrow& thrown) {
    const auto found = factories().find(module);
    // An empty factory counts as unregistered, since calling it would throw.
    if (found == factories().end() || !found->second) return false;
    found->second(parent, thrown);
    return true;
}

} // namespace mj
