/*
 * Registers the two account models so that `Models::clearForLogout` empties both; the rows only
 * note their places, and the objects come into being later, when `Models` runs the rows.
 */
#include "model/player/base_info_data.h"
#include "model/model_rows.h"

namespace mj {

Global<BaseInfoData> MyBaseInfoData;
const bool kBaseInfoDataModel = modelRow(MyBaseInfoData, kClearedAtLogout);
Global<BaseConfigData> MyBaseConfigData;
const bool kBaseConfigDataModel = modelRow(MyBaseConfigData, kClearedAtLogout);

void BaseInfoData::clear() {
    init.reset();
    bindTip.reset();
    defaultImage.reset();
    bind.reset();
    firstPay.reset();
    rankAward.reset();
    antiAddiction.reset();
    tomorrowAward.reset();
    maxWin.reset();
    brokenMoney.reset();
    newGiftOpen.reset();
    boxAward.reset();
    welfareAward.reset();
}

} // namespace mj
