#include "model/social/feedback_data.h"
#include "screens/help/fan_help_popu.h"
#include "screens/help/feedback_popu.h"
#include "screens/help/get_way_popu.h"
#include "screens/help/help_popu.h"
#include "ui/windows/window_config.h"

namespace mj {
namespace {

/// Earlier questions, one in each state the service's answer can be in, with long texts.
void stageFeedback() {
    const auto entry = [](FeedbackEntry record) { return std::make_shared<FeedbackEntry>(std::move(record)); };
    MyFeedbackData->assign({
        entry({.id = "1",
               .question = "昨天晚上打血流成河的时候连续掉线三次，每次重连回来都已经被托管了，输了好多金币，"
                           "希望能查一下是什么原因，谢谢！",
               .answer = "您好，已为您查明是当时网络波动所致，补偿的20000金币已发到您的邮箱，请注意查收。",
               .votescore = "0",
               .readed = "0"}),
        entry({.id = "2",
               .question = "签到奖励第五天的宝箱没有领到，页面一直显示可领取",
               .answer = "您好，问题已修复，请重新进入福利中心领取。",
               .votescore = "0",
               .readed = "1"}),
        entry({.id = "3",
               .question = "希望能增加更多的地方麻将玩法，比如杭州麻将和宁波麻将",
               .votescore = "0",
               .readed = "0"}),
    });
    MyFeedbackData->state.set(FeedbackListState::Loaded);
}

} // namespace

// Over the whole screen, so Back and its own button close it; it goes with the screen it was opened over.
const bool kHelpRow = windowRow<HelpPopu>(
    {.layout = "helpPopu", .zOrder = 30, .backHide = true, .stateRemove = true},
    [] {
        return LobbyPopupData{GameType::SCXLMJ, std::nullopt};
    },
    stageFeedback);
// The same desk on a page of its own, as the activity centre asks for it.
const bool kFeedbackRow = windowRow<FeedbackPopu>(
    {.layout = "feedbackPopu", .zOrder = 40, .backHide = true, .stateRemove = true}, {}, stageFeedback);
// The table's pattern help has no close button: a tap beside it or Back closes it, and it goes with the table.
const bool kFanHelpRow = windowRow<FanHelpPopu>(
    {.layout = "fanHelpPopu", .zOrder = 28, .bgTouchHide = true, .backHide = true, .stateRemove = true}, [] {
        return LobbyPopupData{GameType::GBMJ, std::nullopt};
    });
// Above the shop that opens it; what it leads to replaces it.
const bool kGetWayRow =
    windowRow<GetWayPopu>({.layout = "getWayLayout", .zOrder = 64, .bgTouchHide = true, .backHide = true});

} // namespace mj
