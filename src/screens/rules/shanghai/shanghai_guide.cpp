/*
 * Builds Shanghai's tip set anew on each call and returns it by value. Unlike the Hebei set it
 * names no kongs, so that field keeps its default; the first-discard tip is made by fanTip, the
 * others by laneTip.
 */
#include "screens/rules/shanghai/shanghai_guide.h"

namespace mj {

GuideTipSet shanghaiGuideTips() {
    return {.tips = {{GuideEvent::FirstOutCard,
                      fanTip("firstOutCardShmj", 5, "上海麻将：\n胡牌要有花，花越多，赢得越多。")},
                     {GuideEvent::FirstChengBao,
                      laneTip("firstChengBaoShmj", 5, "上家连续给你吃碰三次，\n你胡牌时由他一人承包。")},
                     {GuideEvent::FirstKaiBao, laneTip("firstKaiBaoShmj", 5, "开宝啦！本局输赢翻倍，\n小心出牌。")},
                     {GuideEvent::FirstHuangFan,
                      laneTip("firstHuangFanShmj", 5, "牌墙只剩7张了！\n若无人胡牌，下一局输赢翻倍。")},
                     {GuideEvent::FirstLeZi,
                      laneTip("firstLeZiShmj", 3, "勒子：每局输赢有封顶，\n最多输赢一个勒子的金币。")}},
            .GirlFile = "new_guide/sh_girl.png"};
}

} // namespace mj
