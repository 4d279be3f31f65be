/*
 * Describes the rank page and the player card as windows, each with its layout, stacking order and
 * closing rules, and supplies sample data for both. The page's sample goes the way of a real
 * reply: it is dispatched as RankPageLoaded events, which the open page hands to its boards. The
 * card's sample is simply a filled record.
 */
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "engine/motion/timer.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "screens/social/rank_popu.h"
#include "screens/social/rank_user_popu.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <algorithm>

namespace mj {
namespace {

using namespace std::chrono_literals;

// Short and long names, in Chinese and Latin letters, so that the rows show both names that fit
// and names that must be cut.
constexpr const char* kLongNicks[] = {"稳坐钓鱼台的老茶客们",
                                      "江南烟雨",
                                      "Wanderer of the East",
                                      "小茉莉",
                                      "大漠孤烟直长河落日圆",
                                      "桂花糕",
                                      "巷口王叔",
                                      "梅子青时",
                                      "南山樵夫",
                                      "半日闲"};

// An invented entry whose sums shrink with the place: place 3 gets 12345 / 3 = 4115 wins, 107
// draws and 3292 losses. Names repeat after ten places, so place 11 has the name of place 1. The
// place is raised to at least 1 for the divisions and the name index, which place 0 would
// otherwise break.
RankEntry sampleEntry(int place) {
    const int share = std::max(place, 1);
    const auto index = static_cast<std::size_t>(share - 1) % std::size(kLongNicks);
    return {.id = UserId{1000 + place},
            .level = std::to_string(40 - place),
            .nick = kLongNicks[index],
            .sex = place % 2,
            .rank = place,
            .winstr = 9'876'543'210 / share,
            .playstr = std::to_string(12'345 / share) + "胜" + std::to_string(321 / share) + "平" +
                       std::to_string(9'876 / share) + "负",
            .money = 123'456'789'012 / share,
            .title = place < 4 ? "麻将宗师" : "雀坛名宿",
            .winpro = "55.5%"};
}

/// A full first page of each board, with the player far down the peak board and first on the wealth board.
void stageBoards() {
    // The same nickname and level as in the own entries below, so that the player's data and the
    // boards agree.
    MyUserData->nick.set("长长的昵称七个字");
    MyUserData->level.set(27);
    MyBaseInfoData->rankAward.set(1);
    // Put off rather than dispatched at once: the pages reach the boards only through the listener
    // that RankPopu::fill registers.
    runAfter(WindowManager::getInstance(), 0ms, [] {
        for (const RankBoard board : enumValues(RankBoard{})) {
            RankPageLoaded page{.board = board, .succeeded = true, .hours = "20261229", .next = 1};
            for (int place = 1; place <= 10; ++place) page.list.push_back(sampleEntry(place));
            // Own places are 128 on the peak board, 0 on the record board and 1 on the wealth
            // board, which covers a place of several digits, none and a medal.
            RankEntry own = sampleEntry(board == RankBoard::Peak ? 128 : board == RankBoard::Record ? 0 : 1);
            own.nick = "长长的昵称七个字";
            own.level = "27";
            page.info = own;
            dispatch(page);
        }
    });
}

RankUserData sampleCard() {
    auto player = std::make_shared<Rank>();
    RankEntry entry = sampleEntry(1);
    // Somebody else, whom the card offers to befriend.
    entry.id = UserId{2046};
    player->take(entry);
    // Marks the record as filled, so that the card takes its pictures from it and sends no profile
    // request.
    player->init.set(true);
    return {.player = player, .hasFriend = true};
}

} // namespace

// Full-screen: Back or the back button dismisses it. The card stands above it.
const bool kRankRow = windowRow<RankPopu>(
    {.layout = "rankPopu", .zOrder = 30, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {}, stageBoards);
const bool kRankUserRow = windowRow<RankUserPopu>(
    {.layout = "rankUserPopu", .zOrder = 40, .bgTouchHide = true, .backHide = true, .stateRemove = true}, sampleCard);

} // namespace mj
