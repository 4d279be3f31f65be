/*
 * Sets up three containers, for the head, the invite button and the nick with coins. initView
 * fills only the invite part; the user's parts are built by the first onEnterRoom and then stay,
 * shown or hidden with their containers. Both showUserView and hideUserView end by working out the
 * invite button anew from the game data. The marks' positions derive from the head frame.
 */
#include "screens/table/seat/user_ready_view.h"

#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "screens/table/table_doors.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr int kNickBytes = 10;

} // namespace

UserReadyView::UserReadyView(LocalSeat seat, UserData& user, GameData& game)
    : m_seat(seat), m_user(user), m_game(game) {}

void UserReadyView::initView() {
    Node::initView();
    auto& head = add<Node>();
    head.setPos(-130, 0);
    m_headView = head;
    auto& invite = add<Node>();
    m_inviteView = invite;
    auto& button = invite.add<Button>("room/invite_friend.png");
    button.setName("btn_invite");
    button.setAlign(kAlignCenter);
    button.setOnClick([] { WindowManager::getInstance().open<InviteFriendDoor>(); });
    m_inviteBtn = button;
    auto& info = add<Node>();
    info.setPos(-30, 0);
    m_infoView = info;
    ShieldData::getInstance().friendFlag.bind(*this, [this](bool) { freshInviteVisible(); });
    freshInviteVisible();
}

// A true friendFlag hides the button. isExist is read but not watched in this class, so it has to
// be set before a call that shows or hides the user.
void UserReadyView::freshInviteVisible() {
    const bool hidden = ShieldData::getInstance().friendFlag.get();
    if (m_inviteBtn) m_inviteBtn->setVisible(!m_game.isExist.get() && !hidden);
}

void UserReadyView::onEnterRoom() {
    showUserView();
    initUserInfo();
}

void UserReadyView::showUserView() {
    m_headView->setVisible(true);
    m_infoView->setVisible(true);
    freshInviteVisible();
}

void UserReadyView::hideUserView() {
    m_headView->setVisible(false);
    m_infoView->setVisible(false);
    freshInviteVisible();
}

bool UserReadyView::isUserVisible() const {
    // Tells whether the head's container is visible, which does not mean that a head was built;
    // headPos checks that on its own.
    return m_headView && m_headView->getVisible();
}

void UserReadyView::initUserInfo() {
    // Each part is built only if missing, so a second user at this seat gets no duplicates; the
    // nick's binding carries the new name.
    if (!m_head.frame)
        m_head = addSeatHead(*m_headView, "room_pin/head_bg.png", {0, -42}, {2, 0}, 84, m_user, m_game, true);
    if (!m_nickText) {
        auto& nick = m_infoView->add<Node>();
        nick.setPos(0, -20);
        auto& text = nick.add<Text>(TextParams{.size = 26, .color = kWhite});
        text.setAlign(kAlignLeft);
        m_nickText = text;
        m_user.nick.bindNow(text, [this](const std::string&) {
            if (m_nickText) m_nickText->setText(ToolKit::subStr(m_user.nick.get(), kNickBytes));
        });
    }
    if (!m_money.box) {
        auto& node = m_infoView->add<Node>();
        node.setPos(-10, 20);
        m_money = addSeatMoney(node, m_user, m_game);
        const bool friendRoom = G_RoomCfg && G_RoomCfg->isFriendRoom.get();
        // Decided when the coin box is built and not again: only the player's own seat gets the
        // button, and not in a friend room.
        if (m_seat == SEAT_1 && !friendRoom && canChargeAtTable()) m_chargeBtn = addChargeButton(*m_money.box);
    }
}

std::optional<Vec2> UserReadyView::headPos() const {
    if (!m_head.frame) return std::nullopt;
    return m_head.frame->getAbsolutePos();
}

std::optional<Vec2> UserReadyView::getFaceAnimPos() const {
    // Right of and above the head: from (300, 400) to (400, 300).
    if (const auto head = headPos()) return *head + Vec2{100, -100};
    return std::nullopt;
}

std::optional<Vec2> UserReadyView::getPropAnimPos(bool /*inFace*/) const {
    return headPos();
}

std::optional<Vec2> UserReadyView::getReadyTipPos() const {
    const auto head = headPos();
    if (!head) return std::nullopt;
    const Size size = m_head.frame->getSize();
    return *head + Vec2{size.width / 2, size.height / 2};
}

} // namespace mj
