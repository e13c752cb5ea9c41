/*
 * Counts the nested operations of a board, queues work until the count is zero and reports the
 * lock after each change.
 */
#include "Classes/Node/Board/BoardOperations.h"

void BoardOperations::begin() {
    ++running_;
    showLock_(isLocked());
}

void BoardOperations::end(Work then) {
    if (then) waiting_.push_front(std::move(then));
    --running_;
    runWaiting();
    showLock_(isLocked());
}

void BoardOperations::whenIdle(Work work) {
    if (isBusy()) {
        waiting_.push_back(std::move(work));
    } else {
        work();
    }
}

void BoardOperations::abandon() {
    ++generation_;
    waiting_.clear();
    running_ = 0;
    showLock_(isLocked());
}

void BoardOperations::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLock_(isLocked());
}

void BoardOperations::runWaiting() {
    while (!isBusy() && !waiting_.empty()) {
        // Taken off the queue before it runs, because the work may itself add to the queue or
        // clear it.
        const Work work = std::move(waiting_.front());
        waiting_.pop_front();
        work();
    }
}
