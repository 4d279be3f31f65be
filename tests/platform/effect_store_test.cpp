#include "platform/sound/effect_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mj {
namespace {

/// Each file is as many bytes as its name is long; "broken" cannot be read.
struct Disk {
    std::vector<std::string> reads;

    EffectStore store(std::size_t bound) {
        return EffectStore(bound, [this](const std::string& path) -> std::optional<std::string> {
            reads.push_back(path);
            if (path == "broken") return std::nullopt;
            return std::string(path.size(), 'x');
        });
    }
};

TEST(EffectStore, LetsGoOfTheLeastRecentlyPlayedBeyondItsBound) {
    struct Case {
        std::vector<std::string> played;
        std::vector<std::string> held;
        std::vector<std::string> gone;
    };
    // The bound is 10 bytes: "aaaa" and "bbbb" fit together, a third file of four does not.
    const std::vector<Case> cases{
        {.played = {"aaaa", "bbbb"}, .held = {"aaaa", "bbbb"}},
        {.played = {"aaaa", "bbbb", "cccc"}, .held = {"bbbb", "cccc"}, .gone = {"aaaa"}},
        {.played = {"aaaa", "bbbb", "aaaa", "cccc"}, .held = {"aaaa", "cccc"}, .gone = {"bbbb"}},
        {.played = {"aaaa", "bbbbbbbbbbbb"}, .gone = {"aaaa", "bbbbbbbbbbbb"}},
    };
    for (const Case& test : cases) {
        Disk disk;
        EffectStore store = disk.store(10);
        for (const std::string& path : test.played) EXPECT_NE(store.play(path), nullptr) << path;
        std::size_t bytes = 0;
        for (const std::string& path : test.held) {
            EXPECT_TRUE(store.holds(path)) << path;
            bytes += path.size();
        }
        for (const std::string& path : test.gone) EXPECT_FALSE(store.holds(path)) << path;
        EXPECT_EQ(store.heldBytes(), bytes);
    }
}

TEST(EffectStore, KeepsWhatWasPreloadedUntilItIsUnloaded) {
    Disk disk;
    EffectStore store = disk.store(10);
    ASSERT_NE(store.preload("kept-one"), nullptr);
    ASSERT_NE(store.play("kept-two"), nullptr);
    ASSERT_NE(store.preload("kept-two"), nullptr); // played first, kept from now on
    const EffectFile played = store.play("played");
    EXPECT_FALSE(store.holds("played"));
    EXPECT_EQ(*played, "xxxxxx"); // the file stays whole for the one that plays it
    EXPECT_TRUE(store.holds("kept-one") && store.holds("kept-two"));
    EXPECT_EQ(store.heldBytes(), 16U);

    // Held files are not read again, and one that was preloaded stays kept however often it plays.
    store.play("kept-one");
    store.play("played");
    EXPECT_EQ(std::ranges::count(disk.reads, "kept-one"), 1);
    EXPECT_TRUE(store.holds("kept-one") && store.holds("kept-two"));

    store.unload("kept-one");
    store.unload("never-held");
    EXPECT_FALSE(store.holds("kept-one"));
    EXPECT_EQ(store.heldBytes(), 8U);

    EXPECT_EQ(store.play("broken"), nullptr);
    EXPECT_EQ(store.preload("broken"), nullptr);
    EXPECT_FALSE(store.holds("broken"));
    EXPECT_EQ(store.heldBytes(), 8U);
}

} // namespace
} // namespace mj
