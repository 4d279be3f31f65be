// Joins the stand-in's server to the in-memory network: each link that the network accepts becomes a connection.
#pragma once

#include "standin/server.h"
#include "support/memory_network.h"
#include "support/scripted_http.h"

namespace mj {

class StandinPlug {
public:
    StandinPlug(standin::Server& server, MemoryNetwork& network);

    /// Hands the server's answers to the links, and closes the links that the server has closed. Once a frame.
    void carry();

    /// Stands between the server's answers and the link, where a test delays, drops or damages them. Without one
    /// the bytes go as they are.
    std::function<void(MemoryLink& link, std::string bytes)> relay;

private:
    struct Plug {
        MemoryLink* link;
        std::shared_ptr<standin::Connection> connection;
    };

    standin::Server& m_server;
    std::vector<Plug> m_plugs;
};

/// Answers the game's requests to the web `host`, such as "http://127.0.0.1:8080", from the server's site.
void routeToSite(standin::Server& server, ScriptedHttp& http, std::string_view host);

} // namespace mj
