/*
 * Builds the Wuhan guide's tips afresh on each call, pairing each guide event with a named,
 * numbered text. The game-opening tip is made by helpTip, the others by laneTip.
 */
#include "screens/rules/wuhan/wuhan_guide.h"

namespace mj {

GuideTipSet wuhanGuideTips() {
    // Designated initialisers must keep the struct's member order, so tips stays ahead of
    // GirlFile.
    return {
        .tips = {{GuideEvent::FirstChooseLaizi,
                  laneTip("firstChooseLaiziWhmj", 3, "翻出的牌决定赖子，\n赖子可以当任意一张牌用。")},
                 {GuideEvent::FirstOutLaizi, laneTip("firstOutLaiziWhmj", 5, "打出赖子算作杠，\n输赢要翻倍哦！")},
                 {GuideEvent::FirstTwoLaizi, laneTip("firstTwoLaiziWhmj", 3, "手上有两张赖子，\n胡牌时只能留一张。")},
                 {GuideEvent::FirstHaveZhong, laneTip("firstHaveZhongWhmj", 3, "红中是特别的牌，\n打出去算作杠。")},
                 {GuideEvent::FirstOutZhong, laneTip("firstOutZhongWhmj", 5, "有人打出红中，\n算作一次杠，输赢翻倍。")},
                 {GuideEvent::FirstKaiKou, laneTip("firstKaiKouWhmj", 3, "开口：吃、碰或明杠后，\n才可以胡牌。")},
                 {GuideEvent::FirstKaiJu, helpTip("firstKaiJuWhmj", 5, "武汉麻将开局啦！\n先开口，再胡牌。")}},
        .GirlFile = "new_guide/wh_girl.png"};
}

} // namespace mj
