/*
 * Builds one item per winning tile and lays the items out in rows. Construction only stores the
 * hints and position; initView and freshTingView both end in build, which drops the old children
 * and recreates everything from those two members. build settles the panel's size first, then its
 * place, which depends on that size, and hands each hint to addItem with an offset inside the
 * panel.
 */
#include "screens/table/seat/ting_tip_view.h"

#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "screens/table/card.h"
#include "screens/table/table_coord.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr Color kFanNameColor{66, 112, 35};
constexpr Color kFanColor{0xb0, 0x2a, 0x1e};

Text& addText(DrawingBase& parent, const std::string& text, int size, Color color = kBrown) {
    auto& made = parent.add<Text>(TextParams{.text = text, .size = size, .align = kAlignCenter, .color = color});
    return made;
}

} // namespace

void TingTipView::initView() {
    Node::initView();
    build();
}

// Replaces both stored inputs, so a call without a position drops an earlier one and the panel
// goes back to its default place.
void TingTipView::freshTingView(std::vector<TingHint> hints, std::optional<Vec2> pos) {
    m_hints = std::move(hints);
    m_pos = pos;
    build();
}

void TingTipView::build() {
    removeAllChildren();
    // With no hints the panel ends up childless, while its size and position keep the values of
    // the build before.
    if (m_hints.empty()) return;
    const int count = static_cast<int>(m_hints.size());
    // Up to nine hints share one row; from ten on the columns stay at nine. Ten hints give (10 +
    // 8) / 9 = 2 rows, the second holding one item.
    const int columns = count < 10 ? count : kMaxColumns;
    const int rows = (count + columns - 1) / columns;
    m_bgSize = {(kItemWidth - 10) * static_cast<float>(columns), kItemHeight};
    setSize(m_bgSize);

    const TableScreen screen = TableScreen::current();
    Vec2 at;
    if (m_pos) {
        at = *m_pos;
        // A panel that would cross the right edge is moved back to end 20 short of it. On a screen
        // 1280 wide, three columns (426) at x 1000 overrun by 146, so x becomes 834 and the panel
        // ends at 1260.
        if (at.x + m_bgSize.width > screen.width) at.x -= at.x + m_bgSize.width - screen.width + 20;
    } else {
        at = {screen.cx() - m_bgSize.width / 2, screen.bottom() - 200 - m_bgSize.height};
    }
    setPos(at);

    float y = 0;
    for (int row = 0; row < rows; ++row) {
        float x = 0;
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            if (index >= count) break;
            addItem(m_hints[static_cast<std::size_t>(index)], {x, y});
            x += kItemStep;
        }
        // Rows two and three stack above the first; a fourth goes below it.
        y = row == 2 ? kRowStep : y - kRowStep;
    }
}

void TingTipView::addItem(const TingHint& hint, Vec2 at) {
    auto& item = add<Image>("room/ting_bg.png", Insets{10, 10, 10, 10});
    item.setSize(kItemWidth, kItemHeight);
    item.setPos(at);

    const Tile tile = hint.iHuCard;
    if (tile == kAny258Tile || tile == kAnyTile || tile.value() > 0x60) {
        const char* text = tile == kAny258Tile ? "任意258" : tile == kAnyTile ? "任意牌" : "";
        auto& any = addText(item, text, 28);
        any.setAlign(kAlignCenter);
        any.setPos(0, -10);
    } else {
        const SeatCardCoord coord = CardPanelCoord::of(SEAT_1);
        auto& face = item.add<Card>(tile, CardPanelCoord::tingCardBg, coord.extraCardImage, 1);
        face.setAlign(kAlignTop);
        face.setBgAlign(kAlignTop);
        face.setPos(0, 25);
        face.scaleCardTo(0.7F, 0.7F);
        if (Image* picture = face.getCardImage()) picture->setPos(picture->getPos().x, picture->getPos().y + 5);
    }

    // A name needs both configurations and a fan id of zero or more. Without one the count line
    // takes 35 instead of 50, as no name has to fit in at 20.
    std::optional<std::string> fanName;
    if (MyFanXingConfig && G_RoomCfg && hint.iFanId >= 0)
        fanName = MyFanXingConfig->getName(G_RoomCfg->gameType.get(), hint.iFanId);
    const float line = fanName ? 50 : 35;

    auto& remain = addText(item, fmt::format("剩{}张", hint.iRemain), 20);
    remain.setAlign(kAlignBottom);
    remain.setPos(hint.iFan != 0 ? -25 : 0, line);
    if (hint.iFan != 0) {
        auto& fan = addText(item, fmt::format("{}番", hint.iFan), 20, kFanColor);
        fan.setAlign(kAlignBottom);
        fan.setPos(30, line);
    }
    if (fanName) {
        auto& name = addText(item, *fanName, 22, kFanNameColor);
        name.setAlign(kAlignBottom);
        name.setPos(0, 20);
    }
}

} // namespace mj
