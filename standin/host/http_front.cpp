#include "standin/host/http_front.h"

#include <httplib.h>

namespace mj::standin {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestSize = 8 << 20;

} // namespace

HttpFront::HttpFront(int port) : m_http(std::make_unique<httplib::Server>()) {
    // The library's own choice would let two stand-ins share a port.
    m_http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle connection would hold up the exit.
    m_http->set_keep_alive_max_count(1);
    m_http->set_payload_max_length(kMaxRequestSize);

    m_port = port == 0 ? m_http->bind_to_any_port(kLoopback) : m_http->bind_to_port(kLoopback, port) ? port : -1;
    if (m_port < 0) throw std::runtime_error("cannot listen on HTTP port " + std::to_string(port));
}

HttpFront::~HttpFront() {
    close();
}

std::string HttpFront::url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_port);
}

void HttpFront::open(Site::Handler answer, std::function<void()> onClosed) {
    const auto handler = [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        SiteRequest asked{request.path, request.params, request.body};
        // A posted form's fields and files come apart; only files have names.
        for (const auto& [field, part] : request.files)
            (part.filename.empty() ? asked.params : asked.files).emplace(field, part.content);
        const SiteReply reply = answer(asked);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    m_http->Get(".*", handler).Post(".*", handler);
    m_thread = std::jthread([this, onClosed = std::move(onClosed)] {
        m_http->listen_after_bind();
        onClosed();
    });
    // Until then, `close` would go unheard.
    while (!m_http->is_running()) std::this_thread::yield();
}

void HttpFront::close() {
    m_http->stop();
}

} // namespace mj::standin
