/*
 * Supplies a single tip, shown at the first discard, about the least fan for a win.
 */
#include "screens/rules/guobiao/guobiao_guide.h"

namespace mj {

GuideTipSet guobiaoGuideTips() {
    return {.tips = {{GuideEvent::FirstOutCard,
                      fanTip("firstOutCardGbmj", 5, "国标麻将：\n不同场起胡番数不同，低于胡牌番数，不能胡牌。")}},
            .GirlFile = "new_guide/gb_girl.png"};
}

} // namespace mj
