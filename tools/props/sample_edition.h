// The edition that the gallery's pages and the tests stage the game's screens over.
#pragma once

#include "app/platform/platform_host.h"
#include "app/platform/platform_manager.h"
#include "base/global.h"
#include "base/json.h"
#include "model/player/shield_data.h"
#include "net/php_manager.h"

namespace mj {

/// The device's start record of an edition that offers no sharing, so that a won hand's result offers another table,
/// over the settings of `createSampleModels`. It names a device id, so that no device's dictionary is read or written
/// for one.
inline void createSampleEdition(Globals& services) {
    const int edition = static_cast<int>(PlatformConfig::telePlatform);
    services.create<PhpManager>(Json::object({{"device_id", "sample"}, {"currPlatform", edition}}), kPlatformAndroid);
}

/// Signs nobody in, connects nowhere and sells nothing.
struct QuietPlatformHost final : PlatformHost {
    void logOut() override {}
    Json loginParams() override { return Json::object(); }
    void sendLogin(const Json&) override {}
    void reconnect() override {}
    void enterLobby() override {}
    void openPhoneLogin() override {}
    void requestWeChatToken(const std::string&) override {}
    void requestChargeList(bool) override {}
    void selectPayWay(const Shop&, bool, std::optional<ChargeType>) override {}
};

/// The sample edition with its adapters, which the table's seats ask whether they offer charging, after the
/// `ShieldData` they hear. Its server shields paying, so that the seats show their money without a charge button.
inline void createSampleEditionAtTable(Globals& services) {
    static QuietPlatformHost host;
    createSampleEdition(services);
    services.create<PlatformManager>(PhpManager::getInstance().currPlatform, host);
    ShieldData::getInstance().mmPay.set(true);
}

} // namespace mj
