/*
 * Checks the layered figure of a seated player: which pictures it stacks for a seat and a sex,
 * when its decoration is drawn anew, and how an emotion borrows the face layer and gives it back.
 * The fixture creates the shared random generator first, because decorations and some emotions are
 * chosen by chance. The tests then read the figure through the file names of its layers and move
 * time on by its own frame length.
 */
#include "screens/table/seat/player_emotion.h"

#include "engine/game_random.h"
#include "engine/pictures.h"
#include "support/ui_scene_test.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"

#include <set>

namespace mj {
namespace {

class SeatFigure : public UiSceneTest {
protected:
    SeatFigure() { globals.create(GameRandom, 7); }

    PlayerEmotion& figure(LocalSeat seat, int sex) {
        auto& made = root().add<PlayerEmotion>("room/head_bg.png");
        made.setSeatId(seat).setSex(sex);
        return made;
    }
    // Lists the pictures from the bottom layer to the top one. It needs a figure with layers, so
    // not one in SEAT_1, whose layers() is null.
    static std::vector<std::string> files(const PlayerEmotion& figure) {
        std::vector<std::string> found;
        for (DrawingBase* layer : figure.layers()->getChildren())
            found.push_back(dynamic_cast<Image*>(layer)->getFile());
        return found;
    }
};

TEST_F(SeatFigure, TheLayersStackUpToTheFaceAndTheRightSeatMirrorsTheLeftSidesArt) {
    PlayerEmotion& top = figure(SEAT_3, 0);
    EXPECT_EQ(files(top), (std::vector<std::string>{"room/player/top/boy/6/2.png", "room/player/top/boy/6/3.png",
                                                    "room/player/top/boy/6/4.png", "room/player/top/boy/6/5.png",
                                                    "room/player/top/boy/6/6.png"}));
    // This holds because a boy in SEAT_3 wears no decoration, which would lie above the face.
    EXPECT_EQ(top.faceLayer(), top.layers()->getChildren().back());
    EXPECT_FALSE(top.getPlayerImage(0, 6, 2).mirrored);

    const PlayerEmotion& right = figure(SEAT_2, 1);
    EXPECT_EQ(right.getPlayerImage(1, 6, 2).path, "room/player/left/girl/6/2.png");
    EXPECT_TRUE(right.getPlayerImage(1, 6, 2).mirrored);
    EXPECT_FALSE(figure(SEAT_4, 1).getPlayerImage(1, 6, 2).mirrored);
    // The player's own seat has no figure.
    EXPECT_EQ(figure(SEAT_1, 0).layers(), nullptr);
}

TEST_F(SeatFigure, EachNewSexDrawsTheDecorationAgainAndNoneIsAsLikelyAsAny) {
    struct Row {
        LocalSeat seat;
        int sex;
        std::set<int> worn;
    };
    const std::array<Row, 3> rows{{{SEAT_3, 0, {0}}, {SEAT_4, 0, {0, 1}}, {SEAT_3, 1, {0, 1, 2, 3}}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seat.value);
        PlayerEmotion& made = figure(row.seat, row.sex);
        std::set<int> worn;
        for (int draw = 0; draw < 60; ++draw) {
            // Going to the other sex and back forces a new draw, since setting the sex it already
            // has changes nothing.
            made.setSex(1 - row.sex).setSex(row.sex);
            const std::size_t layers = made.layers()->getChildren().size();
            const std::string last = files(made).back();
            const bool decorated = last.find("/7/") != std::string::npos;
            // The fifth character from the end stands just before ".png", so a name ending in
            // "/7/3.png" gives 3. Without a decoration 0 is noted.
            worn.insert(decorated ? last[last.size() - 5] - '0' : 0);
            EXPECT_EQ(layers, (row.seat == SEAT_3 && row.sex == 0 ? 5U : 4U) + (decorated ? 1 : 0));
        }
        EXPECT_EQ(worn, row.worn);
    }
    // The same sex again keeps the layers as they are.
    PlayerEmotion& made = figure(SEAT_2, 1);
    const DrawingBase* face = made.faceLayer();
    made.setSex(1);
    EXPECT_EQ(made.faceLayer(), face);
}

TEST_F(SeatFigure, AnEmotionStepsThroughItsPicturesAndTakesTheFaceBackOnItsLastTick) {
    PlayerEmotion& made = figure(SEAT_4, 0);
    made.playEmotion(EmotionType::BeiZa);
    EXPECT_TRUE(made.isPlaying());
    // The boy's anger: 2, 3, 2, 3, 2, 3, 2, 3, then the face again.
    std::vector<std::string> shown;
    for (int tick = 0; tick < 8; ++tick) {
        advance(PlayerEmotion::kFrame);
        shown.push_back(made.faceLayer()->getFile());
        // Asking for another emotion on the third tick must not break off the running one: the
        // eighth tick still shows the anger.
        if (tick == 2) made.playEmotion(EmotionType::Normal);
    }
    EXPECT_EQ(shown.front(), "room/player/left/boy/4/2.png");
    EXPECT_EQ(shown[1], "room/player/left/boy/4/3.png");
    EXPECT_EQ(shown.back(), "room/player/left/boy/4/3.png");
    advance(PlayerEmotion::kFrame);
    EXPECT_EQ(made.faceLayer()->getFile(), "room/player/left/boy/6/5.png");
    EXPECT_FALSE(made.isPlaying());

    // The girl's operation brings either of two emotions.
    PlayerEmotion& girl = figure(SEAT_3, 1);
    std::set<std::string> folders;
    for (int play = 0; play < 20; ++play) {
        girl.playEmotion(EmotionType::Operate);
        advance(PlayerEmotion::kFrame);
        folders.insert(girl.faceLayer()->getFile().substr(0, 22));
        // Two seconds let the emotion run out, as a figure that is still playing would ignore the
        // next request.
        advance(2s);
    }
    EXPECT_EQ(folders, (std::set<std::string>{"room/player/top/girl/2", "room/player/top/girl/4"}));
}

} // namespace
} // namespace mj
