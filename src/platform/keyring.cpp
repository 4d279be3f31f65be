/*
 * Keeps secrets in a map for the run and, through libsecret, in the desktop's keyring. The base
 * class is the map alone; DesktopKeyring calls it first and then the service, so a secret stored
 * in this run is found even if the service fails. Service calls go through ask(), which stops
 * using the service after its first error.
 */
#include "platform/keyring.h"

#include "base/log.h"

#include <libsecret/secret.h>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Keyring");

// Lookup, store and erase must pass these same two attributes, or they would not find each other's
// entries.
const SecretSchema kSchema{
    "mahjong.Password",
    SECRET_SCHEMA_NONE,
    {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

class DesktopKeyring final : public Keyring {
public:
    explicit DesktopKeyring(std::string profile) : m_profile(std::move(profile)) {}

    std::optional<std::string> lookup(const std::string& name) override {
        std::optional<std::string> secret = Keyring::lookup(name);
        if (secret) return secret;
        ask([&](GError** error) {
            // Null without an error means there is no such entry, and the result stays empty. A
            // secret found here is not put in the map, so the next lookup asks again.
            gchar* found = secret_password_lookup_sync(&kSchema, nullptr, error, "profile", m_profile.c_str(), "name",
                                                       name.c_str(), nullptr);
            if (found) secret = found;
            secret_password_free(found);
        });
        return secret;
    }

    void store(const std::string& name, const std::string& secret) override {
        Keyring::store(name, secret);
        ask([&](GError** error) {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Mahjong", secret.c_str(), nullptr, error,
                                       "profile", m_profile.c_str(), "name", name.c_str(), nullptr);
        });
    }

    void erase(const std::string& name) override {
        // Both copies have to go, or the next lookup would find the one left in the service.
        Keyring::erase(name);
        ask([&](GError** error) {
            secret_password_clear_sync(&kSchema, nullptr, error, "profile", m_profile.c_str(), "name", name.c_str(),
                                       nullptr);
        });
    }

private:
    /// The calls block, so a service that has failed once is left alone.
    void ask(const auto& call) {
        if (!m_reachable) return;
        // GLib requires the pointer to be null before the call; it is set only on failure and then
        // has to be freed here.
        GError* error = nullptr;
        call(&error);
        if (!error) return;
        logger.printInfo("passwords are kept for this run only: {}", error->message);
        g_error_free(error);
        m_reachable = false;
    }

    std::string m_profile;
    bool m_reachable = true;
};

} // namespace

std::optional<std::string> Keyring::lookup(const std::string& name) {
    const auto found = m_secrets.find(name);
    return found == m_secrets.end() ? std::nullopt : std::optional(found->second);
}

void Keyring::store(const std::string& name, const std::string& secret) {
    m_secrets[name] = secret;
}

void Keyring::erase(const std::string& name) {
    m_secrets.erase(name);
}

std::unique_ptr<Keyring> openKeyring(std::string profile) {
    return std::make_unique<DesktopKeyring>(std::move(profile));
}

} // namespace mj
