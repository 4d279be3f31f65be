/*
 * Creates the native services in the order in which they depend on each other and connects them to
 * the engine. The memory comes first, then the optional device, then the event bridge and the file
 * service, which both receive the memory and the device pointer. With a device, each poll feeds
 * due recorded input and then polls the device, while routed input is noted on its tape. The start
 * screen is created last, if the device shows one, and goes when the device signals that it has
 * closed.
 */
#include "app/native/native_bridge.h"

#include "app/native/native_event.h"
#include "app/native/native_files.h"
#include "engine/drawing/stage.h"
#include "engine/motion/scheduler.h"
#include "engine/services.h"
#include "engine/system.h"
#include "model/settings/deployment.h"
#include "ui/layers/scene_loader.h"

namespace mj {
namespace {

Global<NativeMemory> TheNativeMemory;
Global<NativeDevice> TheNativeDevice;

/// What the device shows from the start until the game is ready to be seen.
class StartScreen : public Owner {
public:
    static constexpr int kLevel = 10000;

    explicit StartScreen(NativeDevice& device) {
        m_view = SceneLoader::load(stageRoot(), "startScreen");
        // The high level is meant to keep the screen above the scenes that load beneath it.
        m_view->setLevel(kLevel);
        // Nothing beneath it may be touched while it shows.
        m_view->setEventTouch([](const Touch&) {});
        device.startScreenClosed.connect(*this, [this] { m_view.destroy(); });
    }

protected:
    // Covers the case in which the service ends before the device has reported the start screen
    // closed.
    void teardown() override { m_view.destroy(); }

private:
    Handle<DrawingBase> m_view;
};

Global<StartScreen> TheStartScreen;

// Compares the text only; no name is resolved, so another name for this machine does not count.
bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

} // namespace

NativeOptions nativeOptions(const Deployment& deployment, const Json& start, std::string dataDirectory) {
    // Starts as false when there are no gates, since the loop would otherwise leave an empty list
    // counted as local. One gate elsewhere is enough to make the result false: a local gate
    // followed by a remote one gives true, then false.
    bool local = !deployment.normal.gates.empty();
    for (const Gate& gate : deployment.normal.gates) local = local && isLoopback(gate.ip);
    return {.dataDirectory = std::move(dataDirectory),
            .testBuild = start["isTest"].asInt() != 0,
            .sandbox = start["sandbox"].asInt() != 0,
            .startValues = start,
            .inviteLink = start["invite"],
            .serverIsLocal = local};
}

void createNativeBridge(Globals& services, NativeOptions options, bool withDevice) {
    NativeMemory& memory = services.create(TheNativeMemory);
    NativeDevice* device = nullptr;
    // Where the game's pictures and sounds look for what was downloaded.
    if (options.imageDirectory.empty()) options.imageDirectory = System::getStorageImagePath();
    // Only empty paths are filled in, so a directory chosen by the caller stays. All of this has
    // to happen before `options` is moved into the device below.
    if (options.audioDirectory.empty()) options.audioDirectory = System::getStorageAudioPath();
    if (options.dumpFile.empty()) options.dumpFile = System::getDumpPath();
    // Recorded input is timed by the game's own clock, so that a playback keeps the pace of the recording.
    options.clock = [] { return std::chrono::duration_cast<Millis>(Scheduler::getInstance().now()); };
    if (withDevice) device = &services.create(TheNativeDevice, memory, Services::devices().http, std::move(options));
    NativeEvent& bridge = services.create<NativeEvent>(memory, device);
    services.create<NativeFiles>(memory, device, System::getPlatform() == kPlatformAndroid);
    // Without a device the memory, the bridge and the file service still exist, with a null device
    // pointer; only the connections below are left out.
    if (!device) return;
    Services::getInstance().polled.connect(bridge, [device] {
        // Recorded input that is due enters through the same feed as live input, and before the
        // device is polled in the same round.
        for (Input& input : device->replayDue()) Services::getInstance().input.feed(std::move(input));
        device->poll();
    });
    Services::getInstance().input.routed.connect(bridge, [device](const Input& input) { device->tape().note(input); });
    device->frameRateRequested.connect(bridge, [](int framesPerSecond) { System::setFrameRate(framesPerSecond); });
    if (device->startScreenShown()) services.create(TheStartScreen, *device);
}

NativeDevice* nativeDevice() {
    return TheNativeDevice.get();
}

NativeMemory* nativeMemory() {
    return TheNativeMemory.get();
}

} // namespace mj
