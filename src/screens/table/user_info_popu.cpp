/*
 * Fills the card of a seated player with his figures, a friend area and a grid of priced props,
 * and sends the throw of a prop. The friend buttons and the friend-list listener are wired once in
 * fill, which then hands over to updateView, the same path a refill takes. updateView lays out the
 * prop grid first, because the greying that follows walks m_props, and ends with the friend area,
 * which reads m_shown. A tap on a prop goes to throwProp, which checks the resource pack, the
 * target and the coins in turn before it dispatches ThrowProp and closes the card.
 */
#include "screens/table/user_info_popu.h"

#include "app/native/pack_request.h"
#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "model/constants.h"
#include "model/economy/prop_data.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "screens/table/room_messages.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr float kAvatarSide = 298 * 0.8F;
constexpr Color kPrice{255, 255, 0};
constexpr Color kGreyPrice{48, 48, 48};

// Cells count from 1, as the layout's node names do: cell 3 is "img_bg/props_view/face_3".
std::string cellPath(int cell) {
    return fmt::format("img_bg/props_view/face_{}", cell);
}

} // namespace

// Stores the data even when it carries no user, whereas updateView leaves m_shown as it was in
// that case.
void UserInfoPopu::fill(const PlayerCardData& data) {
    m_shown = data;
    if (data.userData) {
        const UserData& user = *data.userData;
        m_friendId = user.id.get();
        m_friendNick = user.nick.get();
        m_friendInfo = toJson(user.packFriendInfo()).encode();
    }
    find<Button>("img_bg/friend_view/add_friend_btn").setOnClick([this] {
        if (globalRequestAddFriend(m_friendId, m_friendInfo)) AlarmTip::play("成功发送好友邀请，请耐心等待");
    });
    find<Button>("img_bg/friend_view/del_friend_btn").setOnClick([this] {
        // The confirm action holds its own copies of the id and the info, so it does not reach
        // back into the card when the box is answered.
        WindowManager::getInstance().open<MessageBox>(
            MessageBoxData{.text = fmt::format("您是否确定将 {} 从您的好友列表删除？", m_friendNick),
                           .titleText = "温馨提示",
                           .rightText = "确认",
                           .rightFunc = [id = m_friendId, info = m_friendInfo] { globalRequestDelFriend(id, info); }},
            WindowStyle::NORMAL);
    });
    MyFriendData->changed.bind(*this, [this](bool changed) {
        if (changed) freshFriendView();
    });
    updateView(data);
}

void UserInfoPopu::freshFriendView() {
    auto& area = find<Node>("img_bg/friend_view");
    // Without a user the default id stands in, so the lookups below need no null check of their
    // own.
    const UserId shown = m_shown.userData ? m_shown.userData->id.get() : UserId{};
    // The card shows no friend buttons for the player himself; any other player's shows them again.
    area.setVisible(shown != MyUserData->id.get());
    if (!area.getVisible()) return;
    const bool isFriend = MyFriendData->getFriendById(shown) != nullptr;
    // The two buttons are opposites, so one of them shows whenever the area does.
    find<Button>("img_bg/friend_view/add_friend_btn").setVisible(!isFriend);
    find<Button>("img_bg/friend_view/del_friend_btn").setVisible(isFriend);
}

void UserInfoPopu::freshPropView() {
    const int level = G_RoomCfg->level.get();
    // m_shownLevel is empty until a grid has been filled, and an empty optional equals no level,
    // so the first call gets past this test.
    if (m_shownLevel == level) return;
    for (int cell = 1; cell <= kCells; ++cell) find(cellPath(cell)).setVisible(false);
    m_props.clear();
    const auto config = MyPropData->getConfigByLevel(level);
    if (!config) {
        // Asked for quietly; the next opening fills the grid.
        if (GameSocketMgr)
            GameSocketMgr->sendMsg(WebCommand::PROP_PHP_REQUEST, Json::object({{"level", level}}), false);
        return;
    }
    // Set only once the prices are at hand: after a call that had to ask for them, the next call
    // for the same level does not stop at the test above and looks again.
    m_shownLevel = level;
    for (const PropPrice& prop : config->propList) {
        // Props beyond the cells are dropped: of six that all have pictures, the first five are
        // shown.
        if (static_cast<int>(m_props.size()) >= kCells) break;
        const auto icon = PropImages(prop.id);
        if (!icon) continue;
        // The cell number comes from the props placed so far, not from the place in propList, so a
        // prop without a picture leaves no gap. If the second of three has none, the third takes
        // cell 2.
        const int cell = static_cast<int>(m_props.size()) + 1;
        auto& view = find<Image>(cellPath(cell));
        view.setVisible(true);
        auto& holder = view.find<Node>(fmt::format("face_img{}", cell));
        // A cell filled for an earlier level still holds its picture; a second one would lie over
        // it under the same name, and updateView finds the picture by that name.
        if (auto* old = holder.tryFind<Image>("icon")) old->destroy();
        auto& picture = holder.add<Image>(fmt::format("room_userinfo_pin/{}", *icon));
        picture.setName("icon");
        picture.setPos(holder.getSize().width / 2 - picture.getSize().width / 2,
                       holder.getSize().height / 2 - picture.getSize().height / 2);
        view.find<Text>("gold_view/gold_text").setText(std::to_string(prop.money));
        // The id and price are copied into the handler, so a tap sends what the cell showed when
        // it was filled.
        view.find<Button>("send_btn").setOnClick([this, id = prop.id, price = prop.money] { throwProp(id, price); });
        m_props.push_back(prop.id);
    }
}

// Greying is set both ways on each call, so a card that goes from the player himself to somebody
// else gets its colours back.
void UserInfoPopu::updateView(const PlayerCardData& data) {
    freshPropView();
    if (!data.userData) return;
    m_shown = data;
    const UserData& user = *data.userData;
    const bool own = user.id.get() == MyUserData->id.get();
    // Runs over the filled cells alone; a hidden cell may have no "icon" child to find.
    for (int cell = 1; cell <= static_cast<int>(m_props.size()); ++cell) {
        auto& view = find<Image>(cellPath(cell));
        auto& icon = view.find<Image>(fmt::format("face_img{}/icon", cell));
        icon.setIsGray(own);
        view.find<Button>("send_btn").setIsGray(own, true);
        view.find<Image>("gold_view/gold_icon").setIsGray(own);
        // The yellow price stands on its dark strip; one's own grey price reads on the cell itself.
        view.find("price_bg").setVisible(!own);
        auto& price = view.find<Text>("gold_view/gold_text");
        price.setTextColor(own ? kGreyPrice : kPrice);
        auto& row = view.find<Node>("gold_view");
        // The row is made as wide as the coin and the number together, since the number's width
        // changes with the price; its height stays.
        row.setSize(view.find<Image>("gold_view/gold_icon").getSize().width + price.getSize().width,
                    row.getSize().height);
    }
    find<Text>("img_bg/info_view/name_text").setText(ToolKit::subStr(user.nick.get(), 21));
    find<Text>("img_bg/info_view/id_text").setText(std::to_string(user.id.get().value));
    find<Text>("img_bg/info_view/level_text").setText(std::to_string(user.level.get()));
    find<Text>("img_bg/info_view/gold_text").setText(ToolKit::skipMoney(user.money.get()));
    const Zhanji record = user.getZhanji();
    find<Text>("img_bg/info_view/zhanji_text")
        .setText(fmt::format("{}胜{}负{}平", record.wins, record.losses, record.draws));
    find<Text>("img_bg/info_view/rate_text").setText(user.getZhanjiRate());

    // The masked picture is built on the first call with a user and kept; later calls change just
    // its file, so pictures do not pile up in the holder.
    if (!m_avatar) {
        auto& holder = find<Node>("img_bg/head_view");
        auto& avatar = holder.add<Mask>(user.getHeadName(), "user/head_mask.png");
        avatar.setSize(kAvatarSide, kAvatarSide);
        avatar.setPos(holder.getSize().width / 2 - kAvatarSide / 2, holder.getSize().height / 2 - kAvatarSide / 2);
        m_avatar = avatar;
    } else {
        m_avatar->setFile(user.getHeadName());
    }
    find<Image>("img_bg/sex_icon")
        .setFile(user.sex.get() == Sex{0} ? "room_userinfo_pin/male_icon.png" : "room_userinfo_pin/female_icon.png");
    freshFriendView();
}

// The checks run from the pack to the target to the coins, and the first that fails ends the throw
// with its own message, leaving the card open.
void UserInfoPopu::throwProp(int prop, Coins price) {
    const auto refuse = [](const std::string& why) { AlarmTip::play(why); };
    // When the pack is not ready the call has dealt with the fetch and its messages, so nothing
    // more is said here.
    if (!packReadyOrFetch(NativePack::Props, "开始下载互动道具资源", "道具正在下载中，请稍后")) return;
    // Read now: the throw aims at whoever the card shows at this moment.
    const UserData* target = m_shown.userData.get();
    const GameData* seat = m_shown.gameData.get();
    if (!target || target->id.get() == MyUserData->id.get()) return refuse("不能给自己发送");
    // The player may have left the seat while the card stayed open, so the seat is looked at again
    // at the tap.
    if (!seat || !seat->isExist.get()) return refuse("该玩家不在座位上，无法发送道具");
    const auto config = MyPropData->getConfigByLevel(G_RoomCfg->level.get());
    const Coins coins = MyUserData->money.get();
    // The limit is a least holding, separate from the price: with a limit of 1000, a player with
    // 900 coins is refused a prop of 500. Holding exactly the limit passes, and without a config
    // this test is skipped.
    if (config && config->limit > coins) return refuse(fmt::format("持有金币大于{}金币才能使用道具！", config->limit));
    // Needed besides the limit, since a prop can cost more than it: 1000 coins meet a limit of
    // 1000 but do not pay for a prop of 1500.
    if (price > coins) return refuse(fmt::format("金币不足{},不能使用该道具！", price));
    dispatch(ThrowProp{.prop = prop, .target = target->id.get()});
    // Gone at once, without its closing motion.
    dismiss(true);
}

// Registers the window when the program's statics are set up. The first function builds a sample
// player with an occupied seat; the second stores prices for the current level where freshPropView
// looks them up, so that the grid can fill without asking the server.
const bool kUserInfoRow = windowRow<UserInfoPopu>(
    {.layout = "userInfoPopu", .zOrder = 34, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] {
        auto user = std::make_shared<UserData>();
        user->id.set(UserId{20480});
        user->nick.set("春风十里不如你");
        user->level.set(12);
        user->setMoney(12'345'678);
        user->setZhanji({.wins = 3, .losses = 1, .draws = 0});
        auto game = std::make_shared<GameData>();
        game->isExist.set(true);
        return PlayerCardData{user, game};
    },
    [] {
        // Six props for five cells, so the cut in freshPropView is exercised too if the pictures
        // are all found.
        MyPropData->add(LevelProps{.level = G_RoomCfg->level.get(),
                                   .limit = 1000,
                                   .propList = {{1, 500}, {2, 500}, {7, 800}, {8, 1500}, {6, 1000}, {3, 500}}});
    });

} // namespace mj
