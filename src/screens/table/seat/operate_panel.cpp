/*
 * Shows the operations offered to the player and passes his choice to the host seat.
 * showOperationBtns stores the offer and lays out its buttons; a click either sends an operation
 * at once or, where several forms are possible, opens a ChoiceView whose pick is sent in the same
 * way. Sending ends with hiding the panel. setVisible also resets the panel whether it shows or
 * hides, so the row, the pass button and the choice view are arranged after it, never before.
 */
#include "screens/table/seat/operate_panel.h"

#include "model/game_types.h"
#include "model/table/room_config.h"
#include "screens/guide/guide_manager.h"
#include "screens/table/card.h"
#include "screens/table/hand/hand_layout.h"
#include "screens/table/table_coord.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/widgets/button.h"

namespace mj {
namespace {

constexpr float kChoiceButtonWidth = 198;
constexpr float kChoiceFaceLift = 13;
constexpr float kChoiceTileScale = 0.8F;
constexpr float kChoiceFaceScale = 0.64F;

} // namespace

// The choice view

void ChoiceView::initView() {
    Node::initView();
    // The items are made from the forms each time, so a repeated call must not add to those
    // already there.
    removeAllChildren();
    if (m_forms.empty()) return;
    const TableScreen screen = TableScreen::current();
    const float width = kItemWidth * static_cast<float>(m_forms.size());
    setSize(width, kItemHeight);
    // The items are centred as a group, and stand kBottomGap above the bottom of the screen.
    setPos(screen.cx() - width / 2, screen.bottom() - kBottomGap - kItemHeight);

    const SeatCardCoord coord = CardPanelCoord::of(SEAT_1, screen);
    const hand::MeldArt art = hand::meldArt(SEAT_1, 1);
    float x = 0;
    for (const OperateOption& form : m_forms) {
        auto& item = add<Button>("room/ting_bg.png", std::string{}, Insets{25, 25, 25, 25});
        item.setSize(kChoiceButtonWidth, kItemHeight);
        item.setPos(x, 0);
        // The form is captured by copy, so each button keeps its own.
        item.setOnClick([this, form] { m_choose(form); });
        const MeldTiles meld = getCardsTbByOpAndCard(form.operation, form.card);
        for (std::size_t i = 0; i < meld.cards.size(); ++i) {
            const Tile value = meld.cards[i];
            // A hidden tile in the meld is drawn as a back, without a face; this is why the face
            // is tested for null below.
            Card& tile = value == kHiddenTile
                             ? item.add<Card>(kHiddenTile, coord.extraAnGangImage)
                             : item.add<Card>(value, coord.extraCardBg, coord.extraCardImage, art.faceIndex);
            tile.setBgAlign(kAlignCenter);
            tile.setAlign(kAlignCenter);
            tile.setScale(kChoiceTileScale);
            tile.scaleCardTo(kChoiceFaceScale, kChoiceFaceScale);
            if (Image* face = tile.getCardImage()) face->setPos(face->getPos().x, face->getPos().y - kChoiceFaceLift);
            // Sizes before the scale: the meld spacing of the hand panel, with a kong's fourth on the middle tile.
            const Size size = tile.getOriginSize();
            const float w = size.width / kChoiceTileScale;
            const float h = size.height / kChoiceTileScale;
            if (i < 3) {
                // The first three tiles lie at -1, 0 and 1 spacings from the item's middle.
                tile.setPos(w * coord.extraCardDiff.x * (static_cast<float>(i) - 1), 3);
            } else {
                tile.setPos(0, h * coord.extraGangDiff.y + 3);
            }
        }
        x += kItemWidth;
    }
}

// The panel

OperatePanel::OperatePanel(OperatePanelHost& seat) : BaseLayer("operatePanel"), m_seat(seat) {}

void OperatePanel::initView() {
    BaseLayer::initView();
    setFillParent(true, true);
    setLevel(RoomCoord::OperateLayer);
    onClick("operateView/giveUpBtn", [this] {
        requestTakeOperate(kOpeCancel, kHiddenTile);
        setVisible(false);
    });
    onClick("operateView/chiBtn", [this] { onChi(); });
    onClick("operateView/pengBtn", [this] { onPeng(); });
    onClick("operateView/gangBtn", [this] { onGang(); });
    onClick("operateView/tingBtn", [this] { onTing(); });
    onClick("operateView/huBtn", [this] { onHu(); });
    onClick("operateView/manYouBtn", [this] { onManYou(); });
    onClick("passBtn", [this] { requestTakeOperate(kOpeCancel, kHiddenTile); });
}

Button& OperatePanel::button(std::string_view name) const {
    return find<Button>(name);
}

// Any call, to show as well as to hide, closes the choice view, brings the give-up button back and
// tells the seat, all before the visibility itself changes. Callers that want the give-up button
// hidden must do so afterwards.
void OperatePanel::setVisible(bool visible) {
    // A tip about the offers ends whenever they come or go, but not with a panel that stays hidden.
    if (visible || getVisible()) GuideManager::getInstance().stop();
    if (auto* giveUp = getControl<Button>("operateView/giveUpBtn")) giveUp->setVisible(true);
    closeChoice();
    m_seat.onOperateHidden();
    BaseLayer::setVisible(visible);
}

void OperatePanel::closeChoice() {
    if (m_choice) m_choice->destroy();
    m_choice = nullptr;
}

// The bundle says which buttons are offered; raw is still needed for the bit that forbids giving
// up and for the guide. Both the bundle and the tile are kept for the click handlers.
void OperatePanel::showOperationBtns(const OperateData& bundle, Tile tile, OpValue raw) {
    m_opBundle = bundle;
    m_opCard = tile;
    setVisible(true);
    find<DrawingBase>("passBtn").setVisible(false);
    auto& row = find<DrawingBase>("operateView");
    row.setVisible(true);

    const RoomConfig* room = G_RoomCfg ? &*G_RoomCfg : nullptr;
    // The notice is for rule sets that oblige a player to win at the end of the wall, and only
    // when a win is on offer with four tiles or fewer left.
    if (bundle.hu && room && ruleSetRow(room->gameType.get()).mustHuAtWallEnd && room->remainNum.get() <= 4)
        AlarmNotice::play("最后四张，能胡必须胡哦");

    const struct {
        std::string_view name;
        bool offered;
    } order[] = {{"operateView/huBtn", bundle.hu},     {"operateView/tingBtn", bundle.ting},
                 {"operateView/gangBtn", bundle.gang}, {"operateView/pengBtn", bundle.peng},
                 {"operateView/chiBtn", bundle.chi},   {"operateView/manYouBtn", bundle.manYou}};
    // Only offered buttons take up room, so the row closes up without gaps: after hu alone comes
    // give-up, directly beside it.
    float x = kRowStart;
    for (const auto& each : order) {
        Button& shown = button(each.name);
        shown.setVisible(each.offered);
        if (!each.offered) continue;
        shown.setPos(x, 0);
        x += shown.getSize().width + kButtonGap;
    }
    Button& giveUp = button("operateView/giveUpBtn");
    const bool mayGiveUp = (raw & kOpeNoGuo) == 0;
    giveUp.setVisible(mayGiveUp);
    giveUp.setPos(x, 0);
    m_bgWidth = std::max(x + 300, kMinBgWidth);
    // The strip hugs the buttons and keeps its right edge above the drawn tile, so that the clock in the middle of
    // the table stays in sight whenever the row is short enough.
    const float end = mayGiveUp ? x + giveUp.getSize().width : x - kButtonGap;
    // Moves the row so that its first button starts kStripPad from the edge. If the row started at
    // 100 with a pad of 20 and ended at 500, the shift would be 80 and the width 500 - 80 + 20 =
    // 440, with 20 left on both sides.
    const float shift = kRowStart - kStripPad;
    for (DrawingBase* child : row.getChildren())
        if (child->getName() != "opBg") child->setX(child->getPos().x - shift);
    const float width = end - shift + kStripPad;
    find<DrawingBase>("operateView/opBg").setWidth(width);
    row.setSize(width, row.getSize().height);
    showGuide(raw);
}

// Asks the guide which operation its tip is about and points it at that button. For any other
// answer the name stays empty and no tip is attached.
void OperatePanel::showGuide(OpValue raw) {
    const OpPriority about = GuideManager::getInstance().onOperateGuide({.opValue = raw});
    const std::string_view name = about == kPriorityChi    ? "operateView/chiBtn"
                                  : about == kPriorityPeng ? "operateView/pengBtn"
                                  : about == kPriorityGang ? "operateView/gangBtn"
                                  : about == kPriorityHu   ? "operateView/huBtn"
                                                           : "";
    if (name.empty()) return;
    Button& target = button(name);
    GuideManager::getInstance().initObjAndEventCallback({.obj = &target, .arrowObj = &target});
}

// Every request also tells the seat whether a win was on offer, so it can see that one was passed
// over. The request goes out before the panel is hidden.
void OperatePanel::requestTakeOperate(OpValue operation, Tile tile) {
    m_seat.requestTakeOperate(operation, tile, m_opBundle.hu);
    setVisible(false);
}

// The choice view takes the place of the button row, and passBtn becomes the way to decline. An
// earlier choice is closed first, so there is never more than one.
void OperatePanel::showMutilSelectWnd(const std::vector<OperateOption>& forms) {
    closeChoice();
    m_choice =
        add<ChoiceView>(forms, [this](const OperateOption& form) { requestTakeOperate(form.operation, form.card); });
    find<DrawingBase>("operateView").setVisible(false);
    find<DrawingBase>("passBtn").setVisible(true);
}

// A single form is sent at once and several open the choice; with none the click does nothing and
// the panel stays open.
void OperatePanel::onChi() {
    if (m_opBundle.chiOp.size() == 1) {
        requestTakeOperate(m_opBundle.chiOp.front().operation, m_opBundle.chiOp.front().card);
    } else if (m_opBundle.chiOp.size() > 1) {
        showMutilSelectWnd(m_opBundle.chiOp);
    }
}

// There is only one form, so it uses the tile stored with the offer. The panel is hidden even if
// nothing was sent.
void OperatePanel::onPeng() {
    if (m_opBundle.peng) m_seat.requestTakeOperate(kOpePeng, m_opCard, m_opBundle.hu);
    setVisible(false);
}

void OperatePanel::onGang() {
    if (m_opBundle.gangTb.size() == 1) {
        requestTakeOperate(m_opBundle.gangTb.front().operation, m_opBundle.gangTb.front().card);
    } else if (m_opBundle.gangTb.size() > 1) {
        showMutilSelectWnd(m_opBundle.gangTb);
    }
}

// Nothing is sent from here: the seat is told, and the panel stays open with passBtn, which sends
// a cancel. setVisible(true) comes first because it resets the panel.
void OperatePanel::onTing() {
    m_seat.onSelectTing();
    setVisible(true);
    find<DrawingBase>("operateView").setVisible(false);
    find<DrawingBase>("passBtn").setVisible(true);
}

// Takes the first form without asking, even if there are several. With no form the panel stays as
// it is.
void OperatePanel::onHu() {
    if (m_opBundle.huTb.empty()) return;
    requestTakeOperate(m_opBundle.huTb.front().operation, m_opBundle.huTb.front().card);
}

void OperatePanel::onManYou() {
    if (m_opBundle.manYou) m_seat.requestTakeOperate(kOpeManYou, m_opCard, m_opBundle.hu);
    setVisible(false);
}

} // namespace mj
