/*
 * Plays gallery pages on an engine without a screen and saves what they draw as PNG files. Time
 * moves only through advance(), which the strips call between their pictures, so a page's script
 * decides what moment each picture shows. Every picture is rendered from the engine's current
 * record and ends in save(). Pages enter themselves in the map of GalleryPage::all(), from which
 * they are run by name.
 */
#include "tools/gallery/gallery.h"

#include "base/files.h"
#include "engine/drawing/stage.h"
#include "engine/pictures.h"
#include "platform/gl/gpu.h"
#include "platform/offscreen.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace mj {
namespace {

constexpr Millis kFrame = 16ms;
constexpr int kFilmColumns = 3;
constexpr int kFilmGap = 4;
/// A close-up strip's width, to which it adds columns.
constexpr int kCloseUpWidth = 1800;

/// The pixels of `area`, which lies within `picture`.
Bitmap cut(const Bitmap& picture, const Rect& area) {
    // Position and size are each cut to whole pixels: an area at 10.8 that is 20.9 wide gives
    // columns 10 to 29.
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    Bitmap part = Bitmap::filled({static_cast<int>(area.width), static_cast<int>(area.height)}, kWhite);
    for (int y = 0; y < part.size.height; ++y)
        for (int x = 0; x < part.size.width; ++x) part.at(x, y) = picture.at(left + x, top + y);
    return part;
}

} // namespace

Studio::PageGpu::PageGpu() {
    offscreenGpu().workSteadily(true);
}

Studio::PageGpu::~PageGpu() {
    renewOffscreenGpu();
}

Studio::Scratch::Scratch() {
    // The process number keeps two galleries that run at once apart. It can come round again, so a
    // folder left under the same name is removed first.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("mahjong-gallery-{}", ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    path = folder.string();
}

Studio::Scratch::~Scratch() {
    // With an error code the removal reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Studio::Studio(std::string pathStem, PixelSize screen)
    : m_pathStem(std::move(pathStem)), m_display(screen),
      m_engine(m_display, {.dataFolder = m_scratch.path, .devices = m_devices.devices()}) {
    // The game's other services are a page's own. The engine's, with the bus that popups and screens announce on, are
    // there for all, over a device that plays nothing and leaves every request waiting. The packs that a device
    // downloads are shown as if they were there.
    Pictures::getInstance().addBuiltPacks(assetDirectory());
}

void Studio::advance(Millis duration) {
    // The last step is cut to what is left: 100 ms are six steps of 16 and one of 4.
    for (; duration > 0ms; duration -= kFrame) m_engine.runFrame(std::min(duration, kFrame));
}

void Studio::shoot(const std::string& part) {
    save(renderOffscreen(m_engine.record()), part);
}

void Studio::filmstrip(int frames, Millis interval, const std::string& part) {
    const PixelSize cell{m_display.screenSize().width / 2 + kFilmGap, m_display.screenSize().height / 2 + kFilmGap};
    const int rows = (frames + kFilmColumns - 1) / kFilmColumns;
    Bitmap strip = Bitmap::filled({cell.width * kFilmColumns, cell.height * rows}, kWhite);
    // Picture n shows the stage n intervals after the call, and the stage ends one interval past
    // the last picture. Frame 7 goes to column 1 of row 2, both counted from 0.
    for (int frame = 0; frame < frames; ++frame) {
        strip.paste(renderOffscreen(m_engine.record()).halved(), frame % kFilmColumns * cell.width,
                    frame / kFilmColumns * cell.height);
        advance(interval);
    }
    save(strip, part);
}

void Studio::closeUp(int frames, Millis interval, const Rect& area, const std::string& part) {
    const PixelSize cell{static_cast<int>(area.width) + kFilmGap, static_cast<int>(area.height) + kFilmGap};
    // An area 356 wide makes cells of 360, so five fit; one wider than the strip still gets a
    // column.
    const int columns = std::max(1, kCloseUpWidth / cell.width);
    const int rows = (frames + columns - 1) / columns;
    Bitmap strip = Bitmap::filled({cell.width * std::min(columns, frames), cell.height * rows}, kWhite);
    for (int frame = 0; frame < frames; ++frame) {
        strip.paste(cut(renderOffscreen(m_engine.record()), area), frame % columns * cell.width,
                    frame / columns * cell.height);
        advance(interval);
    }
    save(strip, part);
}

void Studio::save(const Bitmap& picture, const std::string& part) const {
    // The stem "out/lobby" and the part "chat" give "out/lobby-chat.png".
    const std::string path = m_pathStem + (part.empty() ? "" : "-") + part + ".png";
    if (!picture.savePng(path)) throw std::runtime_error("cannot write " + path);
    std::cout << path << '\n';
}

PageServices::~PageServices() {
    stageRoot().removeAllChildren();
    freeDestroyed();
    clear();
}

std::map<std::string, GalleryPage::Script>& GalleryPage::all() {
    // Pages register while the program's globals are built, in no fixed order between files, so
    // the map is made at the first call.
    static std::map<std::string, Script> pages;
    return pages;
}

} // namespace mj
