#include "protocol/operation.h"
#include "protocol/seat.h"

#include <gtest/gtest.h>

#include <climits>

namespace mj {
namespace {

TEST(Tile, NotationGoesBothWays) {
    const Tiles tiles{Tile{0x05},   Tile{0x05}, Tile{0x13},  Tile{0x29},  Tile{0x34}, kRedDragon,
                      kWhiteDragon, Tile{0x58}, kHiddenTile, kHiddenTile, Tile{0x01}};
    EXPECT_EQ(parseTiles("55m 3p9s 457z 8f ?? 1m"), tiles);
    EXPECT_EQ(toString(tiles), "55m 3p 9s 457z 8f ?? 1m");
    EXPECT_EQ(toString(Tiles{kAnyTile, Tile{0x01}, kMissingTile}), "<0x62> 1m <0xff>");
    for (const char* bad : {"5", "m", "0m", "8z", "9f", "5x", "5 m"}) {
        EXPECT_THROW(parseTiles(bad), std::invalid_argument) << bad;
    }
}

TEST(Tile, KnowsItsKind) {
    int faces = 0;
    for (int value = 0; value < 256; ++value) {
        faces += Tile{value}.hasFace();
        EXPECT_EQ(Tile{value}.isFlower(), value >= 0x51 && value <= 0x58) << value;
    }
    EXPECT_EQ(faces, 42);
    EXPECT_TRUE(Tile{0x25}.belongsTo(DingQueType::TIAO));
    EXPECT_FALSE(kHiddenTile.belongsTo(DingQueType::WAN));
    EXPECT_FALSE(kMissingTile.belongsTo(DingQueType::NONE));
}

TEST(Seat, ConvertsAroundThePlayer) {
    EXPECT_EQ(toLocalSeat(ServerSeat{3}, ServerSeat{3}), SEAT_1);
    EXPECT_EQ(toLocalSeat(ServerSeat{0}, ServerSeat{3}), SEAT_2);
    EXPECT_EQ(toLocalSeat(ServerSeat{2}, ServerSeat{3}), SEAT_4);
    for (const ServerSeat mine : kServerSeats) {
        for (const LocalSeat seat : kLocalSeats) EXPECT_EQ(toLocalSeat(toServerSeat(seat, mine), mine), seat);
    }
    EXPECT_TRUE(toLocalSeat(ServerSeat{INT_MIN}, ServerSeat{INT_MAX}).valid());
}

TEST(Operation, RanksOffersAndSpellsChows) {
    EXPECT_EQ(priorityOf(kOpePeng | kOpeHu), kPriorityHu);
    EXPECT_EQ(priorityOf(kOpePeng | kOpePengGang), kPriorityGang);
    EXPECT_EQ(priorityOf(kOpePeng | kOpeLeftChi), kPriorityPeng);
    EXPECT_EQ(priorityOf(kOpeRightChi), kPriorityChi);
    EXPECT_EQ(priorityOf(kOpeTing), kPriorityNone);
    EXPECT_EQ(chowTiles(kOpeRightChi, Tile{0x17}), (std::array{Tile{0x15}, Tile{0x16}, Tile{0x17}}));
    EXPECT_EQ(chowTiles(kOpeLeftChi, Tile{0x17}), (std::array{Tile{0x17}, Tile{0x18}, Tile{0x19}}));
}

} // namespace
} // namespace mj
