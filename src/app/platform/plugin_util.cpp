/*
 * Converts between the device's plugin ids and the game's edition, login and pay numbers by
 * searching three small constant tables. Each table serves both directions: forward looks a plugin
 * id up, and reverse finds the plugin for one of our numbers. Each kind needs its own table
 * because one plugin id can mean different things: 6 is pay method 15 but login type 7.
 */
#include "app/platform/plugin_util.h"

#include "base/log.h"
#include "net/php_manager.h"

#include <array>
#include <utility>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("PluginUtil");

using Row = std::pair<int, int>;
using enum PlatformConfig;
using namespace plugin;

constexpr int id(PlatformConfig edition) {
    return static_cast<int>(edition);
}

// The search stops at the first match, so a plugin id should stand in one row only; a second row
// with it would never be found by forward.
constexpr std::array kPlugin2Platform{
    Row{MainPlugin, id(basePlatform)},          Row{OppoPlugin, id(oppoPlatform)},
    Row{HuaweiPlugin, id(huaweiPlatform)},      Row{JiuyouPlugin, id(jiuYouPlatform)},
    Row{BaiduPlugin, id(baiduPlatform)},        Row{LenovoPlugin, id(lenovoPlatform)},
    Row{QihooPlugin, id(qiHooPlatform)},        Row{YdjdLianYunPlugin, id(mobilePlatform)},
    Row{EgameLianYunPlugin, id(egamePlatform)}, Row{YYPlugin, id(YYPlatform)},
    Row{AotianPlugin, id(aoTianPlatform)},      Row{UnicomLianYunPlugin, id(unicomPlatform)},
    Row{mmLianYunPlugin, id(mmPlatform)},       Row{MiPlugin, id(miPlatform)},
};

constexpr std::array kPlugin2Login{
    Row{QQPlugin, 5},      Row{WechatPLugin, 3},  Row{OppoPlugin, 9},        Row{HuaweiPlugin, 13},
    Row{LenovoPlugin, 19}, Row{QihooPlugin, 8},   Row{YdjdLianYunPlugin, 7}, Row{EgameLianYunPlugin, 46},
    Row{YYPlugin, 47},     Row{AotianPlugin, 44}, Row{MiPlugin, 49},         Row{QBaoPlugin, 45},
};

// The right-hand numbers are those of namespace pay, such as 24 for ALI_PAY and 1001 for OPPO_PAY,
// and must change together with them.
constexpr std::array kPlugin2Pay{
    Row{AliPlugin, 24},     Row{WechatPLugin, 8},    Row{YinLianPLugin, 6},   Row{YdmmPLugin, 4},
    Row{YdjdPLugin, 15},    Row{UnicomPlugin, 5},    Row{EgamePlugin, 20},    Row{EgameLuoMaPlugin, 10},
    Row{OppoPlugin, 1001},  Row{HuaweiPlugin, 1003}, Row{JiuyouPlugin, 1023}, Row{LenovoPlugin, 1015},
    Row{QihooPlugin, 1002}, Row{YYPlugin, 1024},     Row{AotianPlugin, 1020}, Row{MiPlugin, 28},
};

template <std::size_t N>
std::optional<int> forward(const std::array<Row, N>& map, int key) {
    for (const auto& [plugin, value] : map)
        if (plugin == key) return value;
    // Empty rather than the key itself, so that each caller picks its own fallback: the number
    // unchanged for editions and pay methods, a guest for logins.
    return std::nullopt;
}

template <std::size_t N>
int reverse(const std::array<Row, N>& map, int value, std::string_view what) {
    for (const auto& [plugin, mapped] : map) {
        if (mapped != value) continue;
        // Logged only when a row matched; a number that passes through leaves no line. Pay id 8,
        // for example, logs and returns plugin 3.
        logger.printInfo("本地{}Id = {}, 转换为SDK插件Id = {}", what, value, plugin);
        return plugin;
    }
    return value;
}

} // namespace

int PluginUtil::convertPlugin2PlatformId(int pluginId) {
    return forward(kPlugin2Platform, pluginId).value_or(pluginId);
}

int PluginUtil::convertPlatformId2Plugin(int platformId) {
    return reverse(kPlugin2Platform, platformId, "平台");
}

// Plugin 9 gives login type 5. Plugin 1 has no login row and gives Visitor, where the other two
// conversions would return 1.
UserType PluginUtil::convertPlugin2LoginId(int pluginId) {
    return static_cast<UserType>(forward(kPlugin2Login, pluginId).value_or(static_cast<int>(UserType::Visitor)));
}

int PluginUtil::convertLoginId2Plugin(UserType type) {
    return reverse(kPlugin2Login, static_cast<int>(type), "登录");
}

int PluginUtil::convertPlugin2PayId(int pluginId) {
    return forward(kPlugin2Pay, pluginId).value_or(pluginId);
}

int PluginUtil::convertPayId2Plugin(int payId) {
    return reverse(kPlugin2Pay, payId, "支付");
}

} // namespace mj
