// Finds pictures by name: the built ones through the asset index, downloaded ones in the data folder.
#pragma once

#include "base/global.h"
#include "engine/res_image.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mj {

class PageReader;

struct Picture {
    Sprite sprite;
    /// The rectangle of an atlas frame, in the atlas's pixels.
    std::optional<Rect> frame{};
};

/// Choices for every `ResImage`; each may be unset or answer nothing.
struct ImagePickers {
    /// Gives a prefix for the file name.
    std::function<std::string(const std::string& file)> path;
    std::function<std::optional<Filter>(const std::string& prefix, const std::string& file)> filter;
    std::function<std::optional<PixelFormat>(const std::string& prefix, const std::string& file)> format;
};

/// A name, with or without a leading "/", is looked up in the index, then under the data folder ("head_images/x.png");
/// the full path of a file in the data folder is a name too. Built pictures are not decoded until they are drawn.
class Pictures : public Singleton<Pictures> {
public:
    /// Without a data folder there are only the built pictures, those of the packs among them. Given the screen's
    /// `pixelScale`, a page painted at twice that or more is halved once it is read: it takes a quarter of the memory,
    /// and draws more smoothly than the full page shrunk by the GPU.
    explicit Pictures(const std::string& assetFolder, std::string dataFolder = {}, float pixelScale = 0);

    /// A missing picture is logged, once, and has no texture and no size.
    Picture find(const std::string& name);
    /// Starts reading the pages of the built pictures whose names begin with `prefix` on other threads, so that the
    /// frame that first shows one of them need not wait for a large page.
    void readAhead(std::string_view prefix) { readAhead(prefix, true); }
    /// The same, but only for the pages that no GPU holds: one that holds a page draws it without reading it again,
    /// and one that let go of it says so. A page held now is read as soon as the GPU lets go of it, unless it is
    /// forgotten (`forgetReadAhead`) before then. Those of the pictures whose names begin with `except` are left out.
    void readAheadUnread(std::string_view prefix, std::string_view except = {});
    /// The pages of the built pictures that a GPU holds now.
    std::vector<std::weak_ptr<PageReader>> pagesHeldNow() const;
    /// Starts reading those of `pages` that no GPU holds any more, as `readAheadUnread` does.
    static void readAheadUnread(const std::vector<std::weak_ptr<PageReader>>& pages);
    /// Lets go of what was read ahead for these pictures and not drawn since, when it is no longer wanted.
    void forgetReadAhead(std::string_view prefix);
    /// How often the pages of the built pictures whose names begin with `prefix` had to be read by the frame that
    /// drew them, because nothing had read them ahead.
    int pagesReadWhenDrawn(std::string_view prefix) const;
    /// How many of the pages of the built pictures whose names begin with `prefix` a GPU holds now.
    int pagesHeld(std::string_view prefix) const;
    /// How many of them have been read ahead and wait, in memory, to be drawn.
    int pagesWaiting(std::string_view prefix) const;
    /// Returns once every page that is being read ahead has been read, so that what is held no longer hangs on how
    /// far the other threads have got. For measurements.
    void settleReadAhead() const;
    bool contains(const std::string& name) const;
    /// The names in the index, sorted.
    std::vector<std::string> names() const;
    /// Adds the pictures of an unpacked pack: its folder, below the data folder unless it is a full path, holds an
    /// index and the pages it names, as the built pictures do. Whether it added any.
    bool addPack(const std::string& folder);
    /// Adds the pictures of every pack as the asset builder left it unpacked, as if each had been downloaded.
    void addBuiltPacks(const std::string& assetFolder);
    /// Adds a picture made at run time, at one pixel a unit.
    void add(const std::string& name, Bitmap bitmap);

    ImagePickers pickers;

private:
    struct Download {
        /// Changes when the file does.
        std::string version;
        std::weak_ptr<const Texture> texture;
        Size size;
    };

    void readAhead(std::string_view prefix, bool again, std::string_view except = {});
    /// Adds the pictures of an index whose pages lie in `pageFolder`; how many.
    int readIndex(const std::string& indexFile, const std::string& pageFolder);
    /// The readers of the pages of the built pictures whose names begin with `prefix`.
    std::unordered_set<const PageReader*> pagesOf(std::string_view prefix) const;
    std::optional<std::string> downloadPath(const std::string& name) const;
    Picture findDownload(const std::string& path);

    std::string m_dataFolder;
    float m_pixelScale = 0;
    std::unordered_map<std::string, Picture> m_index;
    std::unordered_map<const Texture*, std::shared_ptr<PageReader>> m_readers;
    std::unordered_map<std::string, Download> m_downloads;
    std::unordered_set<std::string> m_reported;
};

} // namespace mj
