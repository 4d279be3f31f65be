/*
 * Builds each badge as a group of nodes, then ties it to a value of the seat's data or of the
 * room's configuration, whose changes show, hide or redraw it. Groups go on the own bar if the
 * view has one, otherwise near the seat's banker anchor. The nodes belong to the scene and are
 * kept here as handles, so callbacks test a handle before using it. The bindings and flight
 * callbacks run within one scope. The wildcard's flight ends by setting the room's showLaiZi, to
 * which the tag and the kong counters listen.
 */
#include "screens/table/seat/game_view_badges.h"

#include "anim/anim_fade.h"
#include "anim/anim_manager.h"
#include "model/game_types.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "screens/table/card.h"
#include "screens/table/seat/user_game_view.h"
#include "screens/table/table_coord.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <cmath>

namespace mj {
namespace {

// Slots name the animations on a node, so that one can be removed before it is played again. The
// wildcard and the lack-suit icon can both use 101 and 102 because they are different nodes.
constexpr int kLaiziMoveSlot = 101;
constexpr int kLaiziScaleSlot = 102;
constexpr int kQueJumpSlot = 100;
constexpr int kQueMoveSlot = 101;
constexpr int kQueScaleSlot = 102;
// The lack-suit icon flies at 86 and rests at 86 × 0.58, about 50.
constexpr float kQueFull = 86;
constexpr float kQueSmall = 0.58F;
// Each new counter starts where the box ended and widens it: the first lies at 10 and makes the
// box 55 wide, the second lies at 55 and makes it 100, the third lies at 100 and makes it 145.
constexpr float kGangEmptyWidth = 30;
constexpr float kGangFirst = 10;
constexpr float kGangStep = 45;
constexpr float kGangBadgeIn = 20;
constexpr float kGangBadgeOut = 10;
constexpr float kGangBadgeRise = 6;

/// Where a badge sits: on the own bar from one of its edges, or from another seat's banker anchor.
struct Place {
    bool fromRight = true;
    float distance = 0;
    float lower = 0;
    int level = 0;
    // Offsets from the banker anchor for seats 2, 3 and 4, in screen coordinates.
    std::array<Vec2, 3> others{};
    bool hasOthers = true;
};

// The table is indexed by the badge's Kind, so its rows must keep the order of that enumeration:
// Hua, Double, Laizi, Gang, Que, Remain. A kind added there needs a row here at the same place.
const Place& placeOf(int kind) {
    // On the player's bar the badges of the right end keep clear of the trusteeship banner in the corner.
    static const std::array<Place, 6> kPlaces{
        Place{.fromRight = true, .distance = 305, .others = {Vec2{-35, 170}, {30, 80}, {3, 170}}},
        Place{.fromRight = true, .distance = 470, .level = 2, .others = {Vec2{-35, 170}, {45, 80}, {18, 170}}},
        Place{.fromRight = true, .distance = 345, .hasOthers = false},
        // A side seat's kong counters lie above its head: below it, three of them would reach over the side's hand.
        Place{.fromRight = true, .distance = 650, .level = 2, .others = {Vec2{37, -22}, {-65, 80}, {3, -22}}},
        Place{
            .fromRight = false, .distance = 95, .lower = 4, .level = 2, .others = {Vec2{-40, 96}, {-56, 85}, {86, 96}}},
        Place{.fromRight = true, .distance = 110, .level = 1, .hasOthers = false},
    };
    return kPlaces[static_cast<std::size_t>(kind)];
}

std::string digitFile(char c) {
    return std::string("lobby/number/") + c + ".png";
}

const char* queFile(DingQueType type) {
    switch (type) {
    case DingQueType::TONG: return "room/scmj/icon_b_que_tong.png";
    case DingQueType::TIAO: return "room/scmj/icon_b_que_tiao.png";
    default: return "room/scmj/icon_b_que_wan.png";
    }
}

bool laiZiShown() {
    return G_RoomCfg && G_RoomCfg->laiZi.get().value() > 0;
}

} // namespace

GameViewBadges::GameViewBadges(UserGameView& view) : m_view(view), m_own(view) {}

// The badges depend on the rule set's row, so nothing is made while there is no room
// configuration. The counter of remaining tiles and the won mark are not among these; they have
// their own calls.
void GameViewBadges::addForGameType() {
    if (!G_RoomCfg) return;
    const RuleSetRow& row = ruleSetRow(G_RoomCfg->gameType.get());
    if (row.flowerBadge) showHuaViewForGbAndSh();
    if (row.wildcardBadges) {
        showDoubleNumForWh();
        showLaiZiForWh();
        showGangViewForWh();
    }
    if (row.lackSuitBadge) showDingQueViewForSC();
}

// A view without a bar must be at seat 2, 3 or 4, because the offset is looked up by seat index
// less one. If the anchor is missing, or the kind has no offsets, the group stays at its default
// position in the info view.
Node& GameViewBadges::addGroup(Kind kind) {
    const Place& place = placeOf(static_cast<int>(kind));
    if (Image* bar = m_view.bar()) {
        auto& group = bar->add<Node>();
        group.setAlign(place.fromRight ? kAlignRight : kAlignLeft);
        group.setPos(place.distance, place.lower);
        group.setLevel(place.level);
        return group;
    }
    auto& group = m_view.infoView().add<Node>();
    const auto zhuang = m_view.getZhuangPos();
    if (zhuang && place.hasOthers) {
        const Vec2 offset = place.others[static_cast<std::size_t>(m_view.seat().index() - 1)];
        // The anchor and its offset are in screen coordinates, while the group's position counts
        // from the info view.
        group.setPos(m_view.infoView().convertSurfacePointToView(*zhuang + offset));
    }
    return group;
}

// Flowers

void GameViewBadges::showHuaViewForGbAndSh() {
    if (m_huaView) return;
    Node& group = addGroup(Kind::Hua);
    group.setVisible(false);
    m_huaView = group;
    auto& icon = group.add<Image>("room_pin/hua.png");
    icon.setAlign(kAlignLeft);
    icon.setLevel(1);
    auto& times = group.add<Image>(digitFile('x'));
    times.setAlign(kAlignLeft);
    times.setPos(icon.getSize().width + 5, 1);
    auto& digit = times.add<Image>(digitFile('0'));
    digit.setAlign(kAlignLeft);
    digit.setPos(times.getSize().width, 0);
    m_huaNumView = times;
    // The callback holds its own handle to the digit, since only the "x" picture is kept in a
    // field. It finds the handle empty once the digit is gone.
    Handle<Image> shown = digit;
    // From the count that the seat has now: a seat rebuilt in mid-hand, after a lost link, has its flowers already.
    m_view.gameData().huaNum.bindNow(m_own, [this, shown](int count) {
        if (!m_huaView || !shown) return;
        m_huaView->setVisible(count > 0);
        if (count <= 0) return;
        // There is one picture per digit, so the count is held to a single character: a count of
        // 12 shows as 8. Without the limit, 10 would ask for a file named after the character that
        // follows '9'.
        shown->setFile(digitFile(static_cast<char>('0' + std::clamp(count, 0, 8))));
        shown->setSize(shown->getResSize());
    });
}

// Wuhan

void GameViewBadges::showDoubleNumForWh() {
    // The own seat shows an icon before the number; the other seats show the number alone, 5 from
    // the group's edge.
    if (m_doubleView) return;
    Node& group = addGroup(Kind::Double);
    m_doubleView = group;
    float numberAt = 5;
    if (m_view.seat() == SEAT_1) {
        auto& icon = group.add<Image>("popu/room/gameOver/laizi_double.png");
        icon.setAlign(kAlignLeft);
        numberAt = icon.getSize().width + 5;
    }
    auto& number = group.add<Node>();
    number.setAlign(kAlignLeft);
    number.setPos(numberAt, 1);
    m_doubleNumNode = number;
    // The binding below reports later changes, so the present value is drawn here first.
    drawDoubleNum(m_view.gameData().whDoubleNum.get());
    m_view.gameData().whDoubleNum.bind(m_own, [this](int value) {
        if (!m_doubleView) return;
        m_doubleView->setVisible(value > 0);
        if (value > 0) drawDoubleNum(value);
    });
}

// Draws one picture per character, each starting where the last one ended: 12 becomes "x", "1",
// "2". The number node must exist; both callers make sure of that, one by having just made it, the
// other by testing the group that holds it.
void GameViewBadges::drawDoubleNum(int value) {
    Node& number = *m_doubleNumNode;
    number.removeAllChildren();
    float x = 0;
    for (const char c : "x" + std::to_string(value)) {
        auto& image = number.add<Image>(digitFile(c));
        image.setAlign(kAlignLeft);
        image.setPos(x, 0);
        x += image.getSize().width;
    }
}

void GameViewBadges::showLaiZiForWh() {
    if (m_laiziView || m_view.seat() != SEAT_1 || !G_RoomCfg) return;
    Node& group = addGroup(Kind::Laizi);
    m_laiziView = group;
    auto& tag = group.add<Image>("room_pin/laizi_tag.png");
    tag.setAlign(kAlignLeft);
    const float tileAt = tag.getSize().width + 10;
    // The tile is made anew for each wildcard value and starts hidden, even where the tag already
    // shows. It appears when showLaiZi becomes true or when the flight starts. While the value is
    // 0, a hidden tile takes its place.
    G_RoomCfg->laiZi.bindNow(m_own, [this, tileAt](Tile value) {
        if (!m_laiziView) return;
        m_laiziView->setVisible(value.value() > 0);
        if (m_laiziCard) m_laiziCard->destroy();
        const SeatCardCoord art = CardPanelCoord::of(SEAT_1);
        auto& tile = m_laiziView->add<Card>(value.value() > 0 ? value : kHiddenTile, art.handCardBg, art.handCardImage);
        tile.setScale(0.4F);
        // Centred on the tag's line, so that the bar's bottom edge does not cut it.
        tile.setBgAlign(kAlignCenter);
        tile.setAlign(kAlignLeft);
        // The tile's body is centred on its position, so half its width is added to keep its left
        // edge at tileAt.
        tile.setPos(tileAt + tile.getSize().width / 2, 0);
        tile.setVisible(false);
        m_laiziCard = tile;
    });
    G_RoomCfg->showLaiZi.bind(m_own, [this](bool shown) {
        if (m_laiziView) m_laiziView->setVisible(shown);
        if (m_laiziCard) m_laiziCard->setVisible(shown);
    });
}

// Shows the tag and its tile at once, then runs the tile from the middle of the screen to where it
// already lies. The room's flag is set only on landing, so whatever waits for showLaiZi follows
// the flight.
void GameViewBadges::playLaiziAnim() {
    if (!m_laiziView) return;
    m_laiziView->setVisible(true);
    if (m_laiziCard) {
        Card& tile = *m_laiziCard;
        tile.setVisible(true);
        const TableScreen screen = TableScreen::current();
        // The tile's distance from the middle of the screen. With the tile at (900, 700) and the
        // middle at (640, 360) it is (260, 340), so the move runs from (-260, -340) back to zero.
        const Vec2 offset = tile.getAbsolutePos() - Vec2{screen.cx(), screen.cy()};
        // A flight that is still running is ended first, so that playing it again starts afresh.
        tile.removeProp(kLaiziMoveSlot);
        tile.removeProp(kLaiziScaleSlot);
        tile.addPropScale(kLaiziScaleSlot, 2.0F, 1.0F, {500ms}, kCenterDrawing);
        tile.addPropTranslate(kLaiziMoveSlot, Vec2{} - offset, {}, {400ms}).setEvent(whileAlive(m_own, [this] {
            if (!m_laiziCard) return;
            m_laiziCard->removeProp(kLaiziMoveSlot);
            m_laiziCard->removeProp(kLaiziScaleSlot);
            // A wildcard byte that is no tile shows no face to fade.
            if (Image* face = m_laiziCard->getCardImage())
                AnimManager::getInstance().play<AnimFade>(
                    FadeParams{.node = Handle<DrawingBase>(*face), .fadeTime = 250ms, .fadeSize = 1.2F});
            // This reaches every view that has bound the flag, not just this one, so the other
            // seats' kong counters appear with it.
            if (G_RoomCfg) G_RoomCfg->showLaiZi.set(true);
        }));
    }
    if (m_gangView) m_gangView->setVisible(true);
}

void GameViewBadges::showGangViewForWh() {
    if (m_gangView || !G_RoomCfg) return;
    Node& group = addGroup(Kind::Gang);
    group.setVisible(false);
    m_gangView = group;
    // Seats 1 and 4 count from the left and their box grows to the right; seats 2 and 3 do the
    // reverse. addGangCounter makes the same choice and must agree with this one.
    const bool fromLeft = m_view.seat() == SEAT_1 || m_view.seat() == SEAT_4;
    auto& box = group.add<Image>("room/gang_bg.png", Insets{10, 10, 10, 10});
    box.setAlign(fromLeft ? kAlignLeft : kAlignRight);
    box.setWidth(kGangEmptyWidth);
    // The box shows once it holds a counter: the group may show before any kong is made.
    box.setVisible(false);
    m_gangBg = box;
    // One counter stands for the wildcard itself, so a new wildcard means building the counters
    // again.
    G_RoomCfg->laiZi.bind(m_own, [this](Tile) { rebuildGang(); });
    G_RoomCfg->showLaiZi.bind(m_own, [this](bool shown) {
        if (m_gangView) m_gangView->setVisible(shown);
    });
    GameData& game = m_view.gameData();
    // Makes the callback for one kind of kong. The hidden tile stands for the wildcard, which is
    // looked up when a count arrives, because it may not be known when the binding is made.
    const auto counter = [this](Tile tile) {
        return [this, tile](int count) {
            // A count that falls to 0 leaves its counter in place; counters are removed by
            // rebuildGang, when the wildcard changes.
            if (count <= 0 || !m_gangView || !m_gangBg) return;
            addGangCounter(tile.isHidden() && G_RoomCfg ? G_RoomCfg->laiZi.get() : tile, count);
            m_gangView->setVisible(true);
        };
    };
    game.hzOutNum.bind(m_own, counter(kRedDragon));
    game.fcOutNum.bind(m_own, counter(kGreenDragon));
    game.lzOutNum.bind(m_own, counter(kHiddenTile));
}

// Null for a tile that has no counter, and also for one whose card has been destroyed.
Card* GameViewBadges::gangCard(Tile tile) const {
    const auto found = m_gangCards.find(tile);
    return found == m_gangCards.end() ? nullptr : found->second.get();
}

// Drops the counters and makes them again from the seat's present counts, always in the order red
// dragon, green dragon, wildcard. With no wildcard it only hides the group, and the old cards
// remain until the next wildcard comes.
void GameViewBadges::rebuildGang() {
    if (!m_gangView || !m_gangBg) return;
    if (!laiZiShown()) {
        m_gangView->setVisible(false);
        return;
    }
    for (auto& [tile, card] : m_gangCards)
        if (card) card->destroy();
    m_gangCards.clear();
    m_gangOrder.clear();
    // The box goes back to its empty width, because addGangCounter measures from the box where the
    // next counter goes.
    m_gangBg->setWidth(kGangEmptyWidth);
    m_gangBg->setX(0);
    m_gangBg->setVisible(false);
    GameData& game = m_view.gameData();
    if (game.hzOutNum.get() > 0) addGangCounter(kRedDragon, game.hzOutNum.get());
    if (game.fcOutNum.get() > 0) addGangCounter(kGreenDragon, game.fcOutNum.get());
    if (game.lzOutNum.get() > 0) addGangCounter(G_RoomCfg->laiZi.get(), game.lzOutNum.get());
    m_gangView->setVisible(!m_gangOrder.empty());
}

// Updates the tile's counter, or makes one at the open end of the box if there is none. The
// callers check that the box exists.
void GameViewBadges::addGangCounter(Tile tile, int count) {
    m_gangBg->setVisible(true);
    Card* card = gangCard(tile);
    if (!card) {
        const bool fromLeft = m_view.seat() == SEAT_1 || m_view.seat() == SEAT_4;
        const SeatCardCoord art = CardPanelCoord::of(SEAT_1);
        Image& box = *m_gangBg;
        // Must be read before the box is widened below: the old width is the new tile's place.
        const float at = m_gangOrder.empty() ? kGangFirst : box.getSize().width;
        auto& made = box.add<Card>(tile, art.handCardBg, art.handCardImage);
        made.scaleBgTo(0.38F, 0.38F);
        made.scaleCardTo(0.4F, 0.4F);
        made.shiftCardMove(0, 2);
        // The body hangs from the side it is counted from, centred on the box's line.
        made.setAlign(fromLeft ? kAlignLeft : kAlignRight);
        made.setBgAlign(fromLeft ? kAlignLeft : kAlignRight);
        made.setPos(at, 3);
        // The count rides on the tile's upper corner, a little over its rim, so that it stays within the bar.
        auto& badge = made.add<Image>("room/gang_num.png");
        const Size body = made.getSize();
        // The body lies to the right of its origin at seats counted from the left, and to the left
        // of it at the others. With a body 40 wide and a badge 24 wide, the badge starts at 20 or
        // at -40 + 40 + 10 - 24 = -14, which puts its right edge 10 beyond the body.
        const float left = fromLeft ? 0 : -body.width;
        badge.setPos(left + (fromLeft ? kGangBadgeIn : body.width + kGangBadgeOut - badge.getSize().width),
                     -body.height / 2 - kGangBadgeRise);
        auto& text = badge.add<Text>(TextParams{.size = 16, .align = kAlignCenter});
        text.setAlign(kAlignCenter);
        box.setWidth(at + kGangStep);
        m_gangCards[tile] = made;
        m_gangOrder.push_back(tile);
        card = &made;
    }
    // No handle to the count's text is kept, so it is found through the badge, which is told from
    // the card's other pictures by its file. The name here must stay the same as the one given
    // when the badge is made.
    for (DrawingBase* child : card->getChildren())
        if (auto* badge = dynamic_cast<Image*>(child); badge && badge->getFile() == "room/gang_num.png")
            for (DrawingBase* inner : badge->getChildren())
                if (auto* text = dynamic_cast<Text*>(inner)) text->setText(std::to_string(count));
}

// Sichuan

void GameViewBadges::showDingQueViewForSC() {
    // Does not use addGroup: the icon has to lie in the seat rather than in the bar or the info
    // view, so its home is worked out on the screen and then converted.
    if (m_queView) return;
    const Place& place = placeOf(static_cast<int>(Kind::Que));
    Vec2 home;
    if (Image* bar = m_view.bar()) {
        home = bar->getAbsolutePos() + Vec2{place.distance, bar->getSize().height / 2 + place.lower};
    } else if (const auto zhuang = m_view.getZhuangPos()) {
        home = *zhuang + place.others[static_cast<std::size_t>(m_view.seat().index() - 1)];
    }
    // Above the hand panel: the icon lies in the seat, which sits at the screen's origin.
    DrawingBase* seat = m_view.getParent() ? m_view.getParent()->getParent() : nullptr;
    // Falls back to the view itself while it has no grandparent to hold the icon.
    DrawingBase& holder = seat ? *seat : static_cast<DrawingBase&>(m_view);
    auto& group = holder.add<Node>();
    group.setLevel(RoomCoord::of(m_view.seat()).playerIconLayer);
    group.setPos(home - holder.getAbsolutePos());
    group.setVisible(false);
    m_queView = group;
    // Kept relative to the holder, as the place to which playQueAnim returns the icon.
    m_queHome = group.getPos();
    auto& icon = group.add<Image>(queFile(DingQueType::WAN));
    icon.setSize(kQueFull * kQueSmall, kQueFull * kQueSmall);
    icon.setAlign(kAlignCenter);
    m_queIcon = icon;
    m_view.gameData().queType.bind(m_own, [this](DingQueType type) {
        if (!m_queView || !m_queIcon) return;
        m_queView->setVisible(type != DingQueType::NONE);
        if (type != DingQueType::NONE) m_queIcon->setFile(queFile(type));
    });
}

// The icon jumps twice where the suit was chosen, then flies home while it shrinks. Each stage
// starts from the event of the one before, and both callbacks test the handles again because the
// icon may have gone meanwhile.
void GameViewBadges::playQueAnim(Vec2 quePos) {
    if (!m_queView || !m_queIcon) return;
    Node& group = *m_queView;
    group.setVisible(true);
    // Put home first, because the next line measures the home on the screen; an interrupted flight
    // may have left the group elsewhere.
    group.setPos(m_queHome);
    const Vec2 home = group.getAbsolutePos();
    // home - m_queHome is the holder's origin on the screen, so this is quePos in the holder's
    // coordinates. Adding the distance below gives m_queHome exactly.
    const Vec2 from = quePos - (home - m_queHome);
    const Vec2 distance = home - quePos;
    // One millisecond per unit of distance: a way of (300, 400) takes 500 ms.
    const auto length = Millis(static_cast<int>(std::lround(std::hypot(distance.x, distance.y))));
    group.removeProp(kQueJumpSlot);
    group.removeProp(kQueMoveSlot);
    m_queIcon->removeProp(kQueScaleSlot);
    m_queIcon->setSize(kQueFull, kQueFull);
    group.setPos(from);
    group.addPropTranslateJump(kQueJumpSlot, {}, {}, 2, {0, -50}, {800ms})
        .setEvent(whileAlive(m_own, [this, distance, length] {
            if (!m_queView || !m_queIcon) return;
            const Timing flight{.duration = length, .ease = Ease::SinIn, .delay = 50ms};
            m_queIcon->addPropScale(kQueScaleSlot, 1.0F, kQueSmall, flight, kCenterDrawing);
            m_queView->addPropTranslate(kQueMoveSlot, {}, distance, flight).setEvent(whileAlive(m_own, [this] {
                if (!m_queView || !m_queIcon) return;
                m_queView->removeProp(kQueJumpSlot);
                m_queView->removeProp(kQueMoveSlot);
                // The position takes over from the removed move. The scale slot is left alone: the
                // icon's own size is now 86, and that scale is what keeps it small.
                m_queView->setPos(m_queHome);
                AnimManager::getInstance().play<AnimFade>(
                    FadeParams{.node = Handle<DrawingBase>(*m_queIcon), .fadeTime = 250ms, .fadeSize = 1.2F});
            }));
        }));
}

// The mark is made at the first call after each clearing; further calls only show it.
void GameViewBadges::showXueZhanHuIcon() {
    if (!m_iconHu) {
        auto& icon = m_view.infoView().add<Image>("room/scmj/xz_hu.png");
        icon.setAlign(kAlignCenter);
        const Vec2 at = m_view.infoView().convertSurfacePointToView(RoomCoord::of(m_view.seat()).xzHuIconPos);
        const Size size = m_view.infoView().getSize();
        // The mark is aligned to the centre, so its position counts from the middle of the info
        // view: the point (150, 80) in a view of 200 by 100 becomes (50, 30).
        icon.setPos(at.x - size.width / 2, at.y - size.height / 2);
        m_iconHu = icon;
    }
    m_iconHu->setVisible(true);
}

// Needs the own bar, so other seats get none. It stays hidden until the number next changes; a
// negative number hides it, while 0 is still shown.
void GameViewBadges::showRemainView() {
    if (m_remainView || !m_view.bar() || !G_RoomCfg) return;
    Node& group = addGroup(Kind::Remain);
    group.setVisible(false);
    m_remainView = group;
    auto& icon = group.add<Image>("room_pin/remain.png");
    icon.setAlign(kAlignLeft);
    icon.setLevel(1);
    auto& text = group.add<Text>(TextParams{.size = 28});
    text.setAlign(kAlignLeft);
    text.setPos(icon.getSize().width + 5, 0);
    m_remainText = text;
    G_RoomCfg->remainNum.bind(m_own, [this](int remain) {
        if (!m_remainView) return;
        m_remainView->setVisible(remain >= 0);
        if (remain >= 0 && m_remainText) m_remainText->setText(std::to_string(remain) + "张");
    });
}

// Only the won mark is removed here, as the other badges follow their fields. Clearing the handle
// lets the next win make a new mark.
void GameViewBadges::clearTableForGame() {
    if (m_iconHu) m_iconHu->destroy();
    m_iconHu = nullptr;
}

} // namespace mj
