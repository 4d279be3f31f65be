/*
 * Plays the network from a list of routes. `start` records the request and returns a transfer that
 * shares an exchange with this class; `poll` asks the fitting route and fills in the exchange,
 * which the transfer then shows. The transfer holds the owning reference and the list a weak one,
 * so dropping a transfer cancels its request.
 */
#include "support/scripted_http.h"

#include "base/files.h"

#include <utility>

namespace mj {

class ScriptedHttp::Transfer final : public HttpTransfer {
public:
    explicit Transfer(std::shared_ptr<Exchange> exchange) : m_exchange(std::move(exchange)) {}

    HttpProgress progress() const override { return m_exchange->progress; }
    const std::optional<HttpResponse>& response() const override { return m_exchange->response; }

private:
    std::shared_ptr<Exchange> m_exchange;
};

void ScriptedHttp::route(std::string urlPart, Responder responder) {
    // Goes to the front because `respond` takes the first fit.
    m_routes.insert(m_routes.begin(), {std::move(urlPart), std::move(responder)});
}

void ScriptedHttp::answer(std::string urlPart, std::string body, int code) {
    route(std::move(urlPart),
          [response = HttpResponse{.code = code, .body = std::move(body)}](const HttpRequest&) { return response; });
}

void ScriptedHttp::neverAnswer(std::string urlPart) {
    route(std::move(urlPart), [](const HttpRequest&) { return std::nullopt; });
}

std::unique_ptr<HttpTransfer> ScriptedHttp::start(const HttpRequest& request) {
    requests.push_back(request);
    auto exchange = std::make_shared<Exchange>(Exchange{request});
    m_exchanges.push_back(exchange);
    return std::make_unique<Transfer>(std::move(exchange));
}

void ScriptedHttp::poll() {
    // Empties the list before the loop, so that a responder may start a request and unanswered
    // exchanges can be put back. Both wait for the next poll.
    for (const auto& waiting : std::exchange(m_exchanges, {})) {
        const auto exchange = waiting.lock();
        if (!exchange) continue;
        auto& [request, progress, response] = *exchange;
        response = respond(request);
        if (!response) {
            m_exchanges.push_back(exchange);
            continue;
        }
        progress.done = progress.total = std::ssize(response->body);
        // A body of exactly `maxBytes` still passes.
        if (progress.done > request.maxBytes) response = {.error = HttpError::TooLarge};
        if (request.saveTo.empty()) continue;
        // The body leaves the response even when no file gets written.
        const std::string body = std::exchange(response->body, {});
        if (response->ok() && !writeFile(request.saveTo, body)) response->error = HttpError::File;
    }
}

std::optional<HttpResponse> ScriptedHttp::respond(const HttpRequest& request) const {
    if (!isWebUrl(request.url)) return HttpResponse{.error = HttpError::BadUrl};
    for (const Route& route : m_routes)
        if (request.url.find(route.urlPart) != std::string::npos) return route.responder(request);
    return HttpResponse{.error = HttpError::Network};
}

} // namespace mj
