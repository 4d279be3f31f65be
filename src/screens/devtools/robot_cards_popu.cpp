/*
 * Lays out reported hands as rows, each a seat's text followed by its tiles, and registers the
 * window together with sample hands. The first showing and a later one both turn an empty report
 * into a tip and otherwise share one static drawing routine. That routine works on a copy of the
 * hands and places each child by a running x and y. It only adds children, so a view that already
 * holds rows has to be emptied before it is drawn again.
 */
#include "screens/devtools/robot_cards_popu.h"

#include "protocol/tile.h"
#include "screens/table/card.h"
#include "screens/table/table_coord.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_config.h"

#include <algorithm>

namespace mj {
namespace {

constexpr float kFirstRowY = 30;
constexpr float kRowStep = 100;
constexpr float kPrefixGap = 50;
constexpr float kTileOverlap = 5;
constexpr float kTileScale = 0.8F;
constexpr float kFaceScale = 0.64F;
constexpr float kFaceLift = 13;

RobotCardsData sampleHands() {
    return {.hands = {
                {SEAT_3, "对家1000003", parseTiles("123m 456p 789s 11z 223z")},
                {SEAT_1, "自己2147483647", parseTiles("11223344556677m")},
                {SEAT_4, "上家1000004", {kHiddenTile, kHiddenTile, kHiddenTile, kHiddenTile, Tile{0x05}}},
                {SEAT_2, "下家1000002", {}},
            }};
}

} // namespace

const bool kRobotCardsRow =
    windowRow<RobotCardsPopu>({.layout = "robotCardsPopu", .zOrder = 60, .backHide = true}, sampleHands);

void RobotCardsPopu::fill(const RobotCardsData& data) {
    if (data.hands.empty()) {
        AlarmTip::play("暂无手牌信息");
        return;
    }
    freshCardsView(find<DrawingBase>("img_bg/cards_view"), data);
}

void RobotCardsPopu::refill(const RobotCardsData& data) {
    // An empty report leaves the rows that are shown.
    if (data.hands.empty()) {
        AlarmTip::play("暂无手牌更新");
        return;
    }
    auto& view = find<DrawingBase>("img_bg/cards_view");
    view.removeAllChildren();
    freshCardsView(view, data);
}

void RobotCardsPopu::freshCardsView(DrawingBase& view, const RobotCardsData& data) {
    std::vector<RobotHand> hands = data.hands;
    // Only the copy is sorted, so the report keeps its own order; hands with the same seat value
    // stay in the order they came.
    std::ranges::stable_sort(hands, {}, [](const RobotHand& hand) { return hand.localSeatId.value; });
    const SeatCardCoord coord = CardPanelCoord::of(SEAT_1);
    float y = kFirstRowY;
    for (const RobotHand& hand : hands) {
        auto& prefix = view.add<Text>(TextParams{.text = hand.prefix, .size = 28, .color = kBlack});
        prefix.named("prefix").setPos(0, y);
        float x = prefix.getSize().width + kPrefixGap;
        for (const Tile tile : hand.cards) {
            const bool hidden = tile == kHiddenTile;
            auto& card = hidden ? view.add<Card>(kHiddenTile, coord.extraAnGangImage)
                                : view.add<Card>(tile, coord.extraCardBg, coord.extraCardImage);
            card.setBgAlign(kAlignTopLeft);
            card.scaleBgTo(kTileScale, kTileScale);
            card.scaleCardTo(kFaceScale, kFaceScale);
            card.shiftCardMove(0, -kFaceLift);
            card.setPos(x, y);
            // Neighbouring tiles overlap by 5: a card that measures 60 at x 250 puts the next one
            // at 305.
            x += card.getSize().width - kTileOverlap;
        }
        // The step does not depend on the tiles, so a hand without any still takes its row: four
        // hands stand at 30, 130, 230 and 330.
        y += kRowStep;
    }
}

} // namespace mj
