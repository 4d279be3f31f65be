/*
 * Shows the final scores of a friend-room series and lets the player share them, carry on or start
 * another game. The shared bill carries a mark that it is fresh; drawing it clears the mark, and a
 * request then asks for the players' avatars, which appear when each row's userInfo is set. What
 * the ready button does depends on whether the player is still in a room, so its caption and the
 * paper's height are worked out again when a screen resumes. Closing the window leads on to the
 * tip offer.
 */
#include "screens/friend_room/friend_room_bill_popu.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "engine/event_dispatcher.h"
#include "model/friend_room/series_end.h"
#include "model/game_types.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "screens/friend_room/reward_master_popu.h"
#include "screens/table/room_messages.h"
#include "ui/layers/base_controller.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>
#include <limits>

namespace mj {
namespace {

constexpr std::size_t kNickBytes = 9;
constexpr int kRows = 4;
/// Between the avatar and the win or lose seal.
constexpr float kNameRoom = 240;
constexpr const char* kAvatarName = "avatar";
/// From the last line of the panel to the bottom of its frame.
constexpr float kPaperBelow = 30;

/// The avatars of the bill's players; the names stay those of the bill.
struct UserInfoByIdRequest {
    static constexpr auto command = WebCommand::USER_INFO_BY_ID_REQUEST;
    struct Ids {
        std::vector<int> mids;
        void json(auto& io) { io("mids", mids); }
    } param;
    // Nests the ids one level down, so two players go out as param holding mids with 2001 and
    // 2002.
    void json(auto& io) { io("param", param); }
};

std::string rowPath(std::string_view name, int index) {
    // The index stands twice, in the row and in the child's own name: btn_head of row 2 is
    // view_player_2/btn_head_2.
    return fmt::format("img_bg/view_content/view_player_{}/{}_{}", index, name, index);
}

/// Puts the record's avatar on the head's frame, as large as the frame, once it is known.
void showAvatar(Button& head, const FriendPtr& person) {
    // The old avatar goes before the test for a record, so a repeated answer does not stack a
    // second one and an unknown player is left with the bare frame.
    if (DrawingBase* old = head.getChildByName(kAvatarName)) old->destroy();
    if (!person) return;
    auto& avatar = head.add<Mask>("ui/blank.png", "inviteFriend/head_mask.png");
    avatar.setName(kAvatarName);
    avatar.setSize(head.getSize());
    person->bindHead(avatar, [&avatar](const std::string& file) { avatar.setFile(file); });
}

} // namespace

// Both maps are built on the first call and last as long as the program, so the returned reference
// stays valid after the window is gone.
const LobbyCoinNode::CharMap& FriendRoomBillPopu::digitMap(bool win) {
    static const LobbyCoinNode::CharMap gain = LobbyCoinNode::digitMap("bill/number/1_");
    static const LobbyCoinNode::CharMap loss = LobbyCoinNode::digitMap("bill/number/2_");
    return win ? gain : loss;
}

std::string FriendRoomBillPopu::scoreText(Coins score) {
    // The sign is dropped, since the set of digit images tells a gain from a loss: -1,234,567 and
    // 1,234,567 give the same text. The smallest value has no positive counterpart, and negating
    // it would overflow, so the largest one stands in for it.
    const Coins size =
        score == std::numeric_limits<Coins>::min() ? std::numeric_limits<Coins>::max() : (score < 0 ? -score : score);
    return ToolKit::formatNumber(size);
}

void FriendRoomBillPopu::fill(const NoData& /*data*/) {
    find<Text>("img_bg/text_tip").setText("");
    initUIEvent();
    if (MyFriendRoomOverResultData->init.get()) {
        initUIView();
        requestUserInfoData();
    } else {
        find("img_bg/view_content").hide();
    }
    // Comes after initUIView, which sets the tip text that the paper's height may be measured
    // from.
    updateBtnView();
    // Kept over a change of screen, it tells the table from the lobby afresh.
    listen<ControllerResumed>(*this, [this] { updateBtnView(); });
}

void FriendRoomBillPopu::refill(const NoData& /*data*/) {
    // Without a fresh bill the rows already shown stay as they are.
    if (!MyFriendRoomOverResultData->init.get()) return;
    initUIView();
    requestUserInfoData();
    updateBtnView();
}

void FriendRoomBillPopu::initUIEvent() {
    auto& share = find<Button>("img_bg/btn_share");
    if (PlatformManager::getInstance().friendBillAdapter()) {
        share.setOnClick([this] { shareBill(); });
    } else {
        // Where no bill can be shared, the same button becomes a plain confirmation that closes
        // the window.
        share.find<Text>("text_share_title").setText("确 定");
        share.setOnClick([this] { dismiss(true); });
    }
    find<Button>("img_bg/btn_ready").setOnClick([this] { onReady(); });
}

void FriendRoomBillPopu::initUIView() {
    FriendRoomOverResultData& bill = *MyFriendRoomOverResultData;
    // Marks the bill as used, so that a later refill does not draw it again until a new one sets
    // the mark.
    bill.init.set(false);
    find("img_bg/view_content").show();
    if (const auto& info = G_RoomCfg->friendRoomInfo.get()) {
        // The count of rounds really played is optional; without it the room's round count is
        // shown.
        const int played = info->iRealRoundCount.value_or(info->iRoundCount);
        find<Text>("img_bg/text_tip").setText(fmt::format("已跟麻友搓麻{}局，点【继续组局】可继续开房搓麻", played));
    }
    for (int index = 1; index <= kRows; ++index) {
        // Rows count from 1 and the bill from 0. A place without a player gives null, so with
        // three players the fourth row is hidden.
        const auto row = bill.get(static_cast<std::size_t>(index - 1));
        find(fmt::format("img_bg/view_content/view_player_{}", index)).setVisible(row != nullptr);
        if (row) fillRow(index, row);
    }
    // The winner's mark belongs to the first row alone, so the order of the bill decides who gets
    // it.
    find("img_bg/view_content/view_player_1/img_winner").setVisible(bill.shouldShowWinner());
}

void FriendRoomBillPopu::fillRow(int index, const std::shared_ptr<FriendRoomResult>& row) {
    auto& head = find<Button>(rowPath("btn_head", index));
    head.setPickable(false);
    // Runs whenever the record is set, so the row can be shown before the lookup is answered.
    row->userInfo.rebindNow(head, [&head](const FriendPtr& person) { showAvatar(head, person); });

    fitText(find<Text>(rowPath("text_name", index)), ToolKit::subStr(row->nick, kNickBytes), kNameRoom);
    // Nothing won counts as a loss.
    const bool win = row->battleScore > 0;
    find<Image>(rowPath("img_result", index)).setFile(win ? "bill/result_1.png" : "bill/result_2.png");
    auto& holder = find(rowPath("view_score", index));
    // The number is a new child each time, so the former one must go first or both would show.
    holder.removeAllChildren();
    auto& digits = holder.add<LobbyCoinNode>(digitMap(win));
    digits.setAlign(kAlignLeft);
    digits.setNumber(scoreText(row->battleScore));
}

void FriendRoomBillPopu::updateBtnView() {
    const bool inRoom = app && app->isInRoom();
    find<Text>("img_bg/btn_ready/text_ready_title").setText(inRoom ? "继续组局" : "快速开始");
    auto& tip = find("img_bg/text_tip");
    tip.setVisible(inRoom);
    // The paper ends a little under the last thing on it: the tip line at the table, the buttons in the lobby.
    const DrawingBase& last = inRoom ? tip : find("img_bg/btn_ready");
    // With the last item at 600 and 80 high, the paper becomes 710 high.
    find("img_bg").setHeight(last.getUnalignPos().y + last.getSize().height + kPaperBelow);
}

void FriendRoomBillPopu::requestUserInfoData() {
    UserInfoByIdRequest request;
    for (const auto& row : MyFriendRoomOverResultData->getData()) request.param.mids.push_back(row->id.value);
    GameSocketMgr->sendMsg(request, false);
}

void FriendRoomBillPopu::shareBill() {
    const FriendRoomOverResultData& bill = *MyFriendRoomOverResultData;
    const auto type = gameTypeOfFriendRoomLevel(bill.level);
    Json rows = Json::array();
    // The names are cut as on the bill, but the scores go out as plain numbers with their sign.
    for (const auto& row : bill.getData())
        rows.push(Json::object({{"nick", ToolKit::subStr(row->nick, kNickBytes)}, {"battleScore", row->battleScore}}));
    // A bill without a time is shared with the current one.
    const Timestamp time = bill.time > 0 ? bill.time : modelHost().now();

    ShareRecord record{.title = "维伦麻将——约上好友，来搓一局！",
                       .content =
                           "汇聚各地麻将玩法，线上约友开房搓麻，完全免费的良心麻将游戏！动动手指，海量话费等您拿！",
                       .image_type = "custom",
                       .image_name = "icon",
                       .target_url = HallConfig::getInstance().getDomain() + HallConfig::shareSuffix,
                       .userName = MyUserData->nick.get(),
                       .shareType = ShareType::kSHARE_POPUP,
                       .friends = false};
    // A level that matches no game type gives an empty game name.
    record.params = Json::object({{"gameName", type ? std::string(GameTypeNameTb(*type)) : std::string{}},
                                  {"time", ToolKit::localTime(time, "%Y年-%m月-%d日")},
                                  {"round", bill.roundNum},
                                  {"bill", rows},
                                  {"drawType", 3}});
    NativeEvent::getInstance().GameShare(record);
}

void FriendRoomBillPopu::onReady() {
    // Read before the window is dismissed, so that nothing the dismissal sets off can change which
    // way is taken.
    const bool inRoom = app && app->isInRoom();
    dismiss(true);
    if (inRoom) {
        dispatch(RequestReady{});
    } else if (app) {
        app->rooms.requestEnterRoom(GameConfig::getInstance().getLastType(), true);
    }
}

// Runs for the ready button and for the confirming share button alike, since both close the window
// through dismiss.
void FriendRoomBillPopu::onDismiss() {
    offerTipToMaster();
}

} // namespace mj
