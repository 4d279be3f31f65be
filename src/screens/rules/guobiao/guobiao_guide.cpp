#include "screens/rules/guobiao/guobiao_guide.h"

namespace mj {

GuideTipSet guobiaoGuideTips() {
    return {.tips = {{GuideEvent::FirstOutCard,
                      {.counter = "firstOutCardGbmj",
                       .limit = 5,
                       .pos = kGuideLane,
                       .tip = "国标麻将：\n不同场起胡番数不同，低于胡牌番数，不能胡牌。",
                       .tipleft = "点击",
                       .tipright = "查看番型介绍",
                       .guideBtnFan = "room/fan.png",
                       .timeout = kGuideTipTime}}},
            .GirlFile = "new_guide/gb_girl.png"};
}

} // namespace mj
