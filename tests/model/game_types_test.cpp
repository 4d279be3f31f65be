/*
 * Checks the table that gives each rule set its names, pictures, sounds and deal time. Known types
 * and rows must match one to one, and an unknown type must get a row without another set's
 * pictures.
 */
#include "model/game_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace mj {
namespace {

TEST(RuleSetRows, EveryKnownTypeHasOneFullRowAndTheGuidesRingHoldsEachOnce) {
    ASSERT_EQ(ruleSetRows().size(), kGameTypes.size());
    std::set<int> places;
    for (const GameType type : kGameTypes) {
        const RuleSetRow& row = ruleSetRow(type);
        SCOPED_TRACE(row.artTag);
        EXPECT_EQ(row.type, type);
        EXPECT_EQ(std::ranges::count(ruleSetRows(), type, &RuleSetRow::type), 1);
        for (const std::string_view value :
             {row.name, row.artTag, row.lobbyButton, row.namePlate, row.guideCircle, row.guideFigure, row.guideQuestion,
              row.welcomeSound, row.chatHostess, row.bestUnit, row.helpModule, row.helpPrefix, row.dialect.label})
            EXPECT_FALSE(value.empty());
        EXPECT_GT(row.dealSeconds, 0);
        // A place used twice shrinks the set, so its size, lowest and highest value together prove
        // that the places are exactly 0 to size - 1.
        places.insert(row.guidePlace);
    }
    EXPECT_EQ(places.size(), kGameTypes.size());
    EXPECT_EQ(menuLabel(GameType::SCXLMJ, true), "help/text_scxlmj_2.png");
    // Unlike the rows, a menu label for an unknown type falls back to the first type's.
    EXPECT_EQ(menuLabel(static_cast<GameType>(99), false), menuLabel(kFirstGameType, false));
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), static_cast<int>(kGameTypes.size()) - 1);
}

TEST(RuleSetRows, AnUnknownTypeBorrowsNoOtherSetsPictures) {
    const RuleSetRow& row = ruleSetRow(static_cast<GameType>(99));
    EXPECT_TRUE(row.lobbyButton.empty());
    EXPECT_TRUE(row.namePlate.empty());
    EXPECT_TRUE(row.welcomeSound.empty());
    // This plate is optional, so the field check above leaves it out.
    EXPECT_EQ(ruleSetRow(GameType::WHMJ).richKongPlate, "room_pin/whmj2.png");
    EXPECT_TRUE(ruleSetRow(GameType::GBMJ).richKongPlate.empty());
}

} // namespace
} // namespace mj
