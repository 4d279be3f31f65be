#include "standin/timeline.h"

#include <gtest/gtest.h>

#include <memory>

namespace mj::standin {
namespace {

using namespace std::chrono_literals;

// What is due of an owner that has ended is looked past once and let go, not again at every step until its time.
TEST(Timeline, TheTimeToTheNextLooksPastWhatEndedAndLetsItGo) {
    Timeline timeline;
    Scope gone, kept;
    const auto held = std::make_shared<int>();
    for (int count = 0; count < 3; ++count) timeline.after(gone, Millis(1000 + count), [held] {});
    timeline.after(kept, 2000ms, [] {});
    gone.reset();
    EXPECT_EQ(held.use_count(), 4);
    EXPECT_EQ(timeline.untilNext(), Millis(2000));
    EXPECT_EQ(held.use_count(), 1);

    kept.reset();
    EXPECT_EQ(timeline.untilNext(), std::nullopt);
}

} // namespace
} // namespace mj::standin
