/*
 * Feeds the bytes that links deliver to the server, and takes its output back when `carry` is
 * called; web requests skip the links and are answered in place. The network runs the plug's
 * callbacks while it polls. `m_plugs` pairs each link with its connection until both have ended.
 */
#include "support/journey/standin_plug.h"

#include "base/files.h"

namespace mj {
namespace {

/// The path and the query of an address on the stand-in's site.
standin::SiteRequest siteRequest(const HttpRequest& request, std::string_view host) {
    std::string_view url = request.url;
    // Cut by length, without comparing it with the host; the min keeps a shorter address from a
    // cut past its end, which is undefined.
    url.remove_prefix(std::min(url.size(), host.size()));
    standin::SiteRequest site{.body = request.data};
    // A posted form, as the site's front hands it on: its fields with the query's, its files apart.
    for (const FormPart& part : request.form) {
        if (part.file.empty())
            site.params.emplace(part.name, part.value);
        else
            site.files.emplace(part.name, readFile(part.file).value_or(""));
    }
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
        // From "a=1&b" this takes 4 characters, the separator included, and leaves "b"; the min
        // then takes just 1, as no separator follows.
        query.remove_prefix(std::min(end + 1, query.size()));
    }
    return site;
}

} // namespace

void routeToSite(standin::Server& server, ScriptedHttp& http, std::string_view host) {
    http.route(std::string(host), [&server, host = std::string(host)](const HttpRequest& request) {
        const standin::SiteReply reply = server.site().answer(siteRequest(request, host));
        return std::optional<HttpResponse>(HttpResponse{.code = reply.status, .body = reply.body});
    });
}

StandinPlug::StandinPlug(standin::Server& server, MemoryNetwork& network) : m_server(server) {
    // The callbacks keep `this`, so the plug has to outlive the network's polls.
    network.onAccept = [this](MemoryLink& link) {
        auto connection = m_server.connect();
        link.onBytes = [this, connection](std::string_view bytes) { m_server.receive(*connection, bytes); };
        link.onClosed = [this, connection] { m_server.close(*connection); };
        m_plugs.push_back({&link, connection});
    };
}

void StandinPlug::carry() {
    for (const Plug& plug : m_plugs) {
        // The output is taken before the link is asked, so what is meant for a link that is no
        // longer open is dropped.
        if (std::string bytes = plug.connection->takeOutput(); !bytes.empty() && plug.link->isOpen())
            relay ? relay(*plug.link, std::move(bytes)) : plug.link->send(bytes);
        // After the send, because a closed link ignores further bytes, even those that a `relay`
        // held back.
        if (!plug.connection->alive() && plug.link->isOpen()) plug.link->close();
    }
    // A long run reconnects thousands of times: what has ended at both sides is let go.
    std::erase_if(m_plugs, [](const Plug& plug) { return !plug.connection->alive() && !plug.link->isOpen(); });
}

} // namespace mj
