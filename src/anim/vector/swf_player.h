// Plays a vector frame table as a small tree: one picture for each occupied depth, placed by its matrix, coloured by
// its colour transform and masked where a mask depth covers it. A frame timer applies one frame a tick.
//
//     auto& wind = parent.add<SwfPlayer>(SwfTables::get("gf_anim_swf_info"));
//     wind.setCompleteEvent([this] { onWindBlown(); });
//     wind.play(1, true);
#pragma once

#include "anim/vector/swf_table.h"
#include "ui/widgets/node.h"

#include <functional>
#include <map>

namespace mj {

class Image;

/// Its size is the table's stage.
class SwfPlayer : public Node {
public:
    using FrameEvent = std::function<void(int frame)>;
    using NodeCallback = std::function<void(const std::string& name, DrawingBase& node)>;

    /// `pinMap` names the atlas's frame map in place of the table's. Throws `std::logic_error`, naming the map, when
    /// the atlas has no pictures of the table.
    explicit SwfPlayer(const SwfInfo& info, std::optional<std::string> pinMap = {});

    /// Called when the play ends, on the last frame when kept and on an empty stage otherwise, and by every `stop`.
    void setCompleteEvent(std::function<void()> callback) { m_completeCallback = std::move(callback); }
    /// Called right after `frame` has been applied, in every pass. One callback a frame; a later one replaces it.
    void setFrameEvent(int frame, FrameEvent callback) { m_frameCallbacks[frame] = std::move(callback); }
    /// Called when a node of that name is placed.
    void setNodeCallback(std::string name, NodeCallback callback) {
        m_nodeCallbacks[std::move(name)] = std::move(callback);
    }

    /// From `frame`, `repeatCount` passes (0 or less: without end). A kept player stays on its last frame; one that
    /// is not kept removes itself at the end.
    void play(int frame = 1, bool isKeep = false, int repeatCount = 1, FineMillis delay = {});
    /// Ends the play: the completion callback, then, unless kept, the player removes itself.
    void stop();
    /// Stands still on `frame`, or on the one it has come to; past the last frame it stands on the last.
    void pause(std::optional<int> frame = {});
    /// Applies frames 1 to `frame` at once, with their callbacks; a running play goes on from there. Throws
    /// `std::logic_error` past the last frame.
    void gotoAndStop(int frame);

    /// The next frame to apply, from 1.
    int currentFrame() const { return m_currframe; }
    const SwfInfo& info() const { return m_info; }
    /// The picture of the table's character, such as "gf_anim_swf_pin/gf_anim_3.png".
    std::string frameName(int character) const;

protected:
    void teardown() override;

private:
    struct Mask {
        int character = 0;
        int clipDepth = 0;
        std::optional<Matrix> matrix;
    };
    struct PieceMask {
        Handle<Image> image;
        std::string frame;
        std::optional<Matrix> matrix;
    };

    void startTimer();
    void stopTimer() { m_animTimer.destroy(); }
    bool isNeedRepeat() const { return m_repeatCount <= 0 || m_playTimes < m_repeatCount; }
    void onTimer();
    void apply(const SwfCommand& command);
    void place(const SwfCommand& command);
    void remove(int depth);
    DrawingBase* pieceAt(int depth) const;
    DrawingBase& createSprite(int character, int depth);
    void setMask(int fromDepth, int toDepth, int character, const std::optional<Matrix>& matrix);
    void removeMask(int fromDepth, int toDepth);
    void setPieceMask(DrawingBase& piece, const std::string& frame, const std::optional<Matrix>& matrix);
    void removePieceMask(DrawingBase& piece);
    void clearPieces();

    const SwfInfo& m_info;
    std::string m_atlas;
    std::map<std::pair<int, int>, Handle<DrawingBase>> m_spriteMap;
    std::map<int, int> m_imgMap;
    std::map<int, Mask> m_depthTypeMap;
    std::map<const DrawingBase*, PieceMask> m_masks;
    std::function<void()> m_completeCallback;
    std::map<int, FrameEvent> m_frameCallbacks;
    std::map<std::string, NodeCallback, std::less<>> m_nodeCallbacks;
    int m_currframe = 1;
    int m_repeatCount = 1;
    bool m_isKeep = false;
    bool m_played = false;
    FineMillis m_delay{};
    Handle<Timer> m_animTimer;
    int m_playTimes = 0;
};

} // namespace mj
