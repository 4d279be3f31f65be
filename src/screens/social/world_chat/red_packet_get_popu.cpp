/*
 * Shows the outcome of grabbing a red packet. The set-up keeps the packet and fills in the sender,
 * the head, the wish and the money from it. A sender other than the player is looked up on the
 * server, and the reply is written into the packet, whose head binding then redraws the avatar.
 * Two ways lead on, to sending a packet and to the logs, and both close this popup first.
 */
#include "screens/social/world_chat/red_packet_get_popu.h"

#include "app/app.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "screens/lobby/lobby_coin_node.h"
#include "screens/social/world_chat/red_packet_send_popu.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr const char* kHeadMask = "room/head_mask.png";
constexpr float kCoinGap = 8;
// Taken off the width and the height as a whole, so a centred head keeps 4 clear on each side.
constexpr float kFrameInset = 8;

/// "user#getinfo" of the sender, without the shade.
struct SenderProfileRequest {
    static constexpr auto command = WebCommand::USERINFO_PHP_REQUEST;
    int mid = 0;
    void json(auto& io) { io("mid", mid); }
};

} // namespace

void RedPacketGetPopu::fill(const std::shared_ptr<RedPacket>& packet) {
    // A missing packet is replaced by an empty one, so the methods below can use m_packet without
    // a check.
    m_packet = packet ? packet : std::make_shared<RedPacket>();
    find<Button>("send_btn").setOnClick([this] {
        dismiss(true);
        WindowManager::getInstance().open<RedPacketSendPopu>({});
    });
    showSender();
    showHead();
    find<Text>("wish_tip").setText(textOrSpace(ToolKit::subStr(m_packet->msg, kWishBytes)));
    find<Text>("wish_tip").setPickable(false);
    showMoney();
    // Only a finger lifted inside the node counts, so sliding off it before letting go cancels the
    // tap.
    find("my_packet").setEventTouch([this](const Touch& touch) {
        if (touch.action == kFingerUp && touch.inside()) openLogs();
    });
}

// The player's own packet is completed from his own data without a request, another's by the
// sender's profile; a sender id of 0 asks for nothing. The nickname is not taken from the profile,
// so the name set here stays as the packet gave it.
void RedPacketGetPopu::showSender() {
    RedPacket& packet = *m_packet;
    const UserData& me = *MyUserData;
    if (packet.fromId == me.id.get()) {
        packet.setSex(me.sex.get());
        packet.nick = me.nick.get();
        packet.setHeadUrl(me.headUrl.get());
    } else if (packet.fromId.value != 0) {
        // Listens before the request goes out, so the reply can't be missed. Profiles asked for
        // elsewhere arrive here too and are told apart by the id.
        listen<PlayerProfileLoaded>(*this, [this](const PlayerProfileLoaded& profile) {
            if (!profile.succeeded || profile.id != m_packet->fromId) return;
            m_packet->setSex(sexOf(profile.sex));
            m_packet->setHeadUrlFrom(profile.bimg, profile.simg);
        });
        GameSocketMgr->sendMsg(SenderProfileRequest{.mid = packet.fromId.value}, false);
    }
    auto& name = find<Text>("from_name");
    name.setText(textOrSpace(ToolKit::subStr(packet.nick, kNickBytes)));
    auto& node = find("from_node");
    // Measured after the name is set, so that the node is just as wide as the title and this name
    // together.
    node.setSize(name.getSize().width + find("from_title").getSize().width, node.getSize().height);
}

void RedPacketGetPopu::showHead() {
    auto& frame = find("head_kuang");
    auto& view = find("head_view");
    view.setLevel(1);
    frame.setLevel(2);
    // Runs again when the head's file changes, as when the profile arrives. The old picture is
    // removed first, or the masks would pile up.
    m_packet->bindHead(*this, [&view, &frame](const std::string& file) {
        view.removeAllChildren();
        auto& head = view.add<Mask>(file, kHeadMask);
        head.setName("img_head");
        // Within the frame's gold, so that the picture's corners stay under it.
        head.setSize(frame.getSize().width - kFrameInset, frame.getSize().height - kFrameInset);
        head.align(kAlignCenter);
    });
}

// A share grabbed earlier shows its money just like a fresh one. The tip stands for a packet with
// nothing left, and any other status shows neither view.
void RedPacketGetPopu::showMoney() {
    const RedPacketStatus status = m_packet->status;
    const bool won = status == RedPacketStatus::Grabbed || status == RedPacketStatus::GrabbedBefore;
    auto& view = find("money_view");
    view.setVisible(won);
    find("tip_view").setVisible(status == RedPacketStatus::AllGone);
    if (!won) return;
    auto& coins = view.add<LobbyCoinNode>();
    coins.setName("money_num");
    coins.setNumber(ToolKit::formatNumber(m_packet->money), kCoinScale);
    // The coin and the digits stand together in the middle.
    auto& icon = find("money_icon");
    // The digits must be set and scaled before this, as their width counts. With a view 300 wide,
    // an icon of 40 and digits of 152, the pair takes 40 + 8 + 152 = 200, so the icon starts at 50
    // and the digits at 98.
    const float width = icon.getSize().width + kCoinGap + coins.getSize().width;
    const float left = (view.getSize().width - width) / 2;
    icon.setAlign(kAlignLeft);
    icon.setPos(left, 0);
    coins.setAlign(kAlignLeft);
    coins.setPos(left + icon.getSize().width + kCoinGap, 0);
}

// Closes this popup, and the world chat if it is open, so that neither stays over the player's
// page, which opens at index 3. No member is touched after the dismissal.
void RedPacketGetPopu::openLogs() {
    dismiss(true);
    WindowManager& windows = WindowManager::getInstance();
    if (GameWindow* chat = windows.containsWindowByTag(WindowTag::WorldChatPopu)) chat->dismiss(true);
    app->enter2Scene<UserDoor>(true, LobbyPopupData{.index = 3}, WindowStyle::NORMAL);
}

} // namespace mj
