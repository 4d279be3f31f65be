// What a Wuhan seat shows beside its head: its multiple, its kongs of red dragons, green dragons and wildcards, and at
// the player's own seat the hand's wildcard, which flies in from the reel.
#pragma once

#include "model/table/game_data.h"
#include "protocol/seat.h"
#include "ui/widgets/node.h"

namespace mj {

class Card;
class Image;
class Text;

class WhUserPanel : public Node {
public:
    static constexpr Millis kFlyTime = 400ms;
    static constexpr Millis kShrinkTime = 500ms;
    static constexpr Millis kFlashTime = 150ms;

    WhUserPanel(LocalSeat seat, GameData& game);

    void initView() override;

    /// Beside the seat's head, whose top left corner and size are given in the parent's frame.
    void placeBeside(Vec2 head, Size size);
    /// The wildcard flies in from the screen's centre, flashes, and then the wildcard shows everywhere.
    void playLaiziAnim();
    /// The multiple as shown: "x4", or empty while hidden.
    std::string multipleText() const;

private:
    void fresh();

    LocalSeat m_seat;
    GameData& m_game;
    Handle<Text> m_multiple;
    Handle<Node> m_kongs;
    Handle<Node> m_wildTag;
    Handle<Card> m_wildTile;
    Scope m_binds{*this};
};

} // namespace mj
