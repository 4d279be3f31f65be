// Turns the animation editor's XML into a keyframe table of assets/animations, written below "atomAnimTable".
#pragma once

#include "base/json.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mj::anim_convert {

/// Why a conversion stopped; nothing was written.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The table of an editor document: its resources as node entries, then its animations, then the root's own fields.
/// Throws `ConvertError` for a document that is no XML, has another root, or names an unknown animation.
Json convertDocument(std::string_view xml);

/// The file name up to its first ".": "flower" for "…/animation/a/flower.xml".
std::string tableName(std::string_view xmlPath);

/// The folders between the first one named "animation" and the file, none without such a folder. A ".." among
/// them would lead out of the table folder and throws `ConvertError`.
std::vector<std::string> subfolders(std::string_view xmlPath);

/// "atomAnimTable/<folders>/<name>", as `AtomAnimManager::playAnim` takes it. Throws `ConvertError` for a path that
/// names no table or climbs out of its folder.
std::string modulePathOf(std::string_view xmlPath);

/// A table's text: its root's fields, then one entry a line.
std::string tableText(const Json& table);

struct Converted {
    /// As `modulePathOf` gives it.
    std::string modulePath;
    /// The written file.
    std::string file;
};

/// Reads `xmlPath`, converts it and writes `<tableFolder>/<modulePath>.json`. Throws `ConvertError` when the file
/// cannot be read, converted or written.
Converted convertFile(const std::string& xmlPath, const std::string& tableFolder);

} // namespace mj::anim_convert
