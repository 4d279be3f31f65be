// What the stand-in serves over plain HTTP: the list of gates and domains, and the packs; and where it takes the
// clients' crash dumps.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mj::standin {

struct SiteAddresses {
    std::string webHost = "http://127.0.0.1"; ///< this site, with no trailing "/"
    std::string gateHost = "127.0.0.1";
    int gatePort = 7046;
    std::string packDirectory; ///< empty for the built assets' "packs"
    std::string dumpDirectory; ///< where posted crash dumps are kept; empty takes none
};

struct SiteRequest {
    std::string path;                               ///< without the query
    std::multimap<std::string, std::string> params; ///< of the query and of a posted form
    std::string body;
    std::multimap<std::string, std::string> files; ///< the content of each file of a posted form, by its field
};

struct SiteReply {
    int status = 404;
    std::string contentType = "text/plain";
    std::string body;
};

class Site {
public:
    using Handler = std::function<SiteReply(const SiteRequest& request)>;

    explicit Site(const SiteAddresses& addresses);

    const SiteAddresses& addresses() const { return m_addresses; }
    /// Whether `path` names a pack: its answer reads only its file, so it may be given from any thread, and is large,
    /// so long to send to a client that reads slowly.
    static bool isDownload(std::string_view path);

    /// Sets or replaces the handler of a path. One that ends in "/" serves the files directly under it.
    void on(std::string path, Handler handler);
    SiteReply answer(const SiteRequest& request) const;

private:
    SiteAddresses m_addresses;
    std::map<std::string, Handler> m_handlers;
};

} // namespace mj::standin
