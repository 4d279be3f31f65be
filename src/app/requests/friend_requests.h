// The requests of the friend system that several screens share. Those that check something tell the player why they
// sent nothing, and give true only when they sent.
#pragma once

#include "protocol/user_id.h"

#include <optional>
#include <string>
#include <vector>

namespace mj {

struct ContactInfo;

/// `info` is the other player's friend information as JSON; both must be given.
bool globalRequestAddFriend(std::optional<UserId> user, std::optional<std::string> info);
/// `answer` 0 accepts and -1 refuses.
bool globalResponseAddFriend(std::optional<UserId> asker, std::optional<std::string> info, int answer = -1);
bool globalRequestDelFriend(std::optional<UserId> user, std::optional<std::string> info);
/// Invites to the player's own table, at most once in 5 s to each player.
bool globalRequestInviteFriend(std::optional<UserId> user, std::optional<std::string> info);

void globalRequestModifyRemark(UserId friendId, const std::string& remark);
void globalRequestFriendList(bool shade = true);
void globalRequestFriendShenqingList(bool shade = true);
void globalRequestOnlineFriendList();
void globalRequestFriendSuggestList(std::optional<int> level = {});
void globalRequestContactsIdList(const std::vector<ContactInfo>& contacts);
/// Whom to invite to the table: the online friends at its level.
void globalRequestOnlineList();
/// Once a week at most: asks the server to befriend the contacts who play and are not friends yet.
void globalAddPhoneFriend();

} // namespace mj
