#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/EachInAChild.h"

// The entry of every test program. The game's records, the Java VM and the engine last as long as the process, so a
// program asked for more than one test run gives each a process of its own.
int main(int argc, char** argv) {
    const std::vector<std::string> command(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    return support::runSelectedTests(command);
}
