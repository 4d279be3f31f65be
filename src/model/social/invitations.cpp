#include "model/social/invitations.h"

namespace mj {

Global<std::map<UserId, Timestamp>> GlobalFriendInviteTable;
Global<AddFriendShareConfig> MyAddFriendShareConfig;

void AddFriendShareConfig::initConfig(const Json& share) {
    title = share["title"].asString();
    content = share["desc"].asString();
    icon = share["logo"].asString();
    url = share["url"].asString();
}

} // namespace mj
