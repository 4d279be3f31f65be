#include "support/journey/standin_plug.h"

namespace mj {

StandinPlug::StandinPlug(standin::Server& server, MemoryNetwork& network) : m_server(server) {
    network.onAccept = [this](MemoryLink& link) {
        auto connection = m_server.connect();
        link.onBytes = [this, connection](std::string_view bytes) { m_server.receive(*connection, bytes); };
        link.onClosed = [this, connection] { m_server.close(*connection); };
        m_plugs.push_back({&link, connection});
    };
}

void StandinPlug::carry() {
    for (const Plug& plug : m_plugs) {
        if (std::string bytes = plug.connection->takeOutput(); !bytes.empty() && plug.link->isOpen())
            relay ? relay(*plug.link, std::move(bytes)) : plug.link->send(bytes);
        if (!plug.connection->alive() && plug.link->isOpen()) plug.link->close();
    }
}

} // namespace mj
