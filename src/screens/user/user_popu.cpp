/*
 * Runs the player's page: fills the profile from MyUserData at once, asks the server for fresh
 * data and fills it again when that arrives. Sex, title and nickname edits stay in the popup's
 * members and the nickname field until the page has hidden; sendChanges then compares them with
 * MyUserData and sends the differences in one request. A photo taken or picked is uploaded
 * straight away instead, and m_photo shows it until headName changes. showTab switches pages and
 * tells the chosen tab's object that it is shown, so those objects must be built before its first
 * call.
 */
#include "screens/user/user_popu.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "engine/event_dispatcher.h"
#include "model/economy/red_packet_data.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "net/socket_mgr.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/user/portrait_popu.h"
#include "screens/user/user_requests.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <algorithm>
#include <fmt/format.h>

namespace mj {

namespace user_page {

// The "%" signs go before the cut, so they use up none of the 20 bytes: "a%b" becomes "ab" with
// `hadPercent` true.
std::string cleanNick(std::string_view typed, bool& hadPercent) {
    std::string nick(typed);
    hadPercent = nick.find('%') != std::string::npos;
    std::erase(nick, '%');
    return ToolKit::subStr(nick, 20, 1, true);
}

float levelBarWidth(float fullWidth, int curExp, int needExp) {
    constexpr float kEnds = 26;
    // A need of 0 gives an empty bar instead of a division by zero, and the clamp holds experience
    // beyond the need at full width. With fullWidth 226, 620 of 1000 gives 26 + 200 * 0.62 = 150.
    const double share = needExp == 0 ? 0 : std::clamp(static_cast<double>(curExp) / needExp, 0.0, 1.0);
    return kEnds + (fullWidth - kEnds) * static_cast<float>(share);
}

} // namespace user_page

namespace {

constexpr const char* kHeadMask = "user/head_mask.png";
constexpr const char* kUnchecked = "user/check_box1.png";
constexpr const char* kChecked = "user/check_box2.png";
constexpr float kTitleRow = 36;
constexpr int kTitleRowsShown = 3;
/// The nickname field's width in its box: a name of wide letters, which makes a longer line, is drawn smaller to stay
/// within the box, in the prop slot that nothing else of the field takes.
constexpr float kNickFieldWidth = 370;
constexpr int kNickFitSlot = 1;

void showNick(EditText& field, const std::string& nick) {
    field.setText(nick, kNickFieldWidth);
    // The scale of the previous name goes first, or a short name after a long one would stay
    // small.
    field.removeProp(kNickFitSlot);
    const Size size = field.getSize();
    if (size.width > kNickFieldWidth) {
        const float scale = kNickFieldWidth / size.width;
        field.addPropScaleSolid(kNickFitSlot, scale, scale, Pivot{0, size.height / 2});
    }
}

/// From the balances' texts to what stands after them, the recharge button and the frame of the vouchers: a larger
/// balance is drawn smaller.
constexpr float kCoinRoom = 216;
constexpr float kVoucherRoom = 146;

void showBalance(Text& text, Coins amount, float room) {
    fitText(text, ToolKit::skipMoney(amount), room);
}

using enum UserPopu::Tab;

/// The tab buttons and their pages, in the order of the tabs.
struct TabNodes {
    const char* button;
    const char* page;
};
// Entry i belongs to tab i + 1. The two red-packet entries must stay last, since without red
// packets the code uses just the first two.
constexpr std::array kTabs{
    TabNodes{"view_title/img_title_bg", "img_inner_bg"}, TabNodes{"view_title/btn_best_grade", "best_grade_bg"},
    TabNodes{"view_title/red_packet_send", "red_get_view"}, TabNodes{"view_title/red_packet_get", "red_send_view"}};

// The request and the check boxes use 0 for Man and 1 for any other value.
int sexNumber(Sex sex) {
    return sex == Sex::Man ? 0 : 1;
}

bool signedIn() {
    return MyUserData->id.get().valid();
}

template <class Request>
void sendRequest(const Request& request, bool shade) {
    GameSocketMgr->sendMsg(request, shade);
}

} // namespace

UserPopu::UserPopu(std::string_view layout) : Popup(layout) {
    coverLobby(*this);
    listen<Event::Call>(*this, [this](const Event::Call& answer) {
        if (!answer.is(native::kTakePhoto) && !answer.is(native::kPickPhoto)) return;
        // A failed answer and one with an empty name both end up empty here, so one test covers
        // them.
        const std::string name = answer.failed() ? "" : (*answer.data)["name"].asString();
        if (name.empty()) {
            AlarmTip::play("保存头像失败");
            return;
        }
        MyUserData->uploadTemp.set(name);
        // Must be set before showHead, which prefers it to the stored avatar.
        m_photo = name;
        showHead();
        NativeEvent::getInstance().uploadImage(HallConfig::getInstance().getDomain() + HallConfig::uploadHost, name, 1);
    });
}

UserPopu::~UserPopu() = default;

void UserPopu::fill(const LobbyPopupData& data) {
    // Read once, so that the tabs built and the tabs shown agree even if the setting changes while
    // the page is open.
    m_redPackets = RedPacketConfig::getInstance().open.get();
    wireProfile();
    sendRequest(UserInfoRequest{}, false);
    fillProfile();
    // Built before the listener below and showTab, which both use it unchecked.
    m_bestGrade = std::make_unique<BestGradePage>(*this, find("best_grade_bg"));
    listen<BestRecordLoaded>(
        *this, [this](const BestRecordLoaded& loaded) { m_bestGrade->onRecord(loaded.gameType, loaded.record); });
    listen<OwnProfileLoaded>(*this, [this](const OwnProfileLoaded&) { fillProfile(); });

    swingPageLantern(*this);

    setupTabs();
    find("img_inner_bg/view_huafee").setVisible(!ShieldData::getInstance().exchangeFlag.get());
    // An opener can ask for the received log while red packets are on; any other index, such as 2
    // or 4, opens the profile.
    showTab(m_redPackets && data.index == static_cast<int>(ReceivedLog) ? ReceivedLog : Profile);
}

void UserPopu::wireProfile() {
    DrawingBase& page = find("img_inner_bg");
    find<Button>("btn_back").setOnClick([this] { dismiss(); });
    page.find<Button>("btn_portrait").setOnClick([] { WindowManager::getInstance().open<PortraitPopu>(); });
    page.find<Button>("btn_male").setOnClick([this] { chooseSex(0); });
    page.find<Button>("btn_female").setOnClick([this] { chooseSex(1); });
    page.find<EditText>("img_nick_bg/et_nick").setOnTextChange([this](const std::string&) { onNickEdited(); });

    auto& box = page.find("img_title_choose_bg");
    // Both buttons share this: the first tap opens the chooser and scrolls to the chosen title,
    // the next closes it.
    const auto toggle = [this, &box] {
        box.setVisible(!box.getVisible());
        if (box.getVisible()) showWornTitle();
    };
    page.find<Button>("btn_title_bg").setOnClick(toggle);
    page.find<Button>("btn_choose").setOnClick(toggle);
    find("img_bg").setEventTouch([&box](const Touch& touch) {
        if (touch.action == kFingerDown) box.hide();
    });
    page.find("img_title_choose_bg").setEventTouch([](const Touch&) {});

    auto& recharge = page.find<Button>("btn_recharge");
    recharge.setVisible(!ShieldData::getInstance().mmPay.get());
    recharge.setOnClick([] { app->charge.selectGoodsForChargeVarMoney(); });
    page.find<Button>("btn_exchange").setOnClick([] {
        app->enter2Scene<ShopDoor>(true, {.index = 3}, WindowStyle::NORMAL);
    });

    auto& authenticate = page.find<Button>("btn_authenticate");
    authenticate.setVisible(!ShieldData::getInstance().addictionFlag.get());
    PlatformManager::getInstance().authenticateBtnAdapter(authenticate);
    authenticate.setOnClick([] {
        if (!MyBaseInfoData->antiAddiction.get()) app->enter2Scene<AntiAddictionDoor>(true, {}, WindowStyle::POPUP);
    });
    MyBaseInfoData->antiAddiction.bindNow(*this, [this](bool verified) { showAuthenticate(verified); });

    auto& coins = page.find<Text>("text_coin");
    MyUserData->money.bind(coins, [&coins](Coins money) {
        // A change that comes while no valid id is held leaves the last balance standing.
        if (signedIn()) showBalance(coins, money, kCoinRoom);
    });
    auto& credit = page.find<Text>("view_huafee/text_huafee");
    MyUserData->huaFee.bind(credit, [&credit](int fee) {
        if (signedIn()) showBalance(credit, fee, kVoucherRoom);
    });
    MyUserData->headName.bind(*this, [this](const std::string&) {
        if (!signedIn()) return;
        // The new avatar is known now, so the local photo gives way; showHead would otherwise keep
        // drawing it.
        m_photo.clear();
        showHead();
    });
}

// Runs on opening and again for each OwnProfileLoaded, setting name, sex and title back to what
// MyUserData holds.
void UserPopu::fillProfile() {
    const UserData& user = *MyUserData;
    DrawingBase& page = find("img_inner_bg");
    showNick(page.find<EditText>("img_nick_bg/et_nick"), user.nick.get());
    // Cleared after the field is filled, so that the stored name does not count as an edit.
    m_nickEdited = false;
    chooseSex(sexNumber(user.sex.get()));
    page.find<Text>("btn_title_bg/text_user_title").setText(textOrSpace(user.title.get()));
    page.find<Text>("text_userid").setText(fmt::format("游客ID：{}", user.id.get().value));
    showBalance(page.find<Text>("text_coin"), user.money.get(), kCoinRoom);
    showBalance(page.find<Text>("view_huafee/text_huafee"), user.huaFee.get(), kVoucherRoom);
    page.find<Text>("text_lv").setText(fmt::format("Lv.{}", user.level.get()));
    auto& bar = page.find("img_lv_progress");
    const float full = page.find("img_lv_bg").getSize().width;
    bar.setSize(user_page::levelBarWidth(full, user.curExp.get(), user.needExp.get()), bar.getSize().height);
    page.find<Text>("text_record")
        .setText(fmt::format("{}胜/{}平/{}负(胜率：{})", user.wintimes.get(), user.drawtimes.get(),
                             user.losetimes.get(), user.getZhanjiRate()));
    // Set before the rows are built, because buildTitles marks the row with this id.
    m_titleId = user.tid.get();
    buildTitles();
}

// `sex` is 0 for male and 1 for female. The avatar is redrawn because a default picture depends on
// the choice.
void UserPopu::chooseSex(int sex) {
    m_sex = sex;
    DrawingBase& page = find("img_inner_bg");
    page.find<Button>("btn_male").setFile(sex == 0 ? kChecked : kUnchecked);
    page.find<Button>("btn_female").setFile(sex == 1 ? kChecked : kUnchecked);
    showHead();
}

// Picks the file in rising order of priority: the stored avatar, the default for m_sex when that
// is empty or itself a default, then m_photo. The old picture is removed first, so repeated calls
// do not stack masks.
void UserPopu::showHead() {
    const UserData& user = *MyUserData;
    std::string file = user.headName.get();
    // Without an avatar of one's own the default picture follows the sex chosen.
    if (file.empty() || file == "common/male.png" || file == "common/female.png")
        file = m_sex == 0 ? "common/male.png" : "common/female.png";
    // A photo on its way to the server shows until the upload has named the new avatar.
    if (!m_photo.empty()) file = m_photo;
    auto& holder = find("img_inner_bg/btn_portrait/img_portrait");
    holder.removeAllChildren();
    auto& head = holder.add<Mask>(file, kHeadMask);
    head.setName("img_head");
    head.setSize(holder.getSize());
}

// Rebuilds the chooser from MyUserData's titles, in ascending order of id. Each row is named after
// its id, and chooseTitle and showWornTitle find rows by that name.
void UserPopu::buildTitles() {
    auto& box = find("img_inner_bg/img_title_choose_bg");
    auto& list = box.find<ScrollView>("sc_title_choose");
    list.removeAllChildren();
    list.setNodeSize({0, 0});
    const std::map<int, std::string>& titles = MyUserData->tarr.get();
    const float width = box.getSize().width;
    float y = 0;
    for (const auto& [id, name] : titles) {
        auto& row = list.add<Button>("ui/blank.png");
        row.setName(std::to_string(id));
        row.setSize(width, kTitleRow);
        row.setPos(0, y);
        auto& mark = row.add<Image>("ui/spinner_choose_bg.png", Insets{6, 6, 6, 6});
        mark.setName("img_chosen");
        mark.setSize(width, kTitleRow);
        mark.setVisible(id == m_titleId);
        auto& text = row.add<Text>(TextParams{.text = textOrSpace(name), .size = 28, .height = kTitleRow});
        text.setPos(15, 0);
        row.setOnClick([this, id] { chooseTitle(id); });
        y += kTitleRow;
    }
    // The rows were placed after they joined the list, which therefore learns its length here.
    list.setNodeSize({width, y});
    // Five titles show three rows, 3 * 36 = 108 units, and the rest scroll; two show 72. With none
    // the height is held at 1 rather than 0.
    const float shown = kTitleRow * static_cast<float>(std::min<std::size_t>(titles.size(), kTitleRowsShown));
    box.setSize(width, std::max(shown, 1.0F));
    list.setSize(width, std::max(shown, 1.0F));
}

void UserPopu::showWornTitle() {
    auto& list = find<ScrollView>("img_inner_bg/img_title_choose_bg/sc_title_choose");
    if (DrawingBase* worn = list.getChildByName(std::to_string(m_titleId))) list.scrollIntoView(*worn);
}

// Changes the page alone; the server hears of the title when the page is dismissed.
void UserPopu::chooseTitle(int id) {
    auto& box = find("img_inner_bg/img_title_choose_bg");
    for (DrawingBase* row : box.find<ScrollView>("sc_title_choose").getChildren())
        row->find("img_chosen").setVisible(row->getName() == std::to_string(id));
    m_titleId = id;
    if (const auto title = MyUserData->tarr->find(id); title != MyUserData->tarr->end())
        find<Text>("img_inner_bg/btn_title_bg/text_user_title").setText(textOrSpace(title->second));
    box.hide();
}

// Cleans the text after each edit and writes it back, so the field shows what would be sent.
void UserPopu::onNickEdited() {
    auto& field = find<EditText>("img_inner_bg/img_nick_bg/et_nick");
    bool hadPercent = false;
    // What the field shows keeps the spaces that were typed, unless it shows its hint.
    const std::string typed = field.getText().empty() ? std::string() : field.shownText();
    const std::string nick = user_page::cleanNick(typed, hadPercent);
    if (hadPercent) AlarmTip::play("输入的昵称中包含非法字符");
    showNick(field, nick);
    m_nickEdited = true;
}

std::optional<std::string> UserPopu::changedNick() const {
    // An untouched field is no change, whatever text it shows.
    if (!m_nickEdited) return std::nullopt;
    const auto& field = find<EditText>("img_inner_bg/img_nick_bg/et_nick");
    const std::string nick = field.getText().empty() ? std::string() : field.shownText();
    // An emptied field keeps the old name.
    if (nick.empty() || nick == MyUserData->nick.get()) return std::nullopt;
    return nick;
}

void UserPopu::showAuthenticate(bool verified) {
    auto& button = find<Button>("img_inner_bg/btn_authenticate");
    button.setEnable(!verified);
    button.setFile(verified ? "common/buttons/gray_big.png" : "common/buttons/green_big.png");
    button.find<Text>("text_title").setText(verified ? "已认证" : "实名认证");
}

void UserPopu::setupTabs() {
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        // Tab counts from 1, the table from 0.
        const Tab tab = static_cast<Tab>(i + 1);
        find<Button>(kTabs[i].button).setOnClick([this, tab] { showTab(tab); });
        auto& button = find<Button>(kTabs[i].button);
        button.enableAnim(false);
    }
    // The two log views stay null on this path, which is why showTab tests them before use.
    if (!m_redPackets) {
        // Two tabs side by side, the second an end piece.
        find(kTabs[2].button).hide();
        find(kTabs[3].button).hide();
        auto& bar = find("view_title");
        bar.setSize(2 * find(kTabs[0].button).getSize().width, bar.getSize().height);
        bar.align(kAlignTop);
        return;
    }
    m_receivedLog = std::make_unique<RedPacketLogView>(*this, find("red_get_view"), RedPacketLog::Received);
    m_sentLog = std::make_unique<RedPacketLogView>(*this, find("red_send_view"), RedPacketLog::Sent);
    listen<RedPacketLogPage>(*this, [this](const RedPacketLogPage& page) {
        (page.log == RedPacketLog::Received ? m_receivedLog : m_sentLog)->onPage(page);
    });
}

void UserPopu::showTab(Tab tab) {
    m_tab = tab;
    const std::size_t count = m_redPackets ? kTabs.size() : 2;
    for (std::size_t i = 0; i < count; ++i) {
        const bool chosen = static_cast<std::size_t>(tab) == i + 1;
        // Two tabs take left and right; four take left, mid, mid and right.
        const char* side = i == 0 ? "left" : i + 1 == count ? "right" : "mid";
        find<Button>(kTabs[i].button).setFile(fmt::format("common/scenc_title_{}_bg{}.png", side, chosen ? 2 : 1));
        find(kTabs[i].page).setVisible(chosen);
    }
    if (tab == BestGrade) m_bestGrade->onShown();
    // The logs fetch their first page from here, so a log that is not opened costs no request.
    if (tab == ReceivedLog && m_receivedLog) m_receivedLog->onShown();
    if (tab == SentLog && m_sentLog) m_sentLog->onShown();
}

RedPacketLogView* UserPopu::log(RedPacketLog which) {
    return (which == RedPacketLog::Received ? m_receivedLog : m_sentLog).get();
}

void UserPopu::sendChanges() {
    // The flag is set even when nothing changed, so a second end of hiding sends nothing.
    if (m_sent) return;
    m_sent = true;
    ModifyUserInfoRequest change;
    change.nick = changedNick();
    // Unchanged values stay unset, and with all three unset no request goes out.
    if (sexNumber(MyUserData->sex.get()) != m_sex) change.sex = m_sex;
    if (m_titleId != MyUserData->tid.get()) change.tid = m_titleId;
    if (!change.empty() && signedIn()) sendRequest(change, false);
}

void UserPopu::onHidenEnd(bool isOtherDismiss) {
    // Comes before the base class ends the hiding, because changedNick still reads the nickname
    // field.
    sendChanges();
    Popup::onHidenEnd(isOtherDismiss);
}

} // namespace mj
