/*
 * Keeps the flag and the number in the dictionary and the password in the keyring, and moves a
 * password found in the dictionary over when reading.
 */
#include "app/platform/remembered_phone.h"

#include "engine/dict.h"
#include "engine/services.h"

namespace mj {
namespace {

constexpr char kDictName[] = "TelLoginPopu";
constexpr char kPasswordEntry[] = "TelLoginPopu/password";

} // namespace

RememberedPhone readRememberedPhone() {
    Dict dict{kDictName};
    Keyring& keyring = Services::devices().keyring;
    if (const std::string plain = dict.getString("password"); !plain.empty()) {
        // Stored before the dictionary's copy is cleared, so an interruption between the two steps
        // does not lose the password. Once cleared, later reads skip this branch.
        keyring.store(kPasswordEntry, plain);
        dict.setString("password", "");
        dict.save();
    }
    return {dict.getString("remebered"), dict.getString("username"), keyring.lookup(kPasswordEntry).value_or("")};
}

void rememberPhone(const std::string& username, const std::string& password) {
    Dict dict{kDictName};
    dict.setString("remebered", "true");
    dict.setString("username", username);
    dict.save();
    Services::devices().keyring.store(kPasswordEntry, password);
}

void forgetPhone() {
    Dict dict{kDictName};
    // Written as "false" and not removed, so a forgotten account differs from a form never used,
    // which reads as empty.
    dict.setString("remebered", "false");
    dict.setString("username", "");
    dict.save();
    Services::devices().keyring.erase(kPasswordEntry);
}

} // namespace mj
