// Contact sheets of every picture in the asset index, folder by folder.
#include "engine/pictures.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"

namespace mj {
namespace {

constexpr Size kCell{160, 144};
constexpr Size kRoom{152, 108};

void addSample(const std::string& name, Vec2 corner) {
    auto& image = stageRoot().add<DrawingImage>(std::make_shared<ResImage>(name));
    const Size natural = image.getSize();
    const Size size = natural * std::min({1.0F, kRoom.width / natural.width, kRoom.height / natural.height});
    image.setSize(size);
    image.setPos(corner + Vec2{kCell.width - size.width, kRoom.height + 8 - size.height} / 2);
    addText(name.substr(name.find('/') + 1), {corner.x, corner.y + kRoom.height + 4, kCell.width, 0},
            {.align = kAlignTop, .fontSize = 12, .color = kCream, .multiLines = kTextMultiLines});
}

const GalleryPage page("art", [](Studio& studio) {
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& name : Pictures::getInstance().names()) {
        const std::size_t slash = name.find('/');
        folders[slash == std::string::npos ? "root" : name.substr(0, slash)].push_back(name);
    }
    const Size screen = Stage::getInstance().size();
    for (const auto& [folder, names] : folders) {
        auto next = names.begin();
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

} // namespace
} // namespace mj
