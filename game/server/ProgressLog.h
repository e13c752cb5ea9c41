#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "data/Player.h"

/// Which of the player's counts each reply changed, so that a sign-in reply that lands late lowers nothing that a
/// newer reply wrote. Engine thread only.
class ProgressLog {
public:
    /// A point in the order of the replies.
    using Mark = std::uint64_t;

    static ProgressLog* get();

    /// Every reply handled from now on comes after this mark.
    Mark now() const { return replies_; }
    /// Runs the handler of a reply, and notes the counts that it changed.
    void handle(const std::function<void()>& handler);
    /// Gives the player the counts of `loaded`, but for those that a reply handled after `mark` changed.
    void takeUnchangedSince(Mark mark, const Player& loaded) const;

private:
    static constexpr std::size_t kCounts = 9;

    Mark replies_ = 0;
    std::array<Mark, kCounts> changedBy_{};
};
