// The animation editor's preview: converts the editor's file into a table and plays it until the next preview. The
// editor names the file in the dictionary "animXml" ("animXmlPath") and reads back the table's path ("animLuaPath"
// of "animLua") and the status ("flag" of "animXml", a blank once the table is written).
#pragma once

#include "anim/keyframe/atom_anim_node.h"
#include "base/owner.h"

#include <string>

namespace mj {

class Node;

class AnimPreview {
public:
    static constexpr std::string_view kPathError = "Path can't get!!! Please check it";

    /// Tables are written below `tableFolder`, which the `AtomAnimManager` in use plays from.
    explicit AnimPreview(std::string tableFolder) : m_tableFolder(std::move(tableFolder)) {}

    /// Converts the file that "animXmlPath" names and sets "animLuaPath" and the blank "flag". A missing path or a
    /// conversion that failed is logged with `kPathError` and leaves both as they were; it tells which.
    bool convertRequested();
    /// Plays the table that "animLuaPath" names under the preview's own node, in place of the one before, and keeps
    /// it after its end. A table written again since its last play is read again.
    void playRequested();
    /// Both, as when the editor asks for a preview of its file.
    bool preview();

    /// The node under which the previews play; none before the first.
    DrawingBase* stage() const { return m_stage.get(); }
    Handle<AtomAnimNode> playing() const { return m_playing; }
    /// Why the last conversion failed.
    const std::string& lastError() const { return m_lastError; }

private:
    std::string m_tableFolder;
    Handle<Node> m_stage;
    Handle<AtomAnimNode> m_playing;
    std::string m_lastError;
};

} // namespace mj
