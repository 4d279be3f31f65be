#include "model/social/invitations.h"

namespace mj {

Global<std::map<UserId, Timestamp>> GlobalFriendInviteTable;
Global<AddFriendShareConfig> MyAddFriendShareConfig;

} // namespace mj
