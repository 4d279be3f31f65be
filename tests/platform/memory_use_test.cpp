#include "platform/memory_use.h"

#include "platform/bitmap.h"
#include "platform/gl/gl_texture.h"
#include "platform/offscreen.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <any>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace mj {
namespace {

constexpr double kMb = 1 << 20;
/// What reading the figures and the test's own bookkeeping may move, in MB.
constexpr double kSlack = 3;
/// Of a picture that takes 16 MB.
constexpr PixelSize kSide{2048, 2048};

double accountOf(const std::vector<MemoryAccount>& accounts, std::string_view name) {
    for (const MemoryAccount& account : accounts)
        if (account.name == name) return account.bytes / kMb;
    ADD_FAILURE() << "no account " << name;
    return 0;
}

/// Many small blocks made and freed on a thread of its own, which the allocator gives an arena of its own, so that
/// they take new memory rather than what this thread's arena held free already. Gives the block made after them,
/// which keeps them from being handed back to the system at once.
std::shared_ptr<char[]> blocksFreedOnAThread() {
    std::shared_ptr<char[]> last;
    std::thread([&] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int block = 0; block < 16 * 1024; ++block) {
            blocks.push_back(std::make_unique<char[]>(1000));
            std::fill_n(blocks.back().get(), 1000, 'x');
        }
        last = std::make_shared<char[]>(1000);
    }).join();
    return last;
}

struct Case {
    const char* what;
    /// Does something and gives what must stay alive while it is measured.
    std::function<std::any()> act;
    const char* account;
    double megabytes;
};

// Each thing that the process holds lands in its own account, once: the accounts add up to what became resident, and
// what no account names is small.
TEST(MemoryUseTest, EachThingHeldLandsInItsAccountOnce) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's heaps, which these accounts read";
#endif
    offscreenGpu();
    const std::vector<Case> cases{
        {"small blocks given back to the allocator", [] { return std::any{blocksFreedOnAThread()}; }, "malloc_arenas",
         16 * 1024 * 1000 / kMb},
        {"small blocks given back to the allocator, which hands them back to the system",
         [] {
             auto last = blocksFreedOnAThread();
             malloc_trim(0);
             return std::any{last};
         },
         "malloc_arenas", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const MemoryUse before = MemoryUse::now();
        const std::any held = test.act();
        const MemoryUse after = MemoryUse::now();
        const auto accounts = accountMemory(before, after, 0);
        EXPECT_NEAR(accountOf(accounts, test.account), test.megabytes, kSlack);
        EXPECT_NEAR(accountOf(accounts, "other"), 0, kSlack);
        double sum = 0;
        for (const MemoryAccount& account : accounts) sum += account.bytes;
        EXPECT_NEAR(sum / kMb, (static_cast<double>(after.resident) - static_cast<double>(before.resident)) / kMb,
                    1e-6);
        for (const MemoryAccount& account : accounts) EXPECT_GT(account.bytes / kMb, -kSlack) << account.name;
    }
}

} // namespace
} // namespace mj
