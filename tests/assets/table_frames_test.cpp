/*
 * Checks that the asset folder holds the pictures of a mahjong table at the expected sizes: tile
 * bodies and faces for rivers, hands and melds, then the buttons, the clock and the marks. The
 * helpers build on each other, from one picture to a list in an atlas, and to a whole set of tile
 * faces. For rivers and the melds of seat 3, the face index comes from the game's own layout
 * functions, so a change there changes which pictures are asked for.
 */
#include "base/files.h"
#include "engine/pictures.h"
#include "screens/table/tile_offsets.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <sstream>

namespace mj {
namespace {

using namespace tile_offsets;

// Seats count from 1, so the first entry is only there to let a seat be the index.
constexpr const char* kSides[] = {"", "my", "right", "oppo", "left"};

class TableFrames : public testing::Test {
protected:
    void expect(const std::string& name, Size size) {
        ASSERT_TRUE(pictures.contains(name + ".png")) << name;
        EXPECT_EQ(pictures.find(name + ".png").sprite.size, size) << name;
    }

    void expectEach(const std::string& atlas, const std::string& frames, Size size) {
        std::istringstream names(frames);
        for (std::string name; names >> name;) expect(atlas + "/" + name, size);
    }

    void expectFaces(const std::string& family, int index, Size size) {
        // A face is named by suit * 16 + rank in hex, from 0x01 to 0x58, which makes 42 faces in
        // each set.
        for (int suit = 0; const int ranks : {9, 9, 9, 4, 3, 8}) {
            for (int rank = 1; rank <= ranks; ++rank)
                expect(fmt::format("card_pin/{}_{}_0x{:02x}", family, index, suit * 16 + rank), size);
            ++suit;
        }
    }

    Pictures pictures{assetDirectory()};
};

TEST_F(TableFrames, EveryRiverPlaceHasItsBodyAndFacesEvenPastTheFourthLine) {
    for (int seat = 1; seat <= 4; ++seat)
        for (int line = 1; line <= 6; ++line)
            for (int place = 1; place <= (line == 6 ? 20 : riverCapacity(line)); ++place) {
                const Size side{line == 1 ? 126.F : line == 2 ? 104.F : 86.F, 58};
                expect(fmt::format("card_pin/{}_out_bg_{}-{}", kSides[seat], std::min(line, 4), std::min(place, 11)),
                       seat == 1   ? Size{56, 74}
                       : seat == 3 ? Size{46, 58}
                                   : side);
                const int index = riverFaceIndex(seat, line, place);
                // Seats 1 and 3 share the little family, while seats 2 and 4 take little_right and
                // little_left.
                if (seat % 2 == 1)
                    expectFaces("little", index, {40, 38});
                else
                    expectFaces(fmt::format("little_{}", kSides[seat]), index, {44, 22});
            }
}

TEST_F(TableFrames, EveryHandAndMeldPlaceHasItsBodiesAndFaces) {
    expect("card_pin/my_hand_bg", {82, 120});
    expect("card_pin/oppo_hand_1", {48, 64});
    expect("card_pin/ting_card_bg", {56, 84});
    expectEach("card_pin", "left_hand_1 right_hand_1", {58, 80});
    expectEach("card_pin", "my_extra_bg my_extra_an", {70, 104});
    expectFaces("my_hand", 1, {66, 88});
    expectFaces("little_extra_left", 1, {44, 22});
    expectFaces("little_extra_right", 1, {44, 22});
    for (int place = 1; place <= 14; ++place) {
        expectEach("card_pin",
                   fmt::format("left_extra_bg_{0} left_extra_an_{0} right_extra_bg_{0} right_extra_an_{0}", place),
                   {174, 58});
        expectEach("card_pin", fmt::format("oppo_out_bg_1-{0} oppo_extra_an_{0}", std::min(place, 12)), {46, 58});
        expectFaces("little", meldFaceIndex(3, place), {40, 38});
    }
    expectEach("room/laiziAnim", "1a_bg 1b_bg", {93, 135});
    for (int frame = 1; frame <= 17; ++frame)
        expectEach("card_laizi_pin", fmt::format("1a{0:04} 1b{0:04}", frame), {93, 135});
}

TEST_F(TableFrames, AllTilesShareOneTexture) {
    const auto texture = pictures.find("card_pin/my_hand_bg.png").sprite.texture;
    // Names outside card_pin pass without a lookup, as the second half of the condition is not
    // reached for them.
    for (const auto& name : pictures.names())
        ASSERT_TRUE(!name.starts_with("card_pin/") || pictures.find(name).sprite.texture == texture) << name;
}

TEST_F(TableFrames, TheButtonsTheClockAndTheMarksAreThere) {
    for (const auto* state : {"normal", "press"}) {
        expectEach("roomOp_pin", fmt::format("chi_{0} peng_{0} gang_{0} ting_{0} hu_{0} yao_{0}", state), {128, 128});
        expect(fmt::format("roomOp_pin/pass_{}", state), {108, 108});
        expect(fmt::format("roomOp_pin/giveup_{}", state), {166, 108});
    }
    for (int seat = 1; seat <= 4; ++seat)
        for (int wind = 0; wind < 4; ++wind)
            expectEach("room_pin", fmt::format("{0}_{1}_1 {0}_{1}_2", seat, wind),
                       seat == 3 ? Size{40, 36} : Size{36, 38});
    for (int digit = 0; digit <= 9; ++digit) expect(fmt::format("room_pin/timer_{}", digit), {22, 34});
    expectEach("room_pin", "gbmj gdmj shmj hbmj csmj scxzmj scxlmj", {224, 34});
    expectEach("room_pin", "chat_btn setting_btn exti_btn fan_btn expand expanded", {74, 74});
    expectEach("room_pin", "timer_down_2 timer_right_2 timer_up_2 timer_left_2", {130, 130});
    expectEach("room_userinfo_pin",
               "anim_praise anim_egg anim_soap anim_heart anim_beer anim_stock anim_flower anim_bomb", {140, 118});
    expect("room_userinfo_pin/price_bg", {112, 36});

    const auto frames = [&](const char* atlas) {
        return std::ranges::count_if(pictures.names(), [&](const auto& name) { return name.starts_with(atlas); });
    };
    // The exact totals catch frames added or lost that no line above names. Those lines name 59
    // frames in room_pin and 9 in room_userinfo_pin, so 22 and 4 are held by the count alone.
    EXPECT_EQ(frames("room_pin/"), 81);
    EXPECT_EQ(frames("room_userinfo_pin/"), 13);
}

} // namespace
} // namespace mj
