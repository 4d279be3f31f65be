// The bill at the end of a friend room's series: the four players from best to worst with avatar, name, a win or lose
// mark and the score, the big winner's mark, how many hands were played, and share, continue and close. It shows the
// bill that waits once; closing it offers the top scorer to tip the room's master.
#pragma once

#include "app/popup_doors.h"
#include "screens/lobby/lobby_coin_node.h"
#include "ui/windows/popup.h"

namespace mj {

struct FriendRoomResult;

class FriendRoomBillPopu : public Popup<FriendRoomBillPopu, FriendRoomBillDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::FriendRoomBillPopu;
    using Popup::Popup;

    /// The digits of a gain, and those of a loss or of nothing won.
    static const LobbyCoinNode::CharMap& digitMap(bool win);
    /// The text that the score's digits draw, without its sign.
    static std::string scoreText(Coins score);

    /// The ready button and the tip line, for the table or for the lobby.
    void updateBtnView();

protected:
    void fill(const NoData& data) override;
    /// A bill that came after this one was shown replaces it.
    void refill(const NoData& data) override;
    void onDismiss() override;

private:
    void initUIEvent();
    /// Shows the bill that waits, once.
    void initUIView();
    void fillRow(int index, const std::shared_ptr<FriendRoomResult>& row);
    void requestUserInfoData();
    void shareBill();
    void onReady();
};

} // namespace mj
