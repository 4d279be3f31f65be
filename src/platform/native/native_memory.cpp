/*
 * Keeps JSON objects by name in one map. The setters create a dictionary on its first write, and
 * the getters read through `value`, which answers a missing dictionary with a default `Json`, so
 * that their own fallbacks apply.
 */
#include "platform/native/native_memory.h"

namespace mj {

void NativeMemory::setString(std::string_view dictionary, std::string_view key, std::string_view value) {
    auto found = m_dictionaries.find(dictionary);
    if (found == m_dictionaries.end()) found = m_dictionaries.emplace(std::string(dictionary), Json::object()).first;
    found->second.set(key, value);
}

void NativeMemory::setInt(std::string_view dictionary, std::string_view key, std::int64_t value) {
    auto found = m_dictionaries.find(dictionary);
    if (found == m_dictionaries.end()) found = m_dictionaries.emplace(std::string(dictionary), Json::object()).first;
    found->second.set(key, value);
}

// The reference points into the map or at the shared `none`, so it is to be used before the
// dictionary is next written or erased.
const Json& NativeMemory::value(std::string_view dictionary, std::string_view key) const {
    static const Json none;
    const auto found = m_dictionaries.find(dictionary);
    return found == m_dictionaries.end() ? none : found->second[key];
}

std::optional<std::string> NativeMemory::getString(std::string_view dictionary, std::string_view key) const {
    return value(dictionary, key).toString();
}

std::int64_t NativeMemory::getInt(std::string_view dictionary, std::string_view key, std::int64_t fallback) const {
    return value(dictionary, key).asInt64(fallback);
}

bool NativeMemory::contains(std::string_view dictionary, std::string_view key) const {
    // An empty key, which is the default argument, asks for the dictionary itself, so a value
    // stored under an empty key can't be tested for here.
    if (key.empty()) return m_dictionaries.contains(dictionary);
    return value(dictionary, key).exists();
}

void NativeMemory::erase(std::string_view dictionary) {
    if (const auto found = m_dictionaries.find(dictionary); found != m_dictionaries.end()) m_dictionaries.erase(found);
}

} // namespace mj
