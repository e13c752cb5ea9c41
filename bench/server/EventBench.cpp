/*
 * Compares how long the game is held up by reporting an event when the server answers and when it
 * withholds its reply.
 */
#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "server/AppEvent.h"
#include "server/ScriptedServer.h"

namespace {

constexpr const char* kRoute = "POST /app/event";
constexpr int kEvents = 200;

double timeOneReport() {
    return secondsOf([] { AppEvent::report("game_enter_ok", R"({"level":12})"); });
}

/// A report that waited for the network would take the whole time-out while the server withholds its reply.
void reportAnEvent(benchmark::State& state) {
    support::ScriptedServer server;
    server.connectGame();
    server.reply(kRoute, "{}");
    // The first report goes untimed, so that one-off costs do not fall on the answering side.
    timeOneReport();
    server.deliverReplies();

    double answered = 0;
    double stalled = 0;
    for (auto _ : state) {
        answered += timeOneReport();
        server.deliverReplies();

        server.hold(kRoute);
        const double taken = timeOneReport();
        // The reply must be released before the next line can deliver it, and the next round then
        // starts with nothing outstanding.
        server.release(kRoute);
        server.deliverReplies();
        // Only the stalled report counts as the iteration's time.
        state.SetIterationTime(taken);
        stalled += taken;
    }
    state.counters["figure: event report, stalled / answering server (target <= 2)"] = stalled / answered;
}
BENCHMARK(reportAnEvent)->UseManualTime()->Iterations(kEvents);

}  // namespace
