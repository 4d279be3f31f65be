/*
 * Lookup tables from the numbers shared with the server to picture paths, animation names and
 * toast texts. Each lookup gives nothing for a value it has no entry for, so callers must handle
 * an empty result.
 */
#include "model/constants.h"

#include <array>

namespace mj {
namespace {

struct PropRow {
    std::string_view icon;
    std::string_view animation;
};

// A row's place is its prop number less one, so reordering rows changes which prop a number shows.
constexpr std::array<PropRow, kPropCount> kProps{{
    {"anim_praise.png", "animation/friendsAnim/animationToPraise"},
    {"anim_egg.png", "animation/friendsAnim/animationThrowEgg"},
    {"anim_soap.png", "animation/friendsAnim/animationThrowSoap"},
    {"anim_heart.png", "animation/friendsAnim/animationSendKiss"},
    {"anim_beer.png", "animation/friendsAnim/animationCheers"},
    {"anim_stock.png", "animation/friendsAnim/animationThrowRock"},
    {"anim_flower.png", "animation/friendsAnim/animationSendRose"},
    {"anim_bomb.png", "animation/friendsAnim/animationThrowBomb"},
}};

// The member pointer picks the column, so both prop lookups share one range check. Index 1 reads
// row 0 and 8 reads row 7; 0 and 9 give nothing.
std::optional<std::string_view> propColumn(int index, std::string_view PropRow::*column) {
    if (index < 1 || index > kPropCount) return std::nullopt;
    return kProps[index - 1].*column;
}

} // namespace

std::optional<std::string_view> UserTypeIcon(UserType type) {
    switch (type) {
    case UserType::Visitor: return "setting/visitor.png";
    case UserType::WeChat: return "setting/wechat.png";
    case UserType::QQ: return "setting/qq.png";
    case UserType::Phone: return "setting/phone.png";
    case UserType::HuaWei: return "setting/huawei.png";
    default: return std::nullopt;
    }
}

std::optional<std::string_view> FriendResultMsg(int status) {
    // The cast is valid for any int, and unlisted statuses such as 0 or -10 match no case.
    // ERR_NOT_FRIEND and ERR_NOT_ONLINE are both -3, so one case serves both; a second would not
    // compile.
    switch (static_cast<FriendResult>(status)) {
    case FriendResult::ERR_SYS: return "系统忙，请稍后";
    case FriendResult::ERR_ALREADY_FRIEND: return "已经互为麻友了";
    case FriendResult::ERR_NOT_ONLINE: return "该好友不在线";
    case FriendResult::ERR_FRI_NUM_LIMIT: return "您的麻友列表已满，无法添加";
    case FriendResult::ERR_REJECT_ADD_FRI: return "对方已拒绝";
    case FriendResult::ERR_UNSUPPLE_VERSION: return "当前版本不支持";
    case FriendResult::ERR_BEI_FRI_NUM_LIMIT: return "对方麻友列表已满，无法添加麻友";
    case FriendResult::ERR_ALREADY_ADD_FRIEND: return "等待对方确认";
    case FriendResult::ERR_ADD_FRIEND_FAIL: return "添加麻友失败";
    }
    return std::nullopt;
}

std::optional<std::string_view> PropImages(int index) {
    return propColumn(index, &PropRow::icon);
}

std::optional<std::string_view> PropConfig(int index) {
    return propColumn(index, &PropRow::animation);
}

} // namespace mj
