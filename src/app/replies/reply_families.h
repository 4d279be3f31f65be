// The families of reply handlers, each filling its share of the table. Only the table's own file includes this.
#pragma once

#include "app/replies/reply_tools.h"

namespace mj {
class Owner;
}

namespace mj::replies {

void addAccountReplies(ReplyTable& table);
void addConfigReplies(ReplyTable& table);
void addNewsReplies(ReplyTable& table);
void addShopReplies(ReplyTable& table);
void addPayReplies(ReplyTable& table);
void addWelfareReplies(ReplyTable& table);
void addBoxReplies(ReplyTable& table);
void addSocialReplies(ReplyTable& table);
void addRedPacketAndRankReplies(ReplyTable& table);
void addFriendRoomReplies(ReplyTable& table);
/// The feedback desk answers over plain HTTP, so its handlers hear its results for as long as `owner` lives.
void addFeedbackReplies(const Owner& owner);

} // namespace mj::replies
