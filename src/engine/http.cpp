/*
 * Polls a transfer on each `polled` signal and turns its response, an abort or a timeout into the
 * callback, all through finish().
 */
#include "engine/http.h"

#include "engine/services.h"

namespace mj {

Http& Http::execute(Owner& owner, const HttpRequest& request, OnDone onDone) {
    return create<Http>(owner, request, std::move(onDone));
}

Http::Http(const HttpRequest& request, OnDone onDone)
    : m_transfer(Services::devices().http.start(request)), m_onDone(std::move(onDone)) {
    Services::getInstance().polled.connect(*this, [this] { poll(); });
    // On the game's clock, so that it holds for every transport.
    if (request.timeout > 0ms) after(request.timeout, [this] { finish({.error = HttpError::Timeout}); });
}

void Http::poll() {
    if (m_transfer && m_transfer->progress() != m_progress) progressed.emit(m_progress = m_transfer->progress());
    // A listener may have destroyed the request, and teardown() empties m_transfer, which would
    // otherwise pass for an abort below.
    if (!alive()) return;
    if (!m_transfer)
        finish({.error = HttpError::Aborted});
    else if (m_transfer->response())
        finish(*m_transfer->response());
}

// Taken by value because the response can sit in the transfer, which teardown() releases.
void Http::finish(HttpResponse response) {
    destroy();
    if (m_onDone) m_onDone(response);
}

} // namespace mj
