// The rows of the settings, the update offer, the notices, the pages the device shows and the real-name form.
#pragma once

namespace mj {

class WindowConfigMap;

void registerSettingsWindows(WindowConfigMap& windows);

} // namespace mj
