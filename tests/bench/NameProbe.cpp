#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// A benchmark program for the check of bench/run-listed: it has one benchmark for each line of QUORLIX_PROBE_NAMES,
// named by that line. Each call of one appends "<process> <name>" to the file that QUORLIX_PROBE_TRACE names, and gives
// one figure that meets its target, so that the check sees which benchmarks each process ran.

namespace {

void recordTheRun(benchmark::State& state, const std::string& name) {
    for (auto _ : state) {
    }
    if (const char* trace = std::getenv("QUORLIX_PROBE_TRACE")) {
        std::ofstream(trace, std::ios::app) << getpid() << " " << name << "\n";
    }
    state.counters["figure: runs (target 1)"] = 1;
}

const bool registered = [] {
    const char* names = std::getenv("QUORLIX_PROBE_NAMES");
    std::istringstream lines(names ? names : "");
    for (std::string name; std::getline(lines, name);) {
        benchmark::RegisterBenchmark(name.c_str(), [name](benchmark::State& state) { recordTheRun(state, name); });
    }
    return true;
}();

}  // namespace
