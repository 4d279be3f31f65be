/*
 * Builds Hebei's tip set anew on each call and returns it by value. The two kong events stand both
 * in tips and in kongs, where kongs tells the concealed one from the exposed one, so change them
 * together.
 */
#include "screens/rules/hebei/hebei_guide.h"

namespace mj {

GuideTipSet hebeiGuideTips() {
    return {
        .tips = {{GuideEvent::FirstOutCard, laneTip("firstOutCardHbmj", 5, "河北麻将：\n先听牌，才可以胡牌。")},
                 {GuideEvent::FirstNotChi, laneTip("firstNotChiHbmj", 3, "河北麻将不能吃牌，\n只能碰、杠或胡。")},
                 {GuideEvent::FirstMingGang, laneTip("firstMingGangHbmj", 3, "明杠：每家付1倍底注。")},
                 {GuideEvent::FirstAnGang, laneTip("firstAnGangHbmj", 3, "暗杠：每家付2倍底注，\n杠得越多赢得越多。")},
                 {GuideEvent::FirstJieSuan, fanTip("firstJieSuanHbmj", 3, "本局结算啦！\n胡牌番数越高，赢得越多。")}},
        .GirlFile = "new_guide/hb_girl.png",
        .kongs = GuideKongs{.concealed = GuideEvent::FirstAnGang, .exposed = GuideEvent::FirstMingGang}};
}

} // namespace mj
