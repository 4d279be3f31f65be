// Makes both sides of the bridge to the device's own code, joins them, and shows the start screen until the game
// asks to close it.
#pragma once

#include "platform/native/native_device.h"

namespace mj {

class Globals;
struct Deployment;

/// What the desktop's device side is started with: the data folder, whether the deployment's gates are on this
/// machine, and from the start values the build's kind ("isTest"), the sandbox ("sandbox"), the room link ("invite")
/// and the values laid over the start record.
NativeOptions nativeOptions(const Deployment& deployment, const Json& startValues, std::string dataDirectory);

/// Creates `NativeMemory`, the desktop's `NativeDevice`, `NativeEvent` and `NativeFiles` in `services`, and polls the
/// device with the other devices. With `withDevice` false, as on a development desktop, every call is absorbed and
/// the synchronous ones answer their stub values.
void createNativeBridge(Globals& services, NativeOptions options, bool withDevice = true);

/// The device side, if the bridge has one.
NativeDevice* nativeDevice();
/// The dictionaries that both sides share.
NativeMemory* nativeMemory();

} // namespace mj
