#include "anim_convert/anim_preview.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "anim_convert/anim_converter.h"
#include "base/log.h"
#include "engine/dict.h"
#include "engine/drawing/stage.h"
#include "ui/widgets/node.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("AnimPreview");

} // namespace

bool AnimPreview::convertRequested() {
    Dict request("animXml");
    const std::string xmlPath = request.getString("animXmlPath");
    if (xmlPath.empty()) {
        m_lastError = fmt::format("{}: no file was named", kPathError);
        logger.printInfo("{}", m_lastError);
        return false;
    }
    try {
        const anim_convert::Converted converted = anim_convert::convertFile(xmlPath, m_tableFolder);
        Dict("animLua").setString("animLuaPath", converted.modulePath);
        request.setString("flag", " ");
        logger.printInfo("{} is {}", xmlPath, converted.file);
        return true;
    } catch (const anim_convert::ConvertError& error) {
        m_lastError = fmt::format("{}: {}", kPathError, error.what());
        logger.printInfo("{}", m_lastError);
        return false;
    }
}

void AnimPreview::playRequested() {
    const std::string path = Dict("animLua").getString("animLuaPath");
    // The editor places a table's nodes on the screen from its top-left corner, as the table stands on the stage.
    if (!m_stage) m_stage = stageRoot().add<Node>();
    if (m_playing) m_playing->release();
    AtomAnimManager& manager = AtomAnimManager::getInstance();
    // The file may have been written again since it was last read.
    manager.forget(path);
    m_playing = manager.playAnim(path, m_stage.get(), std::nullopt, std::nullopt, false);
}

bool AnimPreview::preview() {
    if (!convertRequested()) return false;
    playRequested();
    return true;
}

} // namespace mj
