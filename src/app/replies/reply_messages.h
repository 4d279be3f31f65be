// The bus messages with which reply and packet handlers tell the screens what came in. A screen listens to the ones it
// shows; a handler never needs to know whether anybody does.
#pragma once

#include "model/constants.h"
#include "model/economy/red_packet_data.h"
#include "model/friend_room/room_offers.h"
#include "model/player/best_record.h"
#include "model/social/rank_data.h"
#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "protocol/user_id.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mj {

/// A new account: the lobby opens the page of the rule set that the server suggests.
struct SelectGameType {
    GameType gameType{};
};

/// The friend rooms' configuration has been answered; a refusal brings no offers, and its message has been shown.
struct FriendRoomConfigLoaded {
    std::vector<FriendRoomOffer> offers;
};

/// What an invitation shared from a table carries by one channel: its text, picture and link.
struct InviteShare {
    std::string desc;
    std::string icon;
    std::string url;
    void json(auto& io) { io("desc", desc)("icon", icon)("url", url); }
};

/// The server has written the invitations to share from this table, by channel ("weixin", "qq", "sms").
struct InviteContentLoaded {
    std::map<std::string, InviteShare> channels;
};

/// The mail list has been answered, loaded or not.
struct MailListResponse {};

struct MailDelResponse {
    int id = 0;
};

/// The friend gifts have been answered, with how many may be collected today and how many have been.
struct FriendAwardListResponse {
    bool succeeded = false;
    int awardCount = 0;
    int awardCurrent = 0;
};

struct AwardFriendGiftResponse {
    UserId giver;
    Timestamp sendTime = 0;
    int awardCount = 0;
    int awardCurrent = 0;
    Coins money = 0;
};

/// An item was bought: the gift-code popup empties its field.
struct BuyItemSucceeded {};

/// The first-purchase pack has been told, and `MyFirstPayBagData` holds it.
struct FirstPayBagLoaded {};

/// A trumpet message went out: the world chat empties its input.
struct WorldChatSent {};

/// Today's sign-in was collected, on `today` of the cycle: the sign-in popup stamps that day.
struct SignInCollected {
    int today = 0;
};

/// The new player's gift was collected: its popup closes.
struct NewGiftCollected {};

/// A red packet went out: the popup that sent it closes.
struct RedPacketSent {};

/// Opening a treasure box was refused: the box popup fetches the list again.
struct BoxAwardRefused {};

/// The player's own profile came and is in the user data: the user page shows it afresh.
struct OwnProfileLoaded {};

/// A player's profile was answered, the player's own or another's: an open player card fills its record from it. A
/// refusal brings only its message.
struct PlayerProfileLoaded {
    bool succeeded = false;
    std::string msg;
    UserId id;
    std::string nick;
    int sex = 1;
    Coins money = 0;
    std::string level;
    std::string title;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    std::string bimg;
    std::string simg;
};

/// A profile that the friends screen's add page asked for, by a search or to add a contact, was answered.
struct FriendProfileLoaded {
    PlayerProfileLoaded profile;
};

/// Someone in a face-to-face room, as the server describes the people there.
struct FaceMember {
    UserId id;
    std::string nick;
    int sex = 1;
    std::string simg;
};

/// The people of a face-to-face room were described; a refusal brings only its message.
struct FaceMembersDescribed {
    bool succeeded = false;
    std::string msg;
    std::vector<FaceMember> members;
};

/// A page of a rank board was answered. A refused one brings nothing else.
struct RankPageLoaded {
    RankBoard board = RankBoard::Peak;
    bool succeeded = false;
    std::string hours;
    /// The first place of the page.
    int pstart = 1;
    int next = 0;
    /// The player's own row, when the page tells it.
    std::optional<RankEntry> info;
    std::vector<RankEntry> list;
};

/// A rule set's best record, for the user page.
struct BestRecordLoaded {
    GameType gameType{};
    BestRecord record;
};

/// A page of a red-packet log was answered; a failed one brings no entries.
struct RedPacketLogPage {
    RedPacketLog log = RedPacketLog::Received;
    bool succeeded = false;
    int next = 0;
    /// Packets in the whole log, and their coins.
    int num = 0;
    Coins money = 0;
    std::vector<std::shared_ptr<RedPacketHistory>> entries;
};

/// An accepted update reply filled the update's record: an update popup opened before it builds its view.
struct UpdateOffered {};
/// The update's award was paid.
struct UpdateAwardClaimed {};

/// The real-name check was answered. The reply's message is shown by whoever heard it; the numbers sent are not kept.
struct RealNameAnswered {
    bool succeeded = false;
    std::string msg;
};

/// A login was answered: the phone forms know whether the one they asked for went through. A refusal has been
/// shown already.
struct LoginAnswered {
    bool succeeded = false;
};

/// A verification code was refused, with the server's message shown: the forms' code buttons work again.
struct SecurityCodeRefused {};

/// A new password was set, with the server's message shown: the reset form closes.
struct PasswordReset {};

} // namespace mj

namespace mj {

struct BoxInfo;
struct Mail;

/// A mail's whole text has come: the mailbox shows it.
struct MailDetailLoaded {
    std::shared_ptr<Mail> mail;
};

/// A treasure box was opened: the box animation shows it, in the place of one that still plays.
struct BoxAwardOpened {
    int awardType = 0;             ///< 1 coins, 2 an item, 3 phone-fee vouchers
    std::optional<int> boxKind;    ///< the opened box's id, when it was listed
    int cid = 0;                   ///< the item, for type 2
    std::int64_t value = 0;        ///< the amount given
    std::shared_ptr<BoxInfo> next; ///< the box that takes its place, if any
    std::string msg;
};

/// The feedback desk has answered a question sent with `sendFeedback`, whose id `request` is.
struct FeedbackSent {
    std::uint64_t request = 0;
    /// No answer came, or none that could be read.
    bool failed = false;
    /// The desk's id of the question; 0 when it gave none, which is a refusal.
    std::int64_t fid = 0;
};

} // namespace mj
