#include "tools/bench/rig.h"

#include "app/app.h"
#include "engine/drawing/stage.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr std::string_view kSite = "http://127.0.0.1:8080";
constexpr int kGatePort = 7400;

standin::ServerOptions serverOptions(std::uint64_t seed) {
    return {.seed = seed, .addresses = {.webHost = std::string(kSite), .gateHost = "127.0.0.1", .gatePort = kGatePort}};
}

} // namespace

BenchRig::BenchRig(Display& display, Audio* audio, std::uint64_t seed)
    : server(serverOptions(seed)), m_display(display), m_audio(audio), m_plug(server, m_machine.network) {
    routeToSite(server, m_machine.http, kSite);
    m_launch.deployment = Deployment(kSite);
    m_launch.dataDirectory = m_machine.dataDirectory;
    m_launch.seed = seed;
    m_launch.clock = [this] { return server.unixTime(); };
}

BenchRig::~BenchRig() {
    m_game.reset();
    freeDestroyed();
}

void BenchRig::startGame() {
    Devices devices = m_machine.devices();
    m_game.emplace(m_display, Devices{m_audio ? *m_audio : devices.audio, devices.tcp, devices.http, devices.keyring},
                   m_launch);
}

void BenchRig::runFrame(FineMillis elapsed) {
    const auto whole = std::chrono::duration_cast<Millis>(elapsed);
    server.advance(whole);
    m_plug.carry();
    m_machine.network.advance(whole);
    const auto started = std::chrono::steady_clock::now();
    m_game->engine().runFrame(elapsed);
    m_gameTime = std::chrono::steady_clock::now() - started;
}

bool BenchRig::runUntil(const std::function<bool()>& done, Millis limit) {
    for (; !done(); limit -= kFrame) {
        if (limit <= 0ms) return false;
        runFrame(kFrame);
    }
    return true;
}

void BenchRig::run(Millis duration) {
    for (; duration > 0ms; duration -= kFrame) runFrame(kFrame);
}

bool BenchRig::signedInLobby() {
    return StateChange::currentState() == States::Lobby && MyUserData && MyUserData->isLogin.get();
}

bool BenchRig::atTable() {
    return StateChange::currentState() == States::Room;
}

bool BenchRig::playing() {
    return atTable() && G_RoomCfg && G_RoomCfg->isPlaying.get();
}

bool BenchRig::resultShown() {
    if (!WindowManager::hasInstance()) return false;
    WindowManager& windows = WindowManager::getInstance();
    return windows.containsWindowByTag(WindowTag::GameOverWinPopu) ||
           windows.containsWindowByTag(WindowTag::GameOverLosePopu);
}

bool BenchRig::sitDown() {
    if (!runUntil(signedInLobby, 10s)) return false;
    run(1s);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    return runUntil(playing, 60s);
}

} // namespace mj
