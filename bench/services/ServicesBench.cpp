#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "PeakMemory.h"
#include "Stopwatch.h"
#include "services/ServicesProcess.h"

namespace {

using nlohmann::json;
using support::ServicesProcess;

/// One connection to a fresh service, signed in.
struct Player {
    /// Of the one account, from the device that signed in to it.
    inline static const json kCommon = {{"uid", "1"}, {"udid", "bench"}};

    Player() {
        client.set_ca_cert_path(services.certificate());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        post("/login", R"({"loginType": 0, "commonParm": {"udid": "bench"}})");
        words = json::parse(get("/words"))["commonWords"];
    }

    std::string get(const std::string& path) { return bodyOf(client.Get(path)); }
    std::string post(const char* path, const std::string& body) {
        return bodyOf(client.Post(path, body, "application/json"));
    }

    static std::string bodyOf(httplib::Result reply) {
        if (!reply || reply->status != 200) throw std::runtime_error("a request failed");
        return std::move(reply->body);
    }

    /// A word that is no board word, against thirty that change with the turn.
    std::string matchRequest(size_t turn) const {
        json board;
        for (size_t i = 0; i < 30; ++i) board.push_back(words[(turn + i * 29) % words.size()]);
        return json{{"uid", "1"}, {"word", "travel"}, {"words", board}}.dump();
    }

    ServicesProcess services;
    httplib::Client client{services.origin()};
    std::vector<std::string> words;
};

void matchAgainstHeartbeat(benchmark::State& state) {
    Player player;
    double match = 0;
    double heartbeat = 0;
    size_t turn = 0;
    for (auto _ : state) {
        const std::string request = player.matchRequest(turn++);
        match += secondsOf([&] { player.post("/4", request); });
        heartbeat += secondsOf([&] { player.get("/heartbeat/1"); });
    }
    state.counters["match (us)"] = match / turn * 1e6;
    state.counters["figure: match / heartbeat (target <= 2)"] = match / heartbeat;
}
BENCHMARK(matchAgainstHeartbeat)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What the services' memory of action keys costs a request that changes the account: the same request, with a fresh
/// key each time and without one.
void keyedAgainstUnkeyedAction(benchmark::State& state) {
    Player player;
    double keyed = 0;
    double unkeyed = 0;
    size_t turn = 0;
    const std::string unkeyedBody = json{{"commonParm", Player::kCommon}}.dump();
    for (auto _ : state) {
        json key = {{"commonParm", Player::kCommon}};
        key["commonParm"]["actionKey"] = "bench-" + std::to_string(turn++);
        keyed += secondsOf([&] { player.post("/reward/gem", key.dump()); });
        unkeyed += secondsOf([&] { player.post("/reward/gem", unkeyedBody); });
    }
    state.counters["keyed action (us)"] = keyed / turn * 1e6;
    state.counters["figure: keyed / unkeyed action (target <= 1.5)"] = keyed / unkeyed;
}
BENCHMARK(keyedAgainstUnkeyedAction)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What the check of the sender's device costs a request that changes the account. The gem gift is checked; a report of
/// the same account reads it alike, and is neither checked nor saved. So the gift's time over the report's holds the
/// gift's save and its check, and the check is what it rose by when that came.
void checkedActionAgainstReport(benchmark::State& state) {
    Player player;
    const std::string gems = json{{"commonParm", Player::kCommon}}.dump();
    const std::string report = json{{"eventCode", "bench"}, {"commonParm", Player::kCommon}}.dump();
    double action = 0;
    double unchecked = 0;
    for (auto _ : state) {
        action += secondsOf([&] { player.post("/reward/gem", gems); });
        unchecked += secondsOf([&] { player.post("/app/event", report); });
    }
    state.counters["checked action (us)"] = action / state.iterations() * 1e6;
    state.counters["figure: checked action / unchecked report (target <= 1.5)"] = action / unchecked;
}
BENCHMARK(checkedActionAgainstReport)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void firstStart(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        std::optional<ServicesProcess> services;
        seconds += secondsOf([&] { services.emplace(); });
    }
    state.counters["figure: services ready, s (target <= 0.2)"] = seconds / state.iterations();
}
BENCHMARK(firstStart)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

void memoryAfterEveryWord(benchmark::State& state) {
    Player player;
    for (auto _ : state) {
        player.get("/words?type=1");
        for (size_t turn = 0; turn < player.words.size(); ++turn) {
            player.get("/prompt?word=" + player.words[turn]);
            player.post("/4", player.matchRequest(turn));
        }
    }
    state.counters["figure: services peak memory, MiB (target < 40)"] = peakMebibytes(player.services.pid());
}
BENCHMARK(memoryAfterEveryWord)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void buildWordTable(benchmark::State& state) {
    const std::string table = std::filesystem::temp_directory_path() / ("words-" + std::to_string(getpid()) + ".table");
    const std::string command = "'" BUILD_WORD_TABLE "' '" LANGUAGE_DATA_DIR "' '" STOP_WORDS "' '" + table + "'";
    for (auto _ : state) {
        state.counters["figure: word table build, s (target < 30)"] = secondsOf([&] {
            if (std::system(command.c_str()) != 0) state.SkipWithError("the table was not built");
        });
    }
    std::filesystem::remove(table);
}
BENCHMARK(buildWordTable)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
