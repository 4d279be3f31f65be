/*
 * Carries a player's details between a friend packet and the record's properties, and picks the
 * name to show.
 */
#include "model/social/friend.h"

#include "base/text.h"

namespace mj {

FriendInfo PlayerCard::packFriendInfo() const {
    return {.nickName = nick.get(),
            .money = money.get(),
            .sex = static_cast<int>(sex.get()),
            .level = level.get(),
            .playstr = playstr.get(),
            .bimg = headUrl.get(),
            .simg = headUrl.get()};
}

void Friend::initFriendInfo(const FriendInfo& info) {
    nick.set(info.nickName);
    // A packet without a remark clears the one held before.
    remark.set(info.remark.value_or(""));
    setSex(sexOf(info.sex));
    money.set(info.money);
    level.set(info.level);
    playstr.set(info.playstr);
    simg = info.simg;
    bimg = info.bimg;
    // Both addresses must be set by now, as the avatar is chosen from them.
    setHeadUrlFrom(bimg, simg);
}

FriendInfo Friend::packFriendInfo() const {
    FriendInfo info = PlayerCard::packFriendInfo();
    info.remarkName = remark.get();
    return info;
}

std::string Friend::getShowName() const {
    // A remark of nothing but blanks counts as none, so the nickname is shown.
    const std::string_view given = trim(remark.get());
    return given.empty() ? nick.get() : std::string(given);
}

} // namespace mj
