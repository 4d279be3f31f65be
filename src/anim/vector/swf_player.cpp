/*
 * Applies a table's per-frame commands to child nodes in time with a timer. A tick runs through
 * `onTimer`, which passes the frame's commands to `apply` and on to `place` or `remove`, then lays
 * the masks over the pieces and calls the frame's callback. Frames are changes to what already
 * stands, so frame n is reached by applying 1 to n, which `gotoAndStop` does by calling `onTimer`
 * directly. Pieces are looked up by a name made from their depth, while `m_spriteMap` keeps
 * handles to them, hidden ones included, for reuse.
 */
#include "anim/vector/swf_player.h"

#include "engine/pictures.h"
#include "ui/widgets/image.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mj {
namespace {

std::string pieceName(int depth) {
    return fmt::format("n_{}", depth);
}

} // namespace

// The table is held by reference and must outlive the player, as those from `SwfTables::get` do. A
// map name such as "gf_anim_swf_pin_map" loses its last four characters to give the atlas. No
// character is defined yet, so `frameName(1)` asks for picture 1 itself.
SwfPlayer::SwfPlayer(const SwfInfo& info, std::optional<std::string> pinMap) : m_info(info) {
    const std::string map = pinMap.value_or(info.imagePinMapName);
    m_atlas = map.ends_with("_map") ? map.substr(0, map.size() - 4) : map;
    if (!Pictures::getInstance().contains(frameName(1))) throw std::logic_error("no atlas frame map " + map);
    setSize(info.size);
}

std::string SwfPlayer::frameName(int character) const {
    const auto image = m_imgMap.find(character);
    return fmt::format("{}/{}_{}.png", m_atlas, m_info.imageName, image == m_imgMap.end() ? character : image->second);
}

void SwfPlayer::play(int frame, bool isKeep, int repeatCount, FineMillis delay) {
    m_depthTypeMap.clear();
    if (frame > 1) gotoAndStop(frame);
    m_currframe = frame;
    m_repeatCount = repeatCount;
    m_isKeep = isKeep;
    m_played = true;
    m_delay = delay;
    startTimer();
    m_playTimes = 0;
}

void SwfPlayer::startTimer() {
    stopTimer();
    m_animTimer = every(
        1000.0ms / m_info.fps, [this] { onTimer(); }, m_delay);
}

void SwfPlayer::stop() {
    stopTimer();
    // The callback may destroy the player, and `self` then tests false. The keep flags are read
    // after it, so a callback that calls `play(1, true)` keeps the player.
    const Handle<SwfPlayer> self = *this;
    if (m_completeCallback) m_completeCallback();
    if (self && !(m_played && m_isKeep)) destroy();
}

void SwfPlayer::pause(std::optional<int> frame) {
    stopTimer();
    // `m_currframe` is the next frame to apply, so after the last of 10 frames it is 11 and has to
    // be brought down to 10.
    gotoAndStop(std::min(frame.value_or(m_played ? m_currframe : 1), m_info.fnum));
}

void SwfPlayer::gotoAndStop(int frame) {
    if (frame > m_info.fnum)
        throw std::logic_error(fmt::format("the frame can not be more than the total frame:{}", m_info.fnum));
    m_currframe = 1;
    const Handle<SwfPlayer> self = *this;
    // `onTimer` advances `m_currframe` itself: `gotoAndStop(3)` calls it three times and leaves 4.
    // The loop ends early if a callback destroys the player.
    for (int i = 1; i <= frame && self; ++i) onTimer();
}

void SwfPlayer::onTimer() {
    // The end is noticed one tick after the last frame. With `fnum` 3 and two passes, tick 4
    // counts the first pass, clears the stage and applies frame 1 at once; tick 7 counts the
    // second and stops, with the pieces left standing if kept.
    if (m_currframe > m_info.fnum) {
        ++m_playTimes;
        const bool repeat = isNeedRepeat();
        if (!m_isKeep || repeat) clearPieces();
        m_currframe = 1;
        if (!repeat) {
            stop();
            return;
        }
    }
    if (m_currframe > static_cast<int>(m_info.frames.size())) {
        stop();
        return;
    }
    for (const SwfCommand& command : m_info.frames[static_cast<std::size_t>(m_currframe - 1)]) apply(command);
    // Masks are laid after the whole frame is applied, so that pieces placed by its later commands
    // are covered too.
    for (const auto& [depth, mask] : m_depthTypeMap)
        if (mask.character != 0) setMask(depth, mask.clipDepth, mask.character, mask.matrix);
    // Advanced before the callback, so that a callback calling `gotoAndStop` or `play` has the
    // last word on `m_currframe`.
    const int applied = m_currframe++;
    if (const auto callback = m_frameCallbacks.find(applied); callback != m_frameCallbacks.end() && callback->second)
        callback->second(applied);
}

void SwfPlayer::apply(const SwfCommand& command) {
    switch (command.code) {
    case SwfCommand::Code::Define: m_imgMap[command.character] = command.image; break;
    case SwfCommand::Code::Place: place(command); break;
    case SwfCommand::Code::Remove: remove(command.depth); break;
    }
}

void SwfPlayer::place(const SwfCommand& command) {
    const int depth = command.depth;
    // Once a depth is recorded as a mask, later places there go to the record and make no piece.
    // Character 0 then changes the matrix and leaves the mask's picture and reach as they are.
    if (const auto mask = m_depthTypeMap.find(depth); command.clipDepth != 0 || mask != m_depthTypeMap.end()) {
        Mask& record = m_depthTypeMap[depth];
        if (command.character != 0) {
            record.character = command.character;
            record.clipDepth = command.clipDepth;
        }
        record.matrix = command.matrix;
        return;
    }
    DrawingBase* piece = pieceAt(depth);
    if (!command.nodeName.empty() && command.character != 0) {
        auto& node = add<Node>();
        node.setName(pieceName(depth));
        node.setLevel(depth);
        m_spriteMap[{command.character, depth}] = node;
        if (const auto callback = m_nodeCallbacks.find(command.nodeName); callback != m_nodeCallbacks.end())
            callback->second(command.nodeName, node);
        piece = &node;
    } else if (command.character != 0) {
        if (auto* image = dynamic_cast<Image*>(piece)) {
            image->setFile(frameName(command.character));
            image->setSize(image->getResSize());
            image->setVisible(true);
        } else {
            piece = &createSprite(command.character, depth);
        }
    }
    // Character 0 at a depth where nothing stands is ignored. A missing matrix or colour leaves
    // the piece's own in place.
    if (!piece) return;
    if (command.matrix) piece->setMatrix(*command.matrix);
    if (command.color) piece->setColorTransform(command.color->factors, command.color->offset);
}

void SwfPlayer::remove(int depth) {
    if (DrawingBase* piece = pieceAt(depth)) {
        // It waits, hidden and nameless, in case the pass places it again.
        piece->setName("");
        removePieceMask(*piece);
        piece->setVisible(false);
    }
    if (const auto mask = m_depthTypeMap.find(depth); mask != m_depthTypeMap.end()) {
        removeMask(depth, mask->second.clipDepth);
        m_depthTypeMap.erase(mask);
    }
}

DrawingBase* SwfPlayer::pieceAt(int depth) const {
    return getChildByName(pieceName(depth));
}

DrawingBase& SwfPlayer::createSprite(int character, int depth) {
    Handle<DrawingBase>& kept = m_spriteMap[{character, depth}];
    auto* image = dynamic_cast<Image*>(kept.get());
    if (!image) {
        image = &add<Image>(frameName(character));
        kept = *image;
    } else if (image->getFile() != frameName(character)) {
        // `place` may have changed the picture without changing the key. Character 3 put at depth
        // 1, swapped there for 4 and then removed, still lies under {3, 1} with 4's picture when 3
        // returns.
        image->setFile(frameName(character));
        image->setSize(image->getResSize());
    }
    image->setName(pieceName(depth));
    image->setLevel(depth);
    image->setVisible(true);
    return *image;
}

void SwfPlayer::setMask(int fromDepth, int toDepth, int character, const std::optional<Matrix>& matrix) {
    // The mask's own depth is left out: from 2 to 5 covers the pieces at 3, 4 and 5.
    for (int depth = fromDepth + 1; depth <= toDepth; ++depth)
        if (DrawingBase* piece = pieceAt(depth)) setPieceMask(*piece, frameName(character), matrix);
}

void SwfPlayer::removeMask(int fromDepth, int toDepth) {
    for (int depth = fromDepth + 1; depth <= toDepth; ++depth)
        if (DrawingBase* piece = pieceAt(depth)) removePieceMask(*piece);
}

void SwfPlayer::setPieceMask(DrawingBase& piece, const std::string& frame, const std::optional<Matrix>& matrix) {
    PieceMask& mask = m_masks[&piece];
    // This runs again for a covered piece at each applied frame, so the image is rebuilt only for
    // a new picture. The rebuild also empties `mask.matrix`, which makes the test below set the
    // matrix on the new image.
    if (!mask.image || mask.frame != frame) {
        if (mask.image) {
            piece.delMaskDrawing(*mask.image);
            mask.image->destroy();
        }
        mask = {add<Image>(frame), frame, {}};
        piece.setMaskDrawing(*mask.image);
    }
    if (matrix && matrix != mask.matrix) {
        mask.image->setMatrix(*matrix);
        mask.matrix = matrix;
    }
}

void SwfPlayer::removePieceMask(DrawingBase& piece) {
    const auto mask = m_masks.find(&piece);
    if (mask == m_masks.end()) return;
    if (mask->second.image) {
        piece.delMaskDrawing(*mask->second.image);
        mask->second.image->destroy();
    }
    m_masks.erase(mask);
}

void SwfPlayer::clearPieces() {
    // `m_masks` is keyed by the pieces' addresses, so it is emptied together with them; a key left
    // behind could match a later piece at the same address.
    for (auto& [piece, mask] : std::exchange(m_masks, {}))
        if (mask.image) mask.image->destroy();
    for (auto& [key, piece] : std::exchange(m_spriteMap, {})) piece.destroy();
}

void SwfPlayer::teardown() {
    stopTimer();
    m_completeCallback = {};
    m_frameCallbacks.clear();
    m_nodeCallbacks.clear();
    Node::teardown();
}

} // namespace mj
