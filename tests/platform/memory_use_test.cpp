#include "platform/memory_use.h"

#include "platform/bitmap.h"
#include "platform/gl/gl_texture.h"
#include "platform/offscreen.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <any>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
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
        // Last, as the blocks that it frees would leave the heap holding more free for the cases after it.
        {"small blocks in use",
         [] {
             auto blocks = std::make_shared<std::vector<std::unique_ptr<char[]>>>();
             for (int block = 0; block < 16 * 1024; ++block) {
                 blocks->push_back(std::make_unique<char[]>(1000));
                 std::fill_n(blocks->back().get(), 1000, 'x');
             }
             return std::any{blocks};
         },
         "heap_in_use", 16 * 1024 * 1000 / kMb},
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

/// The heaps that the allocator has made so far.
int heapCount() {
    char* text = nullptr;
    std::size_t length = 0;
    FILE* report = open_memstream(&text, &length);
    malloc_info(0, report);
    std::fclose(report);
    const std::string_view info(text, length);
    int heaps = 0;
    for (std::size_t at = info.find("<heap nr="); at != std::string_view::npos; at = info.find("<heap nr=", at + 1))
        ++heaps;
    std::free(text);
    return heaps;
}

// Once a GL context is open, threads that start share the heaps there are, however many cores the machine has: a
// software driver starts a thread for each core with the context, and each heap keeps what was freed in it.
TEST(MemoryUseTest, ThreadsStartedWithTheGpuMakeNoHeapsOfTheirOwn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for the C library's heaps";
#endif
    offscreenGpu();
    const int before = heapCount();
    // Each keeps its block until all have ended, so that no two threads run one after the other in the same heap.
    std::vector<std::unique_ptr<char[]>> blocks(8);
    std::vector<std::thread> threads;
    for (auto& block : blocks) threads.emplace_back([&block] { block = std::make_unique<char[]>(1000); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(heapCount(), before);
}

} // namespace
} // namespace mj
