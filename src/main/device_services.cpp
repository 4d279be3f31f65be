#include "main/device_services.h"

#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/platform/plugin_util.h"
#include "engine/system.h"
#include "net/php_manager.h"

namespace mj {

void createDeviceServices(Globals& services, const Launch& launch) {
    if (!NativeEvent::hasInstance()) {
        createNativeBridge(services, nativeOptions(launch.deployment, System::getStorageUserPath() + "device"));
    }
    if (!PhpManager::hasInstance()) {
        // The device's start record, which carries the deployment's start values.
        Json start = Json::decode(NativeEvent::getInstance().GetInitValue().value_or(""));
        if (!start.isObject()) start = launch.deployment.startValues;
        services
            .create<PhpManager>(start, System::getPlatform(), System::getGuid(), &PluginUtil::convertPlugin2PlatformId)
            .initExtraInfo();
    }
}

} // namespace mj
