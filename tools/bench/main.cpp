// mahjong-bench: measures the game's speed and memory in a real window, and prints one "name value unit" a line.
// `--quick` measures fewer frames and hands, only to see that everything works.
#include "base/log.h"
#include "engine/drawing/drawing_base.h"
#include "engine/event_dispatcher.h"
#include "engine/frame_loop.h"
#include "engine/motion/scheduler.h"
#include "model/table/room_config.h"
#include "platform/bitmap.h"
#include "platform/renderer.h"
#include "screens/table/room_messages.h"
#include "tools/bench/bench_display.h"
#include "tools/bench/memory.h"
#include "tools/bench/rig.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <iostream>
#include <thread>

namespace mj {
namespace {

using Clock = std::chrono::steady_clock;

struct Extent {
    /// Measured frames of each kind, after a few to warm up.
    int frames;
    /// Hands whose length is measured.
    int timedHands;
    /// The memory is compared between the ends of these hands.
    int growthFrom;
    int growthTo;
};

constexpr Extent kFull{.frames = 100, .timedHands = 10, .growthFrom = 20, .growthTo = 200};
constexpr Extent kQuick{.frames = 3, .timedHands = 1, .growthFrom = 2, .growthTo = 3};
constexpr int kWarmUpFrames = 3;
constexpr int kIdleFrames = 100;
/// Long enough for any animation that is running when the game falls still.
constexpr Millis kSettle = 5s;
/// A hand is late once the wall has no more tiles than this.
constexpr int kLateWall = 20;
constexpr int kFloorSprites = 300;
constexpr Size kFloorSprite{50, 64};

void print(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.4g} {}\n", name, value, unit);
    std::fflush(stdout);
}

double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double millis(FineMillis duration) {
    return duration.count();
}

double since(Clock::time_point start) {
    return millis(Clock::now() - start);
}

/// The floor that frames are compared with: a full-screen picture and many small blended ones on a shared sheet.
DrawList floorList(const Sprite& background, const Sprite& small) {
    Renderer renderer(kDesignPixels.toSize(), kDesignPixels);
    renderer.drawSprite(background, background.size, Matrix{});
    for (int index = 0; index < kFloorSprites; ++index) {
        const Vec2 at{static_cast<float>(index % 25) * kFloorSprite.width,
                      static_cast<float>(index / 25) * kFloorSprite.height / 1.2f};
        renderer.drawSprite(small, kFloorSprite, Matrix::translation(at));
    }
    return std::move(renderer).takeList();
}

Sprite spriteOf(Bitmap bitmap) {
    const Size size = bitmap.size.toSize();
    auto texture = std::make_shared<Texture>(Texture{.load = [bitmap = std::move(bitmap)] { return bitmap; }});
    return {.texture = std::move(texture), .size = size};
}

/// A gradient without transparency, and a translucent disc.
std::pair<Sprite, Sprite> floorSprites() {
    Bitmap background = Bitmap::filled(kDesignPixels, {});
    for (int y = 0; y < kDesignPixels.height; ++y) {
        for (int x = 0; x < kDesignPixels.width; ++x) {
            background.at(x, y) = {static_cast<std::uint8_t>(x / 5), static_cast<std::uint8_t>(y / 3), 90, 255};
        }
    }
    const PixelSize smallSize{static_cast<int>(kFloorSprite.width), static_cast<int>(kFloorSprite.height)};
    Bitmap small = Bitmap::filled(smallSize, {});
    for (int y = 0; y < smallSize.height; ++y) {
        for (int x = 0; x < smallSize.width; ++x) {
            const float dx = (x - 25.f) / 25, dy = (y - 32.f) / 32;
            const auto alpha = static_cast<std::uint8_t>(std::clamp(1 - dx * dx - dy * dy, 0.f, 1.f) * 200);
            small.at(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return {spriteOf(std::move(background)), spriteOf(std::move(small))};
}

class Bench {
public:
    Bench(Window& window, Audio& audio, Extent extent)
        : m_display(window), m_rig(m_display, &audio), m_extent(extent) {}

    void run();

private:
    struct Frame {
        /// Walking the tree, drawing and waiting until it is finished.
        double finished = 0;
        /// Timers, walk and batching.
        double own = 0;
        int drawCalls = 0;
    };
    struct Census {
        std::size_t heap = 0;
        int drawings = 0;
        int timers = 0;
        std::size_t textures = 0;
    };

    void startToLobby();
    double floorFrame();
    Frame sceneFrame();
    Frame medianFrame();
    int idleFramesDrawn();
    void reachLateTable();
    /// From the deal to the hand's end and its result, and on to the next deal.
    void finishHand(const std::function<void()>& eachFrame = {});
    void nextHand();
    Census census();

    Engine& engine() { return m_rig.game().engine(); }

    BenchDisplay m_display;
    BenchRig m_rig;
    Extent m_extent;
    std::pair<Sprite, Sprite> m_floorSprites = floorSprites();
};

void Bench::run() {
    startToLobby();
    m_rig.run(3s);

    for (int frame = 0; frame < kWarmUpFrames; ++frame) floorFrame();
    std::vector<double> floors;
    for (int frame = 0; frame < m_extent.frames; ++frame) floors.push_back(floorFrame());
    const double floor = median(floors);
    print("floor_frame_ms", floor, "ms");

    const Frame lobby = medianFrame();
    print("lobby_frame_ratio", lobby.finished / floor, "x");
    print("lobby_draw_calls", lobby.drawCalls, "calls");
    int idle = idleFramesDrawn();

    reachLateTable();
    const Frame table = medianFrame();
    print("table_frame_ratio", table.finished / floor, "x");
    print("table_draw_calls", table.drawCalls, "calls");
    print("table_scene_ms", table.own, "ms");
    idle += idleFramesDrawn();
    print("idle_frames_drawn", idle, "frames");
    print("table_rss_mb", static_cast<double>(residentBytes()) / (1 << 20), "MB");

    m_display.setDrawing(false);
    finishHand();
    m_display.setDrawing(true);
    double worst = 0;
    int lastDrawn = engine().framesDrawn();
    finishHand([&] {
        // The driver's share of a frame that was drawn is not ours.
        const int drawn = engine().framesDrawn();
        FineMillis own = m_rig.gameTime();
        if (drawn != lastDrawn) own -= m_display.presentTime() - m_display.batchingTime();
        lastDrawn = drawn;
        worst = std::max(worst, millis(own));
    });
    print("worst_frame_ms", worst, "ms");
    m_display.setDrawing(false);

    std::vector<double> hands;
    for (int hand = 0; hand < m_extent.timedHands; ++hand) {
        const auto started = Clock::now();
        if (!m_rig.runUntil([] { return !BenchRig::playing(); }, 20min)) throw std::runtime_error("a hand never ends");
        hands.push_back(since(started));
        nextHand();
    }
    print("hand_ms", median(hands), "ms");

    std::optional<Census> first, from, to;
    for (int hand = 1; hand <= m_extent.growthTo; ++hand) {
        finishHand();
        if (hand == 1) first = census();
        if (hand == m_extent.growthFrom) from = census();
        if (hand == m_extent.growthTo) to = census();
    }
    const double between = m_extent.growthTo - m_extent.growthFrom;
    print("growth_kb_per_hand", (static_cast<double>(to->heap) - static_cast<double>(from->heap)) / 1024 / between,
          "kB");
    // Counted at the deal of the next hand.
    for (const auto& [when, census] : {std::pair{"first", first}, {"from", from}, {"last", to}}) {
        print(fmt::format("drawings_after_{}_hand", when), census->drawings, "drawings");
        print(fmt::format("timers_after_{}_hand", when), census->timers, "timers");
        print(fmt::format("textures_after_{}_hand", when), static_cast<double>(census->textures), "textures");
    }
}

void Bench::startToLobby() {
    m_rig.startGame();
    std::optional<int> drawnAtSignIn;
    // As the client's own loop does: a frame at most every 16 ms, on the real clock.
    for (auto last = Clock::now(); !drawnAtSignIn || engine().framesDrawn() == *drawnAtSignIn;) {
        const auto now = Clock::now();
        m_rig.runFrame(now - std::exchange(last, now));
        if (!drawnAtSignIn && BenchRig::signedInLobby()) drawnAtSignIn = engine().framesDrawn();
        if (since(now) > 20'000) throw std::runtime_error("no signed-in lobby within 20 s");
        std::this_thread::sleep_until(now + BenchRig::kFrame);
    }
    print("start_ms", processAge(), "ms");
}

double Bench::floorFrame() {
    const auto started = Clock::now();
    const DrawList list = floorList(m_floorSprites.first, m_floorSprites.second);
    m_display.presentFinished(list);
    return since(started);
}

Bench::Frame Bench::sceneFrame() {
    const auto started = Clock::now();
    Scheduler::getInstance().advance(BenchRig::kFrame);
    const double timers = since(started);
    const auto walked = Clock::now();
    const DrawList list = engine().record();
    const double walk = since(walked);
    m_display.presentFinished(list);
    return {.finished = since(walked),
            .own = timers + walk + millis(m_display.batchingTime()),
            .drawCalls = m_display.drawCalls()};
}

Bench::Frame Bench::medianFrame() {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) sceneFrame();
    std::vector<double> finished, own, calls;
    for (int frame = 0; frame < m_extent.frames; ++frame) {
        const Frame measured = sceneFrame();
        finished.push_back(measured.finished);
        own.push_back(measured.own);
        calls.push_back(measured.drawCalls);
    }
    return {.finished = median(finished), .own = median(own), .drawCalls = static_cast<int>(median(calls))};
}

int Bench::idleFramesDrawn() {
    // The client's own loop on the real clock, with the server silent as between two turns, once the animations that
    // were running have played out. What loops on (the lobby's and the table's ambient motion) still changes the
    // picture; a frame drawn counts only when it shows the picture that was already on the screen.
    for (Millis left = kSettle; left > 0ms; left -= BenchRig::kFrame) engine().runFrame(BenchRig::kFrame);
    const int before = m_display.repeatsPresented();
    int frames = 0;
    runFrameLoop(engine(), [&] { return ++frames == kIdleFrames; });
    return m_display.repeatsPresented() - before;
}

void Bench::reachLateTable() {
    m_display.setDrawing(false);
    if (!m_rig.sitDown()) throw std::runtime_error("no seat at a table");
    for (int hand = 0;; ++hand) {
        EventDispatcher::getInstance().dispatch(AskAi{.on = true});
        const auto late = [] { return !BenchRig::playing() || G_RoomCfg->remainNum.get() <= kLateWall; };
        if (!m_rig.runUntil(late, 20min)) throw std::runtime_error("a hand never ends");
        if (BenchRig::playing()) break;
        if (hand == 5) throw std::runtime_error("five hands ended early");
        nextHand();
    }
    m_display.setDrawing(true);
    m_rig.runFrame(BenchRig::kFrame);
}

void Bench::finishHand(const std::function<void()>& eachFrame) {
    const auto frame = [&] {
        m_rig.runFrame(BenchRig::kFrame);
        if (eachFrame) eachFrame();
    };
    for (Millis left = 20min; BenchRig::playing(); left -= BenchRig::kFrame) {
        if (left <= 0ms) throw std::runtime_error("a hand never ends");
        frame();
    }
    // A drawn hand opens no result; a won or lost one does after its animation.
    for (Millis left = 8s; left > 0ms && !BenchRig::resultShown(); left -= BenchRig::kFrame) frame();
    for (Millis left = 2s; left > 0ms; left -= BenchRig::kFrame) frame();
    nextHand();
}

void Bench::nextHand() {
    if (WindowManager::hasInstance()) {
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverLosePopu);
    }
    EventDispatcher::getInstance().dispatch(RequestReady{});
    if (!m_rig.runUntil(BenchRig::playing, 60s)) throw std::runtime_error("no next hand");
    EventDispatcher::getInstance().dispatch(AskAi{.on = true});
}

Bench::Census Bench::census() {
    // What the textures are is only known once the scene is drawn.
    m_display.setDrawing(true);
    m_display.presentFinished(engine().record());
    m_display.setDrawing(false);
    return {.heap = heapBytes(),
            .drawings = DrawingBase::liveCount(),
            .timers = Scheduler::getInstance().runningCount(),
            .textures = m_display.textureCount()};
}

} // namespace
} // namespace mj

int main(int argc, char** argv) try {
    using namespace mj;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "--quick")) {
        std::cerr << "usage: mahjong-bench [--quick]\n";
        return 2;
    }
    bool failed = false;
    const Scope scope;
    listenToLog(scope, [](std::string_view) {});
    listenToErrors(scope, [&](std::string_view message) {
        std::cerr << "error: " << message << '\n';
        failed = true;
    });
    Window window({.title = "mahjong-bench", .size = kDesignPixels});
    const auto audio = openAudio();
    Bench(window, *audio, arguments.empty() ? kFull : kQuick).run();
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "mahjong-bench: " << error.what() << '\n';
    return 1;
}
