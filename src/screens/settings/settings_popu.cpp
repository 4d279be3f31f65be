/*
 * Fills the settings popup from shared state: the account, the sound settings, the update offer,
 * the notices and the start record of the optional packs. The rows are set up once in fill and
 * then answer taps. The sound toggles write to GameSetting and the running player at once, but
 * GameSetting's save waits until the popup hides or is torn down. Rows that lead to another popup
 * go through handOver, which closes this one first; the download question opens as a message box
 * without closing it.
 */
#include "screens/settings/settings_popu.h"

#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "engine/system.h"
#include "model/constants.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/welfare/lobby_news.h"
#include "net/php_manager.h"
#include "screens/settings/notice_popu.h"
#include "screens/settings/update_popu.h"
#include "screens/settings/user_rule_popu.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <array>

namespace mj {
namespace {

// The level that switching on gives, whatever the volume was before it was switched off.
constexpr double kOnVolume = 0.5;
constexpr std::string_view kOnPicture = "setting/open.png";
constexpr std::string_view kOffPicture = "setting/close.png";
constexpr int kNickBytes = 18;
/// The width of the layout's nickname, which ends short of the switch button.
constexpr float kNickRoom = 180;
constexpr int kRuleSize = 30;
constexpr Color kRuleColour{255, 23, 23};

bool onIOS() {
    return PhpManager::getInstance().currPlatform == static_cast<int>(PlatformConfig::applePlatform);
}

/// The packs in the order they start, with their state on the start record: 0 absent, 1 there, 2 on its way.
struct PackSlot {
    NativePack pack;
    // A pointer to member, so that one table entry can both read and write its pack's state on the
    // PhpManager.
    int StartRecord::*state;
};
constexpr std::array<PackSlot, 5> kPacks{{
    {NativePack::Faces, &StartRecord::faceCanUse},
    {NativePack::Props, &StartRecord::propCanUse},
    {NativePack::GuangdongVoices, &StartRecord::gdmjCanUse},
    {NativePack::ShanghaiVoices, &StartRecord::shmjCanUse},
    {NativePack::SichuanVoices, &StartRecord::scmjCanUse},
}};

} // namespace

// The file name is joined to the query unescaped, so it must already be fit for an address.
std::string SettingPopu::rulePage(std::string_view file) {
    return Deployment::getInstance().kPhpCommonUrl + "?m=html&p=load&file=" + std::string(file);
}

bool startMissingPacks() {
    PhpManager& php = PhpManager::getInstance();
    bool started = false;
    for (const PackSlot& slot : kPacks) {
        if (php.*slot.state != 0) continue;
        // Marked as on its way before the device is asked, so a second call skips it. With states
        // 1, 0, 2, 0, 1 the second and fourth packs start and the result is true.
        php.*slot.state = 2;
        NativeEvent::getInstance().downloadFile(slot.pack);
        started = true;
    }
    return started;
}

void SettingPopu::fill(const LobbyPopupData& /*data*/) {
    showAccount();
    find<Button>("btn_switch").setOnClick([this] {
        handOver([] { WindowManager::getInstance().open<LoginDoor>({}, WindowStyle::POPUP); });
    });
    showBind();

    GameSetting& setting = GameSetting::getInstance();
    // The player may not exist yet; the toggle still stores the level in the settings.
    bindToggle("btn_music", setting.musicVolume, [](double level) {
        if (kMusicPlayer) kMusicPlayer->setVolume(level);
    });
    bindToggle("btn_effect", setting.soundVolume, [](double level) {
        if (kEffectPlayer) kEffectPlayer->setVolume(level);
    });

    find<Button>("btn_update").setOnClick([this] { onUpdate(); });
    // On iOS the download row turns into a row for rating the game, and the shield flags can hide
    // the update and notice rows. Elsewhere the row offers the packs.
    if (onIOS()) {
        find<Text>("view_download/text_desc").setText("评价一下");
        find<Text>("btn_download/text_title").setText("评 价");
        find<Button>("btn_download").setOnClick([] { NativeEvent::getInstance().VoteForGame(); });
        const ShieldData& shield = ShieldData::getInstance();
        if (shield.updateFlag.get()) find("view_update").setVisible(false);
        if (shield.noticeFlag.get()) find("view_cache").setVisible(false);
    } else {
        find<Button>("btn_download").setOnClick([] {
            // Read at the tap: a download may have ended meanwhile.
            const PhpManager& php = PhpManager::getInstance();
            // A pack still on its way is not counted as there. With states 1, 1, 2, 1, 1 the tap
            // goes on, but startMissingPacks finds nothing at 0 and no tip about starting is
            // shown.
            if (std::ranges::all_of(kPacks, [&php](const PackSlot& slot) { return php.*slot.state == 1; })) {
                AlarmTip::play("恭喜，您已经有全部的资源包了");
                return;
            }
            const auto start = [] {
                if (startMissingPacks()) AlarmTip::play("开始下载");
            };
            // Any network other than wifi, an unknown one included, asks the player before
            // downloading.
            if (php.net == "wifi") return start();
            WindowManager::getInstance().open<MessageBox>(
                MessageBoxData{.text = "亲，您是否要下载音效和表情资源？\n点击确认则开始下载。",
                               .titleText = "温馨提示",
                               .rightText = "确认",
                               .rightFunc = start},
                WindowStyle::NORMAL);
        });
    }
    find<Button>("btn_notice").setOnClick([this] { onNotice(); });

    addRuleButton("btn_user_rule", "用户条款", "privacy_policy");
    addRuleButton("btn_service_rule", "服务条款", "terms_of_service");
    // Runs after both buttons have their captions and handlers, so the platform's changes to them
    // come last.
    PlatformManager::getInstance().settingServiceAdapter(find("btn_user_rule"), find("btn_service_rule"));
}

void SettingPopu::showAccount() {
    const UserData& user = *MyUserData;
    auto& icon = find<Image>("login_type_icon");
    const auto picture = UserTypeIcon(user.userType.get());
    // A login type without a picture hides the icon, and so does being signed out.
    icon.setVisible(user.isLogin.get() && picture.has_value());
    // Visible here means that a picture was found, so it can be dereferenced.
    if (icon.getVisible()) icon.setFile(std::string(*picture));
    auto& nick = find<Text>("nick_text");
    if (user.isLogin.get())
        cutToFit(nick, user.nick.get(), kNickBytes, kNickRoom);
    else
        nick.setText("未登录");
}

void SettingPopu::showBind() {
    const UserData& user = *MyUserData;
    const BaseInfoData& info = *MyBaseInfoData;
    auto& button = find<Button>("btn_bind");
    // All three must hold: signed in, not yet bound, and a visitor account. In every other case
    // the button turns grey, takes no taps and loses its tip.
    const bool mayBind = user.isLogin.get() && !info.bind.get() && user.userType.get() == UserType::Visitor;
    if (mayBind) {
        find<Text>("text_bindtip").setText(info.bindTip.get());
        find<Text>("btn_bind/text_title").setText("绑定");
        button.setOnClick(
            [this] { handOver([] { WindowManager::getInstance().open<LoginDoor>({}, WindowStyle::POPUP); }); });
    } else {
        button.setFile("common/buttons/gray_small.png");
        find<Text>("btn_bind/text_title").setText("已绑定");
        button.setIsGray(true);
        button.setPickable(false);
        find("img_bindtip").setVisible(false);
    }
    auto& row = find("view_bind");
    if (ShieldData::getInstance().mutiLoginFlag.get()) row.setVisible(false);
    // The platform adapts the row after the shield flag has been applied, so its word is the last.
    PlatformManager::getInstance().settingBindAdapter(row);
}

// The click handler keeps `volume` by reference, so the property must outlive the button; those
// passed in belong to the GameSetting singleton. A stored 0.8 goes to 0 at the first tap and to
// 0.5 at the next, since the earlier level is not remembered.
void SettingPopu::bindToggle(std::string_view path, Property<double>& volume, std::function<void(double)> player) {
    auto& button = find<Button>(path);
    const auto show = [&button](double level) { button.setFile(std::string(level > 0 ? kOnPicture : kOffPicture)); };
    show(volume.get());
    // The stored value is read at each tap, so the toggle follows a volume changed elsewhere in
    // the meantime.
    button.setOnClick([&volume, player = std::move(player), show] {
        const double level = volume.get() > 0 ? 0.0 : kOnVolume;
        volume.set(level);
        player(level);
        show(level);
    });
}

void SettingPopu::onUpdate() {
    // Only status 1 means there is an offer to show; otherwise the settings stay open under a
    // short tip.
    if (MyUpdateData->status != 1) {
        AlarmTip::play("暂无版本更新");
        return;
    }
    handOver([] { WindowManager::getInstance().open<UpdatePopu>({}, WindowStyle::POPUP); });
}

void SettingPopu::onNotice() {
    if (MyNoticeData->count() == 0) {
        AlarmTip::play("暂无公告");
        return;
    }
    handOver([] { WindowManager::getInstance().open<NoticePopu>({}, WindowStyle::POPUP); });
}

void SettingPopu::addRuleButton(std::string_view path, std::string title, std::string_view file) {
    auto& button = find<Button>(path);
    // The title is copied into the caption here, before the handler below takes it by move.
    button.add<Text>(TextParams{.text = title, .size = kRuleSize, .color = kRuleColour, .font = kFontTextUnderLine})
        .setAlign(kAlignCenter);
    button.setOnClick([this, title = std::move(title), url = rulePage(file)] {
        // Title and address are captured by value, because this runs after the popup has been
        // dismissed.
        handOver([title, url] {
            WindowManager::getInstance().open<UserRulePopu>(UserRuleData{.title = title, .url = url},
                                                            WindowStyle::NORMAL);
        });
    });
}

// The popup is dismissed before `open` runs, so the callback must not use anything that belongs to
// it.
void SettingPopu::handOver(const std::function<void()>& open) {
    dismiss(true);
    open();
}

void SettingPopu::save() {
    // Hiding and teardown can both reach this for one popup; the flag lets only the first one
    // save.
    if (m_saved) return;
    m_saved = true;
    GameSetting::getInstance().save();
}

void SettingPopu::onHidenEnd(bool isOtherDismiss) {
    Popup::onHidenEnd(isOtherDismiss);
    save();
}

void SettingPopu::teardown() {
    // Removed with its screen, without hiding first.
    save();
    Popup::teardown();
}

} // namespace mj
