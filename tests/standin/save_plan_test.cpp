#include "standin/host/save_plan.h"

#include <gtest/gtest.h>

namespace mj::standin {
namespace {

TEST(SavePlan, SavesAChangeSoonAndOneMadeWhileWritingOnceThatWriteEnded) {
    SavePlan plan;
    EXPECT_EQ(plan.due(), std::nullopt);
    plan.changed();
    EXPECT_EQ(plan.due(), 0ms);
    plan.began(0ms);
    plan.changed();
    EXPECT_EQ(plan.due(), std::nullopt) << "one save at a time";
    plan.ended(40ms, false);
    EXPECT_EQ(plan.due(), kSaveEvery);
    plan.began(kSaveEvery);
    plan.ended(kSaveEvery + 40ms, false);
    EXPECT_EQ(plan.due(), std::nullopt) << "nothing changed since";

    // A save slower than the interval is followed at once by the one that came due meanwhile.
    plan.changed();
    plan.began(1s);
    plan.changed();
    plan.ended(3s, false);
    EXPECT_EQ(plan.due(), 1s + kSaveEvery) << "long passed by now";
    plan.began(3s);
    plan.ended(5s, false);
    EXPECT_EQ(plan.due(), std::nullopt);
}

TEST(SavePlan, TriesAFailedSaveAgainOnItsOwnLaterAfterEachFurtherFailure) {
    SavePlan plan;
    plan.changed();
    Millis now = 0ms;
    const Millis waits[] = {1s, 2s, 4s, 8s, kRetryAtMost, kRetryAtMost};
    for (const Millis wait : waits) {
        plan.began(now);
        now += 30ms;
        plan.ended(now, true);
        ASSERT_EQ(plan.due(), now + wait);
        now += wait;
    }
    // A change meanwhile is saved as soon as any change is.
    plan.began(now);
    plan.ended(now + 30ms, true);
    plan.changed();
    EXPECT_EQ(plan.due(), now + kSaveEvery);
    // One that did not fail ends it, and the first failure after waits the shortest again.
    plan.began(now + kSaveEvery);
    plan.ended(now + kSaveEvery + 30ms, false);
    EXPECT_EQ(plan.due(), std::nullopt);
    plan.changed();
    plan.began(now + 1s);
    plan.ended(now + 1s + 30ms, true);
    EXPECT_EQ(plan.due(), now + 1s + 30ms + kRetryFirst);
}

} // namespace
} // namespace mj::standin
