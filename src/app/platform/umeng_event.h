// The analytics events that the game may report to the phone's analytics service: every name it may send, and the
// report of a button's event. No screen reports through it yet; the names are fixed so that any that does agrees
// with what the phone's side counts.
//
//     UmengEvent::reportButtonEvent(UmengEvent::Single::ViewRankList, "1");
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mj {

struct UmengEvent {
    /// Events counted once each time they happen.
    enum class Single : std::uint8_t {
        // The player's own information.
        ViewUserInfo,
        UpdateUserHead,
        UpdateUserInfo,
        // The lobby's buttons.
        ViewDailyTask,
        DailyReward,
        ViewActivityInDaily,
        ViewActivityInLobby,
        ViewRankList,
        ViewAchieve,
        ViewNotice,
        ViewHelp,
        // Purchases that the player opened.
        ViewQuickChargeInLobby,
        ViewQuickChargeInRoom,
        ViewQuickChargeInHelp,
        ViewMarketInLobby,
        ViewMarketInUserInfo,
        // Purchases offered for lack of coins.
        ShowQuickChargeInLobby,
        ShowQuickChargeInRoom,
        // Messages.
        SendFeedBack,
        SendChat,
        SendFace,
        // The choice of a room, lowest level first.
        SelectPrimaryRoom,
        SelectMiddleRoom,
        SelectAdvanceRoom,
        SelectExpertRoom,
        SelectMasterRoom,
        SelectFinchRoom,
        QuickStartGame,
        EnterConsoleGame,
        // At the table.
        ViewFanHelpInRoom,
        ViewUserInfoInRoom,
        // The rest: the bankruptcy aid (with its waiting time), the double-or-win choice (1 doubled, 0 took the
        // win), the login and the three steps of the new player's guide.
        BankruptRequest,
        DoubleChoice,
        LoginSuccess,
        FreshStepOne,
        FreshStepTwo,
        FreshStepThree,
    };
    static constexpr std::size_t kSingleCount = static_cast<std::size_t>(Single::FreshStepThree) + 1;

    /// Events that last from a start to an end.
    enum class Duration : std::uint8_t {
        LoginSuccess,
        MarketStayTime,
        RankListStayTime,
        HelpStayTime,
        BankruptRequest
    };
    static constexpr std::size_t kDurationCount = static_cast<std::size_t>(Duration::BankruptRequest) + 1;

    /// The name that the phone's side counts the event under.
    static std::string_view name(Single event);
    static std::string_view name(Duration event);

    static constexpr auto singles() { return every<Single, kSingleCount>(); }
    static constexpr auto durations() { return every<Duration, kDurationCount>(); }

    /// Reports a button's event with its id through the bridge's event report; without an event nothing is sent.
    static void reportButtonEvent(std::optional<Single> event, std::string_view id);

private:
    template <class E, std::size_t N>
    static constexpr std::array<E, N> every() {
        std::array<E, N> values{};
        for (std::size_t i = 0; i < N; ++i) values[i] = static_cast<E>(i);
        return values;
    }
};

} // namespace mj
