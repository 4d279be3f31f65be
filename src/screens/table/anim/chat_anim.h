// A chat text in a paper bubble beside a seat: it stays a moment, scrolls through a text longer than the bubble,
// and goes.
#pragma once

#include "anim/animation_base.h"

#include <string>

namespace mj {

class Text;

/// What `AnimChat::play` takes.
struct ChatParams {
    /// The bubble's top-left corner.
    Vec2 pos{};
    std::string chatInfo;
    /// 1 to 4.
    int seat = 1;
    /// The seat shows its in-hand view.
    bool isGame = false;
};

class AnimChat : public Animation<ChatParams> {
public:
    static constexpr Millis kRead = 1500ms;
    /// Scrolling takes this long for each unit of the text's height.
    static constexpr double kScrollPerUnit = 20;
    static constexpr int kTextSize = 26;

    void play(const ChatParams& params) override;
    void stop() override;

protected:
    void load(const ChatParams& params) override;

private:
    ChatParams m_params;
    Size m_area{};
    Handle<Text> m_text;
    Scope m_steps{*this};
};

} // namespace mj
