#include "tools/bench/rig.h"

#include "app/app.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "protocol/packets/deal.h"
#include "screens/table/room_controller.h"
#include "standin/accounts.h"
#include "ui/layers/base_state.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr std::string_view kSite = "http://127.0.0.1:8080";
constexpr int kGatePort = 7400;
/// A new player's coins, which every table's first level takes.
constexpr Coins kStartCoins = 20'000;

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
    // The game reads the server's own time, so the two agree on it. The function keeps this, so
    // the rig must stay at its address.
    m_launch.clock = [this] { return server.unixTime(); };
}

BenchRig::~BenchRig() {
    // The game goes while the server, the machine and the links it was built over still stand.
    m_game.reset();
    freeDestroyed();
}

void BenchRig::startGame() {
    Devices devices = m_machine.devices();
    m_game.emplace(m_display, Devices{m_audio ? *m_audio : devices.audio, devices.tcp, devices.http, devices.keyring},
                   m_launch);
    listen<DealCardBd>(m_listeners, [this] { ++m_deals; });
}

void BenchRig::runFrame(FineMillis elapsed) {
    // The server and the network take whole milliseconds: a frame of 16.7 ms moves them by 16, and
    // the engine by all 16.7.
    const auto whole = std::chrono::duration_cast<Millis>(elapsed);
    server.advance(whole);
    m_plug.carry();
    m_machine.network.advance(whole);
    const auto started = std::chrono::steady_clock::now();
    m_game->engine().runFrame(elapsed);
    m_gameTime = std::chrono::steady_clock::now() - started;
}

bool BenchRig::runUntil(const std::function<bool()>& done, Millis limit) {
    // The condition is asked before each frame and once more after the last, so a state reached in
    // the final frame counts. A limit of 100 ms allows 7 frames, as 4 ms are left after six.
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

void BenchRig::closeResult() {
    if (!WindowManager::hasInstance()) return;
    WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
    WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverLosePopu);
}

void BenchRig::closePopups() {
    if (!WindowManager::hasInstance()) return;
    WindowManager& windows = WindowManager::getInstance();
    for (GameWindow* window : windows.windows()) windows.closeWindowByTag(window->tag());
}

void BenchRig::topUpCoins() {
    // The account and the game's copy are raised together, so that they agree. MyUserData must
    // exist by now, which sitDown() ensures by waiting for the lobby.
    standin::Account* account = server.accounts().find(MyUserData->id.get());
    if (!account || account->money >= kStartCoins) return;
    account->money = kStartCoins;
    MyUserData->setMoney(kStartCoins);
}

RoomController* BenchRig::room() {
    // A cast of null gives null, so no state, another kind of state and another controller all end
    // as null.
    auto* state = dynamic_cast<BaseState*>(StateChange::currentStateRef());
    return state ? dynamic_cast<RoomController*>(state->getController()) : nullptr;
}

bool BenchRig::sitDown(GameType rules) {
    if (!runUntil(signedInLobby, 10s)) return false;
    run(1s);
    topUpCoins();
    app->rooms.requestEnterRoom(rules, true);
    // The rules are compared too, so a hand under other rules does not end the wait.
    return runUntil([rules] { return playing() && G_RoomCfg->gameType.get() == rules; }, 60s);
}

bool BenchRig::leaveTable() {
    // A hand must be over before the player may leave.
    if (!runUntil([] { return !playing(); }, 20min)) return false;
    closeResult();
    if (RoomController* controller = room()) controller->onBack();
    if (!runUntil([] { return signedInLobby() && !room(); }, 10s)) return false;
    // What the lobby asks for when it opens.
    run(1s);
    return true;
}

} // namespace mj
