/*
 * Holds one list of names for each rule set and numbers it on request, so that a name's place in
 * its list is its id. Adding or dropping a name shifts all the ids after it, and the enums of the
 * rule sets must agree.
 */
#include "standin/rules/pattern_names.h"

#include "base/text.h"

namespace mj::standin {
namespace {

// In the order of their ids.
constexpr std::string_view kGuobiao =
    "大四喜 大三元 绿一色 九莲宝灯 四杠 连七对 十三幺 清幺九 小四喜 小三元 "
    "字一色 四暗刻 一色双龙会 一色四同顺 一色四节高 一色四步高 三杠 混幺九 七对 七星不靠 "
    "全双刻 清一色 一色三同顺 一色三节高 全大 全中 全小 清龙 三色双龙会 一色三步高 "
    "全带五 三同刻 三暗刻 全不靠 组合龙 大于五 小于五 三风刻 花龙 推不倒 "
    "三色三同顺 三色三节高 无番和 妙手回春 海底捞月 杠上开花 抢杠和 双暗杠 碰碰和 混一色 "
    "三色三步高 五门齐 全求人 双箭刻 全带幺 不求人 双明杠 和绝张 箭刻 圈风刻 "
    "门风刻 门前清 平和 四归一 双同刻 双暗刻 暗杠 断幺 独听 一般高 "
    "喜相逢 连六 老少副 幺九刻 明杠 缺一门 无字 边张 坎张 单钓将 "
    "自摸 花牌 听牌";
// Some names stand twice, such as full flush at 5 and 32, because the two plays have their own
// ids.
constexpr std::string_view kGuangdong =
    "小胡 鸡胡 平胡 碰碰胡 混一色 清一色 混碰 清碰 混幺九 小三元 "
    "小四喜 字一色 清幺九 大三元 大四喜 九莲宝灯 十三幺 地和 人和 天和 "
    "自摸 风位 风圈 三元牌 一炮三响 杠上开花 杠上开花包自摸 海底捞月 单吊包自摸 大三元包自摸 "
    "大四喜包自摸 抢杠胡 清一色 小三元 小四喜 字一色 四暗刻 十八罗汉 大三元 大四喜 "
    "七对胡 十三幺 天和";
constexpr std::string_view kShanghai = "八花胡 碰碰胡 混碰胡 清碰胡 风一色 风碰胡 大吊车 清一色 混一色 开宝 "
                                       "荒番 杠上开花 抢杠胡";
constexpr std::string_view kHebei = "豪华七对三豪 豪华七对双豪 十三幺 豪华七对单豪 捉五 青七对 花龙 混七对 清风 青一色 "
                                    "碰碰胡 一条龙 抢杠胡 七对 门清 混一色 海底捞月 杠上开花 大吊车";
constexpr std::string_view kWuhan =
    "大胡基础分 小胡基础分 开口 红中发财杠 赖子杠 暗杠 明杠 自摸小胡 放冲输点小胡 自摸大胡 "
    "放冲输点大胡 硬胡 口口番 庄家小胡 赢家底倍";
constexpr std::string_view kChangsha = "四喜 板板胡 缺一色 六六顺 小胡 天胡 地胡 碰碰胡 将将胡 清一色 "
                                       "海底捞月 海底炮 七小对 杠上开花 抢杠胡 杠上炮";
// The last four names are placeholders for ids 17 to 20.
constexpr std::string_view kSichuan = "天胡 地胡 清龙七对 龙七对 清七对 清幺九 清对 将对 清一色 带幺九 "
                                      "七对 对对胡 平胡 金钩吊 绝张 海底捞月 未知1 未知2 未知3 未知4";

// Names are split at single spaces, so a list broken over several literals needs a space at each
// break, or two names would merge.
std::map<int, std::string> numbered(std::string_view names, int firstId = 1) {
    std::map<int, std::string> byId;
    for (std::string& name : split(names, " ")) byId.emplace(firstId++, std::move(name));
    return byId;
}

} // namespace

std::map<int, std::string> patternNames(GameType type) {
    switch (type) {
    case GameType::GBMJ: return numbered(kGuobiao);
    // Counted from 0, which puts the chicken hand at 1.
    case GameType::GDMJ: return numbered(kGuangdong, 0);
    case GameType::SHMJ: return numbered(kShanghai);
    case GameType::HBMJ: return numbered(kHebei);
    case GameType::WHMJ: return numbered(kWuhan);
    case GameType::CSMJ: return numbered(kChangsha);
    case GameType::SCXZMJ:
    case GameType::SCXLMJ: return numbered(kSichuan);
    }
    // Game types without a list get an empty map.
    return {};
}

} // namespace mj::standin
