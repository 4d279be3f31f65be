#include "model/social/friend.h"

#include "base/json.h"
#include "base/text.h"
#include "ui/tool_kit.h"

namespace mj {

std::string PlayerCard::getFormatNick(int length) const {
    return ToolKit::subStr(nick.get(), length);
}

Json PlayerCard::packFriendInfo() const {
    return Json::object({{"nickName", nick.get()},
                         {"money", money.get()},
                         {"sex", static_cast<int>(sex.get())},
                         {"level", level.get()},
                         {"playstr", playstr.get()},
                         {"bimg", headUrl.get()},
                         {"simg", headUrl.get()}});
}

void Friend::initFriendInfo(const Json& userInfo) {
    nick.set(userInfo["nickName"].asString());
    remark.set(userInfo["remark"].asString());
    setSex(sexOf(userInfo["sex"].asInt(1)));
    money.set(userInfo["money"].asInt64());
    level.set(userInfo["level"].asString());
    playstr.set(userInfo["playstr"].asString());
    simg = userInfo["simg"].asString();
    bimg = userInfo["bimg"].asString();
    setHeadUrlFrom(bimg, simg);
}

Json Friend::packFriendInfo() const {
    return PlayerCard::packFriendInfo().set("remarkName", remark.get());
}

std::string Friend::getShowName() const {
    const std::string_view given = trim(remark.get());
    return given.empty() ? nick.get() : std::string(given);
}

} // namespace mj
