#include "engine/pictures.h"

#include "base/files.h"
#include "base/log.h"
#include "platform/bitmap.h"
#include "platform/coverage.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <sstream>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Pictures");

/// A downloaded photo is shrunk to this many pixels a side.
constexpr int kLargestDownload = 1024;

std::string withoutRoot(const std::string& name) {
    return name.starts_with('/') ? name.substr(1) : name;
}

/// How often a page painted at `scale` pixels a unit can be halved and still have a pixel for each on the screen.
int halvingsFor(int scale, float pixelScale) {
    int halvings = 0;
    while (pixelScale > 0 && static_cast<float>(scale >> halvings) >= 2 * pixelScale) ++halvings;
    return halvings;
}

std::shared_ptr<const Texture> textureOf(Bitmap bitmap) {
    return std::make_shared<const Texture>(Texture{[bitmap = std::move(bitmap)] { return bitmap; }});
}

} // namespace

/// Reads a page of the index when it is first drawn, or ahead of that on a thread of its own.
class PageReader {
public:
    PageReader(std::string path, int halvings) : m_path(std::move(path)), m_halvings(halvings) {}

    void readAhead() {
        // Scanned there too, so that the GPU need not look at the pixels in the frame that first draws them.
        if (!m_ahead.valid()) m_ahead = std::async(std::launch::async, [this] { return decodeScanned(); });
    }
    /// Reads ahead now if no GPU holds the page, or else as soon as one lets go of it, as a release of what a frame
    /// did not draw may do at that frame's end, after it was asked for.
    void readAheadUnlessHeld() {
        if (m_held)
            m_wantedAhead = true;
        else
            readAhead();
    }
    /// Whether a GPU holds the pixels that it was given.
    bool held() const { return m_held; }
    void dropped() {
        m_held = false;
        if (std::exchange(m_wantedAhead, false)) readAhead();
    }
    void forgetAhead() {
        m_ahead = {};
        m_wantedAhead = false;
    }
    /// Whether it was read ahead and not drawn since.
    bool waiting() const { return m_ahead.valid(); }
    /// Returns once what it reads ahead has been read.
    void settle() const {
        if (m_ahead.valid()) m_ahead.wait();
    }

    /// Times that the page was read when it was wanted, because nothing had read it ahead.
    int readWhenDrawn() const { return m_readWhenDrawn; }

    Bitmap read() { return readScanned().bitmap; }

    /// With its scan when it was read ahead.
    ScannedBitmap readScanned() {
        if (!m_ahead.valid()) ++m_readWhenDrawn;
        m_held = true;
        std::optional<ScannedBitmap> read;
        if (m_ahead.valid()) {
            read = m_ahead.get();
        } else if (auto bitmap = decode()) {
            read = ScannedBitmap{*std::move(bitmap), std::nullopt};
        }
        if (!read) logger.printError("cannot read the picture {}", m_path);
        return std::move(read).value_or(ScannedBitmap{});
    }

private:
    std::optional<ScannedBitmap> decodeScanned() const {
        auto bitmap = decode();
        if (!bitmap) return std::nullopt;
        PixelScan scan = scanPixels(*bitmap);
        return ScannedBitmap{*std::move(bitmap), std::move(scan)};
    }

    /// Safe on any thread.
    std::optional<Bitmap> decode() const {
        auto bitmap = Bitmap::load(m_path);
        for (int step = 0; bitmap && step < m_halvings; ++step) bitmap = bitmap->halved();
        return bitmap;
    }

    const std::string m_path;
    const int m_halvings;
    int m_readWhenDrawn = 0;
    bool m_held = false;
    bool m_wantedAhead = false;
    std::future<std::optional<ScannedBitmap>> m_ahead;
};

Pictures::Pictures(const std::string& assetFolder, std::string dataFolder, float pixelScale)
    : m_dataFolder(std::move(dataFolder)), m_pixelScale(pixelScale) {
    readIndex(assetFolder + "/images.index", assetFolder + "/images/");
    // Without a device's storage nothing is downloaded: the packs' pictures are there as built.
    if (m_dataFolder.empty()) addBuiltPacks(assetFolder);
}

void Pictures::addBuiltPacks(const std::string& assetFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(assetFolder + "/packs", error))
        if (entry.is_directory(error)) addPack(entry.path().string());
}

bool Pictures::addPack(const std::string& folder) {
    const std::filesystem::path where = std::filesystem::path(folder).is_absolute() || m_dataFolder.empty()
                                            ? std::filesystem::path(folder)
                                            : std::filesystem::path(m_dataFolder) / withoutRoot(folder);
    const std::string base = where.lexically_normal().string() + "/";
    return readIndex(base + "images.index", base) > 0;
}

int Pictures::readIndex(const std::string& indexFile, const std::string& pageFolder) {
    std::istringstream index(readFile(indexFile).value_or(""));
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures;
    int added = 0;
    for (std::string line; std::getline(index, line);) {
        std::istringstream fields(line);
        std::string name, file, halfFile;
        int pageWidth = 0, pageHeight = 0, x = 0, y = 0, width = 0, height = 0, scale = 1;
        if (!(fields >> name >> file >> pageWidth >> pageHeight >> x >> y >> width >> height >> scale)) continue;
        // A page lies in the index's folder: a pack names none outside it.
        if (file.find('/') != std::string::npos || pageWidth <= 0 || pageHeight <= 0 || scale <= 0) continue;
        fields >> halfFile;
        if (halfFile.find('/') != std::string::npos) halfFile.clear();
        auto& texture = textures[file];
        if (!texture) {
            int halvings = halvingsFor(scale, m_pixelScale);
            // The builder has halved it already, which saves decoding four times the pixels.
            if (halvings > 0 && !halfFile.empty()) {
                file = halfFile;
                --halvings;
            }
            auto reader = std::make_shared<PageReader>(pageFolder + file, halvings);
            texture =
                std::make_shared<const Texture>(Texture{.load = [reader] { return reader->read(); },
                                                        .dropped = [reader] { reader->dropped(); },
                                                        .loadScanned = [reader] { return reader->readScanned(); }});
            m_readers.emplace(texture.get(), std::move(reader));
        }
        Picture picture{{.texture = texture, .size = {float(width) / scale, float(height) / scale}}};
        if (width != pageWidth || height != pageHeight) {
            picture.frame = Rect{float(x), float(y), float(width), float(height)};
            picture.sprite.region = Matrix::scaling(1.0F / pageWidth, 1.0F / pageHeight).bounds(*picture.frame);
        }
        m_index[name] = std::move(picture);
        ++added;
    }
    return added;
}

Picture Pictures::find(const std::string& name) {
    if (const auto found = m_index.find(withoutRoot(name)); found != m_index.end()) return found->second;
    if (const auto path = downloadPath(name)) return findDownload(*path);
    if (!name.empty() && m_reported.insert(name).second) logger.printError("there is no picture {}", name);
    return {};
}

void Pictures::readAhead(std::string_view prefix, bool again, std::string_view except) {
    for (const auto& [name, picture] : m_index) {
        if (!name.starts_with(prefix) || (!except.empty() && name.starts_with(except))) continue;
        const auto reader = m_readers.find(picture.sprite.texture.get());
        if (reader == m_readers.end()) continue;
        if (again)
            reader->second->readAhead();
        else
            reader->second->readAheadUnlessHeld();
    }
}

void Pictures::readAheadUnread(std::string_view prefix, std::string_view except) {
    readAhead(prefix, false, except);
}

void Pictures::forgetReadAhead(std::string_view prefix) {
    for (const auto& [name, picture] : m_index) {
        if (!name.starts_with(prefix)) continue;
        if (const auto reader = m_readers.find(picture.sprite.texture.get()); reader != m_readers.end())
            reader->second->forgetAhead();
    }
}

std::unordered_set<const PageReader*> Pictures::pagesOf(std::string_view prefix) const {
    std::unordered_set<const PageReader*> pages;
    for (const auto& [name, picture] : m_index) {
        if (!name.starts_with(prefix)) continue;
        if (const auto reader = m_readers.find(picture.sprite.texture.get()); reader != m_readers.end())
            pages.insert(reader->second.get());
    }
    return pages;
}

int Pictures::pagesReadWhenDrawn(std::string_view prefix) const {
    int count = 0;
    for (const PageReader* page : pagesOf(prefix)) count += page->readWhenDrawn();
    return count;
}

std::vector<std::weak_ptr<PageReader>> Pictures::pagesHeldNow() const {
    std::vector<std::weak_ptr<PageReader>> held;
    for (const auto& [texture, reader] : m_readers)
        if (reader->held()) held.push_back(reader);
    return held;
}

void Pictures::readAheadUnread(const std::vector<std::weak_ptr<PageReader>>& pages) {
    for (const std::weak_ptr<PageReader>& page : pages) {
        if (const auto reader = page.lock(); reader && !reader->held()) reader->readAhead();
    }
}

int Pictures::pagesHeld(std::string_view prefix) const {
    return static_cast<int>(std::ranges::count_if(pagesOf(prefix), &PageReader::held));
}

void Pictures::settleReadAhead() const {
    for (const auto& [texture, reader] : m_readers) reader->settle();
}

int Pictures::pagesWaiting(std::string_view prefix) const {
    return static_cast<int>(std::ranges::count_if(pagesOf(prefix), &PageReader::waiting));
}

bool Pictures::contains(const std::string& name) const {
    return m_index.contains(withoutRoot(name)) || downloadPath(name);
}

std::vector<std::string> Pictures::names() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : m_index) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void Pictures::add(const std::string& name, Bitmap bitmap) {
    const Size size = bitmap.size.toSize();
    m_index[withoutRoot(name)] = {{.texture = textureOf(std::move(bitmap)), .size = size}};
}

std::optional<std::string> Pictures::downloadPath(const std::string& name) const {
    if (m_dataFolder.empty()) return std::nullopt;
    const std::filesystem::path folder = std::filesystem::path(m_dataFolder + "/").lexically_normal();
    const auto path =
        (name.starts_with(m_dataFolder) ? std::filesystem::path(name) : folder / withoutRoot(name)).lexically_normal();
    std::error_code error;
    // Names can come from the server, and must not lead out of the folder.
    if (!path.string().starts_with(folder.string()) || !is_regular_file(path, error)) return std::nullopt;
    return path.string();
}

Picture Pictures::findDownload(const std::string& path) {
    std::error_code error;
    const std::string version =
        fmt::format("{} {}", std::filesystem::last_write_time(path, error).time_since_epoch().count(),
                    std::filesystem::file_size(path, error));
    std::erase_if(m_downloads, [](const auto& entry) { return entry.second.texture.expired(); });
    if (const auto known = m_downloads.find(path); known != m_downloads.end() && known->second.version == version)
        return {{.texture = known->second.texture.lock(), .size = known->second.size}};

    auto bitmap = Bitmap::load(path);
    if (!bitmap) {
        if (m_reported.insert(path).second) logger.printInfo("{} is not a picture", path);
        return {};
    }
    const Size size = bitmap->size.toSize();
    while (std::max(bitmap->size.width, bitmap->size.height) > kLargestDownload) bitmap = bitmap->halved();
    const auto texture = textureOf(std::move(*bitmap));
    m_downloads[path] = {version, texture, size};
    return {{.texture = texture, .size = size}};
}

} // namespace mj
