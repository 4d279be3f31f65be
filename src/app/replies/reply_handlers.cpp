/*
 * Builds one table of web-reply handlers from the families and the rows that features declared,
 * then hands its rows to the connection. `replyHandlers` fills the table on its first call and
 * keeps it, so a row declared after that call is not in it. `installReplyHandlers` reads that
 * table, then adds the packet reactions and the feedback listener, which has the connection as its
 * owner.
 */
#include "app/replies/reply_handlers.h"

#include "app/processers/lobby_reactions.h"
#include "app/replies/reply_families.h"
#include "net/socket_mgr.h"

#include <fmt/format.h>

#include <stdexcept>

namespace mj {

// A local static is made on the first call, so `replyRow` can fill it from the initializers of
// other files, whatever order those run in.
ReplyTable& declaredReplies() {
    static ReplyTable declared;
    return declared;
}

// `emplace` never overwrites, so a clash is noticed instead of replacing a handler. Rows copied
// before the clash stay in this table when it throws.
void ReplyTable::take(const ReplyTable& other) {
    for (const auto& [command, decoder] : other.m_handlers)
        if (!m_handlers.emplace(command, decoder).second)
            throw std::logic_error(fmt::format("web command {:#x} has two reply handlers", static_cast<int>(command)));
}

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
        // Comes last so that a declared row is checked against all families. Between families,
        // `on` lets the later row win without an error.
        handlers.take(declaredReplies());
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
