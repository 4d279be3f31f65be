// Makes the edition that an edition id names.
#pragma once

#include "app/platform/base_platform.h"

#include <memory>
#include <string_view>

namespace mj {

struct PlatformFactory {
    /// Nothing for an id that names no edition built here.
    static std::unique_ptr<BasePlatform> initPlatform(int platformId, PlatformHost& host);
    /// The label of the edition in the device line of reports, or "未知".
    static std::string_view label(int platformId);
};

} // namespace mj
