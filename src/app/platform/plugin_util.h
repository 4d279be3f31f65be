// The device speaks of editions, logins and pay methods by plugin id; these convert between its numbers and ours.
#pragma once

#include "model/constants.h"
#include "net/php_manager.h"

namespace mj {

/// The device's plugin ids. Some stand both for a carrier's pay SDK and for its channel edition.
namespace plugin {
inline constexpr int MainPlugin = 1;
inline constexpr int AliPlugin = 2;
inline constexpr int WechatPLugin = 3;
inline constexpr int YinLianPLugin = 4;
inline constexpr int YdmmPLugin = 5;
inline constexpr int YdjdPLugin = 6;
inline constexpr int UnicomPlugin = 7;
inline constexpr int EgamePlugin = 8;
inline constexpr int QQPlugin = 9;
inline constexpr int EgameLuoMaPlugin = 10;
inline constexpr int OppoPlugin = 20;
inline constexpr int HuaweiPlugin = 30;
inline constexpr int JiuyouPlugin = 40;
inline constexpr int BaiduPlugin = 50;
inline constexpr int LenovoPlugin = 60;
inline constexpr int QihooPlugin = 70;
inline constexpr int YdjdLianYunPlugin = 6;
inline constexpr int EgameLianYunPlugin = 8;
inline constexpr int YYPlugin = 80;
inline constexpr int AotianPlugin = 90;
inline constexpr int UnicomLianYunPlugin = 7;
inline constexpr int mmLianYunPlugin = 5;
inline constexpr int MiPlugin = 110;
/// The 钱宝 channel's SDK answers by its account type.
inline constexpr int QBaoPlugin = 45;
inline constexpr int CommonPlugin = 999;
} // namespace plugin

/// None fails: a number without a row passes through, except that an unknown login plugin means a guest.
struct PluginUtil {
    static int convertPlugin2PlatformId(int pluginId);
    static int convertPlatformId2Plugin(int platformId);
    static UserType convertPlugin2LoginId(int pluginId);
    static int convertLoginId2Plugin(UserType type);
    static int convertPlugin2PayId(int pluginId);
    static int convertPayId2Plugin(int payId);
};

} // namespace mj
