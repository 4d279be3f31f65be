/*
 * Reads vector frame tables from JSON files and keeps them in memory by name. `SwfTables::get`
 * looks in the map first, and on a miss decodes the file and has `SwfInfo::fromJson` turn its
 * arrays into typed commands. Malformed matrices, colour transforms and command codes throw during
 * that step, before the table is stored.
 */
#include "anim/vector/swf_table.h"

#include "base/files.h"
#include "base/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace mj {
namespace {

std::optional<Matrix> matrix(const Json& value) {
    // Anything but an array means no matrix, which the player takes as leaving the piece where it
    // is.
    if (!value.isArray()) return {};
    if (value.size() != 6) throw std::logic_error("a matrix has six numbers: " + value.encode());
    const auto at = [&](std::size_t i) { return value[i].asFloat(); };
    return Matrix{at(0), at(1), at(2), at(3), at(4), at(5)};
}

std::optional<SwfColorTransform> colorTransform(const Json& value) {
    if (!value.isArray()) return {};
    if (value.size() != 8) throw std::logic_error("a colour transform has eight numbers: " + value.encode());
    const auto at = [&](std::size_t i) { return value[i].asFloat(); };
    return SwfColorTransform{{at(0), at(1), at(2), at(3)}, {at(4), at(5), at(6), at(7)}};
}

// The first element is the code and the meaning of the rest depends on it. [1, 7, 3] defines
// character 7 as picture 3, and [3, 5] removes what stands at depth 5.
SwfCommand command(const Json& value) {
    SwfCommand command;
    switch (value[0].asInt()) {
    case 1:
        command.code = SwfCommand::Code::Define;
        command.character = value[1].asInt();
        command.image = value[2].asInt();
        break;
    case 2:
        command.code = SwfCommand::Code::Place;
        command.depth = value[1].asInt();
        command.character = value[2].asInt();
        command.matrix = matrix(value[3]);
        command.color = colorTransform(value[4]);
        command.clipDepth = value[5].asInt();
        if (value[6].isString()) command.nodeName = value[6].asString();
        break;
    case 3:
        command.code = SwfCommand::Code::Remove;
        command.depth = value[1].asInt();
        break;
    default: throw std::logic_error("no frame command is " + value.encode());
    }
    return command;
}

} // namespace

SwfInfo SwfInfo::fromJson(std::string name, const Json& table) {
    SwfInfo info{.name = std::move(name),
                 .fps = std::max(table["fps"].asInt(24), 1),
                 .fnum = std::max(table["fnum"].asInt(1), 1),
                 .size = {table["width"].asFloat(), table["height"].asFloat()},
                 .imageName = table["imageName"].asString(),
                 .imagePinMapName = table["imagePinMapName"].asString()};
    for (const Json& frame : table["frames"].items()) {
        // The entry is added before its commands are read, so a frame without commands still holds
        // its place and frame n stays at index n - 1.
        auto& commands = info.frames.emplace_back();
        for (const Json& each : frame.items()) commands.push_back(command(each));
    }
    return info;
}

SwfTables::SwfTables(std::string folder) : m_folder(std::move(folder)) {}

const SwfInfo& SwfTables::get(const std::string& name) {
    auto& tables = getInstance().m_tables;
    // Map entries do not move when others are added, so the returned reference stays good for
    // players that hold it. A failed load throws before `emplace`, and the next call tries the
    // file again.
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    const std::string file = fmt::format("{}/{}.json", getInstance().m_folder, name);
    const auto text = readFile(file);
    const Json table = text ? Json::decode(*text) : Json();
    if (!table.isObject()) throw std::logic_error("no vector frame table at " + file);
    return tables.emplace(name, SwfInfo::fromJson(name, table)).first->second;
}

std::vector<std::string> SwfTables::names() {
    std::vector<std::string> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list in place of an
    // exception. Directory order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(getInstance().m_folder, error))
        if (entry.path().extension() == ".json") found.push_back(entry.path().stem());
    std::ranges::sort(found);
    return found;
}

} // namespace mj
