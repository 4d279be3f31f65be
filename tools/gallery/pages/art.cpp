// Contact sheets of every picture in the asset index, folder by folder.
#include "engine/effects/effects.h"
#include "engine/pictures.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"

namespace mj {
namespace {

// Two pages are registered here as static objects, each a name with a function that receives the
// studio. The first groups the index's picture names by folder and fills the stage with a grid,
// clearing it before each new sheet. The second builds a single scene from fixed offsets, measured
// from the stage's edges and centre.
constexpr Size kCell{160, 144};
constexpr Size kRoom{152, 108};

void addSample(const std::string& name, Vec2 corner) {
    auto& image = stageRoot().add<DrawingImage>(std::make_shared<ResImage>(name));
    const Size natural = image.getSize();
    // The 1.0 keeps small pictures at their own size. A 304 x 108 picture gets the factor 0.5 and
    // becomes 152 x 54.
    const Size size = natural * std::min({1.0F, kRoom.width / natural.width, kRoom.height / natural.height});
    image.setSize(size);
    // Half of the spare space goes on each side, so that 152 x 54 sample sits 4 right of and 31
    // below the corner.
    image.setPos(corner + Vec2{kCell.width - size.width, kRoom.height + 8 - size.height} / 2);
    // Without a slash, find gives npos, and npos + 1 wraps to 0, so the whole name is the label.
    addText(name.substr(name.find('/') + 1), {corner.x, corner.y + kRoom.height + 4, kCell.width, 0},
            {.align = kAlignTop, .fontSize = 12, .color = kCream, .multiLines = kTextMultiLines});
}

const GalleryPage page("art", [](Studio& studio) {
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& name : Pictures::getInstance().names()) {
        const std::size_t slash = name.find('/');
        // Only the first slash counts: "a/b/c.png" goes to folder "a".
        folders[slash == std::string::npos ? "root" : name.substr(0, slash)].push_back(name);
    }
    const Size screen = Stage::getInstance().size();
    for (const auto& [folder, names] : folders) {
        auto next = names.begin();
        // The iterator carries over from sheet to sheet. A 1280 x 720 stage holds 8 columns and 5
        // rows, so 100 pictures give sheets of 40, 40 and 20.
        for (int sheet = 1; next != names.end(); ++sheet) {
            stageRoot().removeAllChildren();
            addBackdrop();
            for (Vec2 corner; corner.y + kCell.height <= screen.height; corner.y += kCell.height)
                for (corner.x = 0; corner.x + kCell.width <= screen.width && next != names.end();
                     corner.x += kCell.width)
                    addSample(*next++, corner);
            studio.shoot(folder + "-" + std::to_string(sheet));
        }
    }
});

/// The table's own pictures where the room puts them: the two halves of the desk, the clock in the middle, the
/// heads of the other seats and the player's bar at the foot.
const GalleryPage table("art-table", [](Studio& studio) {
    const Size screen = Stage::getInstance().size();
    for (const bool right : {false, true}) {
        auto& half = stageRoot().add<DrawingImage>(std::make_shared<ResImage>("room/table.png"));
        half.setSize(screen.width / 2, screen.height);
        half.setPos(right ? screen.width / 2 : 0, 0);
        // The same picture serves both halves, so the right one has to be mirrored for the two to
        // meet symmetrically.
        if (right) MirrorHorizontal::applyToDrawing(half);
    }
    const auto place = [](const std::string& name, Vec2 corner) {
        stageRoot().add<DrawingImage>(std::make_shared<ResImage>(name)).setPos(corner);
    };
    place("room_pin/timer_bg.png", Vec2{screen.width, screen.height} / 2 - Vec2{82, 54});
    place("room_pin/gbmj.png", {screen.width / 2 - 112, screen.height / 2 - 110});
    const Vec2 head{88, 88};
    place("room/head_bg.png", {screen.width - head.x, screen.height / 2 - 1.5F * head.y});
    place("room/head_bg.png", {screen.width / 2 - head.x / 2, 30});
    place("room/head_bg.png", {0, screen.height / 2 - 1.5F * head.y});
    place("room/info_bg.png", {0, screen.height - 56});
    place("room_pin/head_bg.png", {10, screen.height - 56 - 30});
    studio.shoot();
});

} // namespace
} // namespace mj
