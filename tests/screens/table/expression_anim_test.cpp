/*
 * Plays frame animations of faces at the four table seats and checks where they stand, how long
 * they last and what ends them. The faces hang under one root node, which play returns and the
 * caller attaches to a scene. A face goes after its cycles, on stop, or when another is played at
 * its seat. The root outlasts its faces until release, or until its parent is destroyed.
 */
#include "base/files.h"
#include "engine/pictures.h"
#include "screens/table/anim/expression_anim.h"
#include "support/scene_test.h"
#include "ui/widgets/images.h"
#include "ui/widgets/node.h"

namespace mj {
namespace {

class Expression : public SceneTest {
protected:
    Expression() { globals.create<Pictures>(assetDirectory()); }

    /// Face 1 has two frames.
    static ExpressionAnim::Face faceOne(int playCount) {
        return {.format = "expression10%02d.png", .first = 1, .count = 2, .cycle = 1000ms, .playCount = playCount};
    }

    ExpressionAnim faces;
};

TEST_F(Expression, OnlySeatsOneToFourPlay) {
    for (const int seat : {0, 5, -1}) EXPECT_EQ(faces.play(seat, faceOne(1)), nullptr) << seat;
    EXPECT_EQ(faces.faceAt(0), nullptr);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(faces.faceAt(seat), nullptr);
    // Seat 1 is valid, so the zero frame count alone makes this call return null.
    EXPECT_EQ(faces.play(1, {.format = "expression10%02d.png", .count = 0}), nullptr);
}

TEST_F(Expression, ASeatsPlacementFillsWhatTheCallerLeavesOut) {
    Node* shared = faces.play(2, faceOne(1));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->getLevel(), ExpressionAnim::kLevel);
    EXPECT_EQ(shared->getPos(), (Vec2{70, 90}));
    EXPECT_EQ(faces.faceAt(2)->getSize(), (Size{120, 120}));
    EXPECT_EQ(faces.faceAt(2)->imageCount(), 2);

    ExpressionAnim::Face placed = faceOne(1);
    placed.x = 300;
    placed.y = 40;
    placed.w = 60;
    EXPECT_EQ(faces.play(3, placed), shared) << "one root for every seat";
    // The placement goes to the shared root, so playing at seat 3 moves it from seat 2's (70, 90)
    // to (300, 40).
    EXPECT_EQ(shared->getPos(), (Vec2{300, 40}));
    EXPECT_FLOAT_EQ(faces.faceAt(3)->getSize().width, 60);
    EXPECT_GT(faces.faceAt(3)->getSize().height, 0) << "seat 3 has no placement: the frame's own height";
}

TEST_F(Expression, AFaceCyclesItsPlayCountThenGoes) {
    Node* shared = faces.play(1, faceOne(3));
    root().addChild(*shared);
    const Handle<Images> face = faces.faceAt(1);
    EXPECT_EQ(face->getImageIndex(), 0);
    advance(1100ms);
    EXPECT_TRUE(face);
    // Three cycles of 1000 ms end at 3000 ms; the steps reach 1100, 2900 and 3100 ms, so the face
    // is checked on either side of its end.
    advance(1800ms);
    EXPECT_TRUE(face) << "still in its third cycle";
    advance(200ms);
    EXPECT_FALSE(face);
    EXPECT_TRUE(shared->alive()) << "the root stays";

    // A newer face at a seat takes the older one's place at once.
    faces.play(1, faceOne(1));
    const Handle<Images> older = faces.faceAt(1);
    faces.play(1, faceOne(1));
    EXPECT_FALSE(older);
    EXPECT_EQ(shared->getChildren().size(), 1U);
}

TEST_F(Expression, StopEndsTheFacesAndReleaseTheRoot) {
    const Handle<Node> shared = faces.play(1, faceOne(5));
    faces.play(4, faceOne(5));
    const Handle<Images> one = faces.faceAt(1);
    faces.stop();
    EXPECT_FALSE(one);
    EXPECT_EQ(faces.faceAt(4), nullptr);
    EXPECT_TRUE(shared);
    faces.release();
    EXPECT_FALSE(shared);
    faces.release();

    // A root that the caller's scene destroyed is made afresh.
    auto& holder = root().add<Node>();
    holder.addChild(*faces.play(2, faceOne(5)));
    holder.destroy();
    // Six seconds outlast the five one-second cycles, so anything still pending from the destroyed
    // face would have come due before the next play.
    advance(6s);
    EXPECT_EQ(faces.faceAt(2), nullptr);
    Node* again = faces.play(2, faceOne(1));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->alive());
}

} // namespace
} // namespace mj
