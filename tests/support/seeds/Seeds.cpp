/*
 * Reads whole numbers from the environment, and runs a function in a forked child whose exit code
 * brings gtest's verdict back.
 */
#include "seeds/Seeds.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace support {

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

bool passesInAProcessOfItsOwn(const std::function<void()>& life) {
    // Buffered output would otherwise be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(life());
        std::exit(testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

}  // namespace support
