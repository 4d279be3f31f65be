// The doors to popups that code of src/app opens, or that screens of several folders open, while their classes live
// in the screens' folders above. Opening a door whose popup is not built yet opens nothing.
#pragma once

#include "app/platform/remembered_phone.h"
#include "model/economy/red_packet_data.h"
#include "model/social/friend.h"
#include "model/social/mail_data.h"
#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "ui/windows/window_door.h"

#include <memory>
#include <optional>

namespace mj {

/// What every popup that the lobby opens receives: the rule set of its hostess and a tab, if any. The help popups take
/// it too, with the table's rule set.
struct LobbyPopupData {
    std::optional<GameType> gameType;
    std::optional<int> index;
};

// The lobby's popups.
using ShopDoor = Door<WindowTag::ShopPopu, LobbyPopupData>;
using RankDoor = Door<WindowTag::RankPopu, LobbyPopupData>;
using ActivityDoor = Door<WindowTag::ActivityPopu, LobbyPopupData>;
using BoxDoor = Door<WindowTag::BoxPopu, LobbyPopupData>;
using UserDoor = Door<WindowTag::UserPopu, LobbyPopupData>;
using MailBoxDoor = Door<WindowTag::MailBoxPopu, LobbyPopupData>;
using HelpDoor = Door<WindowTag::HelpPopu, LobbyPopupData>;
using FanHelpDoor = Door<WindowTag::FanHelpPopu, LobbyPopupData>;
using FeedbackDoor = Door<WindowTag::FeedbackPopu, LobbyPopupData>;
using UpdateDoor = Door<WindowTag::UpdatePopu, LobbyPopupData>;
using FriendRoomDoor = Door<WindowTag::FriendRoomPopu>;
using EnterFriendRoomDoor = Door<WindowTag::EnterFriendRoomPopu>;
using FriendRoomBillDoor = Door<WindowTag::FriendRoomBillPopu>;
using WorldChatDoor = Door<WindowTag::WorldChatPopu>;
using AntiAddictionDoor = Door<WindowTag::AntiAddictionPopu>;
/// Where phone credit is won; the shop's add button opens it.
using GetWayDoor = Door<WindowTag::GetWayPopu>;

/// What the bankruptcy aid shows: the claim that its button makes today (from 1), the claims a day allows, and the
/// coins that each pays.
struct BankruptAidShown {
    int getTime = 1;
    int totalTime = 1;
    Coins awardCoin = 0;
};

// The bankruptcy aid, which the welfare centre offers, and the recharge to a broke player.
using BankruptDoor = Door<WindowTag::BankruptPopu, BankruptAidShown>;

// The lobby's waiting popups after a login, and the logins.
using NoticeDoor = Door<WindowTag::NoticePopu>;
using SignAwardDoor = Door<WindowTag::SignAwardPopu>;
/// The welfare centre's gift entry opens the new player's gift.
using NewGiftDoor = Door<WindowTag::NewGiftPopu>;
using TelRegisterDoor = Door<WindowTag::TelRegisterPopu>;
using LoginDoor = Door<WindowTag::LoginPopu>;
/// With the account that the form remembers, which its opener reads.
using TelLoginDoor = Door<WindowTag::TelLoginPopu, RememberedPhone>;

/// Another player's card (or the player's own). The record is the opener's, shared: what the card learns of the player
/// shows wherever the opener shows the record, and a list that is filled again leaves it to the card. `hasFriend`
/// offers the friend buttons; they never show on the player's own card.
struct RankUserData {
    std::shared_ptr<PlayerCard> player;
    bool hasFriend = false;
};
using RankUserDoor = Door<WindowTag::RankUserPopu, RankUserData>;

// What replies and pushes open.
using MailDetailDoor = Door<WindowTag::MailDetailPopu, std::shared_ptr<Mail>>;
using RedPacketGetDoor = Door<WindowTag::RedPacketGetPopu, std::shared_ptr<RedPacket>>;
using RedPacketSendDetailDoor = Door<WindowTag::RedPacketSendDetailPopu, RedPacketSendDetail>;

} // namespace mj
