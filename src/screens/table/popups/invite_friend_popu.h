// The invitation at a table with a free seat: on the left the online friends, or, at a table of coins with none online,
// other players about, each with a button that invites that player through the server; on the right the links to
// share by WeChat, QQ or text message, whose texts the server writes for this table. In a friend room only friends
// are listed, and each share is counted by the server.
#pragma once

#include "app/replies/reply_messages.h"
#include "model/social/friend.h"
#include "platform/native/native_names.h"
#include "screens/table/table_doors.h"
#include "ui/windows/popup.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class ScrollView;

class InviteFriendPopu : public Popup<InviteFriendPopu, InviteFriendDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::InviteFriendPopu;
    /// How many candidates one request asks the details of.
    static constexpr std::size_t kMostDetailed = 16;

    using Popup::Popup;

protected:
    void fill(const NoData& data) override;

private:
    void requestInviteContentInfo();
    void initInviteBtns();
    /// Chooses what the list side shows, and asks for the candidates' details while they are not known.
    void initInviteList();
    void createInviteList(const std::vector<FriendPtr>& candidates);
    /// The row of one candidate at `y`; gives its height.
    float createItem(const FriendPtr& candidate, float y);
    void clearRows();
    /// Nothing before the server has given the channel's text.
    void share(const std::string& channel, ShareType type);
    /// At the top of its side for friends; under the notice for players who are not.
    void placeList(bool friends);

    ScrollView* m_list = nullptr;
    /// What the server wrote for each channel; none until it has answered.
    std::optional<std::map<std::string, InviteShare>> m_shares;
};

} // namespace mj
