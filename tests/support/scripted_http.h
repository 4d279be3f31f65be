// A web whose answers the test writes. They arrive at the next poll, never inside the request.
#pragma once

#include "platform/http_transport.h"

#include <functional>
#include <vector>

namespace mj {

/// A request that no route fits fails as if the network were down.
class ScriptedHttp final : public HttpTransport {
public:
    /// Giving nothing leaves the request waiting; the route is asked again at each poll.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// For every URL that contains `urlPart`. The newest route that fits is taken.
    void route(std::string urlPart, Responder responder);
    void answer(std::string urlPart, std::string body, int code = HttpResponse::kOk);
    void neverAnswer(std::string urlPart);

    /// Every request so far, oldest first.
    std::vector<HttpRequest> requests;

    std::unique_ptr<HttpTransfer> start(const HttpRequest& request) override;
    void poll() override;

private:
    class Transfer;

    struct Route {
        std::string urlPart;
        Responder responder;
    };

    struct Exchange {
        HttpRequest request;
        HttpProgress progress{};
        std::optional<HttpResponse> response{};
    };

    std::optional<HttpResponse> respond(const HttpRequest& request) const;

    std::vector<Route> m_routes;
    std::vector<std::weak_ptr<Exchange>> m_exchanges;
};

} // namespace mj
