#pragma once

#include <cstdint>
#include <deque>
#include <functional>

/// What the board is busy with. A match, a prop or a refill is an *operation*: it takes time, and whatever else wants
/// the board waits until no operation runs. So the ids and tiles that an operation holds stay good until it ends.
///
/// - `begin` starts an operation, and `end` ends it. They nest: the board is idle once every begun one has ended.
/// - `whenIdle` runs its work now if the board is idle, and otherwise once it is, in the order asked. Work that begins
///   an operation keeps the rest waiting.
/// - `end(then)` hands the rest of the operation's work to `then`, which runs as soon as the board is idle, ahead of
///   all that waited. So a turn ends, with its line, before anything that was asked for during it.
/// - `abandon` ends every operation, drops all that waits, and makes every `step` taken before it do nothing.
/// - The input is locked while an operation runs or while the owner has it disabled. `showLock` is told the state
///   after each of these calls.
class BoardOperations {
public:
    using Work = std::function<void()>;

    explicit BoardOperations(std::function<void(bool locked)> showLock) : showLock_(std::move(showLock)) {}

    void begin();
    void end(Work then = {});
    void whenIdle(Work work);
    void abandon();

    /// A later step of the running operation, which does nothing once the operation is abandoned, or when empty.
    template <class... Args>
    std::function<void(Args...)> step(std::function<void(Args...)> work) const {
        return [this, generation = generation_, work = std::move(work)](Args... args) {
            if (work && generation == generation_) work(args...);
        };
    }

    bool isBusy() const { return running_ > 0; }
    /// The owner's own lock. It holds apart from the operations', and neither undoes the other.
    void setEnabled(bool enabled);
    bool isLocked() const { return !enabled_ || isBusy(); }

private:
    void runWaiting();

    std::function<void(bool locked)> showLock_;
    int running_ = 0;
    bool enabled_ = true;
    /// Counts the calls of `abandon`.
    std::uint64_t generation_ = 0;
    std::deque<Work> waiting_;
};
