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

/// The scroll view that frames `drawing`, if any.
ScrollView* frameOf(DrawingBase& drawing) {
    for (DrawingBase* up = drawing.getParent(); up; up = up->getParent())
        if (auto* list = dynamic_cast<ScrollView*>(up)) return list;
    return nullptr;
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
        for (const Rect& tile : tiles) EXPECT_TRUE(apart(rect, tile)) << name << " over a tile " << describe(tile);
        if (const ScrollView* list = frameOf(*text)) {
            const ScrollBar* bar = list->getScrollBar();
            if (bar && bar->isShown()) {
                const Rect track = onScreen(*bar);
                const Rect written = writtenOf(*text);
                EXPECT_LE(written.right() + kBarGap, track.x)
                    << name << " written at " << describe(written) << " touches its list's bar " << describe(track);
            }
        }
    }
    EXPECT_GT(texts, 0) << what;
}

} // namespace mj
