/*
 * Ties the lobby's nodes to the data behind them, so that a write to the data redraws the nodes
 * concerned. One pass links clicks, player, badges and recharge area, then lays out the bottom bar
 * and starts the animations. A plain `bind` waits for the next write, so there are also calls that
 * repaint from the values already held. Both ways go through the same small badge functions, which
 * hold the conditions. Nodes fetched with `find` are taken to be in the layout; only `LobbyLayout`
 * may be absent.
 */
#include "screens/lobby/lobby_bar.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "model/social/personal_chat_data.h"
#include "model/welfare/lobby_news.h"
#include "model/welfare/welfare_info_data.h"
#include "screens/lobby/lobby_coin_node.h"
#include "screens/lobby/lobby_doors.h"
#include "ui/tool_kit.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_tag.h"

#include <algorithm>

namespace mj {
namespace {

/// The nick's width within its box, short of the box's rounded end.
constexpr float kNickRoom = 222;

// Pairs of an area and the button inside it. Their order is the order from left to right on the
// bar.
constexpr const char* kBottomAreas[][2] = {{"view_rank", "btn_rank"},
                                           {"view_activity", "btn_activity"},
                                           {"view_box", "btn_box"},
                                           {"view_shop", "btn_shop"},
                                           {"view_friend", "btn_friend"}};

bool mailList() {
    return MyMailData->hasMailNotViewed();
}

bool giftList() {
    return MyFriendAwardData->hasFriMail();
}

} // namespace

LobbyBar::LobbyBar(DrawingBase& lobby, Opener open) : m_lobby(lobby), m_open(std::move(open)), m_own(lobby) {}

void LobbyBar::loadUi() {
    bindButtons();
    bindPlayer();
    bindBadges();
    bindShield();
    adapterBottomBtns();
    playRechargeAnim();
    playClouds();
}

void LobbyBar::playClouds() {
    // A second call while the clouds are held starts no second set. With `autoRelease` off, ending
    // them is left to `releaseClouds`.
    if (m_clouds) return;
    m_clouds = AtomAnimManager::getInstance().playAnim(
        kClouds, {.x = -22, .y = -22, .parent = &m_lobby.find("sky_bg"), .level = kCloudLevel, .autoRelease = false});
}

void LobbyBar::releaseClouds() {
    if (m_clouds) m_clouds->release();
}

// Gives the buttons of all the areas, hidden ones included, unlike the layout in
// `adapterBottomBtns`, which skips those.
std::vector<Handle<Button>> LobbyBar::bottomButtons() const {
    std::vector<Handle<Button>> buttons;
    for (const auto& area : kBottomAreas) buttons.emplace_back(m_lobby.find<Button>(area[1]));
    return buttons;
}

void LobbyBar::bindButtons() {
    // A node to tap, the door it opens, and the tab to ask for; an empty tab leaves the choice to
    // the opener.
    struct Row {
        const char* node;
        void (*open)(LobbyPopupData data);
        std::optional<int> tab;
    };
    static constexpr auto kNormal = WindowStyle::NORMAL;
    // The table must be static: the click handlers keep references to its rows long after this
    // method has returned.
    static const Row kRows[] = {
        {"btn_shop", [](LobbyPopupData data) { app->enter2Scene<ShopDoor>(true, data, kNormal); }, 1},
        {"btn_rank", [](LobbyPopupData data) { app->enter2Scene<RankDoor>(true, data, kNormal); }, {}},
        {"btn_activity", [](LobbyPopupData data) { app->enter2Scene<ActivityDoor>(true, data, kNormal); }, {}},
        {"btn_friend", [](LobbyPopupData data) { app->enter2Scene<FriendDoor>(true, data, kNormal); }, {}},
        {"btn_box", [](LobbyPopupData data) { app->enter2Scene<BoxDoor>(true, data); }, {}},
        {"btn_head", [](LobbyPopupData data) { app->enter2Scene<UserDoor>(true, data, kNormal); }, {}},
        {"btn_welfare", [](LobbyPopupData data) { app->enter2Scene<WelfareDoor>(true, data); }, {}},
        {"btn_mail", [](LobbyPopupData data) { app->enter2Scene<MailBoxDoor>(true, data, kNormal); }, {}},
        {"btn_help", [](LobbyPopupData data) { app->enter2Scene<HelpDoor>(false, data, kNormal); }, {}},
        {"btn_setting", [](LobbyPopupData data) { app->enter2Scene<SettingDoor>(false, data); }, {}},
    };
    // The opener is copied into each handler, so a tap doesn't reach through the bar. It runs at
    // the tap, not here, so the popup's data is made at that moment.
    for (const Row& row : kRows)
        m_lobby.find<Button>(row.node).setOnClick([open = m_open, &row] { row.open(open(row.tab)); });
    // This button starts a charge instead of opening a door, so it asks `checkCanEnter2Scene`
    // itself.
    m_lobby.find<Button>("btn_recharge").setOnClick([] {
        if (app->checkCanEnter2Scene()) app->charge.selectGoodsForChargeVarMoney();
    });
    m_lobby.find("btn_exchange").hide();
}

// The player

void LobbyBar::bindPlayer() {
    // The new value is ignored because `showCoins` reads the balance itself, which lets
    // `updateUserInfo` call it too.
    MyUserData->money.bind(m_own, [this](Coins) { showCoins(); });
    auto& nick = m_lobby.find<Text>("text_nick");
    MyUserData->nick.bind(nick, [&nick](const std::string& name) { cutToFit(nick, name, nickBytes(name), kNickRoom); });
    MyUserData->headName.bind(m_own, [this](const std::string& file) { showHead(file); });
    // Signing out only hides the head. Nothing happens here on signing in; `showHead` makes it
    // visible again.
    MyUserData->isLogin.bind(m_own, [this](bool signedIn) {
        if (!signedIn && m_head) m_head->hide();
    });
    if (DrawingBase* layout = m_lobby.tryFind("LobbyLayout")) {
        GameSetting::getInstance().isSecondScene.bind(*layout,
                                                      [layout](bool covered) { layout->setVisible(!covered); });
    }
}

// The byte limit for a nick: 12 for pure ASCII, otherwise 18, which is room for six Chinese
// characters at three bytes each in UTF-8. One such character is enough to move the whole nick to
// 18; an empty nick gets 12. The cast matters where `char` is signed: a byte such as 0xE6 would be
// negative there and pass for ASCII.
std::size_t LobbyBar::nickBytes(std::string_view nick) {
    const bool ascii = std::ranges::all_of(nick, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? 12 : 18;
}

void LobbyBar::showCoins() {
    auto& area = m_lobby.find("view_coin");
    // The number is built anew each time, so the old one must go first or both would be drawn over
    // each other.
    area.removeAllChildren();
    auto& coins = area.add<LobbyCoinNode>();
    coins.setAlign(kAlignLeft);
    coins.fitNumber(ToolKit::formatNumber(MyUserData->money.get()), area.getSize().width);
}

void LobbyBar::showHead(const std::string& file) {
    // An empty name leaves the present head as it is.
    if (file.empty()) return;
    auto& area = m_lobby.find("view_head");
    // The mask is made once, at the first name; later names only swap its file. `show` undoes the
    // hiding done at sign-out.
    if (!m_head) {
        auto& head = area.add<Mask>(file, "lobby/head_mask.png");
        head.setSize(area.getSize());
        m_head = head;
    } else {
        m_head->show();
        m_head->setFile(file);
    }
    MyUserData->checkHeadAndDownload();
}

void LobbyBar::updateUserInfo() {
    if (!MyUserData->isLogin.get()) return;
    showHead(MyUserData->headName.get());
    showCoins();
    // The nick is written back unchanged to run the bound cutting again; this counts on `set`
    // telling its listeners even when the value is equal.
    MyUserData->nick.set(MyUserData->nick.get());
}

// The badges

bool LobbyBar::rankBadge() {
    return MyBaseInfoData->rankAward.get() > 0;
}

// The shield flag counts only when `onWrite` is set. With 2 activities and the flag up, a write to
// the number hides the badge, while `refreshBadges` shows it.
bool LobbyBar::activityBadge(bool onWrite) {
    return MyActivitiesData->actnum.get() > 0 && !(onWrite && ShieldData::getInstance().activityFlag.get());
}

// Unread chats and friend requests share one badge, so 0 unread and 2 requests light it.
bool LobbyBar::friendBadge() {
    return MyPersonalChatData->unreadCount.get() + static_cast<int>(MyFriendAddData->count()) > 0;
}

bool LobbyBar::boxBadge() {
    return MyBaseInfoData->boxAward.get() && !ShieldData::getInstance().boxFlag.get();
}

bool LobbyBar::welfareBadge() {
    return WelfareInfoData::getInstance().remindNum.get() > 0;
}

// Mail and gifts are judged apart, and either lights the badge. For each, a tip passed in wins,
// then the list if it is asked for or has been loaded, then the stored tip. A tip of 0 is still a
// tip: `mailBadge(0)` rules the mail out whatever its list holds, but a waiting gift can still
// light the badge.
bool LobbyBar::mailBadge(std::optional<int> mailTip, std::optional<int> giftTip, bool mailByList, bool giftByList) {
    const bool mail = mailTip                                ? *mailTip > 0
                      : mailByList || MyMailData->init.get() ? mailList()
                                                             : MyMailData->numTip.get() > 0;
    const bool gifts = giftTip                                       ? *giftTip > 0
                       : giftByList || MyFriendAwardData->init.get() ? giftList()
                                                                     : MyFriendAwardData->numTip.get() > 0;
    return mail || gifts;
}

// Covers the bottom bar's badges only; welfare and mail change through their bindings.
void LobbyBar::refreshBadges() {
    m_lobby.find("bubble_rank_img").setVisible(rankBadge());
    m_lobby.find("bubble_act_img").setVisible(activityBadge(false));
    m_lobby.find("bubble_friend_img").setVisible(friendBadge());
    m_lobby.find("bubble_box_img").setVisible(boxBadge());
}

void LobbyBar::bindBadges() {
    auto& rank = m_lobby.find("bubble_rank_img");
    MyBaseInfoData->rankAward.bind(rank, [&rank](int) { rank.setVisible(rankBadge()); });
    auto& activity = m_lobby.find("bubble_act_img");
    MyActivitiesData->actnum.bind(activity, [&activity](int) { activity.setVisible(activityBadge(true)); });
    auto& friends = m_lobby.find("bubble_friend_img");
    // Both sources recompute the sum, so a write to one can't hide what the other still has
    // waiting.
    const auto showFriends = [&friends] { friends.setVisible(friendBadge()); };
    MyPersonalChatData->unreadCount.bind(friends, [showFriends](int) { showFriends(); });
    MyFriendAddData->changed.bind(friends, [showFriends](bool) { showFriends(); });
    auto& box = m_lobby.find("bubble_box_img");
    MyBaseInfoData->boxAward.bind(box, [&box](bool) { box.setVisible(boxBadge()); });
    // Set now as well: a lobby built after a table would otherwise keep the layout's state until the next write.
    auto& welfare = m_lobby.find("welfare_num_bg");
    WelfareInfoData::getInstance().remindNum.bindNow(welfare, [&welfare](int) { welfare.setVisible(welfareBadge()); });

    auto& mail = m_lobby.find("mail_num_bg");
    mail.setVisible(mailBadge());
    // Writes to the list's own fields ask for the list explicitly, so it is consulted even if
    // `init` is false. The gift bindings below do the same for their half.
    MyMailData->init.bind(mail, [&mail](bool) { mail.setVisible(mailBadge({}, {}, true)); });
    MyMailData->changeFlag.bind(mail, [&mail](bool) { mail.setVisible(mailBadge({}, {}, true)); });
    // The written tip is passed on and so outranks the list, even one already loaded.
    MyMailData->numTip.bind(mail, [&mail](int tip) { mail.setVisible(mailBadge(tip)); });
    MyFriendAwardData->init.bind(mail, [&mail](bool) { mail.setVisible(mailBadge({}, {}, false, true)); });
    MyFriendAwardData->changeFlag.bind(mail, [&mail](bool) { mail.setVisible(mailBadge({}, {}, false, true)); });
    MyFriendAwardData->numTip.bind(mail, [&mail](int tip) { mail.setVisible(mailBadge({}, tip)); });
}

// Switches and the recharge area

void LobbyBar::bindShield() {
    auto& recharge = m_lobby.find("view_recharge");
    m_recharge = recharge;
    recharge.setVisible(!ShieldData::getInstance().mmPay.get());
    PlatformManager::getInstance().firstPayViewAdapter(recharge);
    // Must be read after the platform's adapter has run. An area that is hidden although payment
    // isn't shielded was hidden by the adapter, and that is remembered so that a later write to
    // `mmPay` doesn't bring it back.
    m_rechargeHiddenByEdition = !recharge.getVisible() && !ShieldData::getInstance().mmPay.get();
    ShieldData::getInstance().mmPay.bind(m_own, [this](bool shielded) {
        if (m_recharge) m_recharge->setVisible(!shielded && !m_rechargeHiddenByEdition);
    });
}

void LobbyBar::playRechargeAnim() {
    auto& light = m_lobby.find("recharge_light");
    auto& button = m_lobby.find("btn_recharge");
    auto& icon = m_lobby.find("recharge_icon");
    // One pulse is four steps of 200 ms, started at 0, 200, 400 and 600 ms. The button's width
    // goes 1, 1.05, 1, 1.05, 1, while the icon rises by 3 and falls back twice.
    const auto pulse = [&button, &icon] {
        static constexpr float kWidths[] = {1.05f, 1, 1.05f, 1};
        static constexpr float kRises[] = {3, 0, 3, 0};
        for (int step = 0; step < 4; ++step) {
            // `step` is captured by value because the loop has finished before the later steps
            // run. Each step starts from the value where the one before ended, so the movement has
            // no jumps.
            button.after(200ms * step, [&button, step] {
                const float from = step == 0 ? 1 : kWidths[step - 1];
                // The former step's property is taken off its slot before the next one goes in.
                button.removeProp(kPulseSlot);
                button.addPropScale(kPulseSlot, {from, 1}, {kWidths[step], 1}, {200ms}, kCenterDrawing);
            });
            icon.after(200ms * step, [&icon, step] {
                const float from = step == 0 ? 0 : kRises[step - 1];
                icon.removeProp(kPulseSlot);
                icon.addPropTranslate(kPulseSlot, {0, -from}, {0, -kRises[step]}, {200ms});
            });
        }
    };
    // The light's turning sets off further pulses through its event; the direct call below gives
    // the first one at once.
    light.addPropRotate(kTurnSlot, 0, 360, {.duration = kLightTurn, .type = kAnimRepeat}, kCenterDrawing)
        .setEvent(pulse);
    pulse();
}

// The bottom bar

void LobbyBar::adapterBottomBtns() {
    auto& bar = m_lobby.find("view_buttons");
    std::vector<std::pair<DrawingBase*, DrawingBase*>> shown;
    float total = 0;
    for (const auto& [areaName, buttonName] : kBottomAreas) {
        auto& area = bar.find(areaName);
        // Hidden areas count neither for the width nor for the gaps, so the rest spread out and
        // leave no hole.
        if (!area.getVisible()) continue;
        auto& button = area.find(buttonName);
        shown.emplace_back(&area, &button);
        total += button.getSize().width;
    }
    if (shown.empty()) return;
    // Shares the free width among the gaps. Three buttons of 100 on a bar of 800 get (800 - 300) /
    // 2 = 250 and stand at -20, 330 and 680. A single button has no gap, which also avoids
    // dividing by zero.
    const float gap = shown.size() > 1 ? (bar.getSize().width - total) / static_cast<float>(shown.size() - 1) : 0;
    float x = -20;
    for (const auto& [area, button] : shown) {
        const Size size = button->getSize();
        // The other areas shrink or grow to their button's width; the friend area keeps its own,
        // though the step to the next area still goes by its button.
        if (area->getName() != "view_friend") area->setSize(size.width, area->getSize().height);
        area->setX(x);
        x += size.width + gap;
    }
}

} // namespace mj
