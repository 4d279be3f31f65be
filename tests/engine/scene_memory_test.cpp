/*
 * Draws the same stage twice per frame, once with a SceneMemory that may copy from the previous
 * draw list and once without, and demands equal lists. The fixture carries the memory and the last
 * list from frame to frame, so each change is judged against what the change before it left
 * behind. A separate count of copies shows that copying took place, since equality would also hold
 * if everything were recorded anew.
 */
#include "engine/drawing/scene_memory.h"

#include "engine/drawing/drawing_custom.h"
#include "engine/drawing/drawing_image.h"
#include "engine/drawing/stage.h"
#include "engine/res_sprite.h"
#include "engine/res_text.h"
#include "platform/bitmap.h"
#include "support/scene_test.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// Each call makes a texture of its own. The bitmap is 4 by 4 pixels whatever size is asked for;
// the size goes to the sprite alone.
std::shared_ptr<ResSprite> picture(Color color, Size size = {20, 20}) {
    auto texture = std::make_shared<const Texture>(Texture{[color] { return Bitmap::filled({4, 4}, color); }, nullptr});
    return std::make_shared<ResSprite>(Sprite{.texture = std::move(texture), .size = size});
}

class SceneMemoryTest : public SceneTest {
protected:
    SceneMemoryTest() { globals.create<TextDefaults>(); }

    /// A frame recorded with the memory of the one before, and the same frame recorded afresh.
    std::pair<DrawList, DrawList> frame() {
        // The order matters: begin() gets the last list before the draw, end() comes after the
        // list is taken, and m_last is overwritten only then, as begin() was given a pointer to
        // it.
        Renderer remembering(kScreenSize, {1280, 720});
        m_memory.begin(remembering, &m_last);
        Stage::getInstance().draw(remembering, &m_memory);
        DrawList list = std::move(remembering).takeList();
        // The value from end() ties the list to this recording of this memory. The second test
        // shows that a list marked by another memory is not copied from.
        list.recording = m_memory.end();
        m_last = list;
        // No time passes between the two draws, so both see the props of the scene at the same
        // moment.
        Renderer fresh(kScreenSize, {1280, 720});
        Stage::getInstance().draw(fresh);
        return {std::move(list), std::move(fresh).takeList()};
    }

    SceneMemory m_memory;
    DrawList m_last;
};

TEST_F(SceneMemoryTest, FramesCopiedFromTheLastOneAreThoseRecordedAfresh) {
    // Two seats of tiles, a text shared by two drawings, a clipped and a filling panel, a custom shape and a hidden
    // badge: most changes touch one of them while the rest is copied.
    const auto red = picture({200, 0, 0});
    const auto green = picture({0, 200, 0});
    const auto blue = picture({0, 0, 200}, {30, 10});
    const auto caption = std::make_shared<ResText>("东南");
    auto& table = root().add<DrawingEmpty>().setSize(1280, 720);
    std::vector<DrawingImage*> tiles;
    std::vector<DrawingEmpty*> seats;
    for (int seat = 0; seat < 2; ++seat) {
        auto& row = table.add<DrawingEmpty>();
        row.setSize(600, 40);
        // The rows stand at y 100 and 300. Tiles 0 to 5 belong to the first and 6 to 11 to the
        // second, which the indices in the changes below rely on.
        row.setPos(20, 100 + 200 * static_cast<float>(seat));
        seats.push_back(&row);
        for (int tile = 0; tile < 6; ++tile) {
            auto& drawing = row.add<DrawingImage>(tile % 2 ? red : green);
            drawing.setPos(24 * static_cast<float>(tile), 0);
            tiles.push_back(&drawing);
        }
    }
    auto& title = table.add<DrawingImage>(caption);
    title.setPos(500, 20);
    auto& echo = table.add<DrawingImage>(caption);
    echo.setPos(500, 60);
    auto& panel = table.add<DrawingEmpty>();
    panel.setSize(200, 100);
    panel.setPos(800, 400);
    panel.clipToBounds();
    auto& filling = panel.add<DrawingImage>(blue);
    // The picture takes its size from the panel in one direction, so the later step that widens
    // the panel from 200 to 260 changes it without a call on it.
    filling.setFillParent(true, false);
    auto& overhanging = panel.add<DrawingImage>(red);
    // A 20 by 20 picture at 190, 90 reaches 210, 110 and so crosses two edges of the 200 by 100
    // panel.
    overhanging.setPos(190, 90);
    auto& badge = table.add<DrawingImage>(blue);
    badge.setPos(1000, 20);
    // Hidden from the first frame, so showing it later brings in a drawing that the last list did
    // not hold.
    badge.hide();
    auto& shape = table.add<DrawingCustom>(
        Mesh{.type = kRenderTriangles, .vertices = {{0, 0}, {40, 0}, {0, 40}}, .indices = {0, 1, 2}});
    shape.setPos(1100, 600);
    auto& mask = table.add<DrawingImage>(green);
    mask.setPos(20, 600);
    auto& masked = table.add<DrawingImage>(red);
    masked.setPos(25, 605);

    DrawingImage& moving = *tiles[1];
    // The changes pile up and must run in this order: several of them continue or undo an earlier
    // one, such as the slide that is taken away again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"a tile moves", [&] { moving.setPos(30, 4); }},
        {"nothing after a move", [] {}},
        {"a shared text changes", [&] { caption->setText("东南西北"); }},
        {"a tile slides in",
         [&] {
             // The slide lasts three frames and each step advances one. The next two steps do
             // nothing themselves, so there the picture differs through time alone.
             tiles[7]->addPropTranslate(1, {0, -40}, {}, {3 * kFrame});
         }},
        {"it slides on", [] {}},
        {"it has come", [] {}},
        {"its slide is taken away", [&] { tiles[7]->removeProp(1); }},
        {"a tile is lifted by a solid prop", [&] { tiles[2]->addPropTranslateSolid(1, 0, -10); }},
        {"the lift ends", [&] { tiles[2]->getProp(1).destroy(); }},
        {"a badge shows", [&] { badge.show(); }},
        {"a seat fades", [&] { seats[0]->setTransparency(0); }},
        {"a faded seat's tile changes", [&] { tiles[3]->addImage(blue, 0); }},
        {"the seat comes back", [&] { seats[0]->setTransparency(1); }},
        {"a seat is tinted",
         [&] {
             seats[1]->setColor({255, 200, 200});
         }},
        {"a tile goes up a level", [&] { tiles[8]->setLevel(2); }},
        {"a tile is taken away", [&] { tiles[9]->destroy(); }},
        {"a tile joins the other seat", [&] { seats[0]->addChild(*tiles[10]); }},
        {"a tile is added", [&] { seats[1]->add<DrawingImage>(green).setPos(200, 0); }},
        {"a tile shows its second picture",
         [&] {
             // The new picture goes in at index 1 and is then selected. Both happen before the
             // next draw, so only their joint result is compared.
             tiles[4]->addImage(blue, 1);
             tiles[4]->setImageIndex(1);
         }},
        {"a tile turns grey", [&] { tiles[5]->setGray(true); }},
        {"a tile is mirrored", [&] { tiles[6]->setMirror(true, false); }},
        {"a tile is turned by its matrix", [&] { tiles[11]->setMatrix(Matrix::rotation(30)); }},
        {"a tile is lit by an offset",
         [&] {
             tiles[0]->setColorTransform({1, 1, 1, 1}, {40, 40, 40, 0.5F});
         }},
        {"a tile blends additively", [&] { tiles[3]->setBlend(kBlendSrcOne, kBlendDstOne); }},
        {"the panel grows, and its filling picture with it", [&] { panel.setSize(260, 100); }},
        {"the panel is clipped to less",
         [&] {
             // The rectangle begins at 800, 400, where the panel was put, and measures 100 by 50
             // against the panel's 260 by 100.
             panel.setClip({800, 400, 100, 50});
         }},
        {"the custom shape changes in place",
         [&] {
             // The vertex is written through the mesh reference, with no setter called on the
             // shape. A copy from the last list would keep it at 40, 0.
             shape.mesh().vertices[1] = {60, 10};
         }},
        {"a picture becomes a mask", [&] { masked.setMaskDrawing(mask); }},
        {"the mask moves", [&] { mask.setPos(30, 610); }},
        {"the seat is packed into a snapshot", [&] { seats[1]->packDrawing(true); }},
        {"and unpacked", [&] { seats[1]->packDrawing(false); }},
        {"the title counts from the screen",
         [&] {
             // While the table stands at 0, 0, counting from the screen and from the table gives
             // the same place. Moving the table to 5, 5 in the same step makes the two differ.
             title.setScreenRelative(true);
             table.setPos(5, 5);
         }},
        {"the whole table moves back", [&] { table.setPos(0, 0); }},
        {"nothing at last", [] {}},
    };
    // Fills m_last, so that the first step, which changes nothing, already has a list to copy
    // from.
    frame();
    for (const auto& [change, apply] : changes) {
        apply();
        advance(kFrame);
        const auto [remembered, fresh] = frame();
        EXPECT_EQ(remembered, fresh) << "when " << change;
        // The table holds the custom shape, which is walked in every frame, but both seats are copied.
        if (std::string_view(change).starts_with("nothing")) {
            // This applies to three steps: the first, the one after the move and the last. The
            // limit is a minimum, so copying more than the seats is allowed.
            EXPECT_GE(m_memory.copied(), 2U) << change;
        }
    }
}

TEST_F(SceneMemoryTest, ANewMemoryOrAListOfAnotherRecordingIsNotCopiedFrom) {
    auto& tile = root().add<DrawingImage>(picture(kWhite));
    frame();
    frame();
    // The first frame had no list to copy from; the second finds the single tile unchanged and
    // copies it.
    EXPECT_EQ(m_memory.copied(), 1U);
    // The list that another memory made, though it holds the same picture.
    SceneMemory other;
    Renderer renderer(kScreenSize, {1280, 720});
    other.begin(renderer, nullptr);
    Stage::getInstance().draw(renderer, &other);
    // Replaces the list that m_memory made, while m_memory itself still stands at its own second
    // frame.
    m_last = std::move(renderer).takeList();
    m_last.recording = other.end();
    // Neither earlier list has the tile at 10, 10, so an old position taken from one of them would
    // show in the comparison.
    tile.setPos(10, 10);
    const auto [remembered, fresh] = frame();
    EXPECT_EQ(m_memory.copied(), 0U);
    EXPECT_EQ(remembered, fresh);
}

} // namespace
} // namespace mj
