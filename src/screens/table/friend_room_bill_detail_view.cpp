/*
 * Slides a score sheet in and out and fills it from a friend room's bill, with a row per hand and
 * a column per seat. Headings, totals and the two frame lines sit on the panel, while the rows go
 * into the scroll view and move between them. initView finds the nodes that toggle and fill work
 * on, and fills the sheet only if a bill is already there.
 */
#include "screens/table/friend_room_bill_detail_view.h"

#include "ui/layers/scene_loader.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <algorithm>

namespace mj {
namespace {

constexpr int kSlideSlot = 100;
constexpr int kCellFont = 26;
constexpr std::size_t kNameBytes = 12;
constexpr float kHeadingY = 35;
constexpr float kTotalsY = 240;
constexpr float kFrameTop = 60;
constexpr float kFrameBottom = 220;
constexpr float kLineHeight = 1.5F;
// Leaves 4 free on each side of a centred text, so that neighbouring columns do not touch.
constexpr float kCellRoom = FriendRoomBillDetailView::kColumnWidth - 8;
constexpr Color kGain{255, 255, 95};
constexpr Color kLoss{50, 250, 30};

// Column 0 holds the row labels and seat 0 starts at column 1. Column 2, for example, has its
// centre at 2.5 column widths.
float columnCentre(int column) {
    return (static_cast<float>(column) + 0.5F) * FriendRoomBillDetailView::kColumnWidth;
}

} // namespace

// Only a gain needs a sign added, as a loss brings its own minus: 5 gives "+5", 0 gives "0" and -3
// gives "-3".
std::string FriendRoomBillDetailView::scoreText(Coins score) {
    return score > 0 ? "+" + std::to_string(score) : std::to_string(score);
}

Color FriendRoomBillDetailView::scoreColor(Coins score) {
    return score > 0 ? kGain : score < 0 ? kLoss : kWhite;
}

void FriendRoomBillDetailView::initView() {
    Node::initView();
    auto& layout = SceneLoader::load(*this, "friendRoomBillDetailView");
    m_panel = layout.find<DrawingBase>("img_bg");
    m_content = layout.find<ScrollView>("img_bg/sv_bill_content");
    m_content->setScrollAlways(true);
    m_content->setScrollBarWidth(8);
    layout.find<Button>("img_bg/btn_detail").setOnClick([this] { toggle(); });
    if (m_bill) fill();
}

void FriendRoomBillDetailView::toggle() {
    if (!m_panel) return;
    // A slide still running is dropped: the other one starts from its own beginning.
    m_panel->removeProp(kSlideSlot);
    const float out = kPanelWidth - 10;
    // Flipped before the rest, because keepInFront and the choice of start and end below both read
    // the new state.
    m_open = !m_open;
    keepInFront();
    const Vec2 closed{0, 0};
    const Vec2 opened{out, 0};
    // The prop stays at its end once it has run, so the panel rests where it slid.
    m_panel->addPropTranslate(kSlideSlot, m_open ? closed : opened, m_open ? opened : closed, {.duration = kSlideTime});
}

void FriendRoomBillDetailView::keepInFront() {
    // The room keeps the sheet on the screen's root, where the last of a level is drawn over the others.
    if (m_open) addToRoot();
}

Node& FriendRoomBillDetailView::addCell(DrawingBase& parent, Vec2 at, const std::string& text, Color color) {
    auto& cell = parent.add<Node>();
    cell.setPos(at);
    auto& label = cell.add<Text>(TextParams{.text = text, .size = kCellFont, .align = kAlignCenter, .color = color});
    // Centred on the cell's point; a wide name or a score of many digits is drawn smaller about it, so that it keeps to
    // its column.
    label.align(kAlignCenter, 0, 0);
    fitText(label, text, kCellRoom);
    return cell;
}

void FriendRoomBillDetailView::addLine(DrawingBase& parent, float top, float width) {
    auto& line = parent.add<Image>("rank/hline.png", Insets{10, 10, 0, 0});
    line.setSize(width, kLineHeight);
    line.setPos(0, top);
}

// Needs the bill to be set and the nodes found by initView.
void FriendRoomBillDetailView::fill() {
    ScrollView& content = *m_content;
    DrawingBase& panel = *m_panel;
    content.removeAllChildren();
    const FriendRoomBillInfo& bill = *m_bill;
    const float width = content.getSize().width;

    addCell(panel, {columnCentre(0), kHeadingY}, "牌局数", kWhite);
    for (int seat = 0; seat < PLAYER_COUNT; ++seat)
        addCell(panel, {columnCentre(seat + 1), kHeadingY},
                ToolKit::subStr(bill.nicks[static_cast<std::size_t>(seat)], kNameBytes), kWhite);

    addCell(panel, {columnCentre(0), kTotalsY}, "总", kWhite);
    // Before the first hand is scored the totals stay blank beside their label.
    if (bill.count() > 0) {
        const BillRow totals = bill.totalScores();
        for (int seat = 0; seat < PLAYER_COUNT; ++seat) {
            const Coins total = totals[static_cast<std::size_t>(seat)];
            addCell(panel, {columnCentre(seat + 1), kTotalsY}, scoreText(total), scoreColor(total));
        }
    }

    // A negative round number gives no rows, and one above kMaxRows is cut to it.
    const int rows = std::clamp(bill.roundNum, 0, kMaxRows);
    for (int hand = 1; hand <= rows; ++hand) {
        // Hands count from 1, so hand 3 is centred at 2.5 row heights and its line lies at 3.
        const float middle = kRowHeight * static_cast<float>(hand) - kRowHeight / 2;
        addCell(content, {columnCentre(0), middle}, std::to_string(hand), kWhite);
        // The bill counts from 0. A hand without scores keeps its number and line, so the rows
        // below do not move up.
        if (const auto scores = bill.get(static_cast<std::size_t>(hand - 1))) {
            for (int seat = 0; seat < PLAYER_COUNT; ++seat) {
                const Coins score = (*scores)[static_cast<std::size_t>(seat)];
                addCell(content, {columnCentre(seat + 1), middle}, scoreText(score), scoreColor(score));
            }
        }
        addLine(content, kRowHeight * static_cast<float>(hand), width);
    }
    addLine(panel, kFrameTop, width);
    addLine(panel, kFrameBottom, width);
    // The scroll range follows the rows drawn, so it ends at the last line.
    content.setNodeSize({width, kRowHeight * static_cast<float>(rows)});
}

} // namespace mj
