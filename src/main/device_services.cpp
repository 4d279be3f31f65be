#include "main/device_services.h"

#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/native/native_files.h"
#include "app/platform/plugin_util.h"
#include "engine/system.h"
#include "net/php_manager.h"

namespace mj {
namespace {

/// The application id that the crash-report server knows the game by.
constexpr char kDumpAppId[] = "11";
constexpr Millis kDumpTimeout = 5000ms;

} // namespace

// The error page may follow a game whose device services outlived it, or come before any were made.
void createDeviceServices(Globals& services, const Launch& launch) {
    if (!NativeEvent::hasInstance()) {
        NativeOptions options =
            nativeOptions(launch.deployment, launch.startValues, System::getStorageUserPath() + "device");
        options.browser = launch.browser;
        createNativeBridge(services, std::move(options));
    }
    if (!PhpManager::hasInstance()) {
        // The device's start record, which carries the deployment's start values.
        Json start = Json::decode(NativeEvent::getInstance().GetInitValue().value_or(""));
        if (!start.isObject()) start = launch.startValues;
        PhpManager& php = services.create<PhpManager>(start, System::getPlatform(), System::getGuid(),
                                                      &PluginUtil::convertPlugin2PlatformId);
        if (launch.edition) php.currPlatform = *launch.edition;
        php.initExtraInfo();
        usePicturePacks();
        // A crash dump of an earlier run goes to the crash-report server once a start, and only over Wi-Fi.
        NativeFiles::getInstance().uploadDump(kDumpAppId, launch.deployment.crashReportUrl, System::getDumpFile(),
                                              kDumpTimeout, php.net == "wifi");
    }
}

} // namespace mj
