/*
 * Small frame tables are decoded from JSON, played by a SwfPlayer below a node of the scene, and
 * checked while the test clock moves on tick by tick. The fixture holds the table and counts
 * completions; its complete event also notes how many pieces are visible at that moment, because
 * the player may be gone right after. The pictures are plain white squares, so the checks go by
 * file name, transparency, visibility and matrix.
 */
#include "anim/vector/swf_player.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/pictures.h"
#include "platform/bitmap.h"
#include "support/scene_test.h"
#include "ui/widgets/image.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

/// Three frames: a piece at depth 1, switched to the second picture and moved, then left as it is.
constexpr const char* kThreeFrames = R"({"fps": 24, "fnum": 3, "width": 100, "height": 50, "imageName": "v",
    "imagePinMapName": "v_swf_pin_map", "frames": [
        [[1, 2, 1, 8, 8], [2, 1, 2, [1, 0, 0, 1, 10, 0], [1, 1, 1, 0.5, 0, 0, 0, 0], 0, 0]],
        [[1, 4, 2, 8, 8], [2, 1, 4, [1, 0, 0, 1, 20, 0], 0, 0, 0]],
        []]})";

class VectorFrames : public SceneTest {
protected:
    VectorFrames() {
        globals.create<Pictures>(assetDirectory());
        for (const char* name : {"v_swf_pin/v_1.png", "v_swf_pin/v_2.png", "v_swf_pin/v_3.png"})
            Pictures::getInstance().add(name, Bitmap::filled({8, 8}, kWhite));
    }

    // The table is stored in the fixture, so it outlives this call along with the player built
    // from it. A second call replaces the table, so a test asks for one player.
    SwfPlayer& player(const char* table) {
        m_info = std::make_unique<SwfInfo>(SwfInfo::fromJson("v_swf_info", Json::decode(table)));
        auto& made = parent.add<SwfPlayer>(*m_info);
        made.setCompleteEvent([this, &made] {
            ++completions;
            shownAtEnd = 0;
            for (const DrawingBase* child : made.getChildren()) shownAtEnd += child->getVisible() ? 1 : 0;
        });
        return made;
    }

    /// The tick of frame k comes k × 1000 / 24 ms after the play, in the first frame after that.
    void ticks(int count) { advance(Millis{static_cast<Millis::rep>(count * 1000 / 24) + 10}); }

    // Stands between the root and the player, so that a test can destroy the player's parent and
    // leave the root in place.
    DrawingBase& parent = root().add<Node>();
    int completions = 0;
    int shownAtEnd = -1;

private:
    std::unique_ptr<SwfInfo> m_info;
};

// Four single ticks add up to 4 × 51 = 204 ms, past tick 4 at 167 ms and short of tick 5 at 208
// ms. Frames 1 to 3 take ticks 1 to 3, so nothing has completed after the third and the fourth
// ends the pass.
TEST_F(VectorFrames, AKeptPassEndsOneTickAfterItsLastFrameAndStays) {
    auto& swf = player(kThreeFrames);
    const Handle<SwfPlayer> kept = swf;
    swf.play(1, true);
    ticks(1);
    auto& piece = dynamic_cast<Image&>(*swf.getChildByName("n_1"));
    EXPECT_EQ(piece.getFile(), "v_swf_pin/v_1.png");
    EXPECT_FLOAT_EQ(piece.getTransparency(), 0.5F);
    ticks(1);
    EXPECT_EQ(piece.getFile(), "v_swf_pin/v_2.png");
    EXPECT_FLOAT_EQ(piece.getTransparency(), 0.5F); // kept from the first frame
    ticks(1);
    EXPECT_EQ(completions, 0);
    ticks(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shownAtEnd, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getParent(), &parent);
}

TEST_F(VectorFrames, APassThatIsNotKeptEndsOnAnEmptyStageAndTheReplayerGoes) {
    // Held by handle and not by reference: the player is destroyed when the pass ends, and the
    // handle then turns false.
    const Handle<SwfPlayer> swf = player(kThreeFrames);
    swf->play();
    ticks(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shownAtEnd, 0);
    EXPECT_FALSE(swf);
}

TEST_F(VectorFrames, EveryPassRebuildsItsPiecesAndRunsItsFrameCallbacks) {
    auto& swf = player(kThreeFrames);
    int seconds = 0;
    swf.setFrameEvent(2, [&](int) { ++seconds; });
    swf.setFrameEvent(2, [&](int frame) { seconds += frame; }); // replaces the first
    swf.play(1, true, 0);
    ticks(1);
    const Handle<DrawingBase> firstPass = *swf.getChildByName("n_1");
    ticks(3);
    EXPECT_FALSE(firstPass);
    EXPECT_NE(swf.getChildByName("n_1"), nullptr);
    ticks(8); // a pass is three ticks: its end applies the next pass's first frame
    // Frame 2 is applied on ticks 2, 5, 8 and 11 of the 12, and adds its number 2 each time. Had
    // the first callback stayed as well, the sum would be 4 × (1 + 2) = 12.
    EXPECT_EQ(seconds, 2 * 4);
    EXPECT_EQ(completions, 0);
    // With a count of 0 the passes follow one another without completing, so it is the stop that
    // raises the complete event.
    swf.stop();
    EXPECT_EQ(completions, 1);
}

TEST_F(VectorFrames, APlayFromALaterFrameCatchesUpAtOnceAndAppliesThatFrameAgain) {
    auto& swf = player(kThreeFrames);
    std::vector<int> frames;
    for (const int frame : {1, 2, 3}) swf.setFrameEvent(frame, [&](int each) { frames.push_back(each); });
    swf.play(2, true);
    // Both callbacks ran inside play(), before any time passed. Tick 1 then applies frame 2 once
    // more and tick 2 applies frame 3.
    EXPECT_EQ(frames, (std::vector{1, 2}));
    ticks(2);
    EXPECT_EQ(frames, (std::vector{1, 2, 2, 3}));
}

// Frame 2 takes depth 1 off, and frame 3 places the same character there with 0 for its matrix,
// which keeps the last one. The piece is hidden and reused, not rebuilt, so the pointer stays the
// same and the origin still maps to (5, 5).
TEST_F(VectorFrames, ARemovedPieceComesBackWithItsLastMatrix) {
    auto& swf = player(R"({"fnum": 3, "imageName": "v", "imagePinMapName": "v_swf_pin_map", "frames": [
        [[1, 2, 1, 8, 8], [2, 1, 2, [2, 0, 0, 2, 5, 5], 0, 0, 0]],
        [[3, 1]],
        [[2, 1, 2, 0, 0, 0, 0]]]})");
    swf.play(1, true);
    ticks(1);
    DrawingBase* first = swf.getChildByName("n_1");
    ticks(1);
    EXPECT_EQ(swf.getChildByName("n_1"), nullptr);
    EXPECT_FALSE(first->getVisible());
    ticks(1);
    EXPECT_EQ(swf.getChildByName("n_1"), first);
    EXPECT_TRUE(first->getVisible());
    EXPECT_EQ(first->surfaceMatrix().apply({0, 0}), (Vec2{5, 5}));
}

TEST_F(VectorFrames, AMaskDepthShowsNothingAndMasksTheDepthsAboveIt) {
    auto& swf = player(R"({"fnum": 2, "imageName": "v", "imagePinMapName": "v_swf_pin_map", "frames": [
        [[1, 2, 3, 8, 8], [2, 1, 2, [1, 0, 0, 1, 4, 0], 0, 2, 0], [1, 4, 1, 8, 8], [2, 2, 4, 0, 0, 0, 0],
         [2, 3, 4, 0, 0, 0, 0]],
        [[3, 1]]]})");
    swf.play(1, true);
    ticks(1);
    // A mask is an unnamed child showing the third picture. Named children are skipped before the
    // cast, which would throw for one that is not an Image.
    const auto masks = [&] {
        int count = 0;
        for (const DrawingBase* child : swf.getChildren())
            if (child->getName().empty() && dynamic_cast<const Image&>(*child).getFile() == "v_swf_pin/v_3.png")
                ++count;
        return count;
    };
    EXPECT_EQ(swf.getChildByName("n_1"), nullptr);
    EXPECT_EQ(masks(), 1); // depth 2 only: the clip depth is 2
    ticks(1);
    EXPECT_EQ(masks(), 0);
}

TEST_F(VectorFrames, APausePastTheLastFrameStandsOnTheLast) {
    auto& swf = player(kThreeFrames);
    swf.pause(99);
    // One past the three frames. The pieces are those of frame 2, since frame 3 changes nothing.
    EXPECT_EQ(swf.currentFrame(), 4);
    EXPECT_EQ(dynamic_cast<Image&>(*swf.getChildByName("n_1")).getFile(), "v_swf_pin/v_2.png");
    EXPECT_THROW(swf.gotoAndStop(4), std::logic_error);
    EXPECT_THROW(SwfPlayer(SwfInfo{.imageName = "none", .imagePinMapName = "none_map"}), std::logic_error);
}

TEST_F(VectorFrames, AFrameCallbackThatDestroysTheParentEndsEverything) {
    auto& swf = player(kThreeFrames);
    // The parent goes while the player is still applying a frame. Six ticks run past tick 4, where
    // the pass would have completed, to show that nothing is called afterwards.
    swf.setFrameEvent(2, [this](int) { parent.destroy(); });
    swf.play();
    ticks(6);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace mj
