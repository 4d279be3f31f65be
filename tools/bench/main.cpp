// mahjong-bench: measures the game's speed and memory in a real window, and prints one "name value unit" a line.
// A table is measured in every rule set that the stand-in plays: its figures are printed as "name.set value unit",
// and the worst of them under the plain name. `--quick` measures fewer frames and hands, only to see that everything
// works. `--breakdown lobby` prints, for the lobby as a new player sees it and once its popups are closed, each draw
// call of a frame with the pixels it shades.
// `--repeat-scene SET FRAMES` brings a late table of the rule set SET up as the full run does and then repeats only its
// scene frame (timers, recording and batching) FRAMES times, so that a profiler sees nothing else, and then prints
// its figures and each draw call of one more such frame; under
// `valgrind --tool=callgrind --toggle-collect='*Bench::repeatScene*'` it gives the instructions of that frame alone.
// `--frames SET` measures only the slowest frame of a hand at the tables of that rule set ("all" for every one),
// and prints the slowest frames with what each spent; `--quick` before it makes it shorter.
// The game plays its sounds through the machine's audio device, or SDL's dummy driver where there is none, so that
// the figures are a player's; `--no-sound` opens none, for the figures without sound.
#include "base/files.h"
#include "base/log.h"
#include "engine/drawing/drawing_base.h"
#include "engine/event_dispatcher.h"
#include "engine/frame_loop.h"
#include "engine/motion/scheduler.h"
#include "model/game_types.h"
#include "model/table/room_config.h"
#include "platform/audio.h"
#include "platform/bitmap.h"
#include "platform/gl/sheet_maker.h"
#include "platform/renderer.h"
#include "screens/guide/guide_manager.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "support/journey/rule_sets.h"
#include "tools/bench/bench_display.h"
#include "tools/bench/memory.h"
#include "tools/bench/rig.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iostream>
#include <span>
#include <thread>

namespace mj {
namespace {

using Clock = std::chrono::steady_clock;

struct Extent {
    /// Measured frames of each kind, after a few to warm up.
    int frames;
    /// Frames of the client's own loop in which idle frames are counted.
    int idleFrames;
    /// Hands whose length is measured.
    int timedHands;
    /// The memory is compared between the ends of these hands.
    int growthFrom;
    int growthTo;
    /// Whether the slowest frame is looked for in a whole drawn hand, or only from its result on.
    bool wholeHandDrawn;
    /// How long the result and the next deal are drawn for the slowest frame.
    Millis resultDrawn;
};

constexpr Extent kFull{.frames = 100,
                       .idleFrames = 100,
                       .timedHands = 10,
                       .growthFrom = 20,
                       .growthTo = 200,
                       .wholeHandDrawn = true,
                       .resultDrawn = 2s};
constexpr Extent kQuick{.frames = 3,
                        .idleFrames = 10,
                        .timedHands = 1,
                        .growthFrom = 2,
                        .growthTo = 3,
                        .wholeHandDrawn = false,
                        .resultDrawn = 500ms};
constexpr int kWarmUpFrames = 3;
/// Frames are compared with the floor by turns, in runs this long, so that both meet the same load on the machine.
constexpr int kRunFrames = 10;
/// A won or lost hand opens its result within this, after the win's animation; a drawn one opens none.
constexpr Millis kResultWait = 8s;
/// How long a result stays open before the player is ready again.
constexpr Millis kResultRead = 2s;
/// Long enough for any animation that is running when the game falls still.
constexpr Millis kSettle = 5s;
/// A hand is late once no more than this part of its wall is left. Most hands are won before that, with about half
/// of the wall left; of these many hands, one gets there.
constexpr int kLateWallPart = 3;
constexpr int kHandsToLateWall = 50;
/// The slowest frames that a profile prints.
constexpr int kProfiledFrames = 8;
/// How long the memory's census waits, on the real clock, for the effects of the hands before to play out.
constexpr auto kEffectsPlayOut = std::chrono::seconds(30);
constexpr int kFloorSprites = 300;

constexpr std::string_view kUsage =
    "usage: mahjong-bench [--quick] [--no-sound] [--breakdown lobby | --repeat-scene SET FRAMES | --frames SET|all]\n"
    "The game plays its sounds, through the machine's audio device or, where it has none, through SDL's dummy\n"
    "driver, which plays them to nobody at a loudspeaker's pace. --no-sound opens no device: nothing is decoded or\n"
    "played, for the figures without sound.\n";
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

/// What one frame of a hand spent, for the profile of the slowest.
struct FrameCost {
    int index = 0;
    double own = 0;
    double timers = 0;
    double record = 0;
    double batching = 0;
    TextureWork work;
    /// What happened in this frame, or the last thing that did and how many frames ago.
    std::string event;
};

void printProfile(std::string_view set, std::vector<FrameCost> frames) {
    const auto count = std::min<std::size_t>(frames.size(), kProfiledFrames);
    std::ranges::partial_sort(frames, frames.begin() + static_cast<std::ptrdiff_t>(count),
                              [](const FrameCost& a, const FrameCost& b) { return a.own > b.own; });
    for (const FrameCost& frame : std::span(frames).first(count)) {
        const TextureWork& work = frame.work;
        const double placing = millis(work.uploads + work.scans + work.copies + work.renewals);
        fmt::print(
            "frames.{} {:.2f} ms: timers {:.2f}, record {:.2f}, batching {:.2f} (uploads {:.2f} of {}, scans "
            "{:.2f}, copies {:.2f} of {} ({} moved), renewals {:.2f}, rest {:.2f}), other {:.2f}; frame {}, {}\n",
            set, frame.own, frame.timers, frame.record, frame.batching, millis(work.uploads), work.uploaded,
            millis(work.scans), millis(work.copies), work.copied, work.moved, millis(work.renewals),
            frame.batching - placing, frame.own - frame.timers - frame.record - frame.batching, frame.index,
            frame.event);
    }
    std::fflush(stdout);
}

class Bench {
public:
    /// `bare` is the memory of the window before the game started.
    Bench(Window& window, Audio& audio, Extent extent, const MemoryUse& bare)
        : m_display(window), m_rig(m_display, &audio), m_extent(extent), m_bare(bare),
          m_secondContext(window.secondContextBytes()) {}

    void run();
    /// The figures of each draw call in a lobby frame, beside those of the floor.
    void breakDownLobby();
    /// Reaches a late table of these rules and repeats its scene frame.
    void profileScene(GameType rules, int frames);
    /// The slowest frame of a hand at the tables of these rule sets (all when none), and the profile of its frames.
    void profile(const std::optional<std::string>& set);

private:
    struct Frame {
        /// Walking the tree, drawing and waiting until it is finished.
        double finished = 0;
        /// Timers, walk and batching.
        double own = 0;
        int drawCalls = 0;
    };
    /// Median figures of scene frames, and their time against the floor's, measured by turns.
    struct Measured {
        Frame frame;
        double ratio = 0;
    };
    /// The figures of one rule set's table.
    struct Table {
        Frame frame;
        double ratio = 0;
        int idle = 0;
        double residentMb = 0;
        /// Where what it holds above the bare window's goes.
        std::vector<MemoryAccount> accounts;
        double worstFrame = 0;
        double hand = 0;
    };
    struct Census {
        std::size_t heap = 0;
        int drawings = 0;
        int timers = 0;
        std::size_t textures = 0;
    };

    void startToLobby();
    /// Starts, and lets the signed-in lobby fetch what it asks for, undrawn, before drawing again.
    void settleInLobby();
    double floorFrame();
    Frame sceneFrame();
    /// Kept apart so that a profiler can count what it does alone.
    [[gnu::noinline]] void repeatScene(int frames);
    Frame medianFrame();
    /// Lets go of the textures that the last scene frame named, once its frames are over, so that the memory measured
    /// afterwards is the game's alone; the next scene frame then records afresh.
    void forgetSceneFrame() {
        m_list.states.clear();
        m_list.runs.clear();
        m_list.recording = 0;
    }
    /// Scene frames by turns with floor frames.
    Measured againstFloor();
    int idleFramesDrawn();
    /// The median of many floor frames, and of what showing them took.
    void measureFloor();
    /// The processor time of all threads for one of many `frame`s, in milliseconds.
    double processorTime(const std::function<void()>& frame);
    /// Draws `frame` once more, keeping what each draw call did, and prints it under `name`.
    void printBreakdown(std::string_view name, const std::function<void()>& frame);
    /// Sits down at a table of these rules, measures it, and goes back to the lobby.
    Table measureTable(GameType rules);
    void reachLateTable(GameType rules);
    /// Our own work in the slowest frame of a hand, from its deal to the next one; what each frame spent, if asked.
    double worstFrame(std::vector<FrameCost>* frames = nullptr);
    double medianHand();
    /// The memory and what lives between hands, over many of them.
    void measureGrowth();
    /// One frame of the rig, and whatever is measured in it.
    using Step = std::function<void()>;
    Step plainStep() {
        return [this] { m_rig.runFrame(BenchRig::kFrame); };
    }
    /// Until the hand is over, and then until its result opens; a drawn hand opens none.
    void playOut(const Step& step);
    /// From the deal to the hand's end and its result, which is left open for a while.
    void finishHand();
    /// Closes the result and readies the player, until the next hand is dealt.
    void nextHand(const Step& step);
    void nextHand() { nextHand(plainStep()); }
    Census census();

    Engine& engine() { return m_rig.game().engine(); }

    BenchDisplay m_display;
    BenchRig m_rig;
    Extent m_extent;
    MemoryUse m_bare;
    std::size_t m_secondContext;
    /// Made for the floor's frames and let go of after them, so that the table's memory is the game's alone.
    std::optional<std::pair<Sprite, Sprite>> m_floorSprites;
    /// The scene frame's last list, and the room of the one before, which the next records into.
    DrawList m_list;
    DrawList m_spare;
};

/// Each account of what a table holds above the bare window, and their sum, in MB.
void printAccounts(std::string_view suffix, const std::vector<MemoryAccount>& accounts) {
    double sum = 0;
    for (const MemoryAccount& account : accounts) {
        print(fmt::format("table_rss_{}_mb{}", account.name, suffix), account.bytes / (1 << 20), "MB");
        sum += account.bytes;
    }
    print(fmt::format("table_rss_above_window_mb{}", suffix), sum / (1 << 20), "MB");
}

void Bench::run() {
    settleInLobby();

    measureFloor();

    const Measured lobby = againstFloor();
    print("lobby_frame_ratio", lobby.ratio, "x");
    print("lobby_draw_calls", lobby.frame.drawCalls, "calls");
    const int lobbyIdle = idleFramesDrawn();
    print("idle_frames_drawn.lobby", lobbyIdle, "frames");

    // Each rule set's figures as it is measured, then the worst of them all.
    const std::vector<GameType> rules = playedRuleSets(m_rig.server);
    if (rules.empty()) throw std::runtime_error("no rule set is played");
    Table worst;
    for (const GameType type : rules) {
        const Table table = measureTable(type);
        worst.ratio = std::max(worst.ratio, table.ratio);
        worst.frame.own = std::max(worst.frame.own, table.frame.own);
        worst.frame.drawCalls = std::max(worst.frame.drawCalls, table.frame.drawCalls);
        worst.idle = std::max(worst.idle, table.idle);
        if (table.residentMb > worst.residentMb) {
            worst.residentMb = table.residentMb;
            worst.accounts = table.accounts;
        }
        worst.worstFrame = std::max(worst.worstFrame, table.worstFrame);
        worst.hand = std::max(worst.hand, table.hand);
        if (type == rules.front()) measureGrowth();
        if (!m_rig.leaveTable()) throw std::runtime_error("the lobby is out of reach from the table");
    }
    print("table_frame_ratio", worst.ratio, "x");
    print("table_draw_calls", worst.frame.drawCalls, "calls");
    print("table_scene_ms", worst.frame.own, "ms");
    print("idle_frames_drawn", lobbyIdle + worst.idle, "frames");
    print("table_rss_mb", worst.residentMb, "MB");
    printAccounts("", worst.accounts);
    print("worst_frame_ms", worst.worstFrame, "ms");
    print("hand_ms", worst.hand, "ms");
}

void Bench::breakDownLobby() {
    settleInLobby();
    measureFloor();
    // The processor time of all threads, the driver's included, is less at the mercy of other work on the machine.
    const double floorCpu = processorTime([this] { floorFrame(); });
    print("floor_frame_cpu_ms", floorCpu, "ms");
    printBreakdown("floor", [this] { floorFrame(); });

    print("lobby_frame_ratio", againstFloor().ratio, "x");
    print("lobby_frame_cpu_ratio", processorTime([this] { sceneFrame(); }) / floorCpu, "x");
    printBreakdown("lobby", [this] { sceneFrame(); });

    // What a returning player sees, once the popups of the new player's lobby and the shade beneath them are gone.
    m_display.setDrawing(false);
    for (int round = 0; round < 5 && !WindowManager::getInstance().getVisibleTb().empty(); ++round) {
        BenchRig::closePopups();
        m_rig.run(1s);
    }
    m_rig.run(kSettle);
    m_display.setDrawing(true);
    print("lobby_frame_ratio.returning", againstFloor().ratio, "x");
    print("lobby_frame_cpu_ratio.returning", processorTime([this] { sceneFrame(); }) / floorCpu, "x");
    printBreakdown("lobby.returning", [this] { sceneFrame(); });
}

double Bench::processorTime(const std::function<void()>& frame) {
    for (int warmUp = 0; warmUp < kWarmUpFrames; ++warmUp) frame();
    const std::clock_t started = std::clock();
    for (int measured = 0; measured < m_extent.frames; ++measured) frame();
    const std::clock_t ended = std::clock();
    forgetSceneFrame();
    return 1000.0 * static_cast<double>(ended - started) / CLOCKS_PER_SEC / m_extent.frames;
}

void Bench::measureFloor() {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) floorFrame();
    std::vector<double> floors, shows;
    for (int frame = 0; frame < m_extent.frames; ++frame) {
        floors.push_back(floorFrame());
        shows.push_back(millis(m_display.showTime()));
    }
    m_floorSprites.reset();
    print("floor_frame_ms", median(floors), "ms");
    // Left out of every frame's time: the copy of the drawn frame to the screen, or on the offscreen driver to memory.
    print("frame_show_ms", median(shows), "ms");
}

void Bench::printBreakdown(std::string_view name, const std::function<void()>& frame) {
    m_display.keepBreakdown(true);
    frame();
    m_display.keepBreakdown(false);
    forgetSceneFrame();
    double blended = 0;
    double opaque = 0;
    int call = 0;
    for (const DrawCallFigures& figures : m_display.breakdown()) {
        fmt::print("{}.call {:>2} texture {:>3} {:>4}x{:<4} {:<7} quads {:>4} pixels {:>8.0f} {:<6} at {:.0f},{:.0f} "
                   "{:.0f}x{:.0f} {}{}\n",
                   name, ++call, figures.texture, figures.textureSize.width, figures.textureSize.height,
                   figures.painting ? "painted" : "", figures.quads, figures.pixels,
                   figures.blended ? "blend" : "opaque", figures.bounds.x, figures.bounds.y, figures.bounds.width,
                   figures.bounds.height, figures.program, figures.handedOver ? ", handed over" : "");
        (figures.blended ? blended : opaque) += figures.pixels;
    }
    print(fmt::format("{}.draw_calls", name), call, "calls");
    print(fmt::format("{}.pixels_blended", name), blended / 1e6, "Mpx");
    print(fmt::format("{}.pixels_opaque", name), opaque / 1e6, "Mpx");
}

void Bench::profileScene(GameType rules, int frames) {
    settleInLobby();
    reachLateTable(rules);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) sceneFrame();
    repeatScene(frames);
    const Frame frame = medianFrame();
    print(fmt::format("table_scene_ms.{}", GameTagImageTb(rules)), frame.own, "ms");
    print(fmt::format("table_draw_calls.{}", GameTagImageTb(rules)), frame.drawCalls, "calls");
    printBreakdown(fmt::format("table.{}", GameTagImageTb(rules)), [this] { sceneFrame(); });
}

void Bench::repeatScene(int frames) {
    for (int frame = 0; frame < frames; ++frame) sceneFrame();
}

Bench::Table Bench::measureTable(GameType rules) {
    const std::string set(GameTagImageTb(rules));
    const auto figure = [&](std::string_view name, double value, std::string_view unit) {
        print(fmt::format("{}.{}", name, set), value, unit);
    };
    Table table;
    reachLateTable(rules);
    const Measured measured = againstFloor();
    table.frame = measured.frame;
    table.ratio = measured.ratio;
    figure("table_frame_ratio", table.ratio, "x");
    figure("table_draw_calls", table.frame.drawCalls, "calls");
    figure("table_scene_ms", table.frame.own, "ms");
    table.idle = idleFramesDrawn();
    figure("idle_frames_drawn", table.idle, "frames");
    table.residentMb = static_cast<double>(residentBytes()) / (1 << 20);
    figure("table_rss_mb", table.residentMb, "MB");
    table.accounts = accountMemory(m_bare, MemoryUse::now(), m_secondContext);
    printAccounts("." + set, table.accounts);
    const TextureStore::HeldBytes textures = m_display.textureBytes();
    for (const auto& [name, bytes] : {std::pair{"sheets", textures.sheets},
                                      {"spare_sheets", textures.spareSheets},
                                      {"sheets_made_ahead", SheetMaker::readyBytes()},
                                      {"pictures", textures.pictures},
                                      {"paintings", textures.paintings},
                                      {"undrawn", textures.undrawn}}) {
        figure(fmt::format("table_rss_gpu_textures_{}_mb", name), static_cast<double>(bytes) / (1 << 20), "MB");
    }

    m_display.setDrawing(false);
    finishHand();
    nextHand();
    table.worstFrame = worstFrame();
    figure("worst_frame_ms", table.worstFrame, "ms");
    table.hand = medianHand();
    figure("hand_ms", table.hand, "ms");
    return table;
}

void Bench::profile(const std::optional<std::string>& set) {
    settleInLobby();
    m_display.setDrawing(false);
    bool found = false;
    for (const GameType rules : playedRuleSets(m_rig.server)) {
        const std::string tag(GameTagImageTb(rules));
        if (set && *set != tag) continue;
        found = true;
        reachLateTable(rules);
        m_display.setDrawing(false);
        finishHand();
        nextHand();
        std::vector<FrameCost> frames;
        print(fmt::format("worst_frame_ms.{}", tag), worstFrame(&frames), "ms");
        printProfile(tag, std::move(frames));
        if (!m_rig.leaveTable()) throw std::runtime_error("the lobby is out of reach from the table");
    }
    if (!found) throw std::runtime_error(fmt::format("no rule set {} is played", set.value_or("")));
}

double Bench::worstFrame(std::vector<FrameCost>* frames) {
    double worst = 0;
    int lastDrawn = engine().framesDrawn();
    std::string lastEvent = "the deal";
    int sinceEvent = 0;
    const auto measure = [&](std::vector<std::string> events) {
        // The driver's share of a frame, its polling for input and, if it was drawn, the drawing, is not ours.
        const int drawn = engine().framesDrawn();
        const bool wasDrawn = drawn != lastDrawn;
        FineMillis own = m_rig.gameTime() - m_display.lastInputTime();
        if (wasDrawn) own -= m_display.presentTime() - m_display.batchingTime();
        lastDrawn = drawn;
        worst = std::max(worst, millis(own));
        if (!frames) return;
        FrameCost cost{.index = static_cast<int>(frames->size()),
                       .own = millis(own),
                       .timers = millis(engine().lastFrameTimes().timers)};
        if (wasDrawn) {
            cost.record = millis(engine().lastFrameTimes().record);
            cost.batching = millis(m_display.batchingTime());
            cost.work = m_display.textureWork();
            if (cost.work.renewed) events.emplace_back("sheets renewed");
        }
        if (events.empty()) {
            cost.event = fmt::format("{} frames after {}", ++sinceEvent, lastEvent);
        } else {
            cost.event = fmt::format("{}", fmt::join(events, ", "));
            lastEvent = cost.event;
            sinceEvent = 0;
        }
        frames->push_back(std::move(cost));
    };
    const auto tipShown = [] {
        return GuideManager::hasInstance() && GuideManager::getInstance().tipLayout() != nullptr;
    };
    const Step step = [&] {
        const bool playing = BenchRig::playing();
        const bool result = BenchRig::resultShown();
        const bool tip = tipShown();
        const int written = filesWrittenOnThisThread();
        m_rig.runFrame(BenchRig::kFrame);
        std::vector<std::string> events;
        if (playing != BenchRig::playing()) events.emplace_back(playing ? "hand over" : "deal");
        if (result != BenchRig::resultShown()) events.emplace_back(result ? "result closed" : "result shown");
        if (tip != tipShown()) events.emplace_back(tip ? "tip gone" : "tip shown");
        // A file written in the frame waited for the disk.
        if (const int files = filesWrittenOnThisThread() - written)
            events.emplace_back(fmt::format("{} files written", files));
        measure(std::move(events));
    };
    m_display.setDrawing(m_extent.wholeHandDrawn);
    playOut(step);
    // The result is drawn in any case, and so is the next deal.
    m_display.setDrawing(true);
    for (Millis left = m_extent.resultDrawn; left > 0ms; left -= BenchRig::kFrame) step();
    nextHand(step);
    for (Millis left = m_extent.resultDrawn; left > 0ms; left -= BenchRig::kFrame) step();
    m_display.setDrawing(false);
    return worst;
}

double Bench::medianHand() {
    std::vector<double> hands;
    for (int hand = 0; hand < m_extent.timedHands; ++hand) {
        // Less the driver's polling for input: a hand runs thousands of frames back to back, and a window's poll of
        // its display server, a few microseconds in a frame of 16 ms, would otherwise weigh more than the game.
        const auto started = Clock::now();
        const FineMillis polled = m_display.inputTime();
        if (!m_rig.runUntil([] { return !BenchRig::playing(); }, 20min)) throw std::runtime_error("a hand never ends");
        hands.push_back(since(started) - millis(m_display.inputTime() - polled));
        finishHand();
        nextHand();
    }
    return median(hands);
}

void Bench::measureGrowth() {
    std::optional<Census> first, from, to;
    for (int hand = 1; hand <= m_extent.growthTo; ++hand) {
        finishHand();
        nextHand();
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
    // As the client's own loop does: a frame at most every 16 ms, on the real clock. The limit is counted from the
    // start and leaves room for a profiler, which makes every frame many times slower.
    const auto started = Clock::now();
    for (auto last = started; !drawnAtSignIn || engine().framesDrawn() == *drawnAtSignIn;) {
        const auto now = Clock::now();
        m_rig.runFrame(now - std::exchange(last, now));
        if (!drawnAtSignIn && BenchRig::signedInLobby()) drawnAtSignIn = engine().framesDrawn();
        if (since(started) > 600'000) throw std::runtime_error("no signed-in lobby within 10 min");
        std::this_thread::sleep_until(now + BenchRig::kFrame);
    }
    print("start_ms", processAge(), "ms");
}

void Bench::settleInLobby() {
    startToLobby();
    m_display.setDrawing(false);
    m_rig.run(3s);
    m_display.setDrawing(true);
}

double Bench::floorFrame() {
    const auto started = Clock::now();
    if (!m_floorSprites) m_floorSprites = floorSprites();
    const DrawList list = floorList(m_floorSprites->first, m_floorSprites->second);
    const double recorded = since(started);
    return recorded + millis(m_display.presentFinished(list));
}

Bench::Frame Bench::sceneFrame() {
    const auto started = Clock::now();
    Scheduler::getInstance().advance(BenchRig::kFrame);
    const double timers = since(started);
    const auto walked = Clock::now();
    // Into the list before the last, as the engine records into a list that it no longer wants, copying from the last
    // what did not change.
    DrawList list = engine().record(std::move(m_spare), &m_list);
    const double walk = since(walked);
    const double drawn = millis(m_display.presentFinished(list));
    // Its room is kept, but not the textures that it names.
    m_spare = std::exchange(m_list, std::move(list));
    m_spare.states.clear();
    m_spare.runs.clear();
    return {.finished = walk + drawn,
            .own = timers + walk + millis(m_display.batchingTime()),
            .drawCalls = m_display.drawCalls()};
}

Bench::Measured Bench::againstFloor() {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        floorFrame();
        sceneFrame();
    }
    const int run = std::min(kRunFrames, m_extent.frames);
    std::vector<double> finished, own, calls, ratios;
    for (int done = 0; done < m_extent.frames; done += run) {
        std::vector<double> floors, scenes;
        for (int frame = 0; frame < run; ++frame) floors.push_back(floorFrame());
        for (int frame = 0; frame < run; ++frame) {
            const Frame measured = sceneFrame();
            scenes.push_back(measured.finished);
            own.push_back(measured.own);
            calls.push_back(measured.drawCalls);
        }
        ratios.push_back(median(scenes) / median(floors));
        finished.insert(finished.end(), scenes.begin(), scenes.end());
    }
    m_floorSprites.reset();
    forgetSceneFrame();
    return {.frame = {.finished = median(finished), .own = median(own), .drawCalls = static_cast<int>(median(calls))},
            .ratio = median(ratios)};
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
    forgetSceneFrame();
    return {.finished = median(finished), .own = median(own), .drawCalls = static_cast<int>(median(calls))};
}

int Bench::idleFramesDrawn() {
    // The client's own loop on the real clock, with the server silent as between two turns, once the animations that
    // were running have played out. What loops on (the lobby's and the table's ambient motion) still changes the
    // picture; a frame drawn counts only when it shows the picture that was already on the screen.
    m_display.setDrawing(false);
    for (Millis left = kSettle; left > 0ms; left -= BenchRig::kFrame) engine().runFrame(BenchRig::kFrame);
    m_display.setDrawing(true);
    const int before = m_display.repeatsPresented();
    int frames = 0;
    runFrameLoop(engine(), [&] { return ++frames == m_extent.idleFrames; });
    return m_display.repeatsPresented() - before;
}

void Bench::reachLateTable(GameType rules) {
    m_display.setDrawing(false);
    // The wall is counted from the deal, which comes a while after the hand starts: each hand waits for a deal after
    // those that came before it was asked for.
    int dealsBefore = m_rig.deals();
    if (!m_rig.sitDown(rules)) throw std::runtime_error("no seat at a table");
    for (int hand = 0;; ++hand) {
        EventDispatcher::getInstance().dispatch(AskAi{.on = true});
        const int wall = m_rig.room()->variant()->wallSize();
        const auto ends = [] { return !BenchRig::playing(); };
        const auto dealt = [&] { return ends() || m_rig.deals() > dealsBefore; };
        const auto late = [&] { return ends() || G_RoomCfg->remainNum.get() <= wall / kLateWallPart; };
        if (!m_rig.runUntil(dealt, 60s) || !m_rig.runUntil(late, 20min)) throw std::runtime_error("a hand never ends");
        if (BenchRig::playing()) break;
        if (hand == kHandsToLateWall) throw std::runtime_error("no hand reached a late wall");
        finishHand();
        dealsBefore = m_rig.deals();
        nextHand();
    }
    m_display.setDrawing(true);
    m_rig.runFrame(BenchRig::kFrame);
}

void Bench::playOut(const Step& step) {
    for (Millis left = 20min; BenchRig::playing(); left -= BenchRig::kFrame) {
        if (left <= 0ms) throw std::runtime_error("a hand never ends");
        step();
    }
    for (Millis left = kResultWait; left > 0ms && !BenchRig::resultShown(); left -= BenchRig::kFrame) step();
}

void Bench::finishHand() {
    playOut(plainStep());
    m_rig.run(kResultRead);
}

void Bench::nextHand(const Step& step) {
    BenchRig::closeResult();
    m_rig.topUpCoins();
    EventDispatcher::getInstance().dispatch(RequestReady{});
    for (Millis left = 60s; !BenchRig::playing(); left -= BenchRig::kFrame) {
        if (left <= 0ms) throw std::runtime_error("no next hand");
        step();
    }
    EventDispatcher::getInstance().dispatch(AskAi{.on = true});
}

Bench::Census Bench::census() {
    // The hands run many times faster than their sounds, which the device plays on the real clock: they are given
    // the time that the hands would have given them, so that what lives between hands is counted without them.
    const auto started = Clock::now();
    while (playingEffects() > 0 && Clock::now() - started < kEffectsPlayOut)
        std::this_thread::sleep_for(BenchRig::kFrame);
    if (playingEffects() > 0) std::cerr << "mahjong-bench: the census counts effects still playing\n";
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
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto flag = [&arguments](std::string_view name) {
        const auto found = std::ranges::find(arguments, name);
        if (found == arguments.end()) return false;
        arguments.erase(found);
        return true;
    };
    const bool quick = flag("--quick");
    const bool silent = flag("--no-sound");
    if (flag("--help")) {
        std::cout << kUsage;
        return 0;
    }
    const bool breakdown = arguments == std::vector<std::string>{"--breakdown", "lobby"};
    // The rule set and the number of frames that `--repeat-scene` was given.
    std::optional<std::pair<GameType, int>> repeated;
    if (arguments.size() == 3 && arguments[0] == "--repeat-scene") {
        const auto type =
            std::ranges::find_if(kGameTypes, [&](GameType type) { return GameTagImageTb(type) == arguments[1]; });
        int frames = 0;
        const auto [end, error] =
            std::from_chars(arguments[2].data(), arguments[2].data() + arguments[2].size(), frames);
        if (type != std::end(kGameTypes) && error == std::errc{} && end == arguments[2].data() + arguments[2].size() &&
            frames > 0) {
            repeated.emplace(*type, frames);
        }
    }
    // The rule set that `--frames` was given, or none for every one.
    std::optional<std::optional<std::string>> frames;
    if (arguments.size() == 2 && arguments[0] == "--frames") {
        frames = arguments[1] == "all" ? std::nullopt : std::optional{arguments[1]};
    }
    if (!arguments.empty() && !breakdown && !repeated && !frames) {
        std::cerr << kUsage;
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
    const MemoryUse bare = MemoryUse::now();
    print("window_rss_mb", static_cast<double>(bare.resident) / (1 << 20), "MB");
    const auto audio = openAudio(silent ? AudioDevice::None : AudioDevice::MachineOrDummy);
    Bench bench(window, *audio, quick ? kQuick : kFull, bare);
    if (breakdown) {
        bench.breakDownLobby();
    } else if (repeated) {
        bench.profileScene(repeated->first, repeated->second);
    } else if (frames) {
        bench.profile(*frames);
    } else {
        bench.run();
    }
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "mahjong-bench: " << error.what() << '\n';
    return 1;
}
