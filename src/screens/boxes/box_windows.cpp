/*
 * Enters the box popup and the gift popup in the window table, each with a function that stages
 * sample data for it, and starts the box reveals. The staging functions fill the models and
 * deliver the answer through answerLater, so that the popups draw it as they would the server's.
 */
#include "screens/boxes/box_windows.h"

#include "anim/anim_manager.h"
#include "model/welfare/box_info_data.h"
#include "model/welfare/daily_gifts.h"
#include "screens/boxes/box_award_anim.h"
#include "screens/boxes/box_popu.h"
#include "screens/boxes/new_gift_popu.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

// The id also serves as the type, so sample 3 takes the paths of a gold box.
BoxPtr sampleBox(int id, int goal, int now, Coins fee, BoxRight right, std::string awardTip, std::string desc) {
    auto box = std::make_shared<BoxInfo>();
    box->id = id;
    box->type = id;
    box->name = std::string(box->getTypeName());
    box->awardTip = std::move(awardTip);
    box->desc = std::move(desc);
    box->goal.set(goal);
    box->now.set(now);
    box->fee = fee;
    box->giftRight.set(right);
    return box;
}

/// The popups draw what the server's answer brings, not what the models held before they opened: the answer is
/// played back once they have.
void answerLater(std::function<void()> answer) {
    runAfter(WindowManager::getInstance(), 0ms, [answer = std::move(answer)] { answer(); });
}

// Covers three states: box 1 is earned with 5 of 3 done, box 2 stands at 2 of 8 and offers opening
// for a fee, and box 3 is gold, which shows the open label even at 0 of 30.
void stageBoxes() {
    BoxInfoData& boxes = BoxInfoData::getInstance();
    boxes.clear();
    boxes.add(sampleBox(1, 3, 5, 300, BoxRight::CanOpen, "1,000,000金币", "任务已完成，可以开启宝箱"));
    boxes.add(
        sampleBox(2, 8, 2, 1'234'567, BoxRight::TaskOpen, "3000金币或10元话费券", "今日对局满8局，任一玩法均可计数"));
    boxes.add(sampleBox(3, 30, 0, 0, BoxRight::TaskOpen, "99,999,999金币", "今日充值满30元即可开启"));
    // Setting init is what makes BoxPopu draw the list, so the boxes are added before it.
    answerLater([] { BoxInfoData::getInstance().init.set(true); });
}

void stageGift() {
    answerLater([] {
        NewGiftInfo::getInstance().initData(
            {.time = 25 * 3600 + 125,
             .award = 1,
             .gif = {{"999", 12'345'678}, {"22", 88}, {"666", 5}, {"9999", 1}},
             .open = 1},
            "新手礼包每天可领一次，连续领取七天，最后一天还有神秘大礼等着您，千万不要错过哦！");
    });
}

} // namespace

// The following box is unearned and has a fee of 1,000, so the reveal shows both buttons and the
// fee row. The cid is left out because an award of type 1 doesn't read it.
BoxAwardParams sampleBoxReveal() {
    return {.awardType = 1,
            .boxType = 2,
            .num = 1'000'000,
            .newBoxInfo = sampleBox(2, 8, 0, 1'000, BoxRight::TaskOpen, "3000金币", "再玩8局即可开启"),
            .msg = "恭喜获得1000000金币"};
}

// Initializing these constants is what runs windowRow.
const bool kBoxRow = windowRow<BoxPopu>({.layout = "boxPopu", .zOrder = 40, .backHide = true}, {}, stageBoxes);
const bool kNewGiftRow =
    windowRow<NewGiftPopu>({.layout = "newGiftLayout", .zOrder = 60, .backHide = true}, {}, stageGift);

// The manager is the owner of the listener, so reveals are shown for as long as it lives.
void registerBoxAnims(AnimManager& anims) {
    startBoxReveals(anims);
}

} // namespace mj
