#include "screens/table/friend_table.h"

#include "app/app.h"
#include "app/popup_doors.h"
#include "app/requests/friend_requests.h"
#include "engine/drawing/stage.h"
#include "engine/screen_metrics.h"
#include "model/friend_room/series_end.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "screens/common/announce_anim.h"
#include "screens/table/anim/coin_fly_anim.h"
#include "screens/table/friend_room_bill_detail_view.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_coord.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace mj {
namespace {

/// On the screen's root over the table and the announcement bar, which came first at the same level, and under the
/// popups.
constexpr int kBillSheetLevel = WindowManager::kLevel - 1;
/// Where the clock and the room's texts stand, and where they stand while the score sheet's tab is shown.
constexpr float kLeft = 20;
constexpr float kShiftedLeft = 130;
/// The room's number follows the clock on its line, and the announcement bar follows the number, this far apart: the
/// box of the stakes below them grows to three lines in some rule sets and leaves no line free under it.
constexpr float kLineGap = 10;
/// Where the announcement bar stands when the top line leaves it too short: this far right of the screen's middle,
/// past the opposite seat's head and score, and this far down, under the toolbar's row of buttons; it ends this far
/// from the right edge, before the count of tiles left.
constexpr float kScoreClear = 180;
constexpr float kBelowToolbar = 88;
constexpr float kRemainClear = 160;

} // namespace

FriendTable::FriendTable(RoomController& room) : m_room(room), m_own(room) {
    G_RoomCfg->friendRoomInfo.bindNow(m_own, [this](const auto&) { showRoomInfo(); });
    G_RoomCfg->level.bindNow(m_own, [this](int) { updateFriendRoomAbout(); });
    G_RoomCfg->isFriendRoom.bind(m_own, [this](bool) { updateFriendRoomAbout(); });
}

FriendTable::~FriendTable() {
    if (m_sheet) m_sheet->destroy();
    MyFriendRoomLeaveApplyData->clear();
}

void FriendTable::initCommandFuncMap(Owner& commandMap) {
    Owner& commands = m_commands.within(commandMap);
    listen<FriendSureLeaveRoomNot>(commands,
                                   [this](const FriendSureLeaveRoomNot& notice) { onFriendSureLeaveRoomNoti(notice); });
    listen<FriendRoomRewardMasterResp>(
        commands, [this](const FriendRoomRewardMasterResp& tip) { onFriendRoomRewardMasterResp(tip); });
    listen<FriendRoomBillResultResp>(commands, [](const FriendRoomBillResultResp&) { onSeriesBill(); });
}

void FriendTable::onSeriesBill() {
    // A series cut short has no hand's result to hand over to the bill: it shows at once. A finished one waits for
    // its last result to close.
    const FriendRoomOverResultData& bill = *MyFriendRoomOverResultData;
    if (!bill.init.get() || bill.status != SeriesStatus::CutShort) return;
    WindowManager& windows = WindowManager::getInstance();
    if (windows.containsWindowByTag(WindowTag::GameOverWinPopu) ||
        windows.containsWindowByTag(WindowTag::GameOverLosePopu))
        return;
    windows.open<FriendRoomBillDoor>({}, WindowStyle::NORMAL);
}

void FriendTable::showRoomInfo() {
    const auto& info = G_RoomCfg->friendRoomInfo.get();
    if (!info) return;
    if (auto* text = m_room.tryFind<Text>("text_friend_room_info"))
        text->setText(fmt::format("房间号：{}（{}/{}）", info->iRoomId, info->iRoundCount, info->iRoundNum));
    // A longer count pushes the announcement bar further right.
    placeAnnouncement();
}

float FriendTable::numberLeft() const {
    const DrawingBase* time = m_room.findChildByName("time_view");
    return time ? time->getPos().x + time->getSize().width + kLineGap : kLeft;
}

void FriendTable::updateFriendRoomAbout() {
    // Leaving the table clears the room's configuration one field at a time, and the next screen has placed the
    // announcement bar by then: a table on its way out arranges nothing more.
    if (m_room.ending()) return;
    const bool friendRoom = G_RoomCfg->isFriendRoom.get();
    if (auto* view = m_room.findChildByName("view_friend_room_info")) view->setVisible(friendRoom);
    if (auto* box = m_room.findChildByName("box_btn")) box->setVisible(!friendRoom);
    if (friendRoom) WindowManager::getInstance().closeWindowByTag(WindowTag::FriendRoomRewardMasterPopu);
    setBillDetailBtnVisible(friendRoom && m_bill);
}

void FriendTable::setBillDetailBtnVisible(bool shown) {
    if (m_sheet) m_sheet->destroy();
    if (shown) {
        auto& sheet = stageRoot().add<FriendRoomBillDetailView>(m_bill);
        sheet.setLevel(kBillSheetLevel);
        m_sheet = sheet;
    }
    if (!G_RoomCfg->isFriendRoom.get()) return;
    // The tab takes the left edge: the time, the room's number and the stakes make way for it, and the announcement
    // bar, which starts right of the clock, as far.
    const float x = shown ? kShiftedLeft : kLeft;
    for (std::string_view name : {"time_view", "roomInfoView"})
        if (auto* view = m_room.findChildByName(name)) view->setPos(x, view->getPos().y);
    if (auto* number = m_room.findChildByName("view_friend_room_info"))
        number->setPos(numberLeft(), number->getPos().y);
    placeAnnouncement();
}

void FriendTable::placeAnnouncement() const {
    if (!G_RoomCfg->isFriendRoom.get()) return;
    const auto* number = m_room.tryFind<Text>("text_friend_room_info");
    const float start = number ? numberLeft() + number->getSize().width + kLineGap
                               : AnnounceAnim::kTableBandStart + (m_sheet ? kShiftedLeft : kLeft) - kLeft;
    AnnounceAnim& bar = AnnounceAnim::getInstance();
    if (display::cx() - AnnounceAnim::kTableHeadClear - start >= AnnounceAnim::kTableBandMin) {
        bar.changePosByScene(AnnounceScene::Table, Vec2{start, 0});
        return;
    }
    // Too short to be read after the number: the bar goes right of the opposite seat's score, under the toolbar's
    // row and clear of the count of tiles left, above the opposite seat's tiles. The box of the stakes, which grows
    // downwards, leaves no such place on the left.
    const float x = display::cx() + kScoreClear;
    bar.changePosByScene(AnnounceScene::Table, Vec2{x, kBelowToolbar}, display::right() - kRemainClear - x);
}

void FriendTable::onBack() {
    const RoomConfig& room = *G_RoomCfg;
    if (room.isPlaying.get()) {
        AlarmTip::play("请在游戏结束后退出房间");
        return;
    }
    if (room.getIsFriendRoomMaster(MyUserData->id.get())) {
        WindowManager::getInstance().open<MessageBox>(
            MessageBoxData{.text = "是否确定解散房间？",
                           .titleText = "提示",
                           .leftText = "取消",
                           .rightText = "确定",
                           .rightFunc = whileAlive(m_own, [this] { requestLeaveFriendRoom(); })});
        return;
    }
    requestLeaveFriendRoom();
    const auto& info = room.friendRoomInfo.get();
    bool everyone = true;
    for (LocalSeat seat : kLocalSeats) everyone = everyone && m_room.seatModel(seat).game->isExist.get();
    if (info && info->iRoundCount > 0 && info->iRoundCount < info->iRoundNum && everyone)
        AlarmTip::play("成功发送退出申请，等待其他玩家确认");
}

void FriendTable::requestReady() {
    RoomConfig& room = *G_RoomCfg;
    const auto& info = room.friendRoomInfo.get();
    const bool finished = info && info->iRoundCount == info->iRoundNum;
    if (finished && room.getIsFriendRoomMaster(MyUserData->id.get())) {
        const Coins fee = room.tai.get() * info->iRoundNum;
        WindowManager::getInstance().open<MessageBox>(
            MessageBoxData{.text = fmt::format("是否花费 {} 金币继续开房？", fee),
                           .titleText = "提示",
                           .leftText = "拒绝",
                           .leftFunc = whileAlive(m_own, [this] { requestLeaveFriendRoom(); }),
                           .rightText = "同意",
                           .rightFunc = whileAlive(m_own, [this, fee] {
                               if (MyUserData->money.get() > fee) {
                                   m_room.resetGameTable();
                                   if (app) app->rooms.requestRoomReady();
                                   clearBillData();
                               } else if (app) {
                                   app->charge.selectGoodsForChargeVarMoney();
                               }
                           })});
        return;
    }
    m_room.resetGameTable();
    if (app) app->rooms.requestRoomReady();
    if (finished) clearBillData();
}

void FriendTable::requestLeaveFriendRoom() {
    const auto& info = G_RoomCfg->friendRoomInfo.get();
    if (!G_RoomCfg->isFriendRoom.get() || !info || !GameSocketMgr) return;
    GameSocketMgr->sendMsg(FriendLeaveRoomReq{.iUserId = MyUserData->id.get(), .iRoomId = info->iRoomId});
}

void FriendTable::onFriendSureLeaveRoomNoti(const FriendSureLeaveRoomNot& notice) {
    if (notice.iUserId != MyUserData->id.get()) AlarmTip::play(notice.iNick + "解散了房间！");
    m_room.leaveToLobby();
}

void FriendTable::onFriendRoomRewardMasterResp(const FriendRoomRewardMasterResp& tip) {
    const RoomConfig& room = *G_RoomCfg;
    const auto& info = room.friendRoomInfo.get();
    if (!room.isFriendRoom.get() || !info || info->iRoomId != tip.iRoomId) return;
    const UserId me = MyUserData->id.get();
    // The fee is the master's whether or not its text can be read.
    if (tip.iMasterId == me) MyUserData->addMoney(tip.iTaiFee);
    if (!tip.iInfo) return;
    const std::string& giver = tip.iInfo->giverName;
    const std::string& receiver = tip.iInfo->receiverName;
    if (tip.iMasterId == me)
        AlarmTip::play(fmt::format("大赢家{}打赏{}金币房费给您", giver, tip.iTaiFee));
    else if (tip.iGiverId != me)
        AlarmTip::play(fmt::format("大赢家{}打赏{}金币给{}", giver, tip.iTaiFee, receiver));
    playRewardCoinAnim(tip.iGiverId, tip.iMasterId);
}

void FriendTable::playRewardCoinAnim(UserId giver, UserId master) {
    // Where the coins leave and land, from the head's corner.
    static constexpr std::array<Vec2, 4> kHeadOffset{{{11, 10}, {-20, 250}, {60, 250}, {170, 250}}};
    const auto from = m_room._converUserToSeat(giver);
    const auto to = m_room._converUserToSeat(master);
    if (!from || !to) return;
    const RoomSeat* giverSeat = m_room.getPlayer(*from);
    const RoomSeat* masterSeat = m_room.getPlayer(*to);
    if (!giverSeat || !masterSeat) return;
    if (!m_room.seatModel(*from).game->isExist.get() || !m_room.seatModel(*to).game->isExist.get()) return;
    const auto giverHead = giverSeat->getUserHeadAbsolutePos();
    const auto masterHead = masterSeat->getUserHeadAbsolutePos();
    if (!giverHead || !masterHead) return;
    const Vec2 origin = m_room.getAbsolutePos();
    auto& coins = m_room.add<AnimationCoinFly>();
    const RoomSeat* me = m_room.mySelf();
    coins.setLevel((me ? me->getLevel() : RoomCoord::of(SEAT_1).playerLevel) + 1);
    coins.play(CoinFlyParams{.from = *giverHead + kHeadOffset[from->index()] - origin,
                             .to = *masterHead + kHeadOffset[to->index()] - origin,
                             .delay = 100ms});
    m_coinFly = coins;
}

BillPtr FriendTable::getBillData() {
    const RoomConfig& room = *G_RoomCfg;
    const auto& info = room.friendRoomInfo.get();
    if (!room.isFriendRoom.get() || !info) return nullptr;
    for (LocalSeat seat : kLocalSeats)
        if (!m_room.seatModel(seat).game->isExist.get()) return nullptr;
    if (m_bill) return m_bill;
    m_bill = std::make_shared<FriendRoomBillInfo>();
    for (LocalSeat seat : kLocalSeats) {
        const UserData& user = *m_room.seatModel(seat).user;
        m_bill->mids[seat.index()] = user.id.get();
        const FriendPtr friendOf = MyFriendData ? MyFriendData->getFriendById(user.id.get()) : nullptr;
        m_bill->nicks[seat.index()] = friendOf ? friendOf->getShowName() : user.nick.get();
    }
    m_bill->roundNum = info->iRoundNum;
    return m_bill;
}

void FriendTable::addResultBillData(const BillRow& scores) {
    BillPtr bill = getBillData();
    if (!bill) return;
    bill->addScores(scores);
    setBillDetailBtnVisible(true);
}

void FriendTable::reconnSuccessBillData(const std::vector<FriendRoomBillEntry>& entries) {
    if (entries.empty()) return;
    clearBillData();
    BillPtr bill = getBillData();
    if (!bill) return;
    std::vector<std::pair<LocalSeat, const FriendRoomBillEntry*>> sorted;
    for (const FriendRoomBillEntry& entry : entries)
        if (const auto seat = m_room._converUserToSeat(entry.id)) sorted.emplace_back(*seat, &entry);
    std::ranges::sort(sorted, {}, &std::pair<LocalSeat, const FriendRoomBillEntry*>::first);
    std::size_t hands = 0;
    for (const auto& [seat, entry] : sorted) hands = std::max(hands, entry->battleScoreList.size());
    for (std::size_t hand = 0; hand < hands; ++hand) {
        BillRow row{};
        for (const auto& [seat, entry] : sorted)
            if (hand < entry->battleScoreList.size()) row[seat.index()] = entry->battleScoreList[hand];
        bill->addScores(row);
    }
    // Shown once it holds the hands played so far, so that the sheet lists them at once.
    setBillDetailBtnVisible(true);
}

void FriendTable::clearBillData() {
    if (m_bill) m_bill->clear();
    m_bill.reset();
    setBillDetailBtnVisible(false);
}

void FriendTable::updateAwardMasterData() {
    const RoomConfig& room = *G_RoomCfg;
    const auto& info = room.friendRoomInfo.get();
    if (!room.isFriendRoom.get() || !info || !MyFriendRoomRewardMasterData) return;
    FriendRoomRewardMasterData& data = *MyFriendRoomRewardMasterData;
    data.gameType = room.gameType.get();
    data.roundNum = info->iRoundNum;
    data.level = room.level.get();
    data.masterId = info->iUserId;
    data.masterName = room.iMasterName;
    data.roomId = info->iRoomId;
    data.taiFee = info->iRoundNum * room.tai.get();
}

void FriendTable::sendInvitations() {
    RoomConfig& room = *G_RoomCfg;
    if (!room.friendInviteData) return;
    for (const FriendRoomInvitee& player : room.friendInviteData->iPlayers)
        globalRequestInviteFriend(player.iUserId, player.iUserStr);
    room.friendInviteData.reset();
}

} // namespace mj
