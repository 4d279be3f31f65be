/*
 * Pairs guide events with their tips for a Guangdong table. Both events named in the kongs field
 * also have an entry in the tips list, so replacing one of these events means changing it in both
 * places.
 */
#include "screens/rules/guangdong/guangdong_guide.h"

namespace mj {

GuideTipSet guangdongGuideTips() {
    return {
        .tips = {{GuideEvent::FirstOutCard, laneTip("firstOutCardGdmj", 3, "广东麻将：只有自摸才可以胡牌。")},
                 {GuideEvent::FirstPengGang_TDH, laneTip("firstMingGangGdmj", 3, "广东麻将明杠，可获得3倍底注。")},
                 {GuideEvent::FirstAnGang_TDH, laneTip("firstAnGangGdmj", 3, "广东麻将暗杠，可获得6倍底注。")},
                 {GuideEvent::FirstBuyHorse, helpTip("firstBuyHorseGdmj", 5, "赢家可摸马，每摸中一匹，输赢增加1倍！")}},
        .GirlFile = "new_guide/gd_girl.png",
        .kongs = GuideKongs{.concealed = GuideEvent::FirstAnGang_TDH,
                            .exposed = GuideEvent::FirstPengGang_TDH,
                            .playType = GdmjPlayType::TDH}};
}

} // namespace mj
