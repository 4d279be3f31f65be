/*
 * Gives each analytics event its name by using the enum's value as an index into a constant table,
 * and sends button events through NativeEvent under that name.
 */
#include "app/platform/umeng_event.h"

#include "app/native/native_event.h"

namespace mj {
namespace {

// In the order of the enums.
constexpr std::array<std::string_view, UmengEvent::kSingleCount> kSingleNames{
    "ViewUserInfo",
    "UpdateUserHead",
    "UpdateUserInfo",
    "ViewDailyTask",
    "DailyReward",
    "ViewActivityInDaily",
    "ViewActivityInLobby",
    "ViewRankList",
    "ViewAchieve",
    "ViewNotice",
    "ViewHelp",
    "ViewQuickChargeInLobby",
    "ViewQuickChargeInRoom",
    "ViewQuickChargeInHelp",
    "ViewMarketInLobby",
    "ViewMarketInUserInfo",
    "ShowQuickChargeInLobby",
    "ShowQuickChargeInRoom",
    "SendFeedBack",
    "SendChat",
    "SendFace",
    "SelectPrimaryRoom",
    "SelectMiddleRoom",
    "SelectAdvanceRoom",
    "SelectExpertRoom",
    "SelectMasterRoom",
    "SelectFinchRoom",
    "QuickStartGame",
    "EnterConsoleGame",
    "ViewFanHelpInRoom",
    "ViewUserInfoInRoom",
    "BankruptRequest",
    "DoubleChoice",
    "LoginSuccess",
    "FreshStepOne",
    "FreshStepTwo",
    "FreshStepThree",
};

// A separate table because the numbering starts again at 0: BankruptRequest is 4 here but 31 among
// the single events. A missing name would still compile and leave an empty one at the end.
constexpr std::array<std::string_view, UmengEvent::kDurationCount> kDurationNames{
    "LoginSuccess", "MarketStayTime", "RankListStayTime", "HelpStayTime", "BankruptRequest"};

} // namespace

// No range test is made, so the value must be a declared enumerator; ViewRankList, for example,
// reads index 7.
std::string_view UmengEvent::name(Single event) {
    return kSingleNames[static_cast<std::size_t>(event)];
}

std::string_view UmengEvent::name(Duration event) {
    return kDurationNames[static_cast<std::size_t>(event)];
}

void UmengEvent::reportButtonEvent(std::optional<Single> event, std::string_view id) {
    // Lets a button that has no event call this without a test of its own.
    if (!event) return;
    NativeEvent::getInstance().ReportLuaEvent(name(*event), id);
}

} // namespace mj
