/*
 * Offers two ways to fill a seat, an invitation to a listed player and a link shared through
 * another app. Opening the popup asks for the online players and for the share texts of this
 * table. A change in the candidates, or word that their details are known, runs initInviteList,
 * which shows a text, builds the rows, or asks for the details and leaves the rows to a later run.
 * The share buttons work from m_shares, which stays unset until InviteContentLoaded arrives.
 */
#include "screens/table/popups/invite_friend_popu.h"

#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "app/requests/friend_requests.h"
#include "app/requests/room_requests.h"
#include "base/json_fields.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "model/social/friend_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <array>

namespace mj {
namespace {

constexpr int kNickBytes = 12;

/// Who the players to invite are: their nicks, sexes, coins and pictures.
struct BatchUserInfoRequest {
    static constexpr auto command = WebCommand::BATCH_USERINFO_PHP_REQUEST;
    std::vector<int> mids;
    void json(auto& io) { io("mids", mids); }
};

/// A friend room's link went out by a channel.
struct InviteStatisticsRequest {
    static constexpr auto command = WebCommand::FRIEND_ROOM_INVITE_STATISTICS;
    int fid = 0;
    std::string type;
    void json(auto& io) { io("fid", fid)("type", type); }
};

// Gives the friend room's details only while the table is marked as a friend room, so details left
// in the config don't count at other tables. The empty value is static because the function
// returns a reference.
const std::optional<FriendRoomInfo>& friendRoom() {
    static const std::optional<FriendRoomInfo> kNone;
    return G_RoomCfg->isFriendRoom.get() ? G_RoomCfg->friendRoomInfo.get() : kNone;
}

/// A set may name its tables by their rules, as by whether the fortune dragon makes a kong.
std::string gameName(const RoomConfig& room) {
    // Three names are tried in turn: the one for a fortune dragon kong if the set has one and the
    // room plays it, then the set's share name, then its plain name.
    const RuleSetRow& row = ruleSetRow(room.gameType.get());
    if (!row.richKongShareName.empty() && room.isFacaiGang()) return std::string(row.richKongShareName);
    return std::string(row.shareName.empty() ? row.name : row.shareName);
}

} // namespace

void InviteFriendPopu::fill(const NoData& /*data*/) {
    m_list = &find<ScrollView>("img_bg/view_left/sc_friend");
    initInviteBtns();
    // Its close button would shut the popup as it opens; a tap beside it or Back closes it instead.
    find("img_bg/btn_close").hide();
    find("img_bg/view_left/img_notice").hide();
    find("img_bg/view_left/none_tip").hide();

    // The listener and the two bindings are in place before the requests at the end go out, so an
    // answer finds something to take it. m_list is set even earlier, because initInviteList lays
    // it out.
    listen<InviteContentLoaded>(*this, [this](const InviteContentLoaded& loaded) { m_shares = loaded.channels; });
    FriendAddData& candidates = *MyFriendInviteData;
    candidates.changed.bind(*this, [this](bool) { initInviteList(); });
    candidates.init.bind(*this, [this](bool known) {
        if (known) initInviteList();
    });
    globalRequestOnlineList();
    requestInviteContentInfo();
}

void InviteFriendPopu::requestInviteContentInfo() {
    const RoomConfig& room = *G_RoomCfg;
    FriendRoomInviteContent content{.roomId = room.roomId.get(),
                                    .gameName = gameName(room),
                                    .extra = room.roomName.get(),
                                    .gameType = static_cast<int>(room.gameType.get()),
                                    .level = room.level.get()};
    // A friend room is known by the id in its own details, so that id replaces the table's; the
    // number of rounds is filled in only here.
    if (const auto& info = friendRoom()) {
        content.roomId = info->iRoomId;
        content.roundNum = info->iRoundNum;
    }
    globalInviteFriendContentInfo(content);
}

void InviteFriendPopu::initInviteBtns() {
    // The name is the key under which share looks up the text in m_shares and the type reported
    // for a friend room, so it must match the server's channel names.
    struct Channel {
        const char* button;
        const char* name;
        ShareType type;
    };
    static constexpr std::array<Channel, 3> kChannels{{
        {"btn_apply_weixin", "weixin", ShareType::kSHARE_WECGAR_URL},
        {"btn_apply_qq", "qq", ShareType::kSHARE_QQ_URL},
        {"btn_apply_contact", "sms", ShareType::kSHARE_PHONE_SMS},
    }};
    DrawingBase& side = find("img_bg/view_right");
    std::array<DrawingBase*, kChannels.size()> buttons{};
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        const Channel& channel = kChannels[i];
        auto& button = side.find<Button>(channel.button);
        button.setOnClick([this, channel] { share(channel.name, channel.type); });
        buttons[i] = &button;
    }
    // The buttons go over in the order of kChannels, after their click handlers are set, so that
    // the platform can adapt the row as a whole.
    PlatformManager::getInstance().invitePopuAdapter(buttons);
}

void InviteFriendPopu::share(const std::string& channel, ShareType type) {
    if (!m_shares) return;
    const auto found = m_shares->find(channel);
    if (found == m_shares->end()) return;
    const InviteShare& text = found->second;
    // A link from the server wins; when it is empty, the hall's domain with the share suffix takes
    // its place, so the record still carries a target.
    ShareRecord record{.title = "一起玩麻将",
                       .content = text.desc,
                       .image_type = "local",
                       .image_name = "icon",
                       .target_url = text.url.empty() ? HallConfig::getInstance().getDomain() + HallConfig::shareSuffix
                                                      : text.url,
                       .userName = MyUserData->nick.get(),
                       .shareType = type,
                       .friends = true,
                       .params = Json::object()};
    NativeEvent::getInstance().GameShare(record);
    // Reported right after the share is handed over, without looking at its outcome, so it counts
    // shares that were started. Tables other than friend rooms report nothing.
    if (const auto& info = friendRoom())
        GameSocketMgr->sendMsg(InviteStatisticsRequest{.fid = info->iRoomId, .type = channel});
}

// The notice takes the top 50 units when it shows, and the list gives up the same height: 0 + 465
// and 50 + 415 both end at 465, so the bottom edge stays put.
void InviteFriendPopu::placeList(bool friends) {
    find("img_bg/view_left/img_notice").setVisible(!friends);
    m_list->setPos(0, friends ? 0 : 50);
    m_list->setSize(m_list->getSize().width, friends ? 465 : 415);
}

void InviteFriendPopu::initInviteList() {
    const FriendAddData& data = *MyFriendInviteData;
    const bool inFriendRoom = G_RoomCfg->isFriendRoom.get();
    const std::vector<FriendPtr> candidates = inFriendRoom ? data.friendList : data.getData();
    auto& none = find<Text>("img_bg/view_left/none_tip");
    if (candidates.empty()) {
        none.setText(inFriendRoom ? "暂无可邀请麻友" : "暂无可邀请玩家");
        none.show();
        find("img_bg/view_left/img_notice").hide();
        // Nobody is left to invite, so no row of those who were stays under the text.
        clearRows();
        return;
    }
    none.hide();
    if (data.init.get()) {
        // The first candidate decides for the whole list: if that one is a friend, the notice goes
        // and the list moves up. This relies on friends and other players not being mixed.
        placeList(MyFriendData->getFriendById(candidates.front()->id) != nullptr);
        createInviteList(candidates);
        return;
    }
    // Without details no rows are built. The request names the first 16 candidates at most, so of
    // 20 the last four are left out; the binding on init in fill builds the rows once the details
    // are known.
    placeList(false);
    BatchUserInfoRequest request;
    for (std::size_t i = 0; i < candidates.size() && i < kMostDetailed; ++i)
        request.mids.push_back(candidates[i]->id.value);
    GameSocketMgr->sendMsg(request);
}

void InviteFriendPopu::clearRows() {
    m_list->removeAllChildren();
    m_list->setNodeSize({0, 0});
}

void InviteFriendPopu::createInviteList(const std::vector<FriendPtr>& candidates) {
    clearRows();
    float y = 0;
    // Players who already sit at this table are skipped and add nothing to y, so the rows stay
    // close together and the content height covers just the rows that were made.
    for (const FriendPtr& candidate : candidates)
        if (candidate && !G_RoomCfg->getPlayerInRoomById(candidate->id)) y += createItem(candidate, y);
    m_list->setNodeSize({m_list->getSize().width, y});
}

float InviteFriendPopu::createItem(const FriendPtr& candidate, float y) {
    auto& row = m_list->add<BaseLayer>("inviteFriendItem");
    // The row takes its layout's size before anything else, since the height returned at the end
    // places the next row and adds to the scroll height.
    if (const DrawingBase* layout = row.layoutRoot()) row.setSize(layout->getSize());
    row.setPos(0, y);

    auto& frame = row.find("img_head");
    auto& head = frame.add<Mask>("ui/blank.png", "inviteFriend/head_mask.png");
    head.setSize(frame.getSize().width, frame.getSize().height);
    // The callback holds head by reference, so it may run only while this row's mask exists.
    candidate->bindHead(head, [&head](const std::string& file) { head.setFile(file); });
    row.find<Image>("img_sex").setFile(candidate->sex.get() == Sex::Man ? "common/male_icon.png"
                                                                        : "common/female_icon.png");
    row.find<Text>("text_nick").setText(ToolKit::subStr(candidate->nick.get(), kNickBytes));
    row.find<Text>("text_money").setText(ToolKit::formatMoney(candidate->money.get()));
    // The handler keeps its own copy of the pointer, because the list that it came from is local
    // to initInviteList. If the request is turned down, the popup stays open and another player
    // can be tried.
    row.find<Button>("btn_invite").setOnClick([this, candidate] {
        if (!globalRequestInviteFriend(candidate->id, toJson(candidate->packFriendInfo()).encode())) return;
        AlarmTip::play("成功发送邀请信息，请耐心等待");
        dismiss(true);
    });
    return row.getSize().height;
}

} // namespace mj
