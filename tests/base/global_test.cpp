#include "base/global.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

struct Ledger : Singleton<Ledger> {
    int entries = 3;
};

Global<int> Tally;

TEST(Global, AMissingServiceIsNamedWhenItIsReached) {
    EXPECT_TRUE(serviceName<Ledger>().ends_with("::Ledger")) << serviceName<Ledger>();
    const auto message = [](auto reach) {
        try {
            reach();
        } catch (const std::logic_error& error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([] { Ledger::getInstance(); }),
              "the service " + std::string(serviceName<Ledger>()) + " does not exist");
    EXPECT_EQ(message([] { *Tally; }), "the service int does not exist");

    Globals services;
    services.create<Ledger>();
    services.create(Tally, 4);
    EXPECT_EQ(Ledger::getInstance().entries, 3);
    EXPECT_EQ(*Tally, 4);
    services.clear();
    EXPECT_FALSE(Ledger::hasInstance());
}

} // namespace
} // namespace mj
