#include "model/settings/hall_config.h"

#include "base/json_fields.h"
#include "base/log.h"
#include "engine/dict.h"
#include "engine/game_random.h"
#include "model/economy/item_data.h"
#include "model/model_host.h"
#include "model/player/base_info_data.h"
#include "model/social/world_chat.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("HallConfig");
constexpr char kDictName[] = "HallConfig";
constexpr Millis kDownloadTimeout = 5s;

bool isListed(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

HallConfig::HallConfig()
    : gate(Deployment::getInstance().normal.gates.at(0)), m_domain(Deployment::getInstance().normal.domains.at(0)),
      m_startTime(modelHost().now()) {}

void HallConfig::load() {
    Dict dict(kDictName);
    dict.load();
    const bool testBuild = modelHost().isTestBuild();
    const auto storedType = enumFrom(dict.getInt("serverType"), ServerType::Normal);
    serverType = testBuild ? storedType : ServerType::Normal;
    // The gate, the domain and the list were chosen under the server that the game was started with then. Started
    // with another one, or for the first time, the game takes that one's: what it was told for this run wins over
    // what it kept. No domain is kept then, so that the first start of each device picks one of them at random.
    if (dict.getString("server") != Deployment::getInstance().assetHost) {
        m_domain.clear();
        return cutServer(serverType);
    }

    netUpdateTime = dict.getInt64("netUpdateTime");
    setDomain(dict.getString("domain"));
    const Gate storedGate{dict.getString("ip"), dict.getInt("port")};

    if (serverType == storedType && storedGate.valid()) {
        gate = storedGate;
    } else if (testBuild || !setConfig(dict.getString("config"))) {
        cutServer(serverType);
    }
}

void HallConfig::save() const {
    Dict dict(kDictName);
    dict.setString("server", Deployment::getInstance().assetHost);
    dict.setString("config", m_config);
    dict.setString("ip", gate.ip);
    dict.setInt("port", gate.port);
    dict.setInt("serverType", static_cast<int>(serverType));
    dict.setInt("netUpdateTime", netUpdateTime);
    dict.setString("domain", m_domain);
    dict.save();
}

void HallConfig::setDomain(std::string url) {
    m_domain = std::move(url);
    domainChanged.emit();
}

bool HallConfig::setConfig(const std::string& text) {
    const Json config = Json::decode(text);
    if (!config.exists()) return false;
    m_config = text;
    m_listed = Endpoints::usable(fromJson<Endpoints::Listed>(config));
    freshServerInfo(m_listed.gates);
    freshDomainInfo(m_listed.domains);
    return true;
}

void HallConfig::freshServerInfo(const std::vector<Gate>& gates) {
    if (gates.empty()) return;
    if (isListed(gates, gate)) return logger.printInfo("更新保留原ip port 配置 {}:{}", gate.ip, gate.port);
    gate = GameRandom->pick(gates);
    logger.printInfo("更新使用的ip port 配置 {}:{}", gate.ip, gate.port);
}

void HallConfig::freshDomainInfo(const std::vector<std::string>& domains) {
    if (domains.empty()) return;
    if (isListed(domains, m_domain)) return logger.printInfo("更新保留原domain 配置 {}", m_domain);
    setDomain(GameRandom->pick(domains));
    logger.printInfo("更新使用的domain 配置 {}", m_domain);
}

const Endpoints& HallConfig::endpointsOf(ServerType type) const {
    const Deployment& deployment = Deployment::getInstance();
    if (type == ServerType::Test) return deployment.test;
    if (type == ServerType::Dev) return deployment.dev;
    return type == ServerType::Normal && !m_config.empty() ? m_listed : deployment.normal;
}

void HallConfig::cutServer(ServerType type, std::optional<Gate> custom) {
    logger.printInfo("切换server {}", static_cast<int>(type));
    serverType = type;
    freshServerInfo(endpointsOf(type).gates);
    freshDomainInfo(endpointsOf(type).domains);
    if (custom && custom->valid()) gate = *custom;
    save();

    ItemConfig->clear();
    WorldChatHistory::getInstance().clear();
    WorldChatGongGao::getInstance().clear();
    serverCut.emit();
}

void HallConfig::freshNetConfig(bool force, const Owner& owner, std::function<void()> done) {
    m_triedHosts.clear();
    const Timestamp serverTime = MyBaseInfoData->netUpdateTime.get();
    const bool outdated = serverTime <= 0 || netUpdateTime < serverTime;
    if (serverType != ServerType::Normal || !(force || (outdated && !m_downloading))) return done();

    m_downloading = true;
    const auto onAnswer = [this, serverTime, caller = owner.life(), done](std::optional<std::string> text) {
        m_downloading = false;
        if (text && setConfig(*text)) {
            if (serverTime > 0) netUpdateTime = serverTime;
            save();
        }
        if (caller) done();
    };
    modelHost().readUrl(*this, getUpdateHostUrl(), kDownloadTimeout, onAnswer);
}

void HallConfig::startNetIpTurn() {
    if (m_triedHosts.empty()) m_triedHosts = {gate.ip};
    const auto next =
        std::ranges::find_if(m_listed.gates, [&](const Gate& g) { return !isListed(m_triedHosts, g.ip); });
    if (next != m_listed.gates.end()) {
        gate = *next;
        m_triedHosts.push_back(gate.ip);
        reconnectWanted.emit();
    }
    freshNetConfig(true);
}

void HallConfig::onSocketConnected() {
    if (m_triedHosts.empty()) return;
    m_triedHosts.clear();
    save();
}

std::string HallConfig::getUpdateHostUrl() const {
    return fmt::format("{}/mahjong/site/site.mobile.json?v={}", Deployment::getInstance().assetHost, modelHost().now());
}

std::string HallConfig::getPackUrl(ResourcePack pack) const {
    constexpr std::array kFiles{"gdmj", "shmj", "scmj_1", "friendsAnim", "expression"};
    return fmt::format("{}/mahjong/download/v1/{}.zip?v={}", Deployment::getInstance().assetHost,
                       kFiles.at(static_cast<std::size_t>(pack)), m_startTime);
}

const std::string& HallConfig::getActivityUrl() const {
    const Deployment& deployment = Deployment::getInstance();
    return serverType == ServerType::Normal ? deployment.kPhpActivityNormal : deployment.kPHPActivityURLTest;
}

} // namespace mj
