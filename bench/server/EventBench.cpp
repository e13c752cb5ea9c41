#include <benchmark/benchmark.h>

#include <chrono>

#include "server/AppEvent.h"
#include "server/ScriptedServer.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr const char* kRoute = "POST /app/event";
constexpr int kEvents = 200;

Seconds timeOneReport() {
    const auto start = std::chrono::steady_clock::now();
    AppEvent::report("game_enter_ok", R"({"level":12})");
    return std::chrono::steady_clock::now() - start;
}

/// A report that waited for the network would take the whole time-out while the server withholds its reply.
void reportAnEvent(benchmark::State& state) {
    support::ScriptedServer server;
    server.connectGame();
    server.reply(kRoute, "{}");
    timeOneReport();
    server.deliverReplies();

    Seconds answered{};
    Seconds stalled{};
    for (auto _ : state) {
        answered += timeOneReport();
        server.deliverReplies();

        server.hold(kRoute);
        const Seconds taken = timeOneReport();
        server.release(kRoute);
        server.deliverReplies();
        state.SetIterationTime(taken.count());
        stalled += taken;
    }
    state.counters["figure: event report, stalled / answering server (target <= 2)"] = stalled / answered;
}
BENCHMARK(reportAnEvent)->UseManualTime()->Iterations(kEvents);

}  // namespace
