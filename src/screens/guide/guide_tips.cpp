#include "screens/guide/guide_tips.h"

namespace mj {
namespace {

constexpr Vec2 kRightLane{830, -70};
constexpr Millis kTime = 8000ms;

/// A tip on the right, a little above the middle of the tips' lane, that goes after 8 s.
GuideTip tip(std::string_view text) {
    return {.pos = kRightLane, .tip = text, .timeout = kTime};
}

const std::map<GameType, GuideTipSet>& tables() {
    static const std::map<GameType, GuideTipSet> table{
        {GameType::GBMJ,
         {.tips = {{GuideEvent::FirstOutCard,
                    {.pos = kRightLane,
                     .tip = "国标麻将：\n不同场起胡番数不同，低于胡牌番数，不能胡牌。",
                     .tipleft = "点击",
                     .tipright = "查看番型介绍",
                     .guideBtnFan = "room/fan.png",
                     .timeout = kTime}}},
          .GirlFile = "new_guide/gb_girl.png"}},
        {GameType::GDMJ,
         {.tips = {{GuideEvent::FirstOutCard, tip("广东麻将：只有自摸才可以胡牌。")},
                   {GuideEvent::FirstPengGang_TDH, tip("广东麻将明杠，可获得3倍底注。")},
                   {GuideEvent::FirstAnGang_TDH, tip("广东麻将暗杠，可获得6倍底注。")},
                   {GuideEvent::FirstBuyHorse,
                    {.pos = kRightLane,
                     .tip = "赢家可摸马，每摸中一匹，输赢增加1倍！",
                     .tipleft = "详情请查看游戏帮助",
                     .guideBtnHelp = "lobby/lobby_help.png",
                     .timeout = kTime}}},
          .GirlFile = "new_guide/gd_girl.png"}},
        {GameType::SHMJ,
         {.tips = {{GuideEvent::FirstOutCard,
                    {.pos = kRightLane,
                     .tip = "上海麻将：\n胡牌要有花，花越多，赢得越多。",
                     .tipleft = "点击",
                     .tipright = "查看番型介绍",
                     .guideBtnFan = "room/fan.png",
                     .timeout = kTime}},
                   {GuideEvent::FirstChengBao, tip("上家连续给你吃碰三次，\n你胡牌时由他一人承包。")},
                   {GuideEvent::FirstKaiBao, tip("开宝啦！本局输赢翻倍，\n小心出牌。")},
                   {GuideEvent::FirstHuangFan, tip("牌墙只剩7张了！\n若无人胡牌，下一局输赢翻倍。")},
                   {GuideEvent::FirstLeZi, tip("勒子：每局输赢有封顶，\n最多输赢一个勒子的金币。")}},
          .GirlFile = "new_guide/sh_girl.png"}},
        {GameType::HBMJ,
         {.tips = {{GuideEvent::FirstOutCard, tip("河北麻将：\n先听牌，才可以胡牌。")},
                   {GuideEvent::FirstNotChi, tip("河北麻将不能吃牌，\n只能碰、杠或胡。")},
                   {GuideEvent::FirstMingGang, tip("明杠：每家付1倍底注。")},
                   {GuideEvent::FirstAnGang, tip("暗杠：每家付2倍底注，\n杠得越多赢得越多。")},
                   {GuideEvent::FirstJieSuan,
                    {.pos = kRightLane,
                     .tip = "本局结算啦！\n胡牌番数越高，赢得越多。",
                     .tipleft = "点击",
                     .tipright = "查看番型介绍",
                     .guideBtnFan = "room/fan.png",
                     .timeout = kTime}}},
          .GirlFile = "new_guide/hb_girl.png"}},
        {GameType::WHMJ,
         {.tips = {{GuideEvent::FirstChooseLaizi, tip("翻出的牌决定赖子，\n赖子可以当任意一张牌用。")},
                   {GuideEvent::FirstOutLaizi, tip("打出赖子算作杠，\n输赢要翻倍哦！")},
                   {GuideEvent::FirstTwoLaizi, tip("手上有两张赖子，\n胡牌时只能留一张。")},
                   {GuideEvent::FirstHaveZhong, tip("红中是特别的牌，\n打出去算作杠。")},
                   {GuideEvent::FirstOutZhong, tip("有人打出红中，\n算作一次杠，输赢翻倍。")},
                   {GuideEvent::FirstKaiKou, tip("开口：吃、碰或明杠后，\n才可以胡牌。")},
                   {GuideEvent::FirstKaiJu,
                    {.pos = kRightLane,
                     .tip = "武汉麻将开局啦！\n先开口，再胡牌。",
                     .tipleft = "详情请查看游戏帮助",
                     .guideBtnHelp = "lobby/lobby_help.png",
                     .timeout = kTime}}},
          .GirlFile = "new_guide/wh_girl.png"}},
    };
    return table;
}

} // namespace

const GuideTipSet* guideTipsFor(GameType type) {
    const auto found = tables().find(type);
    return found == tables().end() ? nullptr : &found->second;
}

} // namespace mj
