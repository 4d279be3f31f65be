// The thin bar beside a scrolling list that shows how much of it is in sight and where.
#pragma once

#include "ui/widgets/image.h"

namespace mj {

/// The axis along which something scrolls.
enum class Direction : std::uint8_t { kHorizontal = 1, kVertical = 2 };
using enum Direction;

/// Its length is the frame's share of the content; pulled past either end it shrinks, down to its smallest length.
/// After each gesture it fades out.
class ScrollBar : public Image {
public:
    /// The prop slot of the fade-out.
    static constexpr int kFadeSlot = 0;

    ScrollBar(Direction direction, float frameLength, float viewLength);

    /// For the bars made afterwards, anywhere; without an argument the built-in picture.
    static void setDefaultImage(std::optional<std::string> file = {});
    static void setDefaultInvisibleTime(std::optional<Millis> time = {});
    static void setDefaultSmallestLength(std::optional<float> length = {});

    /// Without an argument these take the class-wide setting.
    void setFile(std::optional<std::string> file = {});
    void setInvisibleTime(std::optional<Millis> time = {});
    void setSmallestLength(std::optional<float> length = {});

    /// These keep the old value when given none, and hide the bar at once.
    void setFrameLength(std::optional<float> length);
    void setViewLength(std::optional<float> length);
    /// Where the frame begins along the axis; shows the bar.
    void setStartPos(std::optional<float> pos);
    /// Places the bar for the content's offset (0 at its start, negative towards its end) and shows it.
    void setScrollPos(float offset);

    /// Hiding fades out. A bar whose frame holds the whole content never shows.
    void setVisible(bool visible) override;
    void setVisibleImmediately(bool visible = false);

    float normalLength() const { return m_frameLength * m_frameLength / m_viewLength; }

private:
    void startFade();

    Direction m_direction;
    float m_frameLength;
    float m_viewLength;
    float m_scrollPos = 0;
    float m_startPos = 0;
    Millis m_invisibleTime;
    float m_smallestLength;
};

} // namespace mj
