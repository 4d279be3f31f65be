#include "engine/engine.h"

#include "base/files.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/game_random.h"
#include "engine/keyboard.h"
#include "engine/motion/scheduler.h"
#include "engine/pictures.h"
#include "engine/res_text.h"
#include "engine/services.h"
#include "engine/system.h"
#include "platform/renderer.h"

namespace mj {
namespace {

template <class E>
void announce(E event) {
    // An engine made without devices has no services: only drawings and timers.
    if (Services::hasInstance()) dispatch(event);
}

} // namespace

Engine::Engine(Display& display, const EngineOptions& options) : m_display(display) {
    globals.create(GameRandom, options.seed);
    globals.create<Scheduler>();
    if (options.devices) globals.create<Services>(*options.devices, SystemInfo{options.dataFolder});
    // A picture's name leads into the device's picture storage, where fetched and unpacked pictures lie.
    globals.create<Pictures>(assetDirectory(),
                             options.dataFolder.empty() ? std::string{} : System::imageStorageOf(options.dataFolder),
                             display.layoutScale());
    globals.create<TextDefaults>();
    globals.create<Stage>(display.surfaceSize(), display.layoutScale());
    globals.create<Keyboard>(&display);
}

Engine::~Engine() {
    // Drawings use services up to their teardown, so they go first.
    stageRoot().removeAllChildren();
    freeDestroyed();
    globals.clear();
}

void Engine::runFrame(FineMillis elapsed) {
    for (const Input& event : m_display.takeInput()) route(event);
    // Input of another source, such as a recording played back.
    if (Services::hasInstance())
        for (const Input& event : Services::getInstance().input.takeFed()) route(event);
    if (Services::hasInstance()) Services::getInstance().poll(); // as in `announce`
    const auto started = std::chrono::steady_clock::now();
    Scheduler::getInstance().advance(elapsed);
    m_frameTimes = {.timers = std::chrono::steady_clock::now() - started};
    freeDestroyed();
    if (m_display.visible()) drawIfChanged();
}

DrawList Engine::record(DrawList recycled, const DrawList* previous) const {
    Renderer renderer(m_display.surfaceSize(), m_display.surfacePixels(), std::move(recycled));
    renderer.reserve(m_listSize);
    m_memory.begin(renderer, previous);
    Stage::getInstance().draw(renderer, &m_memory);
    DrawList list = std::move(renderer).takeList();
    list.recording = m_memory.end();
    return list;
}

void Engine::route(const Input& event) {
    if (const auto* finger = std::get_if<FingerInput>(&event)) {
        Stage::getInstance().touch(finger->action, finger->position);
    } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
        Stage::getInstance().wheel(wheel->position, wheel->notches);
    } else if (Keyboard::getInstance().receive(event)) {
        // While someone types, the keys are theirs: Back closes the editor and nothing else.
    } else if (const auto* key = std::get_if<KeyInput>(&event)) {
        if (key->key == Key::Back)
            announce(Event::Back{});
        else
            announce(Event::KeyDown{key->key});
    } else if (const auto* change = std::get_if<WindowInput>(&event)) {
        m_shown.reset();
        if (*change == WindowInput::Minimized) announce(Event::Pause{});
        if (*change == WindowInput::Restored) announce(Event::Resume{});
        if (*change == WindowInput::CloseRequested) m_closeRequested = true;
    }
    input.emit(event);
    if (Services::hasInstance()) Services::getInstance().input.routed.emit(event);
}

void Engine::drawIfChanged() {
    const auto started = std::chrono::steady_clock::now();
    DrawList list = record(std::move(m_spare), m_shown ? &*m_shown : nullptr);
    m_frameTimes.record = std::chrono::steady_clock::now() - started;
    m_listSize = DrawListSize::of(list);
    // The screen keeps its picture, and the list just recorded, which is equal, is kept for the next to copy from.
    if (m_shown == list) return recycle(std::exchange(*m_shown, std::move(list)));
    m_display.present(list);
    if (m_shown) recycle(std::move(*m_shown));
    m_shown = std::move(list);
    ++m_framesDrawn;
}

void Engine::recycle(DrawList list) {
    list.states.clear();
    list.runs.clear();
    list.recording = 0;
    m_spare = std::move(list);
}

} // namespace mj
