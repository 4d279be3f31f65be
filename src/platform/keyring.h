// Where a remembered password is kept, so that it never lies in one of our files.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mj {

/// This base keeps its secrets for the run only.
class Keyring {
public:
    virtual ~Keyring() = default;

    virtual std::optional<std::string> lookup(const std::string& name);
    virtual void store(const std::string& name, const std::string& secret);
    virtual void erase(const std::string& name);

private:
    std::map<std::string, std::string> m_secrets;
};

/// The desktop's keyring, which falls back on the run's memory where there is none. Each `profile`, such as a data
/// folder, has secrets of its own.
std::unique_ptr<Keyring> openKeyring(std::string profile);

} // namespace mj
