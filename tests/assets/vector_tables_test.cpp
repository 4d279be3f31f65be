/*
 * Tests how a short table of keyed tracks is expanded into one list of commands per frame. A
 * helper wraps the tracks in a fixed header, and a small lookup supplies the picture sizes.
 */
#include "base/json.h"
#include "tools/assets/vector_tables.h"

#include <gtest/gtest.h>

namespace mj::assets {
namespace {

std::optional<std::pair<int, int>> sizes(const std::string& name) {
    if (name == "w_swf_pin/w_1.png" || name == "w_swf_pin/w_2.png") return std::pair{40, 20};
    return {};
}

Json expand(const std::string& tracks) {
    return Json::decode(expandVectorTable(
        R"({"fps": 24, "fnum": 5, "width": 200, "height": 100, "imageName": "w", "tracks": )" + tracks + "}", sizes));
}

TEST(VectorTables, KeysBecomeFramesThatSayOnlyWhatChanged) {
    const Json table = expand(R"([{"depth": 3, "keys": [
        {"frame": 1, "image": 1, "x": 100, "y": 50, "alpha": 0},
        {"frame": 3, "alpha": 1},
        {"frame": 4, "image": 2},
        {"frame": 5, "remove": true}]}])");
    EXPECT_EQ(table["imagePinMapName"].asString(), "w_swf_pin_map");
    const Json& frames = table["frames"];
    ASSERT_EQ(frames.size(), 5);
    // A command starts with 1 to define a picture, 2 to place or change it, and 3 to remove it.
    // The key gives the picture's centre: 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40.
    EXPECT_EQ(frames[0].encode(),
              "[[1,2,1,40,20],[2,3,2,[1.0,0.0,0.0,1.0,80.0,40.0],[1.0,1.0,1.0,0.0,0.0,0.0,0.0,0],0,0]]");
    // Halfway between the keys at frames 1 and 3, alpha is 0.5. The zeros beside it stand for
    // parts that stay as they were.
    EXPECT_EQ(frames[1].encode(), "[[2,3,0,0,[1.0,1.0,1.0,0.5,0.0,0.0,0.0,0],0,0]]");
    EXPECT_EQ(frames[2].encode(), "[[2,3,0,0,[1.0,1.0,1.0,1.0,0.0,0.0,0.0,0],0,0]]");
    EXPECT_EQ(frames[3].encode(), "[[1,4,2,40,20],[2,3,4,0,0,0,0]]");
    EXPECT_EQ(frames[4].encode(), "[[3,3]]");
}

TEST(VectorTables, AFullTableStaysAndFaultsAreNamed) {
    const std::string full = R"({"fnum": 1, "frames": [[]]})";
    EXPECT_EQ(expandVectorTable(full, sizes), full);
    // The lookup has no size for image 7, and the next line's alpah is no known field; both are
    // refused rather than passed over.
    EXPECT_THROW(expand(R"([{"keys": [{"frame": 1, "image": 7}]}])"), std::runtime_error);
    EXPECT_THROW(expand(R"([{"keys": [{"frame": 1, "alpah": 1}]}])"), std::runtime_error);
}

} // namespace
} // namespace mj::assets
