// A face player that stands on its own: one looping face per seat, all on one root that the caller puts where it
// likes. The table shows chat faces with `AnimFace`; this player is kept for whoever wants a face without a seat.
#pragma once

#include "base/owner.h"
#include "engine/motion/timer.h"
#include "platform/geometry.h"

#include <array>
#include <optional>
#include <string>

namespace mj {

class Images;
class Node;

class ExpressionAnim : public Owner {
public:
    static constexpr Millis kCycle = 2500ms;
    static constexpr int kPlayCount = 1;
    /// The root's level, wherever the caller puts it.
    static constexpr int kLevel = 10;
    static constexpr int kFrameSlot = 1;

    /// Where a seat's face goes when the caller does not say: seats 1 and 2 have a place, the others none.
    struct Placement {
        Vec2 pos;
        Size size;
    };
    static std::optional<Placement> placementOf(int seat);

    /// What `play` takes besides the seat. Unset places come from the seat's placement; an unset size, without one,
    /// is the first frame's.
    struct Face {
        /// A frame-name format with one number field, such as "expression3%03d.png"; the frames lie in the
        /// chat-face atlas.
        std::string format;
        int first = 1;
        int count = 1;
        Millis cycle = kCycle;
        int playCount = kPlayCount;
        std::optional<float> x{};
        std::optional<float> y{};
        std::optional<float> w{};
        std::optional<float> h{};
    };

    ~ExpressionAnim() override;

    /// Plays the face at `seat` (1 to 4) in place of its former one, and gives the shared root, made on first use
    /// and not yet in any scene. Null, and nothing drawn, for another seat or a face without frames.
    Node* play(int seat, const Face& face);
    /// Ends every seat's face; the root stays.
    void stop();
    /// Ends the faces and destroys the root.
    void release();

    /// The face that plays at `seat` now, if any.
    Images* faceAt(int seat) const;

private:
    struct Sprite {
        Handle<Images> drawing;
        int playCount = 0;
    };

    void releaseSprite(int seat);

    Handle<Node> m_root;
    std::array<Sprite, 4> m_sprites{};
};

} // namespace mj
