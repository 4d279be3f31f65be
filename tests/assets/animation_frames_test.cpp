/*
 * Checks the built asset folder for the animation frames: that each listed name is there and has
 * the stated layout size. Names are put together from a table of families or from a prefix and a
 * count, and go through one helper that looks for the name before it reads the size. Sizes are
 * written out here, except in the sequence test, where the first frame sets the size for the rest.
 */
#include "base/files.h"
#include "engine/pictures.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace mj {
namespace {

/// Frames "<atlas>/<prefix><n><suffix>.png" for each n, with `digits` zeros of padding.
struct Family {
    const char* atlas;
    const char* prefix;
    // Empty means a single picture without a number, so flower/flower.png needs a row apart from
    // flower1.png and flower2.png.
    std::vector<int> numbers;
    Size size;
    // The least width of the number, filled up with zeros: 4 turns 6 into 0006 and 90 into 0090,
    // while 0 leaves 10 as it is.
    int digits = 0;
};

// Includes last when the step lands on it: range(6, 90, 4) gives 22 numbers, from 6 and 10 on to
// 90. The step must be above zero, or the loop does not end.
std::vector<int> range(int first, int last, int step = 1) {
    std::vector<int> numbers;
    for (int n = first; n <= last; n += step) numbers.push_back(n);
    return numbers;
}

class AnimationFrames : public testing::Test {
protected:
    void expect(const std::string& name, Size size) {
        // A failed assertion leaves only this helper, so a missing name skips its size check and
        // the calling test goes on to the next name.
        ASSERT_TRUE(pictures.contains(name)) << name;
        EXPECT_EQ(pictures.find(name).sprite.size, size) << name;
    }

    Pictures pictures{assetDirectory()};
};

TEST_F(AnimationFrames, EveryMapOfTheAnimationsHasItsFramesAtTheirSizes) {
    const Family families[] = {
        {"cloud_load_pin", "BigcloudA", {}, {450, 105}},
        {"cloud_load_pin", "BigcloudB", {}, {450, 105}},
        {"cloud_load_pin", "cloudA", {}, {150, 54}},
        {"cloud_load_pin", "cloudB", {}, {150, 54}},
        {"cloud_load_pin", "loadingtips", {}, {188, 44}},
        {"cloud_load_pin", "loding", range(1, 2), {135, 153}, 4},
        {"cloud_load_pin", "yanwu", range(1, 5), {84, 39}, 4},
        {"common_pin", "boy", {}, {180, 180}},
        {"common_pin", "women", {}, {180, 180}},
        {"common_pin", "blank", {}, {2, 2}},
        {"flower", "flower", {}, {47, 33}},
        {"flower", "flower", range(1, 2), {91, 83}},
        {"flower", "flowertext", range(1, 2), {277, 164}},
        {"flower", "ink", range(1, 2), {198, 130}, 4},
        {"horse_anim_pin", "horse_flash_", range(1, 8), {138, 96}},
        {"left_pin", "left", {1, 5, 7, 9, 11, 13}, {180, 130}, 4},
        {"loading_pin", "dot", {}, {22, 44}},
        {"loading_pin", "loading_cloud", {}, {200, 90}},
        {"loading_pin", "loading_tip", {}, {205, 38}},
        {"loading_pin", "loding", range(1, 5), {166, 127}, 4},
        {"niao_end_swf_pin", "niao_end_", {1}, {48, 49}},
        {"niao_end_swf_pin", "niao_end_", {2}, {55, 55}},
        {"niao_end_swf_pin", "niao_end_", {3}, {54, 68}},
        {"niao_guang_swf_pin", "niao_guang_", {1}, {236, 236}},
        {"niao_guang_swf_pin", "niao_guang_", {2}, {100, 52}},
        {"niao_start_swf_pin", "niao_start_", {1}, {160, 57}},
        {"niao_start_swf_pin", "niao_start_", {2}, {48, 49}},
        {"niao_start_swf_pin", "niao_start_", {3}, {54, 68}},
        {"niao_start_swf_pin", "niao_start_", {4}, {55, 55}},
        {"niao_wei_swf_pin", "niao_wei_", {1}, {55, 55}},
        {"niao_wei_swf_pin", "niao_wei_", {2}, {54, 68}},
        {"niao_wei_swf_pin", "niao_wei_", {3}, {48, 49}},
        {"niao_wei_swf_pin", "niao_wei_", {4}, {292, 321}},
        {"roomLoading_pin", "point", {}, {26, 54}},
        {"roomLoading_pin", "textBg", {}, {1060, 38}},
        {"roomLoading_pin", "text_", range(1, 5), {60, 54}},
        {"tail_pin", "tail", range(6, 90, 4), {120, 152}, 4},
        {"box_award_light_swf_pin", "box_award_light_", {1}, {84, 84}},
        {"feng_pin", "fengImg", range(1, 10), {530, 360}},
        {"long_pin", "longImg", range(1, 10), {530, 360}},
        {"coin_pin", "", range(1, 7), {44, 44}},
    };
    for (const Family& family : families) {
        if (family.numbers.empty()) expect(fmt::format("{}/{}.png", family.atlas, family.prefix), family.size);
        // The nested braces take the argument after n, so the order of the arguments matters:
        // loding with n 1 and digits 4 becomes cloud_load_pin/loding0001.png.
        for (const int n : family.numbers)
            expect(fmt::format("{}/{}{:0{}}.png", family.atlas, family.prefix, n, family.digits), family.size);
    }
    for (int box = 1; box <= 3; ++box) {
        expect(fmt::format("box{0}_open_anim_swf_pin/box{0}_open_anim_1.png", box), {234, 202});
        expect(fmt::format("box{0}_open_anim_swf_pin/box{0}_open_anim_2.png", box), {249, 191});
    }
}

TEST_F(AnimationFrames, SequencesHaveEveryFrameInOneSize) {
    const std::pair<const char*, int> sequences[] = {{"feng_pin/fengImg", 10},
                                                     {"long_pin/longImg", 10},
                                                     {"gf_anim_swf_pin/gf_anim_", 12},
                                                     {"xy_anim_swf_pin/xy_anim_", 10}};
    for (const auto& [prefix, count] : sequences) {
        const Size size = pictures.find(fmt::format("{}1.png", prefix)).sprite.size;
        // Frames that were all empty would still agree with each other, so the first must have a
        // width.
        EXPECT_GT(size.width, 0) << prefix;
        for (int n = 2; n <= count; ++n) expect(fmt::format("{}{}.png", prefix, n), size);
    }
}

// The atlas is part of a picture's name, so each dot.png keeps its own size and neither hides the
// other.
TEST_F(AnimationFrames, AFrameNameInTwoMapsIsTwoPictures) {
    expect("cloud_load_pin/dot.png", {18, 20});
    expect("loading_pin/dot.png", {22, 44});
}

} // namespace
} // namespace mj
