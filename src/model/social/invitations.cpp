/*
 * Defines the invitation times and the share texts, and registers both without `kClearedAtLogout`.
 */
#include "model/social/invitations.h"
#include "model/model_rows.h"

namespace mj {

Global<std::map<UserId, Timestamp>> GlobalFriendInviteTable;
const bool kFriendInviteTableModel = modelRow(GlobalFriendInviteTable);
Global<AddFriendShareConfig> MyAddFriendShareConfig;
const bool kAddFriendShareConfigModel = modelRow(MyAddFriendShareConfig);

} // namespace mj
