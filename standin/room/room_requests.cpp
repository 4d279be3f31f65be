/*
 * Registers a handler for each request about rooms, tables and play. Requests to enter, change or
 * ready go to Rooms, which answers on the connection. Most of the others first look up the table
 * where the account sits and are dropped without a reply if there is none. The handlers keep
 * references to the server and its rooms, so both must outlive them.
 */
#include "standin/room/room_requests.h"

#include "protocol/packets/deal.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/table_talk.h"
#include "standin/plain_text.h"
#include "standin/server.h"

namespace mj::standin {
namespace {

/// A request that means nothing from a player without a seat.
template <class P>
void onSeated(Server& server, void (*handler)(Table& table, UserId user, const P& request)) {
    // The handler is a plain function pointer, so lambdas given to onSeated cannot capture; what
    // they need comes through the table, the user and the request.
    server.on<P>([&server, handler](Connection&, Account& account, const P& request) {
        if (Table* table = server.rooms().tableOf(account.id)) handler(*table, account.id, request);
    });
}

// Unfolds the variant's alternatives into one registration each. A type added to Move is thereby
// registered too, and Table::play must be able to take it.
template <class... Moves>
void addMoves(Server& server, std::type_identity<std::variant<Moves...>>) {
    (onSeated<Moves>(server, [](Table& table, UserId user, const Moves& move) { table.play(user, move); }), ...);
}

void addEntries(Server& server, Rooms& rooms) {
    server.on<JoinGameReq>([&rooms](Connection& connection, Account& account, const JoinGameReq& request) {
        // Looks for a level by the player's coins alone, in any way of playing. Should none be
        // found, enterLevel receives null and answers with an error.
        rooms.enterLevel(connection, levelFor(request.iGameType, account.money));
    });
    server.on<QuickLoginRoomByLevelReq>([&rooms](Connection& connection, Account&, const auto& request) {
        // A room number above 0 takes precedence, and the level in the request is then ignored.
        if (request.iRoomId > 0) return rooms.enterFriendRoom(connection, request.iRoomId);
        rooms.enterLevel(connection, findLevel(request.iLevel));
    });
    server.on<FriendCreateRoomReq>([&rooms](Connection& connection, Account&, const FriendCreateRoomReq& request) {
        rooms.openFriendRoom(connection, request);
    });
    server.on<QuickLoginRoomByIdReq>([&rooms](Connection& connection, Account&, const auto& request) {
        // Here the field holds a table id, whereas the request by level uses a field of the same
        // name for a friend room's number.
        rooms.enterTable(connection, request.iRoomId);
    });
    server.on<ChangeDeskReq>([&rooms](Connection& connection, Account&, const ChangeDeskReq& request) {
        rooms.changeTable(connection, request.iChangeType);
    });
    server.on<ReadyReq>([&rooms](Connection& connection, Account&, const ReadyReq&) { rooms.setReady(connection); });
    server.on<LogoutRoomReq>([&rooms](Connection& connection, Account& account, const LogoutRoomReq&) {
        // The reply below goes out even if the player sat nowhere, so a client that asks twice is
        // answered twice.
        if (Table* table = rooms.tableOf(account.id)) table->leave(account.id);
        connection.send(LogoutRoomRsp{});
    });
}

} // namespace

// The server's rooms must exist by now, since their reference is taken here and not at each
// request.
void addRoomRequests(Server& server) {
    addEntries(server, server.rooms());
    addMoves(server, std::type_identity<Move>{});
    onSeated<RequestAi>(
        server, [](Table& table, UserId user, const RequestAi& request) { table.setTrustee(user, request.iAiType); });
    onSeated<SendChat>(server, [](Table& table, UserId user, const SendChat& request) {
        // What would not show as it reads reaches no one; there is no refusal to send.
        if (!isPlainText(request.iChatInfo)) return;
        // The message goes out under the id of the account that sent it, not under one named in
        // the request.
        table.seats().broadcast(UserChat{user, request.iChatInfo});
    });
    onSeated<SendFace>(server, [](Table& table, UserId user, const SendFace& request) {
        table.seats().broadcast(UserFace{user, request.iFaceType});
    });
    onSeated<SendProp>(server,
                       [](Table& table, UserId user, const SendProp& request) { table.throwProp(user, request); });
    onSeated<FriendLeaveRoomReq>(server,
                                 [](Table& table, UserId user, const FriendLeaveRoomReq&) { table.askToLeave(user); });
    // The id and the choice are passed on as they came; the table has to judge whether they fit a
    // pending request.
    onSeated<FriendLeaveRoomOpe>(server, [](Table& table, UserId user, const FriendLeaveRoomOpe& vote) {
        table.vote(user, vote.iOpId, vote.iOpt);
    });
    // Only a tester's request reports the hands, and only to the one who asked.
    server.on<RobotCardsReq>([&server](Connection& connection, Account& account, const RobotCardsReq&) {
        Table* table = server.rooms().tableOf(account.id);
        // Between hands there is no state to read, and the request gets no reply.
        if (!table || !table->hand()) return;
        RobotCardsBd report;
        for (const ServerSeat seat : kServerSeats) {
            const Seat& sitter = table->seats()[seat];
            // Tiles are looked up by seat but reported by user id, so an empty seat, having no
            // user, is left out.
            if (!sitter.isEmpty()) report.iCardsInfo[sitter.id()] = table->hand()->state()[seat].tiles;
        }
        connection.send(report);
    });
    // The request serves only as a signal: neither its content nor its sender is used.
    onSeated<NoticeMoneyChangeReq>(server,
                                   [](Table& table, UserId, const NoticeMoneyChangeReq&) { table.announceCoins(); });
}

} // namespace mj::standin
