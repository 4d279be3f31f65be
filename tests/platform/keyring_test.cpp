/*
 * Points the session bus at a path that does not exist and checks that what is stored then lives
 * only in the keyring object that took it.
 */
#include "platform/keyring.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mj {
namespace {

TEST(Keyring, KeepsSecretsForTheRunWithoutAService) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/no/such/bus", 1);
    const auto keyring = openKeyring("test");
    keyring->store("phone", "secret");
    EXPECT_EQ(keyring->lookup("phone"), "secret");
    EXPECT_EQ(openKeyring("test")->lookup("phone"), std::nullopt);
    keyring->erase("phone");
    EXPECT_EQ(keyring->lookup("phone"), std::nullopt);
}

} // namespace
} // namespace mj
