/*
 * Opens the terms page through NativeEvent as the popup fills, then follows the device's answers
 * as Event::Call messages: one ends the loading shade, one dismisses the popup, and the back key
 * runs the same close as the back button.
 */
#include "screens/settings/user_rule_popu.h"

#include "app/native/native_event.h"
#include "engine/event_dispatcher.h"
#include "engine/system.h"
#include "model/settings/game_setting.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "ui/overlays/game_loading.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

// The shade is raised in fill and ended in endLoading under this one command, so both must keep
// using it.
constexpr PendingCommand kPageLoading = PseudoCommand::GET_RULE_PHP_REQUEST;

void endLoading() {
    GameLoading::getInstance().onCommandResponse(kPageLoading);
}

} // namespace

void UserRulePopu::fill(const UserRuleData& data) {
    coverLobby(*this);
    auto& back = find<Button>("btn_back");
    back.enableAnim(false);
    back.setOnClick([this] { close(true); });
    find<Text>("text_title").setText(data.title);
    listen<Event::Call>(*this, [this](const Event::Call& answer) {
        if (answer.is(native::kRuleFinish)) return endLoading();
        if (answer.is(native::kRuleClose)) {
            Popup::dismiss(true);
            return;
        }
        if (answer.is(native::kKeyBack)) close(true);
    });
    NativeEvent::getInstance().openRule(data.url);
    GameLoading::getInstance().addPhpCommand(kPageLoading);
    swingPageLantern(*this);
}

void UserRulePopu::close(bool directFlag) {
    // The lobby shows again while the device is still closing its page.
    GameSetting::getInstance().isSecondScene.set(false);
    NativeEvent::getInstance().closeRule();
    endLoading();
    // Android's page closes by itself and then says so.
    if (System::getPlatform() != kPlatformAndroid) Popup::dismiss(directFlag);
}

void UserRulePopu::teardown() {
    // Covers a popup torn down before the device reported the page as loaded; after close it is a
    // harmless repeat.
    endLoading();
    Popup::teardown();
}

} // namespace mj
