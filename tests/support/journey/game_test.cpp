#include "support/journey/game_test.h"

#include "engine/drawing/stage.h"
#include "engine/keyboard.h"
#include "model/player/user_data.h"
#include "model/welfare/daily_gifts.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

standin::ServerOptions withAddresses(standin::ServerOptions options, standin::SiteAddresses addresses) {
    options.addresses = std::move(addresses);
    return options;
}

} // namespace

// Members are destroyed in reverse order, so the game goes first and the plug next, while the
// machine and display they were built on still stand.
struct GameTest::Client {
    FakeMachine machine;
    HeadlessDisplay display;
    Launch launch;
    GlobalScope scope;
    std::optional<StandinPlug> plug;
    std::optional<Game> game;
};

GameTest::GameTest(standin::ServerOptions options)
    : SceneTest(WholeEngine{}), server(withAddresses(std::move(options), addresses(standinDumps()))) {
    launch.deployment = Deployment(kServer);
    launch.dataDirectory = machine.dataDirectory;
    launch.clock = [this] { return server.unixTime(); };
    // Whether this machine has a browser must not change what a journey sees: no page leaves the game.
    launch.browser.clear();
    // From here on a scope is entered, which `as` relies on when it notes the one to return to.
    m_scope.enter();
    plugIn();
}

GameTest::~GameTest() {
    // Each game ends within its own scope, before the `Client` that holds that scope is destroyed.
    for (int client = 0; client < clientCount(); ++client) endClient(client);
    m_others.clear();
}

int GameTest::addClient() {
    auto& client = *m_others.emplace_back(std::make_unique<Client>());
    client.launch = launch;
    client.launch.dataDirectory = client.machine.dataDirectory;
    client.plug.emplace(server, client.machine.network);
    routeToSite(server, client.machine.http, kServer);
    // The new client is already in the list, so the first one added finds a count of 2 and gets
    // number 1. `scopeOf` needs it there before the game can be created in its scope.
    const int number = clientCount() - 1;
    as(number, [&] { client.game.emplace(client.display, client.machine.devices(), client.launch); });
    return number;
}

void GameTest::startClients(int count) {
    startGame();
    while (clientCount() < count) addClient();
    ASSERT_TRUE(advanceUntil(
        [&] {
            // One game that has not signed in yet keeps all waiting; its user data may still be
            // null in the early frames.
            for (int client = 0; client < count; ++client)
                if (!as(client, [] { return MyUserData && MyUserData->isLogin.get(); })) return false;
            return true;
        },
        10s));
    advance(1s);
    for (int client = 0; client < count; ++client) as(client, [&] { closeLobbyPopups(); });
}

void GameTest::endClient(int client) {
    if (client == kFirstClient) return endGame();
    as(client, [&] {
        // Only the game goes. Its `Client` stays in the list, so later numbers do not shift, and
        // `runFrame` can go on polling its network.
        m_others.at(static_cast<std::size_t>(client - 1))->game.reset();
        freeDestroyed();
    });
}

UserId GameTest::idOf(int client) {
    return as(client, [] { return MyUserData->id.get(); });
}

GlobalScope& GameTest::scopeOf(int client) {
    if (client == kFirstClient) return m_scope;
    if (client < 0 || client >= clientCount()) throw std::out_of_range("no game " + std::to_string(client));
    return m_others[client - 1]->scope;
}

standin::SiteAddresses GameTest::addresses(const std::string& dumpDirectory) {
    return {.webHost = std::string(kServer),
            .gateHost = "127.0.0.1",
            .gatePort = kGatePort,
            .dumpDirectory = dumpDirectory};
}

void GameTest::plugIn() {
    m_plug.emplace(server, machine.network);
    routeToSite(server, machine.http, kServer);
}

void GameTest::startGame() {
    m_game.emplace(m_display, machine.devices(), launch);
}

void GameTest::endGame() {
    m_error.reset();
    m_game.reset();
    freeDestroyed();
}

void GameTest::closeLobbyPopups() {
    WindowManager& windows = WindowManager::getInstance();
    // The sign-in state is asked for only once the chooser has gone, and its answer runs the order again.
    const auto signInPending = [] {
        return MySignAwardData && MyUserData && MyUserData->isLogin.get() && !MySignAwardData->init.get();
    };
    // The bound keeps a popup that opens again and again from hanging the test; after ten rounds
    // the method goes on regardless.
    for (int round = 0; round < 10; ++round) {
        // What a reply on its way would open comes first.
        advance(100ms);
        if (windows.windows().empty() && !signInPending()) break;
        for (GameWindow* open : windows.windows()) open->releaseWindow();
    }
    // The shade fades meanwhile.
    advance(500ms);
}

void GameTest::restartGame() {
    endGame();
    startGame();
}

void GameTest::typeInto(std::string_view path, const std::string& text) {
    tapWhenShown(path);
    Keyboard& keyboard = Keyboard::getInstance();
    // Selecting all first makes the text replace what the field held. Input that nobody takes
    // raises an error here, rather than letting the test go on with an empty field.
    for (const Input& input : std::vector<Input>{KeyInput{Key::SelectAll}, TextInput{text}, KeyInput{Key::Enter}}) {
        if (!keyboard.receive(input))
            throw std::runtime_error("the field at " + std::string(path) + " takes no typing");
    }
    advance(100ms);
}

std::string GameTest::shownToast() {
    return isShown("alarmTip/text") ? find<Text>("alarmTip/text").getText() : "";
}

void GameTest::runFrame(Millis elapsed) {
    if (!standinHeld) server.advance(elapsed);
    for (int client = 1; client < clientCount(); ++client) {
        as(client, [&] {
            Client& other = *m_others[client - 1];
            other.plug->carry();
            other.machine.network.advance(elapsed);
            // The game polls its own network; once it has ended, the links that it left still tell the server.
            if (other.game)
                other.game->engine().runFrame(elapsed);
            else
                other.machine.network.poll();
        });
    }
    // A test may advance time from inside `as`, with another game's scope entered; the first game
    // must still run in its own.
    if (GlobalScope::entered() != &m_scope) return as(kFirstClient, [&] { runFirstFrame(elapsed); });
    runFirstFrame(elapsed);
}

void GameTest::runFirstFrame(Millis elapsed) {
    m_plug->carry();
    machine.network.advance(elapsed);
    if (m_error) {
        m_error->engine().runFrame(elapsed);
        if (!m_error->restartAsked()) return;
        // The page goes before the new game is created, since both use the same display and
        // devices.
        m_error.reset();
        startGame();
        return;
    }
    if (!m_game) return;
    // As the client does: the failed game ends, and the page follows.
    try {
        // Only the first game's exceptions are turned into an error page; one thrown by a further
        // game leaves `runFrame` and reaches the test.
        m_game->engine().runFrame(elapsed);
    } catch (const std::exception& failure) {
        const std::string error = failure.what();
        m_game.reset();
        freeDestroyed();
        m_error.emplace(m_display, machine.devices(), launch, error);
    }
}

} // namespace mj
