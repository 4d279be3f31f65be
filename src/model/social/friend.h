// Another player, as the friend lists and the rank boards show one.
#pragma once

#include "base/enum_from.h"
#include "model/head_data.h"
#include "protocol/coins.h"

#include <optional>
#include <string>

namespace mj {

/// What a friend packet tells of a player, as the sender wrote it. A player's card goes back in the same form when
/// it answers a request or asks to add or delete the player.
struct FriendInfo {
    std::string nickName;
    Coins money = 0;
    int sex = 1;
    std::string level;
    std::string playstr;
    std::string bimg;
    std::string simg;
    /// The name that the player was given, as the server tells it.
    std::optional<std::string> remark;
    /// The name that this player gave a friend, as a friend's card tells it.
    std::optional<std::string> remarkName;

    void json(auto& io) {
        io("nickName", nickName)("money", money)("sex", sex)("level", level)("playstr", playstr)("bimg", bimg)(
            "simg", simg)("remark", remark)("remarkName", remarkName);
    }
    bool operator==(const FriendInfo&) const = default;
};

/// What a friend and a row of a rank board have in common.
class PlayerCard : public PlayerHead {
public:
    using PlayerHead::PlayerHead;

    /// The full information has been loaded.
    Property<bool> init{false};
    Property<std::string> nick;
    Property<std::string> level;
    Property<std::string> title;
    Property<Coins> money{0};
    /// The record of hands and the win rate, as the server words them.
    Property<std::string> playstr;
    Property<std::string> winpro;
    /// The addresses of the small and the big avatar.
    std::string simg;
    std::string bimg;

    /// What goes with a request to add or delete this player.
    virtual FriendInfo packFriendInfo() const;
    /// Whether the player is online, where this record follows it: a friend's does, a rank row's does not.
    virtual Property<bool>* online() { return nullptr; }
};

/// Today's gift of coins to a friend.
enum class GiftStatus { Unknown = -1, CanSend = 0, Sent = 1 };

constexpr auto enumValues(GiftStatus) {
    return enumsFromTo<GiftStatus::Unknown, GiftStatus::Sent>();
}

/// Also one who asks to be a friend, is suggested as one, or can be invited.
class Friend : public PlayerCard {
public:
    /// The name that the player gave this friend.
    Property<std::string> remark;
    Property<GiftStatus> giftStatus{GiftStatus::CanSend};
    Property<bool> isOnline{true};
    /// This player's request has yet to be shown.
    bool isAddShow = false;

    /// From the user information in a friend packet. Set `id` first.
    void initFriendInfo(const FriendInfo& info);
    FriendInfo packFriendInfo() const override;
    Property<bool>* online() override { return &isOnline; }
    /// The remark, or else the nickname.
    std::string getShowName() const;
};

using FriendPtr = std::shared_ptr<Friend>;

} // namespace mj
