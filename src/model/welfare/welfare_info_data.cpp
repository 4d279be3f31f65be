/*
 * Gathers the reward kinds as they report and keeps the number that can be claimed up to date. An
 * entry's status change runs UpdateRemindNum, which does nothing until setInitItem has found all
 * the kinds reported. From then on getWelfareData hands entries out, until clear starts the
 * gathering over.
 */
#include "model/welfare/welfare_info_data.h"

#include "model/player/user_data.h"

#include <algorithm>
#include <array>

namespace mj {

const WelfareConfig& WelfareConfigInfo(WelfareType type) {
    static constexpr std::array<WelfareConfig, WelfareInfoData::typeNum> kRows{{
        {"welfare/icon_comment.png", "好评有礼", "快去应用商城5星好评，即可获得%d金币！", "评 价"},
        {"welfare/icon_flaunt.png", "花式炫耀", "每日成功分享一次战绩，可获得%d金币！", "去玩牌"},
        {"welfare/icon_bankrupt.png", "破产补助", "金币少于%d时可领取，每日%d次机会。", "未破产"},
        {"welfare/icon_gift.png", "新手礼包", "新注册玩家，前五天每天可领取一次新手奖励！！", "查 看"},
        {"welfare/icon_sign.png", "每日签到", "每日打卡签到可以获得丰厚奖励哦！", "签 到"},
    }};
    // Rows stand in the order of the enum, which starts at 1: WT_GIFT, 4, reads index 3. A type
    // outside the table makes `at` throw.
    return kRows.at(static_cast<std::size_t>(type) - 1);
}

void WelfareInfo::watchCoins() {
    MyUserData->money.bind(*this, [this](Coins coins) {
        using enum WelfareAwardStatus;
        // Used-up claims outrank the coins: 2 of 2 is WAS_HAS_GET even for a player with none.
        // Coins equal to `money` are not few enough.
        status.set(getTime >= totalTime ? WAS_HAS_GET : coins < money ? WAS_CAN_GET : WAS_CANOT_GET);
    });
}

void WelfareInfoData::add(std::shared_ptr<WelfareInfo> entry) {
    m_entries[entry->type] = entry;
    entry->inited.set(true);
    entry->status.bind(m_watching, [this](WelfareAwardStatus) { UpdateRemindNum(); });
    setInitItem(entry->type, true);
}

void WelfareInfoData::setInitItem(WelfareType type, bool reported) {
    if (type < WelfareType::WT_COMMENT || type > WelfareType::WT_SIGN) return;
    if (reported) m_reported.insert(type);
    // The set counts a kind once however often it reports; four different kinds leave 1, and the
    // wait goes on.
    if (leftInitNum() > 0) return;
    // Must come before the count, which returns early while `inited` is false.
    inited.set(true);
    UpdateRemindNum();
}

void WelfareInfoData::clear() {
    // The status bindings go first, so none is left on entries that are being dropped.
    m_watching.reset();
    m_entries.clear();
    m_reported.clear();
    inited.reset();
    remindNum.reset();
}

std::shared_ptr<WelfareInfo> WelfareInfoData::getWelfareData(WelfareType type) const {
    return inited.get() && m_entries.contains(type) ? m_entries.at(type) : nullptr;
}

int WelfareInfoData::getOpenNum() const {
    return static_cast<int>(std::ranges::count_if(m_entries, [](const auto& kind) { return kind.second->open.get(); }));
}

void WelfareInfoData::UpdateRemindNum() {
    if (!inited.get()) return;
    const auto canBeClaimed = [](const auto& kind) {
        return kind.second->open.get() && kind.second->status.get() == WelfareAwardStatus::WAS_CAN_GET;
    };
    remindNum.set(static_cast<int>(std::ranges::count_if(m_entries, canBeClaimed)));
}

} // namespace mj
