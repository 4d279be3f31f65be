// Carries a `Site` over HTTP, on threads of its own: one reads the requests on their way, a few answer them.
#pragma once

#include "standin/web/site.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace mj::standin {

class HttpFront {
public:
    /// Binds to loopback; port 0 picks a free one. Throws std::runtime_error.
    explicit HttpFront(int port);
    ~HttpFront();

    std::string url() const;
    /// Returns when requests are being taken. The functions are called from other threads; `log` is given a line for
    /// each request refused. The requests whose paths `atLength` names have long answers, which threads of their own
    /// send, so that clients that read them slowly keep no other request waiting.
    void open(Site::Handler answer, std::function<void(const std::string&)> log, std::function<void()> onClosed,
              std::function<bool(std::string_view path)> atLength = {});
    /// Takes no more requests; `onClosed` follows the last answer.
    void close();

private:
    std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace mj::standin
