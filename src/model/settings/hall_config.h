// Which gate the game connects to and which web domain it uses, and how that choice is kept up to date.
#pragma once

#include "base/enum_from.h"
#include "base/signal.h"
#include "model/constants.h"
#include "model/settings/deployment.h"

namespace mj {

/// The values are stored, and told to the activity centre.
enum class ServerType {
    Normal = 0, ///< the only one that downloads its endpoints, and the only one of a release build
    Test = 1,
    Dev = 2,
    Define = 3, ///< a gate typed into the test tools
};

constexpr auto enumValues(ServerType) {
    return enumsFromTo<ServerType::Normal, ServerType::Define>();
}

enum class ResourcePack { Gdmj, Shmj, Scmj, FriendsAnim, Expression };

class HallConfig : public Owner, public Singleton<HallConfig> {
public:
    /// After the domain, these give the address for avatar uploads and the page that shares lead to.
    static constexpr char uploadHost[] = "api.php?m=user&p=upicon&g=11";
    static constexpr char shareSuffix[] = "api.php?m=download&p=share&g=11";

    ServerType serverType = ServerType::Normal;
    /// The gate in use.
    Gate gate;
    /// The server's time stamp of the stored network configuration.
    Timestamp netUpdateTime = 0;

    Signal<> domainChanged;
    /// Another gate was chosen after a network error: close the connection and open it again.
    Signal<> reconnectWanted;
    /// `cutServer` has emptied the world chat, whose popup must close.
    Signal<> serverCut;

    HallConfig();

    void load();
    void save() const;

    const std::string& getDomain() const { return m_domain; }
    void setDomain(std::string url);
    /// Takes the endpoints of a network configuration. A text that is not JSON is refused and changes nothing.
    bool setConfig(const std::string& text);

    /// Downloads the network configuration if forced, or if the server has a newer one.
    void freshNetConfig(bool force) {
        freshNetConfig(force, *this, [] {});
    }
    /// `done` runs whatever comes of it; at once, when there is nothing to download.
    void freshNetConfig(bool force, const Owner& owner, std::function<void()> done);
    /// After a network error: moves on to a gate on another host, and downloads the configuration.
    void startNetIpTurn();
    void onSocketConnected();
    void cutServer(ServerType type = ServerType::Normal, std::optional<Gate> custom = {});

    /// The network configuration's address, which carries the time to get past caches.
    std::string getUpdateHostUrl() const;
    std::string getPackUrl(ResourcePack pack) const;
    /// The activity centre of the server type in use.
    const std::string& getActivityUrl() const;

private:
    /// These keep what is in use if it is listed, and otherwise pick at random.
    void freshServerInfo(const std::vector<Gate>& gates);
    void freshDomainInfo(const std::vector<std::string>& domains);
    const Endpoints& endpointsOf(ServerType type) const;

    std::string m_domain;
    /// The network configuration last applied, and what it lists.
    std::string m_config;
    Endpoints m_listed;
    bool m_downloading = false;
    /// The hosts tried by the rotation that is running, if one is.
    std::vector<std::string> m_triedHosts;
    const Timestamp m_startTime;
};

} // namespace mj
