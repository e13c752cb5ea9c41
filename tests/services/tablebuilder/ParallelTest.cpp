/*
 * Checks that forEachIndex() visits each index once, gives each thread its own scratch value, and
 * passes on a failure only after the other threads have finished. The callbacks run on several
 * threads, so what they share is locked, atomic or split by index.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "Parallel.h"

namespace services {
namespace {

using testing::Each;

TEST(ForEachIndex, GivesEveryIndexOnceAndEachThreadAScratchOfItsOwn) {
    // Covers no work at all, a single index, both sides of 64 and a long run.
    for (int count : {0, 1, 63, 64, 65, 100'000}) {
        std::vector<int> visits(count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        forEachIndex(
            count,
            [&] {
                const std::lock_guard lock(mutex);
                EXPECT_TRUE(threads.insert(std::this_thread::get_id()).second) << "a second scratch on one thread";
                return std::this_thread::get_id();
            },
            [&](int index, std::thread::id scratchThread) {
                EXPECT_EQ(scratchThread, std::this_thread::get_id()) << "a scratch shared between threads";
                // Needs no lock while each index is visited once, as every index has its own int.
                ++visits[index];
            });
        EXPECT_THAT(visits, Each(1)) << count << " indexes";
    }
}

TEST(ForEachIndex, ThrowsTheFailureOfAnIndexOnceEveryThreadHasStopped) {
    std::atomic<int> unfinished = 0;
    const auto work = [&](int index, int) {
        ++unfinished;
        // Leaves the count one too high for good, so 1 is the expected remainder. More would mean
        // that forEachIndex() returned while another index was between the two steps.
        if (index == 5'000) throw std::runtime_error("index 5000 failed");
        --unfinished;
    };
    try {
        forEachIndex(
            100'000, [] { return 0; }, work);
        ADD_FAILURE() << "the failure did not come out";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "index 5000 failed");
    }
    EXPECT_EQ(unfinished, 1) << "other indexes were still at work";
}

}  // namespace
}  // namespace services
