// The bus messages with which reply and packet handlers tell the screens what came in. A screen listens to the ones it
// shows; a handler never needs to know whether anybody does.
#pragma once

#include "base/json.h"
#include "protocol/game_type.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace mj {

/// A new account: the lobby opens the page of the rule set that the server suggests.
struct SelectGameType {
    GameType gameType{};
};

/// The mail list has been answered, loaded or not.
struct MailListResponse {};

/// A mail was deleted; `data` holds its "id".
struct MailDelResponse {
    Json data;
};

/// The friend gifts have been answered: the whole answer, with "award_count" and "award_current" in its data.
struct FriendAwardListResponse {
    Json reply;
};

/// A friend gift was collected: {"fmid", "sendtime", "award_count", "award_current", "money"}.
struct AwardFriendGiftResponse {
    Json data;
};

/// An item was bought: the gift-code popup empties its field.
struct BuyItemSucceeded {};

/// A trumpet message went out: the world chat empties its input.
struct WorldChatSent {};

/// Opening a treasure box was refused: the box popup fetches the list again.
struct BoxAwardRefused {};

} // namespace mj

namespace mj {

struct BoxInfo;

/// A treasure box was opened: the box animation shows it, in the place of one that still plays.
struct BoxAwardOpened {
    int awardType = 0;             ///< 1 coins, 2 an item, 3 phone-fee vouchers
    std::optional<int> boxKind;    ///< the opened box's id, when it was listed
    int cid = 0;                   ///< the item, for type 2
    std::int64_t value = 0;        ///< the amount given
    std::shared_ptr<BoxInfo> next; ///< the box that takes its place, if any
    std::string msg;
};

} // namespace mj
