/*
 * Exercises BoardOperations without a board: operations nest, work waits until the last one ends,
 * and the owner is told about the lock through a callback. The tests log the work that ran in one
 * list and the reported lock states in another, then compare their order.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Classes/Node/Board/BoardOperations.h"

using testing::ElementsAre;

namespace {

class BoardOperationsTest : public testing::Test {
protected:
    BoardOperations::Work note(std::string what) {
        // The name moves into the closure, so the work can run long after note() has returned.
        return [this, what = std::move(what)] { done.push_back(what); };
    }

    std::vector<std::string> done;
    std::vector<bool> locks;
    // Declared after the lists because its callback writes to one of them, and members are built
    // in order of declaration.
    BoardOperations operations{[this](bool locked) { locks.push_back(locked); }};
};

TEST_F(BoardOperationsTest, WorkWaitsForTheLastOperationAndAnOperationItBeginsHoldsBackTheRest) {
    operations.whenIdle(note("at once"));
    operations.begin();
    operations.begin();
    // This work begins an operation of its own, so "second" has to wait for one more end().
    operations.whenIdle([&] {
        done.push_back("first");
        operations.begin();
    });
    operations.whenIdle(note("second"));
    operations.end();
    EXPECT_THAT(done, ElementsAre("at once"));

    operations.end();
    EXPECT_THAT(done, ElementsAre("at once", "first"));
    EXPECT_TRUE(operations.isLocked());
    operations.end();
    EXPECT_THAT(done, ElementsAre("at once", "first", "second"));
    // Three begins and three ends give six reports. The second end still reports true, because the
    // work it released began a new operation.
    EXPECT_THAT(locks, ElementsAre(true, true, true, true, true, false));
}

TEST_F(BoardOperationsTest, WhatEndsAnOperationRunsAheadOfWhatWaitedEvenAfterANestedOne) {
    operations.begin();
    operations.whenIdle(note("asked meanwhile"));
    operations.begin();
    // The work passed to end() waits for the outer operation too, but goes ahead of work queued
    // earlier.
    operations.end(note("rest of the turn"));
    EXPECT_THAT(done, testing::IsEmpty());
    operations.end();
    EXPECT_THAT(done, ElementsAre("rest of the turn", "asked meanwhile"));
}

TEST_F(BoardOperationsTest, AbandoningDropsTheWaitingAndTheStepsTakenBeforeIt) {
    operations.setEnabled(false);
    operations.begin();
    operations.whenIdle(note("waiting"));
    const BoardOperations::Work before = operations.step(note("step before"));
    const std::function<void(bool)> answer =
        operations.step(std::function([this](bool ok) { done.push_back(ok ? "yes" : "no"); }));
    // Called below, so step() must return something callable even for empty work.
    const BoardOperations::Work empty = operations.step(BoardOperations::Work());

    operations.abandon();
    before();
    answer(true);
    empty();
    operations.step(note("step after"))();
    EXPECT_THAT(done, ElementsAre("step after"));
    EXPECT_FALSE(operations.isBusy());
    // Abandoning ends the operations but leaves the lock set by setEnabled(false).
    EXPECT_TRUE(operations.isLocked());
    operations.setEnabled(true);
    EXPECT_FALSE(operations.isLocked());

    // The next game's first operation ends with only its own work.
    operations.begin();
    operations.whenIdle(note("next game"));
    operations.end();
    EXPECT_THAT(done, ElementsAre("step after", "next game"));
}

}  // namespace
