/*
 * Packs rectangles onto pages in shelves. pack() sorts the pictures and drops duplicates, gives
 * large ones their own page and passes the rest to shelve(), which puts each on the first shelf
 * with room. If one page is enough, it tries narrower ones and keeps the smallest area.
 */
#include "tools/assets/packer.h"

#include <algorithm>
#include <tuple>

namespace mj::assets {
namespace {

constexpr int kLargestSharedArea = 512 * 512;

/// A strip of a page, as high as the first picture put on it.
struct Shelf {
    // An index rather than a pointer, because `pages` may move as it grows.
    std::size_t page = 0;
    int y = 0;
    int used = 0;
};

/// `pictures` come tallest first, so any shelf is high enough.
std::vector<Page> shelve(const std::vector<Placement>& pictures, int pageWidth) {
    std::vector<Page> pages;
    std::vector<Shelf> shelves;
    for (Placement picture : pictures) {
        const int width = picture.width + 2 * kPadding;
        const int height = picture.height + 2 * kPadding;
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) { return each.used + width <= pageWidth; });
        if (shelf == shelves.end()) {
            // Only the last page is tried for a new shelf, although shelves on earlier pages still
            // take pictures that fit.
            if (pages.empty() || pages.back().height + height > kPageHeight) pages.emplace_back();
            shelf = shelves.insert(shelves.end(), {pages.size() - 1, pages.back().height});
            pages.back().height += height;
        }
        picture.x = shelf->used + kPadding;
        picture.y = shelf->y + kPadding;
        shelf->used += width;
        Page& page = pages[shelf->page];
        page.width = std::max(page.width, shelf->used);
        page.placements.push_back(std::move(picture));
    }
    return pages;
}

} // namespace

std::vector<Page> pack(std::vector<Placement> pictures) {
    // The file name comes last in the order, which puts equal pictures side by side for unique()
    // and makes the result independent of the input order.
    std::ranges::sort(pictures, std::greater{},
                      [](const Placement& each) { return std::tie(each.height, each.width, each.fileName); });
    pictures.erase(std::ranges::unique(pictures, {}, &Placement::fileName).begin(), pictures.end());

    std::vector<Page> pages;
    std::vector<Placement> shared;
    int widest = 0;
    for (const auto& picture : pictures) {
        // 600 by 400 is 240000 and may share; 600 by 500 is 300000, above 262144, and gets its own
        // page, without padding.
        if (picture.width * picture.height > kLargestSharedArea ||
            std::max(picture.width, picture.height) + 2 * kPadding > kPageWidth) {
            pages.push_back({picture.width, picture.height, {picture}});
        } else {
            shared.push_back(picture);
            widest = std::max(widest, picture.width + 2 * kPadding);
        }
    }

    // A small group wastes less on a narrower page.
    auto best = shelve(shared, kPageWidth);
    // Narrows by 128 a step and stops at the widest picture, which has to fit on a shelf.
    for (int width = kPageWidth; best.size() == 1 && width >= widest; width -= kPageWidth / 16) {
        auto narrower = shelve(shared, width);
        if (narrower.size() == 1 && narrower[0].width * narrower[0].height < best[0].width * best[0].height)
            best = std::move(narrower);
    }
    pages.insert(pages.end(), best.begin(), best.end());
    return pages;
}

} // namespace mj::assets
