/*
 * Reads whole-number settings from the environment, ties random numbers and the clock to a seed,
 * and runs part of a test in a forked child.
 */
#include "Seeds.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Clock.h"

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

void makeRepeatable(int seed) {
    using namespace std::chrono;
    std::srand(seed);
    engine::Clock::set(sys_days(2026y / March / 1) + seconds(seed));
}

bool passesInAProcessOfItsOwn(const std::function<void()>& life) {
    // Otherwise the child would inherit buffered output and print it again when it exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(life());
        std::exit(testing::Test::HasFailure());
    }
    // Not zero, so a failed waitpid counts as a failure.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}
