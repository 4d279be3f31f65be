/*
 * Turns the bits of an offered operation into the options a player can choose, the tiles a meld
 * shows and the sound that is called out. checkOperateData combines the bits with two lists of
 * kong tiles and sorts the options by kind, while getCardsTbByOpAndCard and the sound functions
 * work from an operation value or a tile. Bits may arrive combined, so most cases here settle
 * which bit counts.
 */
#include "screens/table/operate_functions.h"

#include "base/global.h"
#include "model/settings/game_setting.h"
#include "support/fake_machine.h"
#include "tools/props/sample_models.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

TEST(OperateFunctions, AnOfferBecomesOptionsInThePanelsOrder) {
    const OperateData data =
        checkOperateData(kOpeAnyChi | kOpePengGang | kOpeAnGang, Tile{0x13}, {Tile{0x34}}, {Tile{0x12}});
    EXPECT_EQ(data.count, 6);
    EXPECT_EQ(data.chiOp, (std::vector<OperateOption>{
                              {kOpeRightChi, Tile{0x13}}, {kOpeMiddleChi, Tile{0x13}}, {kOpeLeftChi, Tile{0x13}}}));
    // The bits name no added kong; the 0x12 in the last list is enough to make that option. Three
    // chows and three kongs give the count of 6.
    EXPECT_EQ(data.gangTb, (std::vector<OperateOption>{
                               {kOpePengGang, Tile{0x13}}, {kOpeAnGang, Tile{0x34}}, {kOpeBuGang, Tile{0x12}}}));
    EXPECT_TRUE(data.chi && data.gang && !data.peng && !data.hu);
}

TEST(OperateFunctions, OneWinOptionStandsForAllWinBits) {
    const OperateData data = checkOperateData(kOpeZiMo | kOpePengGangHu, Tile{0x25});
    EXPECT_EQ(data.count, 1);
    ASSERT_EQ(data.huTb.size(), 1u);
    EXPECT_EQ(data.huTb[0].operation, kOpeZiMo);
    EXPECT_EQ(data.opValue, kOpeZiMo);
}

TEST(OperateFunctions, TheKongListsDecideAndSkipEmptySlots) {
    const OperateData kongs = checkOperateData(kOpeCancel, Tile{0x21}, {kHiddenTile, Tile{0x21}});
    EXPECT_EQ(kongs.count, 1);
    EXPECT_EQ(kongs.gangTb, (std::vector<OperateOption>{{kOpeAnGang, Tile{0x21}}}));

    // The kOpeNoGuo bit is no choice of its own: it adds nothing to the count and is dropped from
    // opValue.
    const OperateData ting = checkOperateData(kOpeTing | kOpeNoGuo, Tile{0x21});
    EXPECT_EQ(ting.count, 1);
    EXPECT_TRUE(ting.ting);
    EXPECT_EQ(ting.opValue, kOpeTing);
}

TEST(OperateFunctions, MeldTilesComeFromTheFirstBitThatMakesAMeld) {
    struct Case {
        OpValue operation;
        int tile;
        Tiles cards;
        OpValue used;
    };
    // The last column is the single bit the tiles were built from, so a pung offered together with
    // a kong reports kOpePeng. A win builds no meld and gives no tiles and kOpeCancel.
    const Case cases[] = {
        {kOpeLeftChi, 0x13, {Tile{0x13}, Tile{0x14}, Tile{0x15}}, kOpeLeftChi},
        {kOpeMiddleChi, 0x13, {Tile{0x12}, Tile{0x13}, Tile{0x14}}, kOpeMiddleChi},
        {kOpeRightChi, 0x13, {Tile{0x11}, Tile{0x12}, Tile{0x13}}, kOpeRightChi},
        {kOpeAnGang, 0x27, {kHiddenTile, kHiddenTile, kHiddenTile, Tile{0x27}}, kOpeAnGang},
        {kOpePeng | kOpePengGang, 0x05, {Tile{0x05}, Tile{0x05}, Tile{0x05}}, kOpePeng},
        {kOpeBuGang, 0x31, {Tile{0x31}, Tile{0x31}, Tile{0x31}, Tile{0x31}}, kOpeBuGang},
        {kOpeHu, 0x31, {}, kOpeCancel},
    };
    for (const Case& each : cases) {
        const MeldTiles meld = getCardsTbByOpAndCard(each.operation, Tile{each.tile});
        EXPECT_EQ(meld.cards, each.cards) << each.operation;
        EXPECT_EQ(meld.operation, each.used) << each.operation;
    }
}

TEST(OperateFunctions, TheKindsOfAnOperation) {
    EXPECT_TRUE(isHuOperate(kOpePengGangHu));
    EXPECT_FALSE(isHuOperate(kOpeHuaHu));
    EXPECT_TRUE(isPengGangOperate(kOpeBuGang));
    EXPECT_FALSE(isPengGangOperate(kOpeAnGang));
    EXPECT_TRUE(isChiOperate(kOpeLeftChi));
}

TEST(OperateFunctions, OnlyAWholeOperationValueIsCalledOut) {
    // The voice in use is the player's setting.
    FakeMachine machine;
    // Locals are destroyed in reverse order, so the machine outlives the services started on it.
    Globals services;
    machine.start(services);
    createSampleModels(services);
    EXPECT_EQ(playOperateSound(kOpePeng | kOpeTing, Sex::Man, GameType::GBMJ), std::nullopt);
    EXPECT_EQ(playOperateSound(kOpeHu, Sex::Woman, GameType::GDMJ), std::nullopt);
    EXPECT_EQ(playOutCardSound(Tile{0x51}, Sex::Man), std::nullopt);
    // One sound that does play shows that the empty results above come from the values passed, not
    // from a setup that is silent throughout.
    EXPECT_NE(playOperateSound(kOpePeng, Sex::Man, GameType::GBMJ), std::nullopt);
}

} // namespace
} // namespace mj
