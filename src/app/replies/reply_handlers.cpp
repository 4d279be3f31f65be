#include "app/replies/reply_handlers.h"

#include "app/processers/lobby_reactions.h"
#include "app/replies/reply_families.h"
#include "net/socket_mgr.h"

namespace mj {

const ReplyTable& replyHandlers() {
    static const ReplyTable table = [] {
        ReplyTable handlers;
        replies::addAccountReplies(handlers);
        replies::addConfigReplies(handlers);
        replies::addNewsReplies(handlers);
        replies::addShopReplies(handlers);
        replies::addPayReplies(handlers);
        replies::addWelfareReplies(handlers);
        replies::addBoxReplies(handlers);
        replies::addSocialReplies(handlers);
        replies::addRedPacketAndRankReplies(handlers);
        replies::addFriendRoomReplies(handlers);
        return handlers;
    }();
    return table;
}

void installReplyHandlers() {
    SocketMgr& connection = *GameSocketMgr;
    for (const auto& [command, handler] : replyHandlers())
        connection.phpProcesser().onWeb(connection, command, handler);
    addRoomEntryReactions(connection.commonProcesser());
    addPushReactions(connection.commonProcesser());
    addFriendReactions(connection.commonProcesser());
    replies::addFeedbackReplies(connection);
}

} // namespace mj
