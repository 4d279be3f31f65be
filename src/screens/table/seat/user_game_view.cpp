/*
 * Builds one seat's in-game display under a single container node, so that showing or hiding the
 * seat is one visibility switch. initView chooses between the bar of seat 1 and the separate head
 * of the others; after that, bindings on the shared user and game data drive the nick, the amounts
 * and the trusteeship figure. The anchor methods add offsets per seat to the head frame's absolute
 * position, so the head has to be built and placed before they can answer.
 */
#include "screens/table/seat/user_game_view.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "model/player/user_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "screens/lobby/lobby_coin_node.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/table_coord.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"

#include <algorithm>
#include <cctype>

namespace mj {
namespace {

// One length for the bar's nick, so that a nick written again (a new table, say) is not cut shorter.
constexpr int kNickBytes = 12;
constexpr int kLeavingLevel = 51;
constexpr Size kLeavingFrame{512, 369};
constexpr float kBoxPadding = 40;
constexpr float kBoxHeight = 40;
/// The widest a side seat's coin box grows.
constexpr float kSideBoxWidth = 130;
// Slot of the scale set on the amount; a redraw clears it by this number before it sets a new one.
constexpr int kFitSlot = 7;

/// A tablet's top seat sits lower, clear of the taller screen's top bar.
bool onPad() {
    std::string model = PhpManager::getInstance().modelName;
    // Lower-casing lets "iPad" and "PAD" match alike. The unsigned char parameter matters, as
    // std::tolower is undefined for most negative values.
    std::ranges::transform(model, model.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return model.find("pad") != std::string::npos;
}

} // namespace

UserGameView::UserGameView(LocalSeat seat, UserData& user, GameData& game) : m_seat(seat), m_user(user), m_game(game) {}

void UserGameView::initView() {
    Node::initView();
    auto& info = add<Node>();
    setFillParent(true, true);
    info.setFillParent(true, true);
    m_infoView = info;
    m_game.isPlaying.bind(info, [this](bool playing) {
        if (!playing) showAiStatus(false);
    });
    m_game.isAi.bind(*this, [this](bool ai) { showAiStatus(ai); });
    if (m_seat == SEAT_1)
        initMineInfo();
    else
        initOtherInfo();
    m_badges.addForGameType();
}

void UserGameView::initMineInfo() {
    const TableScreen screen = TableScreen::current();
    auto& bar = m_infoView->add<Image>("room/info_bg.png");
    // The bar runs the screen's whole width, also on a wide one.
    bar.setSize(screen.width, bar.getSize().height);
    bar.setPos(0, screen.bottom() - bar.getSize().height);
    m_bg = bar;
    // The head hangs from the bar here, not from the container, so its own position is relative to
    // the bar; the anchors therefore ask for the absolute one.
    m_head = addSeatHead(bar, "room_pin/head_bg.png", {10, -30}, {2, 0}, 84, m_user, m_game, false);

    auto& nick = bar.add<Text>(TextParams{.text = ToolKit::subStr(m_user.nick.get(), kNickBytes), .size = 26});
    nick.setAlign(kAlignLeft);
    nick.setPos(120, 0);
    m_nickText = nick;
    m_user.nick.bind(nick, [this](const std::string&) {
        if (m_nickText) m_nickText->setText(ToolKit::subStr(m_user.nick.get(), kNickBytes));
    });

    auto& money = bar.add<Node>();
    money.setAlign(kAlignLeft);
    money.setPos(335, 0);
    m_money = addSeatMoney(money, m_user, m_game);
    if (canChargeAtTable()) m_chargeBtn = addChargeButton(*m_money.box);
}

// Places the head by a fixed point plus a share of the frame's own size: with a ratio of -1 and a
// frame 90 wide, x ends 90 left of gameHeadPos. Frame and picture are positioned separately, so
// they have to be moved together.
void UserGameView::initOtherInfo() {
    const SeatRoomCoord coord = RoomCoord::of(m_seat);
    constexpr Vec2 kPictureInFrame{6, 6};
    m_head = addSeatHead(*m_infoView, "room/head_bg.png", {}, kPictureInFrame, 76, m_user, m_game, false);
    const Size frame = m_head.frame->getSize();
    Vec2 at{coord.gameHeadPos.x + coord.gameHeadRatio.x * frame.width,
            coord.gameHeadPos.y + coord.gameHeadRatio.y * frame.height};
    if (m_seat == SEAT_3 && onPad()) at.y += 30;
    m_head.frame->setPos(at);
    m_head.picture->setPos(at + kPictureInFrame);
    // Comes after the head is in place: the box takes its spot from getZhuangPos, which keeps its
    // first answer for good.
    showBattleScoreView();
}

// Does nothing if the box exists already, at seat 1, whose bar carries the amount, or while there
// is no head to measure from.
void UserGameView::showBattleScoreView() {
    if (m_scoreNode || m_seat == SEAT_1) return;
    const auto zhuang = getZhuangPos();
    if (!zhuang) return;
    auto& node = m_infoView->add<Node>();
    m_scoreNode = node;
    auto& box = node.add<Image>("room/money_bg.png", Insets{10, 10, 10, 10});
    // The right seat's box grows to the left, away from the screen's edge; the others' to the right.
    box.setAlign(m_seat == SEAT_2 ? kAlignRight : kAlignLeft);
    m_scoreBg = box;
    auto& number = box.add<LobbyCoinNode>();
    number.setAlign(kAlignCenter);
    m_scoreText = number;
    const auto redraw = [this](auto) {
        if (!m_scoreText || !m_scoreBg) return;
        m_scoreText->setNumber(seatMoneyText(m_user, m_game));
        // A side seat's box stands between the screen's edge and that side's hand, so the widest amounts draw
        // smaller there instead of reaching over the tiles.
        const Size text = m_scoreText->getSize();
        // The text may take 130 - 40 = 90. An amount 120 wide gets a scale of 0.75 and a box of
        // 120 * 0.75 + 40 = 130; one 60 wide keeps scale 1 and a box of 100. The top seat is never
        // shrunk, and a width of zero skips the division.
        const float fit =
            m_seat == SEAT_3 || text.width <= 0 ? 1.0F : std::min(1.0F, (kSideBoxWidth - kBoxPadding) / text.width);
        m_scoreText->removeProp(kFitSlot);
        if (fit < 1) m_scoreText->addPropScaleSolid(kFitSlot, fit, fit, Pivot(text.width / 2, text.height / 2));
        m_scoreBg->setSize(text.width * fit + kBoxPadding, kBoxHeight);
    };
    // The source is chosen once, when the box is built: the score in a friend room, the user's
    // coins elsewhere.
    if (G_RoomCfg && G_RoomCfg->isFriendRoom.get())
        m_game.battleScore.bindNow(number, redraw);
    else
        m_user.money.bindNow(number, redraw);
    const Vec2 offset = m_seat == SEAT_2 ? Vec2{40, 135} : m_seat == SEAT_3 ? Vec2{30, 50} : Vec2{0, 135};
    // The left seat's anchor lies a little past the screen's edge; the box stays whole.
    const TableScreen screen = TableScreen::current();
    Vec2 at = *zhuang + offset;
    at.x = std::clamp(at.x, screen.left(), screen.right());
    // The point so far is in screen coordinates, while setPos wants the container's own.
    node.setPos(m_infoView->convertSurfacePointToView(at));
}

// Creates the figure on the first switch to on and reuses it afterwards; a switch to off before
// that has nothing to do.
void UserGameView::showAiStatus(bool ai) {
    if (!ai && !m_aiAnim) return;
    if (m_seat == SEAT_1) {
        auto* badge = dynamic_cast<AnimAi*>(m_aiAnim.get());
        if (!badge) {
            const TableScreen screen = TableScreen::current();
            badge = &m_infoView->add<AnimAi>();
            badge->setLevel(RoomCoord::of(m_seat).cardPanelLayer + 1);
            badge->setPos(screen.right(), screen.bottom());
            m_aiAnim = *badge;
        }
        badge->play(ai);
        return;
    }
    auto* robot = dynamic_cast<AnimRobot*>(m_aiAnim.get());
    if (!robot) {
        robot = &m_infoView->add<AnimRobot>();
        // The robot is a sibling of the head, so the head's local position serves. For a frame of
        // 90 by 90 at (20, 300) it lands at (65, 295) at the side seats, and would land at (65,
        // 345) at the top one.
        const Vec2 head = m_head.frame->getPos();
        const Size size = m_head.frame->getSize();
        const float lift = m_seat == SEAT_3 ? 0 : 50;
        robot->setPos(head + Vec2{size.width / 2, size.height / 2 - lift});
        m_aiAnim = *robot;
    }
    if (m_head.picture) m_head.picture->setMaskVisible(ai);
    robot->play(RobotParams{.flag = ai, .seat = m_seat.value});
}

void UserGameView::showUserView() {
    m_infoView->setVisible(true);
}

void UserGameView::hideUserView() {
    m_infoView->setVisible(false);
}

bool UserGameView::isShown() const {
    return m_infoView && m_infoView->getVisible();
}

void UserGameView::onUserExit() {
    // A hidden seat, such as one whose ready view shows, leaves without animation, and so does the
    // player's own.
    if (m_seat != SEAT_1 && isShown()) {
        const TableScreen screen = TableScreen::current();
        const bool top = m_seat == SEAT_3;
        const float scale = top ? 1.0F : 0.7F;
        const Vec2 centre = m_seat == SEAT_2   ? Vec2{screen.right() - 100, screen.cy() - 65}
                            : m_seat == SEAT_3 ? Vec2{screen.cx(), screen.top() + 100}
                                               : Vec2{screen.left() - 100, screen.cy() - 65};
        // The parent is the view itself, because the container is hidden right below and would
        // take the animation with it. Side seats use 0.7 of the frame, 358.4 by 258.3.
        AtomAnimManager::getInstance().playAnim(top ? "keyframes/left_oppo" : "keyframes/left_side",
                                                {.x = centre.x,
                                                 .y = centre.y,
                                                 .width = kLeavingFrame.width * scale,
                                                 .height = kLeavingFrame.height * scale,
                                                 .parent = this,
                                                 .level = kLeavingLevel});
    }
    hideUserView();
}

// Anchors

std::optional<Vec2> UserGameView::getZhuangPos() const {
    // Later moves of the head are not followed once a place is stored; a call before the head
    // exists stores nothing and can be repeated.
    if (m_zhuangPos) return m_zhuangPos;
    const auto head = getUserHeadAbsolutePos();
    if (!head) return std::nullopt;
    const auto [x, y] = *head;
    const auto [w, h] = m_head.frame->getSize();
    switch (m_seat.value) {
    case 1: m_zhuangPos = Vec2{x + w - 25, y}; break;
    case 2: m_zhuangPos = Vec2{x + 45, y + h - 120}; break;
    case 3: m_zhuangPos = Vec2{x + w - 30, TableScreen::current().top() + 15}; break;
    default: m_zhuangPos = Vec2{x + w - 90, y + h - 120}; break;
    }
    return m_zhuangPos;
}

Vec2 UserGameView::getChatWordPos() const {
    const auto head = getUserHeadAbsolutePos();
    // Without a head the caller gets a default point, not an empty optional as from the other
    // anchors.
    if (!head) return {};
    const auto [x, y] = *head;
    const auto [w, h] = m_head.frame->getSize();
    switch (m_seat.value) {
    case 1: return {x + w - 22, y};
    case 2: return {x + 10, y + h - 80};
    case 3: return {x - w - 100, y + 2 * h / 3 - 110};
    default: return {x + 10, y + h - 80};
    }
}

std::optional<Vec2> UserGameView::getFaceAnimPos() const {
    const auto head = getUserHeadAbsolutePos();
    if (!head) return std::nullopt;
    // One offset per seat, picked by the seat's index, so the entries must stay in seat order.
    static constexpr std::array<Vec2, 4> kOffsets{Vec2{50, -150}, {-160, 60}, {-200, 120}, {200, 60}};
    return *head + kOffsets[m_seat.index()];
}

std::optional<Vec2> UserGameView::getPropAnimPos(bool inFace) const {
    const auto head = getUserHeadAbsolutePos();
    if (!head) return std::nullopt;
    static constexpr std::array<Vec2, 4> kInFace{Vec2{0, 0}, {0, 70}, {50, 100}, {110, 70}};
    static constexpr std::array<Vec2, 4> kBeside{Vec2{50, -100}, {-160, 140}, {-50, 120}, {260, 140}};
    return *head + (inFace ? kInFace : kBeside)[m_seat.index()];
}

std::optional<Vec2> UserGameView::getHuImgPos() const {
    const auto head = getUserHeadAbsolutePos();
    if (!head) return std::nullopt;
    static constexpr std::array<Vec2, 4> kOffsets{Vec2{120, 0}, {-25, 15}, {200, 120}, {170, 15}};
    return *head + kOffsets[m_seat.index()];
}

std::optional<Vec2> UserGameView::getReadyTipPos() const {
    const auto head = getUserHeadAbsolutePos();
    if (!head) return std::nullopt;
    const Size size = m_head.frame->getSize();
    return *head + Vec2{size.width / 2, size.height / 2};
}

std::optional<Vec2> UserGameView::getUserHeadAbsolutePos() const {
    if (!m_head.frame) return std::nullopt;
    return m_head.frame->getAbsolutePos();
}

// The hand's marks

void UserGameView::onGameOver(HuType huType) {
    const char* file = huType == HuType::SelfDrawn   ? "room/zimo.png"
                       : huType == HuType::OnDiscard ? "room/chihu.png"
                       : huType == HuType::DealtIn   ? "room/dianpao.png"
                                                     : nullptr;
    // Other results leave a mark already shown as it is.
    if (!file) return;
    if (m_imgHu) {
        m_imgHu->setFile(file);
        return;
    }
    const auto at = getHuImgPos();
    if (!at) return;
    auto& image = m_infoView->add<Image>(file);
    // The right seat's mark starts left of its head and would run past the screen's edge on a narrow screen.
    const TableScreen screen = TableScreen::current();
    // std::clamp needs a lower bound that is not above the upper one, which the max ensures for an
    // image wider than the screen. With a right edge of 1280 and an image 200 wide, a mark meant
    // for 1150 starts at 1080.
    const float last = std::max(screen.left(), screen.right() - image.getSize().width);
    image.setPos(std::clamp(at->x, screen.left(), last), at->y);
    m_imgHu = image;
}

void UserGameView::clearTableForGame() {
    if (m_imgHu) m_imgHu->destroy();
    // The handle is emptied so that the next onGameOver builds a new mark.
    m_imgHu = nullptr;
    m_badges.clearTableForGame();
}

} // namespace mj
