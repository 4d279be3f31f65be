#include "support/journey/game_test.h"

#include "engine/drawing/stage.h"

namespace mj {
namespace {

constexpr std::string_view kSiteServer = "http://127.0.0.1:8080";

standin::ServerOptions withAddresses(standin::ServerOptions options, standin::SiteAddresses addresses) {
    options.addresses = std::move(addresses);
    return options;
}

/// The path and the query of an address on the stand-in's site.
standin::SiteRequest siteRequest(const HttpRequest& request) {
    std::string_view url = request.url;
    url.remove_prefix(std::min(url.size(), kSiteServer.size()));
    standin::SiteRequest site{.body = request.data};
    const std::size_t question = url.find('?');
    site.path = std::string(url.substr(0, question));
    if (question == std::string_view::npos) return site;
    std::string_view query = url.substr(question + 1);
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const std::size_t equals = pair.find('=');
        site.params.emplace(std::string(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : std::string(pair.substr(equals + 1)));
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return site;
}

} // namespace

GameTest::GameTest(standin::ServerOptions options)
    : SceneTest(WholeEngine{}), server(withAddresses(std::move(options), addresses())) {
    launch.deployment = Deployment(kServer);
    launch.dataDirectory = machine.dataDirectory;
    launch.clock = [this] { return server.unixTime(); };
    plugIn();
}

GameTest::~GameTest() {
    endGame();
}

standin::SiteAddresses GameTest::addresses() {
    return {.webHost = std::string(kServer), .gateHost = "127.0.0.1", .gatePort = kGatePort};
}

void GameTest::plugIn() {
    m_plug.emplace(server, machine.network);
    machine.http.route(std::string(kServer), [this](const HttpRequest& request) -> std::optional<HttpResponse> {
        const standin::SiteReply reply = server.site().answer(siteRequest(request));
        return HttpResponse{.code = reply.status, .body = reply.body};
    });
}

void GameTest::startGame() {
    m_game.emplace(m_display, machine.devices(), launch);
}

void GameTest::endGame() {
    m_error.reset();
    m_game.reset();
    freeDestroyed();
}

void GameTest::restartGame() {
    endGame();
    startGame();
}

void GameTest::runFrame(Millis elapsed) {
    if (!standinHeld) server.advance(elapsed);
    m_plug->carry();
    machine.network.advance(elapsed);
    if (m_error) {
        m_error->engine().runFrame(elapsed);
        if (!m_error->restartAsked()) return;
        m_error.reset();
        startGame();
        return;
    }
    if (!m_game) return;
    // As the client does: the failed game ends, and the page follows.
    try {
        m_game->engine().runFrame(elapsed);
    } catch (const std::exception& failure) {
        const std::string error = failure.what();
        m_game.reset();
        freeDestroyed();
        m_error.emplace(m_display, machine.devices(), launch, error);
    }
}

} // namespace mj
