#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace zr {

/// The one request of its kind that awaits the host's answer. A request leaves the slot exactly once, whichever
/// threads race for it, and no callback runs under the lock.
template <class Request>
class PendingSlot {
public:
    /// Makes `request` the pending one, after calling `cancel()` on the one that it supersedes.
    void supersede(Request request) {
        if (const auto earlier = take()) earlier->cancel();
        // That callback may itself have made a request, which must not vanish unanswered.
        if (const auto earlier = exchange(std::move(request))) earlier->cancel();
    }

    std::optional<Request> take() { return exchange(std::nullopt); }

    template <class Predicate>
    std::optional<Request> takeIf(Predicate matches) {
        const std::lock_guard lock(mutex_);
        if (!request_ || !matches(*request_)) return std::nullopt;
        return std::exchange(request_, std::nullopt);
    }

private:
    std::optional<Request> exchange(std::optional<Request> request) {
        const std::lock_guard lock(mutex_);
        return std::exchange(request_, std::move(request));
    }

    std::mutex mutex_;
    std::optional<Request> request_;
};

}  // namespace zr
