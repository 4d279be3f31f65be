/*
 * Checks how global services are made, reached and ended, and how scopes take turns with them. A
 * Globals creates services and ends them when cleared, while a Singleton or a Global is the place
 * they are reached through. A service made while a GlobalScope is entered is seen only while that
 * scope is entered; one made outside any scope is seen throughout.
 */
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
    // Gives the exception's text, or a text of its own if nothing was thrown, so a missing throw
    // shows up as a plain mismatch.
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

TEST(Global, GamesInScopesOfTheirOwnTakeTurnsWithTheirServices) {
    Globals shared;
    shared.create(Tally, 1);
    Globals first;
    Globals second;
    {
        GlobalScope one;
        GlobalScope two;
        one.enter();
        first.create<Ledger>().entries = 10;
        // Entering throws while another scope is entered; one has to leave first.
        EXPECT_THROW(two.enter(), std::logic_error) << "one at a time";
        one.leave();
        EXPECT_FALSE(Ledger::hasInstance());
        EXPECT_EQ(*Tally, 1) << "made outside any scope, it is everyone's";

        two.enter();
        second.create<Ledger>().entries = 20;
        two.leave();
        one.enter();
        EXPECT_EQ(Ledger::getInstance().entries, 10);
        one.leave();
        two.enter();
        EXPECT_EQ(Ledger::getInstance().entries, 20);

        // One that ends while hidden leaves the entered scope's service in place.
        first.clear();
        EXPECT_EQ(Ledger::getInstance().entries, 20);
        two.leave();
        one.enter();
        // The service of the first scope ended while hidden, so entering again must not bring it
        // back.
        EXPECT_FALSE(Ledger::hasInstance());
        one.leave();
        // Left entered on purpose, so that the block's end destroys a scope that is still current.
        two.enter();
    }
    // The entered scope has gone; what it made stays until it ends.
    EXPECT_EQ(Ledger::getInstance().entries, 20);
    second.clear();
    EXPECT_FALSE(Ledger::hasInstance());
    EXPECT_EQ(GlobalScope::entered(), nullptr);
}

} // namespace
} // namespace mj
