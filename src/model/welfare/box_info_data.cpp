/*
 * Derives what views show of a box, swaps a box within the list and passes the badge on to the
 * player's base info.
 */
#include "model/welfare/box_info_data.h"

#include "model/player/base_info_data.h"

namespace mj {

double BoxInfo::getProgress() const {
    // getNow caps the count at the goal and max lifts a negative one to 0: 7 of 5 gives 1.0, -2 of
    // 5 gives 0.
    return goal.get() <= 0 ? 0 : std::max(getNow(), 0) / static_cast<double>(goal.get());
}

std::string_view BoxInfo::getTypeName() const {
    switch (id) {
    case 1: return "铜宝箱";
    case 2: return "银宝箱";
    case 3: return "金宝箱";
    default: return "宝箱";
    }
}

void BoxInfoData::replaceBoxInfo(const BoxInfo& preInfo, BoxPtr newInfo) {
    const std::size_t position = positionOf(&BoxInfo::id, preInfo.id);
    update(position, [&newInfo](BoxPtr& held) { held = std::move(newInfo); });
}

void BoxInfoData::checkBoxAward() const {
    const auto canOpen = [](const BoxPtr& box) { return box->giftRight.get() == BoxRight::CanOpen; };
    MyBaseInfoData->boxAward.set(std::ranges::any_of(getData(), canOpen));
}

} // namespace mj
