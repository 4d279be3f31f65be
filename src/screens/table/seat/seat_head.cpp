/*
 * Builds the widgets for a player's picture and money and ties each to the record it displays, so
 * later changes redraw without the caller's help. The callbacks reach widgets through handles that
 * they test first, but hold the user and game records by reference, so those records must outlive
 * the widgets. Whether the table is a friend room decides between score and coins.
 */
#include "screens/table/seat/seat_head.h"

#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "model/player/user_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "screens/lobby/lobby_coin_node.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/node.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr const char* kHeadMask = "room/head_mask.png";
constexpr Size kMoneyBox{200, 40};
/// Our coin and score icons are drawn a little larger than the box is high.
constexpr float kCoinScale = 0.8F;
constexpr float kScoreScale = 0.9F;
constexpr float kChargeBeyondBox = 25;

// Does nothing before the app exists; with no room configuration it asks for level 0.
void chargeForTableLevel() {
    if (!app) return;
    app->charge.selectGoodsForChargeByLevel(
        {.chargeType = ChargeType::QuickCharge, .level = G_RoomCfg ? G_RoomCfg->level.get() : 0});
}

bool inFriendRoom() {
    return G_RoomCfg && G_RoomCfg->isFriendRoom.get();
}

} // namespace

SeatHead addSeatHead(DrawingBase& parent, const std::string& frameFile, Vec2 framePos, Vec2 pictureOffset,
                     float pictureSize, UserData& user, GameData& game, bool download) {
    auto& picture = parent.add<Mask>(user.getHeadName(), kHeadMask);
    picture.setSize(pictureSize, pictureSize);
    picture.setPos(framePos + pictureOffset);
    Handle<Mask> shown = picture;
    user.headName.bind(picture, [shown, &user, download](const std::string& file) {
        if (shown) shown->setFile(file);
        if (download) user.checkHeadAndDownload();
    });
    // The binding serves later name changes; this call checks the name the user already has.
    if (download) user.checkHeadAndDownload();

    auto& frame = parent.add<Button>(frameFile);
    frame.setPos(framePos);
    frame.setOnClick([&user, &game] {
        // Shared pointers let the card keep both records alive; this needs both objects to be
        // owned by a shared_ptr already.
        WindowManager::getInstance().open<UserInfoDoor>({user.shared_from_this(), game.shared_from_this()});
    });
    return {picture, frame};
}

std::string seatMoneyText(const UserData& user, const GameData& game) {
    return inFriendRoom() ? ToolKit::skipMoney(game.battleScore.get()) : ToolKit::formatNumber(user.money.get());
}

SeatMoney addSeatMoney(Node& parent, UserData& user, GameData& game) {
    auto& box = parent.add<Image>("room/money_bg.png", Insets{10, 10, 10, 10});
    box.setSize(kMoneyBox);
    box.setAlign(kAlignLeft);
    // Read once: the icon and the bound value are settled when the box is built, so the room
    // configuration has to be in place by then.
    const bool friendRoom = inFriendRoom();
    auto& icon = box.add<Image>(friendRoom ? "room/icon_score.png" : "lobby/lobby_coin.png");
    icon.setScale(friendRoom ? kScoreScale : kCoinScale);
    icon.setAlign(kAlignLeft);
    icon.setPos(2, 0);
    auto& amount = box.add<LobbyCoinNode>();
    amount.setAlign(kAlignLeft);
    // The gap of 2 is kept on both sides of the icon: an icon width of 40 puts the amount at 44.
    amount.setPos(2 + icon.getSize().width + 2, 0);
    Handle<LobbyCoinNode> shown = amount;
    const auto redraw = [shown, &user, &game](auto) {
        if (shown) shown->setNumber(seatMoneyText(user, game));
    };
    if (friendRoom)
        game.battleScore.bindNow(amount, redraw);
    else
        user.money.bindNow(amount, redraw);
    return {box, icon, amount};
}

bool canChargeAtTable() {
    return PlatformManager::getInstance().needPayInRoomViewAdapter();
}

Handle<Button> addChargeButton(Image& box) {
    auto& charge = box.add<Button>("room_pin/add_money_btn.png");
    charge.setAlign(kAlignRight);
    charge.setPos(-kChargeBeyondBox, 0);
    charge.setOnClick([] { chargeForTableLevel(); });
    box.setEventTouch([](const Touch& touch) {
        // Reacts to the press alone, so the release of the same touch does not ask for the goods
        // again.
        if (touch.action == kFingerDown) chargeForTableLevel();
    });
    return charge;
}

} // namespace mj
