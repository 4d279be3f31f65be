// Where the table puts things, seat by seat: the tile pictures, spacings and start positions of the hand panels
// (`CardPanelCoord`) and the places and levels of the other table widgets (`RoomCoord`). Both are worked out from
// the screen's size, so that a test can ask for them without a stage. Seats are local: 1 bottom, 2 right, 3 top,
// 4 left; y grows downwards.
#pragma once

#include "platform/geometry.h"
#include "protocol/seat.h"

#include <array>
#include <string>

namespace mj {

/// The screen in layout units, as the tables read it.
struct TableScreen {
    float width = 1280;
    float height = 720;

    float left() const { return 0; }
    float top() const { return 0; }
    float right() const { return width; }
    float bottom() const { return height; }
    float cx() const { return width / 2; }
    float cy() const { return height / 2; }
    float yScale() const { return height / 720; }

    /// The stage's.
    static TableScreen current();
};

/// A step as fractions of a tile's own width and height.
struct Ratio {
    float x = 0;
    float y = 0;
};

/// How one seat lays out its tiles. Picture names are frames of the tile atlas; a "%d" takes a place number and a
/// face format takes the face index and the tile byte.
struct SeatCardCoord {
    Align cardAlign = kAlignTopLeft;

    std::string handCardBg;
    std::string handCardImage;
    std::string extraCardBg;
    std::string extraCardImage;
    std::string extraAnGangImage;
    std::string outCardBg;
    std::string outCardImage;

    Ratio handCardDiff;
    float handCardScale = 1;
    Vec2 addCardDiff;
    Vec2 handToExtraDiff;
    Vec2 extraHandCardDiff;
    Vec2 extraToHandDiff;
    Ratio extraCardDiff;
    /// Where a kong's fourth tile lies from the middle one.
    Ratio extraGangDiff;
    Vec2 extraCardGroupSpace;
    float extraCardScale = 1;
    Vec2 extraCardStartDiff;
    Ratio outCardDiff;
    Ratio outCardLineDiff;
    float outCardScale = 1;
    int handCardLayer = 0;
    int extraCardLayer = 0;
    int outCardLayer = 30;

    Vec2 extraCardStartPos;
    /// The centre of the first river line.
    Vec2 outCardStartPos;
    Vec2 tingIconPos;
    Vec2 bigOutCardPos;
};

namespace CardPanelCoord {

inline constexpr int outCardLineNum = 10;
inline constexpr int outCardLineStep = -2;
/// A raised tile dragged this far above its resting place is discarded when let go.
inline constexpr float outCardDiffY = 50;
inline constexpr const char* tingCardBg = "ting_card_bg.png";
inline constexpr const char* bigOutCardBg = "my_hand_bg.png";

SeatCardCoord of(LocalSeat seat, const TableScreen& screen = TableScreen::current());

} // namespace CardPanelCoord

/// The places of the table's other widgets, per seat.
struct SeatRoomCoord {
    Vec2 userReadyPos;
    /// The middle of the seat's ready mark.
    Vec2 readyViewPos;
    /// An opponent's head lies at this point plus the ratio times the head's size.
    Vec2 gameHeadPos;
    Vec2 gameHeadRatio;
    Vec2 userGamePos;
    Vec2 opAnimPos;
    Vec2 aiBtnPos;
    Vec2 guaFengAnimPos;
    Vec2 xiaYuAnimPos;
    Vec2 chaAnimPos;
    Vec2 queViewPos;
    Vec2 xzHuIconPos;
    Vec2 huViewPos;

    int playerLevel = 0;
    int userPanelLayer = 0;
    int cardPanelLayer = 0;
    int zhuangLayer = 0;
    int playerIconLayer = 8;
    int huViewLayer = 5;
    int playerLayer = 0;
};

/// The player's ready and change-table buttons between hands, when the rivers of the hand just played and the other
/// seats' ready marks lie on the table: the change button on the left of the screen's middle, the ready button as far
/// on the right. A friend room's lone ready button stands where the ready button of the pair does.
struct ReadyButtons {
    /// The middle of the pair.
    Vec2 pos;
    /// From the middle to each button's inner edge.
    float apart = 0;
    Size size;
    int textSize = 0;
};

namespace RoomCoord {

SeatRoomCoord of(LocalSeat seat, const TableScreen& screen = TableScreen::current());
/// Where the buttons keep clear of the other seats' ready marks, pictures of `mark`'s size.
ReadyButtons readyButtons(Size mark, const TableScreen& screen = TableScreen::current());
/// The lone change-table button of a player whose hand is over while the others play on (a blood-battle winner): in
/// the right of his bar, below his standing tiles and away from the rivers and the clock. `apart` is not used.
ReadyButtons winnerChangeButton(const TableScreen& screen = TableScreen::current());
Vec2 huan3PanelPos(const TableScreen& screen = TableScreen::current());
Vec2 timerPos(const TableScreen& screen = TableScreen::current());

inline constexpr int SettingLayer = 1;
inline constexpr int OutCardFingerLayer = 4;
inline constexpr int ReadyLayer = 10;
inline constexpr int Huan3PanelLayer = 11;
inline constexpr int AiLayer = 20;
inline constexpr int TimerLayer = 20;
inline constexpr int OperateLayer = 20;
inline constexpr int BigOutCardLayer = 21;
inline constexpr int TingLayer = 22;
inline constexpr int TipLayer = 25;
inline constexpr int AnimLayer = 30;
inline constexpr int LoadingLayer = 100;

} // namespace RoomCoord

} // namespace mj
