// Numbers and names that the whole game shares. The server knows many of them, so the values are fixed.
#pragma once

#include "base/enum_from.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace mj {

/// Seconds since 1970.
using Timestamp = std::int64_t;

/// The scale of a hand tile that is lifted for discarding.
inline constexpr float CARD_UP_SCALE = 1.2f;

/// The server takes any value but 0 for a woman.
enum class Sex { Man = 0, Woman = 1 };

constexpr Sex sexOf(int value) {
    return value == 0 ? Sex::Man : Sex::Woman;
}

/// How an account signs in.
enum class UserType {
    None = 0, ///< no way has been chosen yet
    Visitor = 1,
    WeChat = 3,
    Phone = 4,
    QQ = 5,
    Mobile = 7,
    QiHoo = 8,
    Oppo = 9,
    HuaWei = 13,
    Lenovo = 19,
    AoTian = 44,
    QBao = 45,
    Egame = 46,
    YY = 47,
    Mi = 49,
};

constexpr auto enumValues(UserType) {
    using enum UserType;
    return std::array{None,   Visitor, WeChat, Phone, QQ,    Mobile, QiHoo, Oppo,
                      HuaWei, Lenovo,  AoTian, QBao,  Egame, YY,     Mi};
}

/// The picture of an account type in the settings; most channels have none.
std::optional<std::string_view> UserTypeIcon(UserType type);

/// Why a quick charge was started.
enum class ChargeType {
    QuickCharge = 1,
    FirstCharge = 2,
    BrokeCharge = 3,
    NotEnoughMoney = 4,      ///< to play on at this level
    LobbyNotEnoughMoney = 5, ///< to enter a level
};

/// The refusals among the status codes of friend packets.
enum class FriendResult {
    ERR_SYS = -1,
    ERR_ALREADY_FRIEND = -2,
    ERR_NOT_FRIEND = -3,
    ERR_NOT_ONLINE = -3,
    ERR_FRI_NUM_LIMIT = -4, ///< the player's list is full
    ERR_REJECT_ADD_FRI = -5,
    ERR_UNSUPPLE_VERSION = -6,
    ERR_BEI_FRI_NUM_LIMIT = -7,  ///< the other's list is full
    ERR_ALREADY_ADD_FRIEND = -8, ///< the other has yet to answer
    ERR_ADD_FRIEND_FAIL = -9,
};

/// The toast for the status of a friend packet, if it has one.
std::optional<std::string_view> FriendResultMsg(int status);

enum class WorldChatType { System = 1, GongGao = 2, Player = 3, RedPacket = 4 };

constexpr auto enumValues(WorldChatType) {
    return enumsFromTo<WorldChatType::System, WorldChatType::RedPacket>();
}

/// Categories of the item catalogue.
enum class ItemType { Trumpet = 22, HuaFee = 666, Money = 999, ActivationCode = 9999 };

constexpr auto enumValues(ItemType) {
    return std::array{ItemType::Trumpet, ItemType::HuaFee, ItemType::Money, ItemType::ActivationCode};
}

/// Whether this client can sell and show items of a category.
constexpr bool ItemSupportMap(ItemType type) {
    return type == ItemType::Trumpet || type == ItemType::ActivationCode || type == ItemType::Money;
}

/// Virtual goods, or real ones that are shipped.
enum class ItemTypeVR { VType = 1, RType = 2 };

constexpr auto enumValues(ItemTypeVR) {
    return enumsFromTo<ItemTypeVR::VType, ItemTypeVR::RType>();
}

/// The currency of a price or an award.
enum class FeeType { Money = 1, HuaFee = 2, Item = 3 };

/// The props thrown at other players, numbered from 1.
inline constexpr int kPropCount = 8;
/// A prop's icon.
std::optional<std::string_view> PropImages(int index);
/// The name that a prop's animation is registered under.
std::optional<std::string_view> PropConfig(int index);

/// The game's id at the feedback service, which differs on iOS.
constexpr std::string_view FEEDBACK_APPID(bool onIOS) {
    return onIOS ? "9008" : "4095";
}
inline constexpr std::string_view FEEDBACK_GAME = "rwtk";
inline constexpr int FEEDBACK_FTYPE = 1;
inline constexpr int FEEDBACK_IMG_FTYPE = 2;

inline constexpr char kHeadImagePrefix[] = "userHead";
inline constexpr char kHeadImageFolder[] = "head_images/";
inline constexpr char kPngSuffix[] = ".png";

} // namespace mj
