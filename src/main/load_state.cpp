#include "main/load_state.h"

#include "app/app.h"
#include "app/login_method.h"
#include "app/native/native_event.h"
#include "app/pay/unite_pay.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_handlers.h"
#include "app/room_loading.h"
#include "base/files.h"
#include "engine/drawing/stage.h"
#include "engine/pictures.h"
#include "engine/system.h"
#include "main/device_services.h"
#include "model/models.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "net/http_module.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "screens/common/animation_particles.h"
#include "screens/guide/guide_manager.h"
#include "ui/overlays/system_info_wnd.h"

#include <array>

namespace mj {
namespace {

Global<GameHost> TheGameHost;
Global<Models> TheModels;

/// What the start screen and the first frame of the lobby show, in the order they are needed. The rest of the
/// lobby's pictures are read when they are first drawn, so that the pages needed now have the threads to themselves.
constexpr std::array kFirstScreensPictures{
    "lobby/lobby_skybg",      "lobby/lobby_scenebg",   "login/",
    "common/scenc_",          "lobby/btnGuobiao",      "lobby/lobby_coin",
    "lobby/lobby_decoration", "lobby/announce_bg",     "cloud_load_pin/lo",
    "animation/girlAnim/",    "guobiaoentergril_pin/",
};

/// What runs that ended while they saved left under temporary names: beside the data folder's own files, and in the
/// folders of the settings, the device's files and the downloads.
void tidyDataFolder(const std::string& folder) {
    removeAbandonedTemporaries(folder, false);
    for (const std::string& below : {System::getStorageDictPath(), System::getStorageUserPath(),
                                     System::getStorageImagePath(), System::getStorageAudioPath()})
        removeAbandonedTemporaries(below);
}

} // namespace

LoadState::LoadState(Globals& services, const Launch& launch) {
    // Their pages are read on other threads while the services start and the sign-in goes on.
    for (const char* prefix : kFirstScreensPictures) Pictures::getInstance().readAhead(prefix);
    createServices(services, launch);
}

// A test may have made its own stand-in for a service first; what is there stays, so each is made only when missing.
void LoadState::createServices(Globals& services, const Launch& launch) {
    tidyDataFolder(launch.dataDirectory);
    if (!TheGameHost) services.create(TheGameHost, launch.testBuild(), launch.clock);
    if (!TheModels) {
        services.create(TheModels, launch.deployment, *TheGameHost);
        // Coins awarded with a flourish rain over the screen.
        MyUserData->coinsDropped.connect(*TheGameHost, [] { AnimationParticles::play(AnimationParticles::DropCoin); });
    }
    createDeviceServices(services, launch);
    // A test build keeps its figures, and the way to the test tools, on screen for the whole run.
    if (PhpManager::getInstance().isTestBuild() && !stageRoot().tryFind<SystemInfoWnd>("systemInfoWnd"))
        stageRoot().add<SystemInfoWnd>();
    // The room link that the game was opened with, kept for the login.
    NativeEvent::getInstance().applyInviteLink(NativeEvent::getInstance().getOpenGameLink());
    if (!GameSocketMgr) {
        services.create(GameSocketMgr).setHost(*app);
        installReplyHandlers();
    }
    if (!HttpModule::hasInstance()) services.create<HttpModule>();
    if (!LoginMethod::hasInstance()) services.create<LoginMethod>();
    if (!PlatformManager::hasInstance()) {
        services.create<PlatformManager>(PhpManager::getInstance().currPlatform, LoginMethod::getInstance());
    }
    if (!UnitePay::hasInstance()) services.create<UnitePay>();
    if (!GlobalRoomLoading) services.create(GlobalRoomLoading);
    if (!GuideManager::hasInstance()) services.create<GuideManager>();
    // Of the settings, the models load the server's and the player's only now, so that the device's start values
    // have had their say in `GameConfig` first.
    TheModels->loadSettings();
    PlatformManager::getInstance().isOpenMusicAdapter();
}

void LoadState::resume(const Bundle& bundle) {
    BaseState::resume(bundle);
    m_wait = after(kConfigWait, [this] { goOn(); });
    HallConfig::getInstance().freshNetConfig(true, *this, [this] { goOn(); });
}

void LoadState::goOn() {
    if (StateChange::currentState() != States::Load || StateChange::stateChanging()) return;
    PlatformManager::getInstance().startSceneInit();
}

} // namespace mj
