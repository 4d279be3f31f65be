#include "engine/dict.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/system.h"

namespace mj {
namespace {

/// The encoding leaves no "/", so no name leads out of the folder.
std::string pathOf(const std::string& name) {
    return System::getStorageDictPath() + percentEncode(name) + ".json";
}

/// Says so in every build: the player may want the copy back.
void setAside(const std::string& path) {
    const auto aside = setAsideDamaged(path);
    FwLog(aside ? fmt::format("{} is damaged; it is kept as {}", path, *aside)
                : fmt::format("{} is damaged and could not be set aside", path));
}

/// Null unless there is a sound copy.
Json readStored(const std::string& name) {
    const std::string path = pathOf(name);
    const auto text = readFile(path);
    if (!text) return {};
    if (Json values = Json::decode(*text); values.isObject()) return values;
    setAside(path);
    return {};
}

} // namespace

bool Dict::load() {
    return (DictStore::getInstance().m_dictionaries[m_name] = readStored(m_name)).exists();
}

std::string Dict::stored() const {
    return Json::object().merge(values()).encode(2) + "\n";
}

bool Dict::save() const {
    const bool saved = writeFile(pathOf(m_name), stored());
    if (!saved) FwLog("Could not save " + pathOf(m_name));
    return saved;
}

void Dict::saveLater(FileWriter& writer) const {
    writer.write(pathOf(m_name), stored());
}

void Dict::setStoredAside() const {
    setAside(pathOf(m_name));
}

bool Dict::remove() {
    DictStore::getInstance().m_dictionaries[m_name] = {};
    return System::removeFile(pathOf(m_name));
}

Json& Dict::values() const {
    const auto [entry, isNew] = DictStore::getInstance().m_dictionaries.try_emplace(m_name);
    if (isNew) entry->second = readStored(m_name);
    return entry->second;
}

} // namespace mj
