/*
 * Checks the names of the UmengEvent lists and follows a button report to the device side. The
 * fixture's constructor creates the native bridge before a test body runs; the tests then report
 * an event and read the log back to see what arrived.
 */
#include "app/platform/umeng_event.h"

#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "net/net_test.h"

#include <gtest/gtest.h>

#include <sstream>

namespace mj {
namespace {

std::string joined(const auto& events) {
    std::string names;
    for (const auto event : events) names.append(names.empty() ? "" : " ").append(UmengEvent::name(event));
    return names;
}

TEST(UmengEvent, NamesAreThoseThePhoneCounts) {
    // One string fixes the order as well as the spelling. Adjacent literals join without a gap, so
    // each piece but the last ends in a space.
    EXPECT_EQ(joined(UmengEvent::singles()),
              "ViewUserInfo UpdateUserHead UpdateUserInfo "
              "ViewDailyTask DailyReward ViewActivityInDaily ViewActivityInLobby ViewRankList ViewAchieve ViewNotice "
              "ViewHelp "
              "ViewQuickChargeInLobby ViewQuickChargeInRoom ViewQuickChargeInHelp ViewMarketInLobby "
              "ViewMarketInUserInfo "
              "ShowQuickChargeInLobby ShowQuickChargeInRoom "
              "SendFeedBack SendChat SendFace "
              "SelectPrimaryRoom SelectMiddleRoom SelectAdvanceRoom SelectExpertRoom SelectMasterRoom "
              "SelectFinchRoom QuickStartGame EnterConsoleGame "
              "ViewFanHelpInRoom ViewUserInfoInRoom "
              "BankruptRequest DoubleChoice LoginSuccess FreshStepOne FreshStepTwo FreshStepThree");
    EXPECT_EQ(UmengEvent::singles().size(), 37u);
    // LoginSuccess and BankruptRequest stand in both lists, so a name alone does not tell a single
    // event from a duration.
    EXPECT_EQ(joined(UmengEvent::durations()),
              "LoginSuccess MarketStayTime RankListStayTime HelpStayTime BankruptRequest");
}

class UmengEventReport : public NetTest {
protected:
    UmengEventReport() { createNativeBridge(services, {.dataDirectory = machine.dataDirectory}); }

    /// The device side's notes of the events that reached it.
    std::vector<std::string> reported() const {
        // Reads the whole log on each call and cuts off what precedes the word event, so a debug
        // line ending in "event SelectMasterRoom: 5" yields just that text.
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            if (const auto at = line.find("event "); at != std::string::npos && line.starts_with("[DEBUG]"))
                lines.push_back(line.substr(at));
        return lines;
    }
};

TEST_F(UmengEventReport, AButtonEventReachesTheBridgeOnceWithItsNameAndId) {
    UmengEvent::reportButtonEvent(UmengEvent::Single::SelectMasterRoom, "5");
    EXPECT_EQ(reported(), (std::vector<std::string>{"event SelectMasterRoom: 5"}));
    // Nothing was left for an answer: the report goes nowhere beyond the device's side.
    advance(100ms);
    EXPECT_EQ(reported().size(), 1u);
}

TEST_F(UmengEventReport, AnEventWithoutANameReachesNothing) {
    int calls = 0;
    // Listening starts before the report, so that a call sent at once is counted too.
    listen<Event::Call>(scope, [&](const Event::Call&) { ++calls; });
    UmengEvent::reportButtonEvent(std::nullopt, "1");
    advance(100ms);
    EXPECT_TRUE(reported().empty());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(nativeMemory()->contains("ReportLuaEvent"));
}

} // namespace
} // namespace mj
