// A big hand won in a Sichuan room: a dragon's or a phoenix's wings open across the screen, with the hand's number
// between them for the greatest hands, and the whole picture fades.
#pragma once

#include "ui/widgets/node.h"

namespace mj {

class Image;
class Images;

class AnimationBigFan : public Node {
public:
    static constexpr int AnimLength = 10;
    static constexpr int Long = 0;
    static constexpr int Feng = 1;
    static constexpr Millis kTick = 150ms;
    static constexpr Millis kLength = 2300ms;

    /// 88 and 1 draw the dragon, 64 and 0 the phoenix; any other value draws nothing.
    explicit AnimationBigFan(int fanValue) : m_fanValue(fanValue) {}

    /// Fills the screen; it destroys itself 2300 ms after this.
    void play();
    bool isValid() const { return m_kind >= 0; }
    int kind() const { return m_kind; }
    bool showsNumber() const { return m_fanValue == 88 || m_fanValue == 64; }

protected:
    void initView() override;

private:
    void tick();

    int m_fanValue;
    int m_kind = -1;
    int m_index = 0;
    bool m_fading = false;
    Handle<Node> m_root;
    Handle<Images> m_left;
    Handle<Images> m_right;
    Handle<Image> m_number1;
    Handle<Image> m_number2;
};

} // namespace mj
