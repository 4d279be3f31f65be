/*
 * Turns an edition id into a newly made edition that the caller owns, and into a label for
 * reports. Both functions try the fixed ids first and then look for a channel row.
 */
#include "app/platform/platform_factory.h"

#include "app/platform/channel_platforms.h"
#include "base/log.h"
#include "net/php_manager.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("PlatformFactory");

} // namespace

std::unique_ptr<BasePlatform> PlatformFactory::initPlatform(int platformId, PlatformHost& host) {
    switch (static_cast<PlatformConfig>(platformId)) {
    case PlatformConfig::basePlatform: return std::make_unique<MainPlatform>(host);
    case PlatformConfig::applePlatform:
        logger.printInfo("当前版本{}", label(platformId));
        return std::make_unique<ApplePlatform>(host);
    case PlatformConfig::egamePlatform: return std::make_unique<EgamePlatform>(host);
    default: break;
    }
    if (const ChannelEdition* row = findChannelEdition(platformId))
        return std::make_unique<ChannelPlatform>(host, *row);
    // Null is an expected answer: PlatformManager tests for it and makes a MainPlatform instead.
    return nullptr;
}

std::string_view PlatformFactory::label(int platformId) {
    // egamePlatform has a case in initPlatform but none here, so its label comes from its channel
    // row, or is "未知" without one.
    switch (static_cast<PlatformConfig>(platformId)) {
    case PlatformConfig::basePlatform: return "主版本";
    case PlatformConfig::applePlatform: return "苹果主版本";
    default: break;
    }
    if (const ChannelEdition* row = findChannelEdition(platformId)) return row->label;
    return "未知";
}

} // namespace mj
