/*
 * Answers the packets by which players make and end friendships, chat, call each other to tables
 * and gather in channels. The constructor registers a handler for each kind of request; a handler
 * answers on the connection that asked and tells the other player through `Server::push`, which
 * does nothing for someone offline. Friendships and open requests are kept in the accounts, a
 * friendship on both sides and a request in `askedBy` of the one asked. Channels exist only here,
 * in `m_channels`, and `signedOut` takes a leaving player out of his.
 */
#include "standin/social/friends.h"

#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_notices.h"
#include "standin/plain_text.h"
#include "standin/server.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>
#include <span>

namespace mj::standin {
namespace {

// How a friend operation came out, as the client words it.
constexpr int kDone = 0;
constexpr int kAlreadyFriends = -2;
constexpr int kOffline = -3;
// This and `kTheirListFull` are worded for whoever receives the packet, so one full list is
// reported to the two players with different codes.
constexpr int kMyListFull = -4;
constexpr int kRefused = -5;
constexpr int kTheirListFull = -7;
constexpr int kWaiting = -8;
constexpr int kFailed = -9;
/// An invited friend who is in a hand.
constexpr int kPlaying = -2;

// The chat receipt's status.
constexpr int kDelivered = 1;
// The message was in order but its receiver has no connection; `kNotSent` means that it was turned
// down.
constexpr int kFriendOffline = 0;
constexpr int kNotSent = -1;

constexpr std::size_t kMaxChatBytes = 500;
// Bounds both who may enter a channel and how much of a list of its people is read.
constexpr std::size_t kChannelSize = 8;
/// Channels are named by six digits.
constexpr int kLargestChannel = 999'999;
/// How long a bot thinks over a request, and how likely it says yes.
constexpr Millis kBotThinks = 3s;
constexpr double kBotAccepts = 0.5;

bool isFull(const Account& account) {
    return std::ssize(account.friends) >= kMaxFriends;
}

// Writes both sides, since each account holds its own list, and clears requests in both
// directions, so that two that crossed leave none open. Whether there is room is for the caller to
// check. For two who are friends already the lists stay as they are.
void befriend(Account& one, Account& other) {
    one.friends.insert(other.id);
    other.friends.insert(one.id);
    one.askedBy.erase(other.id);
    other.askedBy.erase(one.id);
}

/// Bots are there while they play.
bool isOnline(const Server& server, const Account& account) {
    // A bot counts as online while it has a table, a person while he has a connection.
    return account.isBot ? account.tableId != 0 : server.connectionOf(account.id) != nullptr;
}

/// The player is known by the connection: a packet that names another account as its sender is refused.
bool speaksForSelf(const Server& server, const Account& me, UserId claimed, std::string_view what) {
    // Only logs the refusal; whether the client gets an answer is left to each handler.
    if (claimed == me.id) return true;
    server.log(fmt::format("refused {} from {}: it speaks for {}", what, me.id.value, claimed.value));
    return false;
}

} // namespace

// The seed is altered so that the bots' moods do not follow the sequence that the plain seed would
// give, yet stay the same in every run with that seed.
Friends::Friends(Server& server, std::uint64_t seed) : m_server(server), m_botMoods(seed ^ 0xf1e4'd500'0000'0000) {
    addRequests();
    addTableRequests();
    addChannelRequests();
}

// Ids without an account are skipped, so a caller may look up each id it gets without a check for
// null. Bots at a table are among them.
std::vector<UserId> Friends::onlineFriends(const Account& account) const {
    std::vector<UserId> online;
    for (const UserId id : account.friends) {
        const Account* other = m_server.accounts().find(id);
        if (other && isOnline(m_server, *other)) online.push_back(id);
    }
    return online;
}

void Friends::signedIn(const Account& account) {
    for (const UserId id : onlineFriends(account)) m_server.push(id, Friend_Login{account.id, account.nick});
}

// The channel is left first, so that those who stay in it get a list without the player.
void Friends::signedOut(const Account& account) {
    leaveChannel(account.id);
    for (const UserId id : onlineFriends(account)) m_server.push(id, Friend_Logout{account.id, account.nick});
}

void Friends::addRequests() {
    // The handlers outlive this function. Their capture of `server` refers to the `Server` itself,
    // not to this local name, and so stays valid.
    Server& server = m_server;
    server.on<Friend_Online_List_Req>([this](Connection& connection, Account& me, auto&) {
        const auto online = onlineFriends(me);
        connection.send(Friend_Online_List_Rsp{{online.begin(), online.end()}});
    });

    // The ids and texts are the server's own: a client speaks only for itself.
    server.on<Friend_A_Add_B_A_Req>(
        [this, &server](Connection& connection, Account& me, const Friend_A_Add_B_A_Req& ask) {
            // Looked up before any check, because `answer` fills in the other's details even when
            // it reports a failure; for an unknown id they are empty.
            Account* other = server.accounts().find(ask.iUserId);
            const auto answer = [&](int status, bool online = false) {
                connection.send(Friend_A_Add_B_Rsp_A{me.id, ask.iUserId, me.friendInfo(),
                                                     other ? other->friendInfo() : "", status, online});
            };
            if (!speaksForSelf(server, me, ask.iFromId, "a friend request")) return answer(kFailed);
            if (!other || other->id == me.id) return answer(kFailed);
            // Tested before the full lists, so that a player with no room left still learns that
            // the two are friends already.
            if (me.friends.contains(other->id)) return answer(kAlreadyFriends);
            if (isFull(me)) return answer(kMyListFull);
            if (isFull(*other)) return answer(kTheirListFull);
            // Asking back is answering.
            if (me.askedBy.contains(other->id)) {
                // Both lists were found to have room just above. Each of the two then gets the
                // packet that answers an asker, with the ids turned round for the other, since
                // both of them asked.
                befriend(me, *other);
                server.push(other->id,
                            Friend_A_Add_B_Rsp_A{other->id, me.id, other->friendInfo(), me.friendInfo(), kDone, true});
                return answer(kDone, isOnline(server, *other));
            }
            // False when the request was open already. The player is told to wait again, but a bot
            // is not set thinking a second time, while a person is shown the request once more.
            const bool asked = other->askedBy.insert(me.id).second;
            answer(kWaiting);
            if (other->isBot) {
                if (asked) botAnswers(*other, me.id);
                return;
            }
            server.push(other->id, Friend_A_Add_B_Tell_B{me.id, other->id, me.friendInfo(), other->friendInfo()});
        });

    server.on<Friend_A_Add_B_B_Req>([&server](Connection& connection, Account& me, const Friend_A_Add_B_B_Req& answer) {
        if (!speaksForSelf(server, me, answer.iUserId, "an answer to a friend request")) return;
        Account* asker = server.accounts().find(answer.iFromId);
        // Erasing is also the test: an answer without an open request ends here, and a request can
        // be answered only once. It is used up even if a full list then prevents the friendship,
        // so the asker would have to ask again.
        if (!asker || !me.askedBy.erase(answer.iFromId)) return;
        const auto tell = [&](int mine, int theirs) {
            connection.send(Friend_A_Add_B_Rsp_B{asker->id, me.id, asker->friendInfo(), me.friendInfo(), mine,
                                                 isOnline(server, *asker)});
            server.push(asker->id,
                        Friend_A_Add_B_Rsp_A{asker->id, me.id, asker->friendInfo(), me.friendInfo(), theirs, true});
        };
        // A refusal needs no receipt: the dialog is gone already.
        if (answer.iStatus != 0) {
            return server.push(asker->id,
                               Friend_A_Add_B_Rsp_A{asker->id, me.id, asker->friendInfo(), me.friendInfo(), kRefused});
        }
        // The first status goes to the one who answers, the second to the asker. If the answerer's
        // list is full, he gets -4, for his own list, and the asker -7, for the other's.
        if (isFull(me)) return tell(kMyListFull, kTheirListFull);
        if (isFull(*asker)) return tell(kTheirListFull, kMyListFull);
        befriend(me, *asker);
        tell(kDone, kDone);
    });

    server.on<Friend_A_Del_B_A_Req>([&server](Connection& connection, Account& me, const Friend_A_Del_B_A_Req& ask) {
        Account* other = server.accounts().find(ask.iUserId);
        // `erase` gives 0 when the two were not friends, so this one condition covers both an
        // unknown id and a stranger.
        if (!other || !me.friends.erase(other->id)) {
            return connection.send(Friend_A_Del_B_Rsp_A{me.id, ask.iUserId, me.friendInfo(), "", kFailed});
        }
        other->friends.erase(me.id);
        // The names that the two gave each other go with the friendship, on both sides.
        me.aliases.erase(other->id);
        other->aliases.erase(me.id);
        connection.send(Friend_A_Del_B_Rsp_A{me.id, other->id, me.friendInfo(), other->friendInfo(), kDone});
        server.push(other->id, Friend_A_Del_B_Tell_B{me.id, other->id, me.friendInfo(), other->friendInfo(), kDone});
    });

    server.on<Friend_Chat_A_Send_B>([&server](Connection& connection, Account& me, const Friend_Chat_A_Send_B& chat) {
        const std::int64_t now = server.unixTime();
        // Returns the client's own `iMsgTime` beside the server's time. The receiver gets the same
        // `now`, so both see one time for the message.
        const auto receipt = [&](int status) {
            connection.send(
                Friend_Chat_A_Send_B_Rep_A{me.id, chat.iReceiverId, chat.iMsgTime, now, chat.iMsgContent, status});
        };
        if (!speaksForSelf(server, me, chat.iSenderId, "a chat message")) return receipt(kNotSent);
        const Account* other = server.accounts().find(chat.iReceiverId);
        // The limit counts bytes, not characters: in UTF-8, where a common Chinese character takes
        // three, 166 of them fit into 500.
        if (!other || !me.friends.contains(other->id) || chat.iMsgContent.empty() ||
            chat.iMsgContent.size() > kMaxChatBytes || !isPlainText(chat.iMsgContent)) {
            return receipt(kNotSent);
        }
        // A message to someone offline is not kept for later; the receipt tells the sender that it
        // did not arrive.
        Connection* there = server.connectionOf(other->id);
        if (there) there->send(Friend_Chat_A_Send_B_Rep_B{me.id, other->id, now, chat.iMsgContent});
        receipt(there ? kDelivered : kFriendOffline);
    });

    server.on<Friend_Add_Phone_Friend>([](Connection& connection, Account&, const Friend_Add_Phone_Friend& ask) {
        // A friendship is answered for or made face to face: the weekly add of the contacts who play makes none.
        connection.send(Friend_Add_Phone_Friend_Rsp{{}, ask.iContactList});
    });
}

void Friends::addTableRequests() {
    Server& server = m_server;
    server.on<Friend_Track_Friend>([&server](Connection& connection, Account& me, const Friend_Track_Friend& ask) {
        // The table's fields are filled in only for a friend who sits at one. A stranger, an
        // unknown id and a friend without a table all get the same answer.
        Friend_Track_Friend_Rsp answer{.iUserId = me.id, .iFriendId = ask.iFriendId, .iServerIp = "127.0.0.1"};
        const Account* other = server.accounts().find(ask.iFriendId);
        if (other && me.friends.contains(other->id)) {
            if (Table* table = server.rooms().tableOf(other->id)) {
                answer.iTableId = table->id();
                answer.iPlayerNum = table->peopleCount();
                answer.iLevel = table->level().id;
            }
        }
        connection.send(answer);
    });

    server.on<Friend_A_Invite_B_A_Req>(
        [&server](Connection& connection, Account& me, const Friend_A_Invite_B_A_Req& ask) {
            Table* table = server.rooms().tableOf(me.id);
            Account* other = server.accounts().find(ask.iUserId);
            const auto answer = [&](int status) {
                connection.send(Friend_A_Invite_B_Rsp_A{me.id, ask.iUserId, me.friendInfo(),
                                                        other ? other->friendInfo() : "", status});
            };
            if (!table || !other) return answer(kFailed);
            const InvitedTable invited = table->invitation();
            // A friend room is for friends; to a table of coins anybody about may be called, as the list offers.
            if (invited.iFriendRoomId > 0 && !me.friends.contains(other->id)) return answer(kFailed);
            // Bots need their own test, because `isOnline` is true for a bot at a table.
            if (!isOnline(server, *other) || other->isBot) return answer(kOffline);
            if (server.rooms().tableOf(other->id)) return answer(kPlaying);
            // The inviter hears nothing when the invitation goes out; `answer` is used for
            // failures only, and a refusal by the friend comes through the handler below.
            if (invited.iFriendRoomId > 0) {
                server.push(other->id, Friend_A_Invite_B_Friend_Room_Tell_B{me.id, other->id, me.friendInfo(),
                                                                            other->friendInfo(), invited});
            } else {
                server.push(other->id,
                            Friend_A_Invite_B_Tell_B{me.id, other->id, me.friendInfo(), other->friendInfo(), invited});
            }
        });

    server.on<Friend_A_Invite_B_B_Req>([&server](Connection&, Account& me, const Friend_A_Invite_B_B_Req& answer) {
        const Account* inviter = server.accounts().find(answer.iFromId);
        // Only a refusal is passed on; status 0 needs no word to the inviter.
        if (!inviter || answer.iStatus == 0) return;
        server.push(inviter->id,
                    Friend_A_Invite_B_Rsp_A{inviter->id, me.id, inviter->friendInfo(), me.friendInfo(), kRefused});
    });

    // Whom the player might call to the table: friends first, else anyone about in the lobby.
    server.on<FriendOnlineReq>([this, &server](Connection& connection, Account& me, const FriendOnlineReq&) {
        FriendOnlineRsp answer{.iUserId = me.id};
        for (const UserId id : onlineFriends(me)) {
            if (!server.rooms().tableOf(id) && !server.accounts().find(id)->isBot) answer.iFriendList.push_back(id);
        }
        for (const Account* other : server.signedIn()) {
            const UserId id = other->id;
            // Friends are left out here because the first list is theirs, so nobody stands in
            // both.
            if (id != me.id && !other->isBot && !me.friends.contains(id) && !server.rooms().tableOf(id))
                answer.iPlayerList.push_back(id);
        }
        connection.send(answer);
    });

    server.on<FriendRoomInviteReq>([&server](Connection&, Account& me, const FriendRoomInviteReq& ask) {
        Table* table = server.rooms().tableOf(me.id);
        if (!table || table->invitation().iFriendRoomId == 0) return;
        // Only friends are invited, each once, however often the list names them, and the client lists no more
        // than a player may have.
        std::set<UserId> invited;
        // `first` needs a count no larger than the list, which the minimum ensures for short lists
        // as well.
        const std::size_t listed = std::min<std::size_t>(ask.iPlayers.size(), kMaxFriends);
        for (const FriendRoomInvitee& invitee : std::span(ask.iPlayers).first(listed)) {
            const Account* other = server.accounts().find(invitee.iUserId);
            // The insertion comes last, so that only those who pass the other tests are marked as
            // invited; it fails for an id that came before in the list.
            if (!other || other->isBot || !me.friends.contains(other->id) || server.rooms().tableOf(other->id) ||
                !invited.insert(other->id).second)
                continue;
            server.push(other->id, Friend_A_Invite_B_Friend_Room_Tell_B{me.id, other->id, me.friendInfo(),
                                                                        other->friendInfo(), table->invitation()});
        }
    });
}

void Friends::addChannelRequests() {
    Server& server = m_server;
    server.on<Friend_Enter_Friend_Channel>(
        [this, &server](Connection& connection, Account& me, const Friend_Enter_Friend_Channel& ask) {
            if (!speaksForSelf(server, me, ask.iUserId, "entering a channel")) return;
            if (ask.iRoomNum < 0 || ask.iRoomNum > kLargestChannel) return;
            // Creates the channel if the number is new. It does not stay empty: an empty one is
            // not full, so the player is added below.
            std::vector<UserId>& members = m_channels[ask.iRoomNum];
            if (std::ranges::find(members, me.id) != members.end()) return tellChannel(ask.iRoomNum);
            // Tested before the old channel is left, so a player turned away keeps his place
            // there. With 7 inside the next one enters as the eighth; the one after gets status 1.
            if (members.size() >= kChannelSize) {
                return connection.send(Friend_Enter_Friend_Channel_Rsp{members, 1, ask.iRoomNum});
            }
            // A player is in one channel at most, and `leaveChannel` relies on it.
            leaveChannel(me.id);
            // Looked up anew, since `leaveChannel` may have erased an entry in between.
            m_channels[ask.iRoomNum].push_back(me.id);
            tellChannel(ask.iRoomNum);
        });

    server.on<Friend_Leave_Friend_Channel>(
        [this, &server](Connection& connection, Account& me, const Friend_Leave_Friend_Channel& ask) {
            if (!speaksForSelf(server, me, ask.iUserId, "leaving a channel")) return;
            leaveChannel(me.id);
            connection.send(Friend_Leave_Friend_Channel_Rsp{});
        });

    server.on<Friend_Add_Channel_Friend>(
        [this, &server](Connection& connection, Account& me, const Friend_Add_Channel_Friend& ask) {
            if (!speaksForSelf(server, me, ask.iUserId, "adding a channel's people")) return;
            // The end when the player is in no channel; then every id read from the list fails.
            const auto channel = std::ranges::find_if(m_channels, [&](const auto& entry) {
                return std::ranges::find(entry.second, me.id) != entry.second.end();
            });
            Friend_Add_Channel_Friend_Rsp answer;
            // No channel holds more people than its size, so no honest list names more.
            const std::size_t asked = std::min(ask.iMemberList.size(), kChannelSize);
            for (const UserId id : std::span(ask.iMemberList).first(asked)) {
                Account* other = server.accounts().find(id);
                const bool met =
                    channel != m_channels.end() && std::ranges::find(channel->second, id) != channel->second.end();
                // Room is tested anew for each id, as each new friend takes a place: with one
                // place left, the first new friend gets it and the next goes to the fail list.
                // Someone who is a friend already takes none, so the player's own full list does
                // not stop him.
                if (!other || id == me.id || !met || isFull(*other) || (isFull(me) && !me.friends.contains(id))) {
                    answer.iFailList.push_back(id);
                    continue;
                }
                // Noted before `befriend`, after which the answer would be the same for everyone.
                // Only new friends are told.
                const bool isNew = !me.friends.contains(id);
                befriend(me, *other);
                answer.iSuccessList.push_back(id);
                if (isNew) server.push(id, Friend_Add_Channel_Friend_Resp{me.nick});
            }
            // Tells whether the player's list is full now, after the additions, even if all of
            // them succeeded.
            answer.iStatus = isFull(me) ? 1 : 0;
            connection.send(answer);
        });
}

/// A bot makes up its mind after a while, and says yes now and then.
void Friends::botAnswers(Account& bot, UserId asker) {
    // The asker is held by id and looked up again when the time comes. If the request is no longer
    // open by then, the bot says nothing.
    m_server.timeline().after(m_server.lifetime(), kBotThinks, [this, &bot, asker] {
        Account* other = m_server.accounts().find(asker);
        if (!other || !bot.askedBy.erase(asker)) return;
        int status = kRefused;
        if (m_botMoods.chance(kBotAccepts)) {
            // The lists are tested now, not when the request came, since they may have filled
            // while the bot thought. The codes are the asker's: the bot's full list is theirs, his
            // own is mine. A bot in no mood refuses without looking at them.
            status = isFull(bot) ? kTheirListFull : isFull(*other) ? kMyListFull : kDone;
        }
        if (status == kDone) befriend(*other, bot);
        m_server.push(asker, Friend_A_Add_B_Rsp_A{asker, bot.id, other->friendInfo(), bot.friendInfo(), status,
                                                  isOnline(m_server, bot)});
    });
}

// Does nothing for a player in no channel, so callers need not ask first. The last one out takes
// the channel with him; otherwise those who remain get the new list.
void Friends::leaveChannel(UserId user) {
    for (auto channel = m_channels.begin(); channel != m_channels.end(); ++channel) {
        if (std::erase(channel->second, user) == 0) continue;
        if (channel->second.empty()) {
            m_channels.erase(channel);
        } else {
            tellChannel(channel->first);
        }
        // Returning here ends the search at the one channel the player can be in, and keeps the
        // loop from advancing an iterator that was just erased.
        return;
    }
}

void Friends::tellChannel(int number) {
    // `at` throws for a number without a channel, so callers name one that still has people in it.
    // Everyone gets the whole list rather than the change, the newcomer included.
    const std::vector<UserId>& members = m_channels.at(number);
    for (const UserId id : members) m_server.push(id, Friend_Enter_Friend_Channel_Rsp{members, 0, number});
}

} // namespace mj::standin
