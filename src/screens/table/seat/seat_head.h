// What both views of a seat show of its player: the picture cut by the head mask under a gold frame that opens the
// player card, and the coins or the friend-room score drawn as digit pictures in a dark box.
#pragma once

#include "base/owner.h"
#include "platform/geometry.h"
#include "ui/windows/window_door.h"

#include <memory>
#include <string>

namespace mj {

class Button;
class DrawingBase;
class GameData;
class Image;
class LobbyCoinNode;
class Mask;
class Node;
class UserData;

/// What the player card is opened with: the seat's records, which the card may outlive the seat with.
struct PlayerCardData {
    std::shared_ptr<UserData> userData;
    std::shared_ptr<GameData> gameData;
};
using UserInfoDoor = Door<WindowTag::UserInfoPopu, PlayerCardData>;

struct SeatHead {
    Handle<Mask> picture;
    Handle<Button> frame;
};

/// The picture, `pictureSize` square at `framePos + pictureOffset`, follows the user's `headName`; with `download`
/// it also fetches a picture that is not on the device yet. The frame lies over it.
SeatHead addSeatHead(DrawingBase& parent, const std::string& frameFile, Vec2 framePos, Vec2 pictureOffset,
                     float pictureSize, UserData& user, GameData& game, bool download);

/// The formatted amount that a seat shows: the series score in a friend room, else the coins.
std::string seatMoneyText(const UserData& user, const GameData& game);

/// A dark box, left-aligned in `parent`, with the coin icon (the score icon in a friend room) and the amount 2 units
/// after it, which follows the seat's coins or score.
struct SeatMoney {
    Handle<Image> box;
    Handle<Image> icon;
    Handle<LobbyCoinNode> amount;
};
SeatMoney addSeatMoney(Node& parent, UserData& user, GameData& game);

/// Whether the channel sells coins at the table.
bool canChargeAtTable();
/// The quick-charge button at the right end of a coin box; a finger on the box presses it too. Both offer the goods
/// for the table's level.
Handle<Button> addChargeButton(Image& box);

} // namespace mj
