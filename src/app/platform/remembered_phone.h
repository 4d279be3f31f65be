// The phone account that the login form remembers: its number in the dictionary "TelLoginPopu", its password in the
// keyring, never in a file of ours.
#pragma once

#include <string>

namespace mj {

struct RememberedPhone {
    /// "true", "false", or empty when the form never stored anything.
    std::string remebered;
    std::string username;
    std::string password;
};

/// A password that an older build left in the dictionary moves into the keyring on the way.
RememberedPhone readRememberedPhone();
/// Keeps the number and the password for the next start.
void rememberPhone(const std::string& username, const std::string& password);
/// Keeps neither, so that the next automatic login is a guest's.
void forgetPhone();

} // namespace mj
