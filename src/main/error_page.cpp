#include "main/error_page.h"

#include "app/native/native_event.h"
#include "base/log.h"
#include "engine/drawing/stage.h"
#include "main/device_services.h"
#include "model/settings/game_config.h"
#include "net/php_manager.h"
#include "ui/layers/scene_loader.h"
#include "ui/ui_services.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("ErrorPage");
constexpr std::string_view kRule = "----------------------------------------";

} // namespace

void logFailure(const std::string& error) {
    logger.printError("{}", kRule);
    logger.printError("{}", error);
    logger.printError("{}", kRule);
}

DrawingBase& buildErrorPage(const std::string& error, bool showError, std::function<void()> restart) {
    DrawingBase& page = SceneLoader::load(stageRoot(), "errorPage");
    auto& tip = page.find<Text>("centerView/errorTip");
    auto& log = page.find<Text>("centerView/errorLog");
    const bool detailed = showError && !error.empty();
    tip.setVisible(!detailed);
    log.setVisible(detailed);
    // Each text lies on a dark band of its own, which keeps it readable over the sky and the hills.
    page.find("centerView/tipBand").setVisible(!detailed);
    page.find("centerView/logBand").setVisible(detailed);
    if (detailed) log.setText(error);
    page.find<Button>("centerView/confirm").setOnClick([page = Handle(page), restart = std::move(restart)] {
        page.destroy();
        restart();
    });
    return page;
}

ErrorScreen::ErrorScreen(Display& display, Devices devices, const Launch& launch, const std::string& error)
    : m_engine(display, {.seed = launch.seed, .dataFolder = launch.dataDirectory, .devices = devices}) {
    devices.audio.stopMusic(true);
    createUiServices(m_engine.globals);
    logFailure(error);
    // The game that failed may have ended its settings, or never made them.
    if (!GameConfig::hasInstance()) m_services.create<GameConfig>().load();
    createDeviceServices(m_services, launch);
    NativeEvent& device = NativeEvent::getInstance();
    // The page is what the player is to see.
    device.CloseStartScreen();
    device.ReportLuaError(error + PhpManager::getInstance().getMachineInfo());
    buildErrorPage(error, launch.testBuild(), [this] { m_restart = true; });
}

ErrorScreen::~ErrorScreen() {
    // The page uses the services up to its teardown.
    stageRoot().removeAllChildren();
    freeDestroyed();
    m_services.clear();
}

} // namespace mj
