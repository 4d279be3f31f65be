#include "model/player/base_info_data.h"

namespace mj {

Global<BaseInfoData> MyBaseInfoData;
Global<BaseConfigData> MyBaseConfigData;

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
