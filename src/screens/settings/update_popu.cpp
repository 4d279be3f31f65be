/*
 * Shows the update offer and carries out the player's choice. If the offer is not loaded yet, fill
 * asks the server for it and the view is built when UpdateOffered arrives; otherwise it is built
 * at once, and m_built keeps that to one time. The button then starts an update or claims a
 * reward, and the device's answers come back as events that move the progress bar or show a tip. A
 * forced offer, once built, can no longer be closed.
 */
#include "screens/settings/update_popu.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/welfare/lobby_news.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <cmath>

namespace mj {
namespace {

/// The bar's two ends, which do not stretch.
constexpr float kBarEnds = 44;
constexpr Color kNotesColour{174, 49, 0};
constexpr int kNotesTitleSize = 30;
constexpr int kNotesSize = 26;
constexpr float kNotesGap = 10;

bool onIOS() {
    return PhpManager::getInstance().currPlatform == static_cast<int>(PlatformConfig::applePlatform);
}

} // namespace

std::optional<double> UpdatePopu::progressOf(double downloaded, double total) {
    // Written as negations so that NaN, which fails every comparison, is refused too. A total of
    // zero gives nothing rather than a division by zero.
    if (!(downloaded >= 0) || !(total > 0)) return std::nullopt;
    // 50 of 200 gives 0.25; 300 of 200 is held at 1.
    return std::clamp(downloaded / total, 0.0, 1.0);
}

void UpdatePopu::fill(const LobbyPopupData& /*data*/) {
    // The layout's full width has to be read before setProgress first resizes the bar, since every
    // later width is worked out from it.
    m_barWidth = find<Image>("img_updateProgressBg/img_progress").getSize().width;
    find<Button>("btn_close").setOnClick([this] { close(); });
    listen<UpdateOffered>(*this, [this] {
        if (!m_built) buildView();
    });
    listen<UpdateAwardClaimed>(*this, [this] { close(); });
    listen<Event::Call>(*this, [this](const Event::Call& answer) {
        // A failed answer is dropped before its data is touched.
        if (answer.failed()) return;
        if (answer.is(native::kUpdateVersion) || answer.is(native::kUpdateSuccess)) {
            const auto fraction =
                progressOf((*answer.data)["downloadSize"].asDouble(), (*answer.data)["totalSize"].asDouble());
            // Sizes that give no fraction leave the bar where it was.
            if (fraction) setProgress(*fraction);
        } else if (answer.is(native::kUpdating) || answer.is(native::kUmengUpdate)) {
            AlarmTip::play((*answer.data)["msg"].asString());
        }
    });
    if (!MyUpdateData->init) {
        // The listeners above are already in place, so the reply to this request finds them
        // waiting.
        GameSocketMgr->sendMsg(WebCommand::UPDATE_PHP_REQUEST, Json::object(), false);
        return;
    }
    buildView();
}

// Returns false when the popup stays. Until the view is built even a forced offer can be closed,
// so a reply that never comes does not trap the player; afterwards a claimed reward does not close
// a forced offer either.
bool UpdatePopu::close() {
    if (MyUpdateData->force && m_built) return false;
    return dismiss();
}

void UpdatePopu::buildView() {
    if (m_built) return;
    m_built = true;
    const UpdateData& offer = *MyUpdateData;
    find<Text>("text_newVersion").setText("最新版本：" + offer.verstr);
    find<Text>("text_reward_tips").setText("更新奖励：" + offer.awardstr);
    find<Text>("text_curVersion").setText("当前版本：" + PhpManager::getInstance().versionName);

    setProgress(0);

    auto& notes = find<ScrollView>("sv_update_info");
    const float width = notes.getSize().width;
    // An empty title would show as an underlined space.
    float top = 0;
    if (!offer.title.empty()) {
        auto& title = notes.add<Text>(TextParams{.text = offer.title,
                                                 .size = kNotesTitleSize,
                                                 .width = width,
                                                 .color = kNotesColour,
                                                 .font = kFontTextUnderLine,
                                                 .wrap = true});
        top = title.getSize().height + kNotesGap;
    }
    if (!offer.desc.empty()) {
        notes
            .add<Text>(
                TextParams{.text = offer.desc, .size = kNotesSize, .width = width, .color = kNotesColour, .wrap = true})
            .setPos(0, top);
    }
    // The notes go below the title after they join the view, which then learns how far they reach.
    notes.fitContent();

    // On iOS the update is left to the store, so there is no download here to measure.
    if (onIOS()) find("img_updateProgressBg").setVisible(false);

    auto& button = find<Button>("btn_get");
    auto& caption = find<Text>("btn_get/text_get_title");
    // An update comes before a reward: with both on offer the button updates. With neither it is
    // grey and takes no taps.
    if (offer.update) {
        caption.setText("更新领奖");
    } else if (offer.award) {
        caption.setText("领取奖励");
        button.setFile("common/buttons/red_samll.png");
    } else {
        caption.setText("领取奖励");
        button.setFile("common/buttons/gray_small.png");
        button.setEnable(false);
        button.setPickable(false);
    }
    button.setOnClick([this] { onGet(); });

    if (offer.force) {
        // Only the first two flags change; the other two are passed back with their present
        // values.
        find("btn_close").setVisible(false);
        // Neither Back nor the shade closes it.
        setConfigFlag(false, false, isAutoRemove(), isStateRemove());
    }
}

void UpdatePopu::setProgress(double fraction) {
    auto& bar = find<Image>("img_updateProgressBg/img_progress");
    const auto shown = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    // The ends keep their 44 and only the rest grows. With a full width of 344, half way is 44 +
    // 300 * 0.5 = 194, and nothing downloaded still shows 44.
    bar.setSize(kBarEnds + (m_barWidth - kBarEnds) * shown, bar.getSize().height);
    // Rounded down, so 99.9 percent reads 99% and 100% appears only when the bar is full.
    find<Text>("img_updateProgressBg/text_percent")
        .setText(std::to_string(static_cast<int>(std::floor(shown * 100))) + "%");
}

// Reads the offer again at the tap, so it acts on what the model holds now and not on what the
// button was built from.
void UpdatePopu::onGet() {
    const UpdateData& offer = *MyUpdateData;
    if (offer.update) {
        // Only a web address is ever handed on; the device opens or downloads it, and runs nothing.
        if (offer.url().empty()) {
            AlarmTip::play("暂时无法更新，请稍后再试");
            return;
        }
        NativeEvent& native = NativeEvent::getInstance();
        if (onIOS()) {
            // The server is told of the new version before the store opens.
            GameSocketMgr->sendMsg(WebCommand::NOTIFY_UPDATE_AWARD_PHP_REQUEST,
                                   Json::object({{"newver", offer.verstr}}), false);
            native.GoToStoreForUpdate(offer.url());
        } else if (offer.mode == 1 &&
                   PhpManager::getInstance().currPlatform == static_cast<int>(PlatformConfig::basePlatform)) {
            // Taken only for mode 1 on the base platform; every other case off iOS downloads from
            // the offer's address.
            native.UpdateByUmeng(1, offer.umeng, offer.force ? 1 : 0, 1);
        } else {
            native.UpdateByLocal(offer.url(), offer.force ? 1 : 0);
        }
        return;
    }
    // Reached only when there is no update. The popup stays open until UpdateAwardClaimed comes
    // back and closes it.
    if (offer.award) GameSocketMgr->sendMsg(WebCommand::UPDATE_AWARD_PHP_REQUEST, Json::object(), true);
}

} // namespace mj
