/*
 * Pins the id tables behind PluginUtil's static converters. The tests pass literal ids and compare
 * the results, with no fixture or shared state. Lookups differ in what an id without a row gives:
 * a guest for logins, the id itself for payments.
 */
#include "app/platform/plugin_util.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// Several start values may share an edition: 12 and 30 both give 12, so the start value cannot be
// recovered from it.
TEST(PluginUtil, StartValuesChooseEditions) {
    // start value -> edition id
    const std::pair<int, int> cases[] = {{1, 1}, {6, 7},  {7, 56},  {5, 13},  {50, 47},  {12, 12}, {30, 12},
                                         {3, 3}, {70, 3}, {52, 52}, {54, 54}, {110, 57}, {2, 2}};
    for (const auto& [start, edition] : cases)
        EXPECT_EQ(PluginUtil::convertPlugin2PlatformId(start), edition) << "start value " << start;
}

TEST(PluginUtil, EditionsAndLoginsTurnIntoPluginIds) {
    EXPECT_EQ(PluginUtil::convertPlatformId2Plugin(54), 54);
    EXPECT_EQ(PluginUtil::convertPlatformId2Plugin(52), 52);
    EXPECT_EQ(PluginUtil::convertPlatformId2Plugin(1), 1);
    // Edition 7 leads back to 6, the start value that gives 7; start value 7 itself gives 56.
    EXPECT_EQ(PluginUtil::convertPlatformId2Plugin(7), 6);

    EXPECT_EQ(PluginUtil::convertLoginId2Plugin(UserType::Visitor), 1);
    EXPECT_EQ(PluginUtil::convertLoginId2Plugin(UserType::Phone), 4);
    EXPECT_EQ(PluginUtil::convertLoginId2Plugin(UserType::WeChat), 3);
    EXPECT_EQ(PluginUtil::convertLoginId2Plugin(UserType::QQ), 9);
    EXPECT_EQ(PluginUtil::convertLoginId2Plugin(UserType::Oppo), 20);
}

TEST(PluginUtil, UnknownLoginPluginsMeanAGuest) {
    EXPECT_EQ(PluginUtil::convertPlugin2LoginId(9), UserType::QQ);
    EXPECT_EQ(PluginUtil::convertPlugin2LoginId(3), UserType::WeChat);
    // The 钱宝 SDK answers by its account type, so that its logins are not mistaken for a guest's.
    EXPECT_EQ(PluginUtil::convertPlugin2LoginId(45), UserType::QBao);
    EXPECT_EQ(PluginUtil::convertLoginId2Plugin(UserType::QBao), 45);
    // Visitor maps to 1, but 2 also reads as Visitor, so 2 would come back as 1.
    for (const int unknown : {1, 2, 50, 999}) EXPECT_EQ(PluginUtil::convertPlugin2LoginId(unknown), UserType::Visitor);
}

TEST(PluginUtil, PayIdsPassThroughWithoutARow) {
    EXPECT_EQ(PluginUtil::convertPlugin2PayId(2), 24);
    EXPECT_EQ(PluginUtil::convertPlugin2PayId(5), 4);
    for (const int unknown : {9, 50, 999}) EXPECT_EQ(PluginUtil::convertPlugin2PayId(unknown), unknown);
    for (const int unknown : {102, 101, 17}) EXPECT_EQ(PluginUtil::convertPayId2Plugin(unknown), unknown);
    EXPECT_EQ(PluginUtil::convertPayId2Plugin(1001), 20);
}

} // namespace
} // namespace mj
