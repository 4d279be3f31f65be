#include "support/journey/result_sight.h"

#include "engine/res_text.h"
#include "platform/text_layout.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/game_window.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace mj {
namespace {

/// What a picture may overlap of its neighbour: its soft shadow and anti-aliased rim.
constexpr float kRim = 2;
/// How far a row's text keeps from the bar of its list, so that neither seems to touch the other.
constexpr float kBarGap = 8;

std::string describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} × {:.0f}", rect.x, rect.y, rect.width, rect.height);
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kRim && inner.y >= outer.y - kRim && inner.right() <= outer.right() + kRim &&
           inner.bottom() <= outer.bottom() + kRim;
}

bool apart(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width <= kRim || both.height <= kRim;
}

Rect rectOnScreen(const DrawingBase& drawing, const Rect& local) {
    const Vec2 a = drawing.convertPointToSurface(local.origin());
    const Vec2 b = drawing.convertPointToSurface({local.right(), local.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect onScreen(const DrawingBase& drawing) {
    return rectOnScreen(drawing, Rect::at({}, drawing.getSize()));
}

/// Where the lines of `text` stand, without the room its box leaves around them.
Rect writtenOf(const Text& text) {
    const auto* res = dynamic_cast<const ResText*>(text.shownRes());
    if (!res) return onScreen(text);
    const std::vector<TextLine>& lines = res->layout().lines;
    float left = lines.front().box.x;
    float top = lines.front().box.y;
    float right = lines.front().box.right();
    float bottom = lines.front().box.bottom();
    for (const TextLine& line : lines) {
        left = std::min(left, line.box.x);
        top = std::min(top, line.box.y);
        right = std::max(right, line.box.right());
        bottom = std::max(bottom, line.box.bottom());
    }
    return rectOnScreen(text, {left, top, right - left, bottom - top});
}

/// Where the clips of `drawing`'s ancestors let it show.
Rect sightOf(const DrawingBase& drawing) {
    Rect sight{-1e6F, -1e6F, 2e6F, 2e6F};
    for (const DrawingBase* up = drawing.getParent(); up; up = up->getParent())
        if (const auto clip = up->look().clip) sight = sight.intersection(rectOnScreen(*up, *clip));
    return sight;
}

/// What shows of a picture: its rectangle within the frames of its ancestors.
Rect visibleOf(const DrawingBase& drawing) {
    return onScreen(drawing).intersection(sightOf(drawing));
}

/// The drawings at or below `drawing` in the order that they are drawn: siblings by level, then as they were added.
void inDrawOrder(DrawingBase& drawing, std::vector<DrawingBase*>& order) {
    order.push_back(&drawing);
    std::vector<DrawingBase*> children = drawing.getChildren();
    std::ranges::stable_sort(children, {}, &DrawingBase::getLevel);
    for (DrawingBase* child : children) inDrawOrder(*child, order);
}

/// The scroll view that frames `drawing`, if any.
ScrollView* frameOf(DrawingBase& drawing) {
    for (DrawingBase* up = drawing.getParent(); up; up = up->getParent())
        if (auto* list = dynamic_cast<ScrollView*>(up)) return list;
    return nullptr;
}

/// Whatever shows of `page`, a page of the popup, lies clear of its title.
void expectClearOfTitle(GameWindow& popup, DrawingBase& page, std::string_view what) {
    const auto* title = popup.tryFind<Image>("img_bg/title_view/title");
    ASSERT_NE(title, nullptr) << what;
    const Rect plate = onScreen(*title);
    for (DrawingBase* each : below<DrawingBase>(page)) {
        const auto* text = dynamic_cast<const Text*>(each);
        if (!each->isShown() || (!text && !dynamic_cast<const Image*>(each))) continue;
        if (text && text->getText().empty()) continue;
        const Rect rect = text ? writtenOf(*text).intersection(sightOf(*text)) : visibleOf(*each);
        EXPECT_TRUE(rect.empty() || apart(rect, plate))
            << what << ": " << each->path() << " " << describe(rect) << " lies under the title " << title->getFile()
            << " " << describe(plate);
    }
}

/// Whether `drawing` is `ancestor` or lies below it.
bool within(const DrawingBase& drawing, const DrawingBase& ancestor) {
    for (const DrawingBase* up = &drawing; up; up = up->getParent())
        if (up == &ancestor) return true;
    return false;
}

/// The best-win icon, once it has settled, lies clear of every line, picture and text of the main page.
void expectBestWinClear(DrawingBase& page, std::string_view what) {
    DrawingBase* holder = page.findChildByName("high_view");
    if (!holder) return;
    for (Image* icon : below<Image>(*holder)) {
        if (!icon->isShown()) continue;
        EXPECT_FALSE(icon->hasRunningProps()) << what << ": the best-win icon still moves";
        const Rect badge = visibleOf(*icon);
        for (DrawingBase* each : below<DrawingBase>(page)) {
            const auto* text = dynamic_cast<const Text*>(each);
            if (within(*each, *holder) || !each->isShown() || (!text && !dynamic_cast<const Image*>(each))) continue;
            if (text && text->getText().empty()) continue;
            const Rect rect = text ? writtenOf(*text).intersection(sightOf(*text)) : visibleOf(*each);
            EXPECT_TRUE(rect.empty() || apart(rect, badge)) << what << ": the best-win icon " << describe(badge)
                                                            << " lies over " << each->path() << " " << describe(rect);
        }
    }
}

} // namespace

void expectResultInSight(GameWindow& popup, std::string_view what) {
    DrawingBase* page = popup.findChildByName("total_view");
    ASSERT_NE(page, nullptr) << what;
    ASSERT_TRUE(page->isShown()) << what;
    std::vector<Rect> tiles;
    if (DrawingBase* cards = page->findChildByName("cards_view"))
        for (Image* each : below<Image>(*cards))
            if (each->isShown()) tiles.push_back(onScreen(*each));
    EXPECT_FALSE(tiles.empty()) << what << ": the shown player's tiles";

    std::vector<DrawingBase*> order;
    inDrawOrder(*page, order);
    int texts = 0;
    for (Text* text : below<Text>(*page)) {
        if (!text->isShown() || text->getText().empty()) continue;
        const Rect rect = onScreen(*text);
        const std::string name = fmt::format("{}: \"{}\" {}", what, text->getText(), describe(rect));
        const Rect sight = sightOf(*text);
        if (!apart(rect, sight) && !inside(rect, sight)) {
            ADD_FAILURE() << name << " is cut by the edge of its frame " << describe(sight);
            continue;
        }
        if (!inside(rect, sight)) {
            // Out of sight in a list, which must show that it goes on; or in a drawer that is closed.
            ScrollView* list = frameOf(*text);
            if (list && !inside(rect, onScreen(*list)) && !apart(onScreen(*list), sightOf(*list))) {
                const ScrollBar* bar = list->getScrollBar();
                EXPECT_TRUE(bar && bar->isShown()) << name << " lies beyond its list, which shows no bar";
            }
            continue;
        }
        ++texts;
        // A picture drawn later hides the text whole, as a drawer slid over it does, or leaves it whole; once hidden,
        // it is cut by nothing drawn over what hides it.
        const Rect written = writtenOf(*text);
        for (auto later = std::ranges::find(order, text); later != order.end(); ++later) {
            const auto* picture = dynamic_cast<const Image*>(*later);
            if (!picture || !picture->isShown()) continue;
            const Rect over = visibleOf(*picture);
            if (inside(written, over)) break;
            if (!apart(written, over))
                ADD_FAILURE() << name << " is cut by the edge of " << picture->getFile() << " " << describe(over)
                              << " drawn over it";
        }
        for (const Rect& tile : tiles) EXPECT_TRUE(apart(rect, tile)) << name << " over a tile " << describe(tile);
        if (const ScrollView* list = frameOf(*text)) {
            const ScrollBar* bar = list->getScrollBar();
            if (bar && bar->isShown()) {
                const Rect track = onScreen(*bar);
                EXPECT_LE(written.right() + kBarGap, track.x)
                    << name << " written at " << describe(written) << " touches its list's bar " << describe(track);
            }
        }
    }
    EXPECT_GT(texts, 0) << what;
    expectClearOfTitle(popup, *page, what);
    expectBestWinClear(*page, what);
}

void expectDetailInSight(GameWindow& popup, std::string_view what) {
    DrawingBase* page = popup.findChildByName("view_detail");
    ASSERT_NE(page, nullptr) << what;
    ASSERT_TRUE(page->isShown()) << what;
    for (int slot = 1; slot <= 3; ++slot) {
        std::vector<std::pair<const DrawingBase*, Rect>> beside;
        if (DrawingBase* head = page->findChildByName(fmt::format("btn_detail_head_{}", slot)))
            beside.emplace_back(head, onScreen(*head));
        if (DrawingBase* coins = page->findChildByName(fmt::format("view_detail_coin_{}", slot)))
            for (Image* digit : below<Image>(*coins)) beside.emplace_back(digit, onScreen(*digit));
        DrawingBase* tiles = page->findChildByName(fmt::format("view_detail_handcards_{}", slot));
        ASSERT_NE(tiles, nullptr) << what;
        for (Image* tile : below<Image>(*tiles))
            for (const auto& [other, rect] : beside)
                EXPECT_TRUE(apart(onScreen(*tile), rect)) << what << ": a tile of slot " << slot << " "
                                                          << describe(onScreen(*tile)) << " over " << other->path();
    }
    expectClearOfTitle(popup, *page, what);
}

} // namespace mj
