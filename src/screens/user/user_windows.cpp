#include "model/economy/red_packet_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "screens/user/portrait_popu.h"
#include "screens/user/user_popu.h"
#include "ui/windows/window_config.h"

namespace mj {

// Full-screen: the shade never shows, and Back or the back button dismisses it. The avatar choice, the real-name
// form and the list of a sent packet's grabs stand above it.
const bool kUserRow = windowRow<UserPopu>(
    {.layout = "userPopu", .zOrder = 30, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return LobbyPopupData{}; },
    [] {
        UserData& user = *MyUserData;
        user.nick.set("长长的昵称七个字");
        user.setSex(Sex::Man);
        user.setMoney(1'234'567'890);
        user.huaFee.set(8'888'888);
        user.level.set(27);
        user.curExp.set(620);
        user.needExp.set(1000);
        user.setZhanji({.wins = 1'234, .losses = 987, .draws = 56});
        user.tarr.set({{0, "麻坛新秀"}, {1, "初窥门径"}, {2, "小有名气"}, {3, "牌桌常客"}});
        user.tid.set(2);
        user.title.set("小有名气");
        RedPacketConfig::getInstance().open.set(true);
    });
const bool kPortraitRow = windowRow<PortraitPopu>(
    {.layout = "portraitPopu", .zOrder = 40, .bgTouchHide = true, .backHide = true, .stateRemove = true});

} // namespace mj
