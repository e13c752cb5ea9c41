#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

/// Calls `work(index, scratch)` for every index below `count`, spread over the machine's cores. Each thread has a
/// scratch of its own, made by `makeScratch`. The results are the same however the indexes are shared out, as long
/// as `work` writes only what belongs to its index. The first exception that `work` throws is thrown here, once all
/// threads have stopped.
template <class MakeScratch, class Work>
void forEachIndex(int count, const MakeScratch& makeScratch, const Work& work) {
    // Small enough to balance rows of very different lengths, large enough to keep the counter cold.
    constexpr int kBatch = 64;
    std::atomic<int> next = 0;
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto takeBatches = [&] {
        try {
            auto scratch = makeScratch();
            for (int start; (start = next.fetch_add(kBatch)) < count;) {
                for (int index = start; index < std::min(start + kBatch, count); ++index) work(index, scratch);
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
            next = count;
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(takeBatches);
        takeBatches();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace services
