// One running HTTP request, download or upload:
//
//     Http::execute(*this, {.url = url, .timeout = 5s}, [this](const HttpResponse& response) { ... });
#pragma once

#include "base/signal.h"
#include "engine/motion/timer.h"
#include "platform/http_transport.h"

namespace mj {

/// Destroying it, or its owner, abandons the transfer without a callback.
class Http : public TimerOwner {
public:
    using OnDone = std::function<void(const HttpResponse&)>;

    /// Calls back once, in a later frame, whatever the outcome. By then the request is destroyed.
    static Http& execute(Owner& owner, const HttpRequest& request, OnDone onDone);

    Http(const HttpRequest& request, OnDone onDone);

    /// Ends the transfer; the callback follows with `HttpError::Aborted`.
    void abortRequest() { m_transfer.reset(); }

    /// At most once a frame, and before the callback.
    Signal<HttpProgress> progressed;

protected:
    void teardown() override { m_transfer.reset(); }

private:
    void poll();
    void finish(HttpResponse response);

    std::unique_ptr<HttpTransfer> m_transfer;
    OnDone m_onDone;
    HttpProgress m_progress;
};

} // namespace mj
