/*
 * Reads text tables from JSON files into one shared table and looks texts up in it by key. Each
 * load merges into what earlier loads left, so several files can serve together.
 */
#include "engine/game_string.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/system.h"

#include <stdexcept>

namespace mj {

void GameString::load(const std::string& file, std::string_view language) {
    const std::string suffix(language.empty() ? System::getLanguage() : language);
    for (const std::string& name : {file + "_" + suffix, file}) {
        const Json table = Json::decode(readFile(assetDirectory() + "/text/" + name + ".json").value_or(""));
        if (!table.isObject()) continue;
        getInstance().m_entries.merge(table);
        return;
    }
    throw std::logic_error("load string file failed, not default string file exist");
}

std::string GameString::format(std::string_view key, const std::vector<std::string>& values) {
    const std::vector<std::string> pieces = split(get(key), "%s");
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Value i - 1 goes before piece i: "a %s b %s c" with the one value "X" gives "a X b  c".
        // A place without a value stays empty, and surplus values are ignored.
        if (i > 0 && i <= values.size()) text += values[i - 1];
        text += pieces[i];
    }
    return text;
}

std::vector<std::string> GameString::getList(std::string_view key) {
    std::vector<std::string> texts;
    for (const Json& text : getInstance().m_entries[key].items()) texts.push_back(text.asString());
    return texts;
}

} // namespace mj
