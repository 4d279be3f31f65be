// The five kinds of free reward in the welfare centre, and how many of them can be claimed.
#pragma once

#include "base/enum_from.h"
#include "base/global.h"
#include "base/property.h"
#include "model/model_rows.h"
#include "protocol/coins.h"

#include <map>
#include <set>
#include <string_view>

namespace mj {

enum class WelfareType {
    WT_COMMENT = 1, ///< for rating the game
    WT_FLAUNT = 2,  ///< for sharing a result
    WT_BANKRUPT = 3,
    WT_GIFT = 4, ///< for new players
    WT_SIGN = 5,
};

enum class WelfareAwardStatus { WAS_CANOT_GET = 0, WAS_CAN_GET = 1, WAS_HAS_GET = 2 };

constexpr auto enumValues(WelfareAwardStatus) {
    return enumsFromTo<WelfareAwardStatus::WAS_CANOT_GET, WelfareAwardStatus::WAS_HAS_GET>();
}

struct WelfareConfig {
    std::string_view icon;
    std::string_view title;
    std::string_view des; ///< may hold "%d" for the reward, or for the bankruptcy line and the claims allowed
    std::string_view btnTitle;
};

const WelfareConfig& WelfareConfigInfo(WelfareType type);

class WelfareInfo : public Owner {
public:
    explicit WelfareInfo(WelfareType kind) : type(kind) {}

    const WelfareType type;
    Property<bool> open{true};
    Property<bool> inited{false};
    Property<WelfareAwardStatus> status{WelfareAwardStatus::WAS_CANOT_GET};
    /// The reward; for bankruptcy aid, the coins below which it can be claimed.
    Coins money = 0;
    /// Bankruptcy aid: the claims made today, and those allowed.
    int getTime = 0;
    int totalTime = 1;
    /// Sharing: the server's task.
    int taskId = -1;

    /// Bankruptcy aid: from now on every write of the player's coins decides `status`.
    void watchCoins();
};

class WelfareInfoData : public Singleton<WelfareInfoData> {
public:
    static constexpr int typeNum = 5;

    /// Every kind has reported.
    Property<bool> inited{false};
    /// The kinds on offer that can be claimed now.
    Property<int> remindNum{0};

    /// Takes a filled entry in the place of any earlier one of its kind, which has thereby reported.
    void add(std::shared_ptr<WelfareInfo> entry);
    void setInitItem(WelfareType type, bool reported);
    int leftInitNum() const { return typeNum - static_cast<int>(m_reported.size()); }
    void clear();

    /// Nothing until every kind has reported.
    std::shared_ptr<WelfareInfo> getWelfareData(WelfareType type) const;
    const std::map<WelfareType, std::shared_ptr<WelfareInfo>>& getData() const { return m_entries; }
    int getOpenNum() const;
    void UpdateRemindNum();

private:
    std::map<WelfareType, std::shared_ptr<WelfareInfo>> m_entries;
    std::set<WelfareType> m_reported;
    Scope m_watching;
};
inline const bool kWelfareInfoDataModel = modelRow<WelfareInfoData>(kClearedAtLogout);

} // namespace mj
