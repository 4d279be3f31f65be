// The hand panel of both Sichuan rule sets. Flowers are replaced as on any table; a win changes the hand by the rule
// set: in blood-flow the hand stands and a self-drawn winning tile moves to the river, marked, while in blood-battle
// another seat's hand is laid down face down with the winning tile face up at its end.
#pragma once

#include "screens/table/hand/card_panel.h"

namespace mj {

class ScCardPanel : public CardPanel {
public:
    /// The face-up tile of the opposite seat's won hand: its size, its face's size and the face's place.
    static constexpr float kFaceUpScale = 0.85F;
    static constexpr Vec2 kFaceUpFace{0.8F, 0.65F};
    static constexpr Vec2 kFaceUpShift{-1, -6};
    /// How much higher the opposite seat's won hand lies than its melds would.
    static constexpr float kWonRowLift = 14;

    using CardPanel::CardPanel;

    void onAddCard(Tile value, Tiles flowers) override;
    void onGaiPaiOver(bool isNormal) override;

    /// Blood-flow: the seat has won; `reconnect` changes nothing here.
    void onXueliuHuPai(bool selfDrawn, std::optional<Tile> winningTile, bool reconnect);
    /// Blood-battle: the seat has won and leaves the play of the hand.
    void onXuezhanHuPai(bool selfDrawn, std::optional<Tile> winningTile, bool reconnect);
    /// Marks the newest discard as won on when it is that tile.
    void judgeOutCardBeHued(std::optional<Tile> winningTile);

    Card& createOneExtraHandCard(Tile value, const std::string& bgFrame, const std::string& faceFormat, bool isLast,
                                 bool isMing, int place) override;
};

} // namespace mj
