// A friend room at the table: the room number and hand counter, the series' score sheet, leaving and dissolving, the
// tip to the room master and the invitations chosen when the room was opened.
#pragma once

#include "base/owner.h"
#include "model/friend_room/bill_data.h"
#include "protocol/packets/table_config.h"

namespace mj {

class AnimationCoinFly;
class FriendRoomBillDetailView;
class RoomController;
struct FriendRoomRewardMasterResp;
struct FriendSureLeaveRoomNot;

class FriendTable {
public:
    explicit FriendTable(RoomController& room);
    /// Requests to leave that still wait are of this room, and go with it.
    ~FriendTable();
    FriendTable(const FriendTable&) = delete;
    FriendTable& operator=(const FriendTable&) = delete;

    void initCommandFuncMap(Owner& commands);

    /// Back at a friend room: between hands the master is asked, anyone else asks to leave.
    void onBack();
    /// Ready for the next hand; a master at the end of a series is asked to pay for another.
    void requestReady();
    void requestLeaveFriendRoom();
    void onFriendSureLeaveRoomNoti(const FriendSureLeaveRoomNot& notice);
    void onFriendRoomRewardMasterResp(const FriendRoomRewardMasterResp& tip);
    /// The series' bill has been stored.
    static void onSeriesBill();
    /// Coins fly from the giver's head to the master's, when both sit here and show their heads. A newer tip starts
    /// a stream of its own; each ends with the room.
    void playRewardCoinAnim(UserId giver, UserId master);

    /// None while a seat is empty or away from a friend room.
    BillPtr getBillData();
    /// One hand's four scores, the player's first.
    void addResultBillData(const BillRow& scores);
    void reconnSuccessBillData(const std::vector<FriendRoomBillEntry>& entries);
    void clearBillData();
    const BillPtr& bill() const { return m_bill; }
    void updateAwardMasterData();
    void sendInvitations();
    /// Shows the score sheet of the bill, built afresh and closed, or removes it.
    void setBillDetailBtnVisible(bool shown);
    FriendRoomBillDetailView* billSheet() const { return m_sheet.get(); }
    /// The announcement bar starts right of the clock and the room's number, wherever the score sheet's tab has put
    /// them.
    void placeAnnouncement() const;

private:
    /// Where the room's number starts, after the clock.
    float numberLeft() const;
    void updateFriendRoomAbout();
    void showRoomInfo();

    RoomController& m_room;
    /// Whatever calls the friend table back ends with it or with the room.
    Scope m_own;
    Tie m_commands;
    BillPtr m_bill;
    Handle<AnimationCoinFly> m_coinFly;
    Handle<FriendRoomBillDetailView> m_sheet;
};

} // namespace mj
