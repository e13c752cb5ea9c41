/*
 * Sends real requests through the engine's HTTP client to a scripted server and checks what the
 * client reports when that server cuts a connection, swaps a reply or holds one back. The fixture
 * answers all routes with the same JSON and counts how often that script runs, which tells a fault
 * that strikes before the script from one that strikes after it. Each test waits for the client's
 * replies and then runs the scheduler's tasks before it looks at the response.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "server/ScriptedServer.h"

using namespace engine;
using support::Reply;
using support::Request;

namespace {

/// The front's faults of the network, as the engine's client meets them.
class ScriptedServerFaults : public testing::Test {
protected:
    ScriptedServerFaults() {
        server.connectGame();
        server.handle("*", [this](const Request&) {
            ++handled;
            return Reply{R"({"done": true})"};
        });
    }

    HttpResponse post(const std::string& path) {
        std::optional<HttpResponse> response;
        client.send({.method = HttpMethod::Post, .url = server.origin() + path, .body = "{}"},
                    [&](const HttpResponse& reply) { response = reply; });
        EXPECT_TRUE(client.waitForReplies());
        Scheduler::getInstance()->runTasks();
        // If the callback has not run by now, value() throws, so a reply that never came fails the
        // test here.
        return response.value();
    }

    support::ScriptedServer server;
    HttpClient& client = *HttpClient::getInstance();
    // Atomic, so that the script may count on another thread than the one that resets and reads
    // it.
    std::atomic<int> handled = 0;
};

TEST_F(ScriptedServerFaults, CutAConnectionBeforeOrAfterTheScriptOrStandInForItsReply) {
    const auto picked = [](const Request& request) { return request.path.ends_with("/picked"); };
    server.cutIn("POST /before/*", picked, Reply{.reset = true});
    server.spoilReplies("POST /after/*", picked, Reply{.reset = true});
    server.spoilReplies("POST /gateway/*", picked, Reply{.status = 502});
    struct Row {
        std::string path;
        int handled;
        bool succeeded;
        int status;
    };
    // `/after/picked` runs the script once, yet the client gets no status. The 502 still has
    // `succeeded` true, which tells that a reply came, not that its status was good.
    // `/after/other` matches the route but not the predicate, so the script's own reply passes.
    const Row rows[] = {{"/before/picked", 0, false, 0},
                        {"/after/picked", 1, false, 0},
                        {"/gateway/picked", 1, true, 502},
                        {"/after/other", 1, true, 200}};
    for (const Row& row : rows) {
        handled = 0;
        const HttpResponse response = post(row.path);
        EXPECT_EQ(handled, row.handled) << row.path;
        EXPECT_EQ(response.succeeded, row.succeeded) << row.path << ": " << response.error;
        EXPECT_EQ(response.status, row.status) << row.path;
        EXPECT_EQ(response.body.empty(), row.status != 200) << row.path;
    }
}

TEST_F(ScriptedServerFaults, AHoldThatChangesItsMindLetsTheReplyGoWhenAskedAgain) {
    std::atomic<bool> late = true;
    server.holdReplies("*", [&](const Request&) { return late.load(); });
    std::optional<HttpResponse> response;
    client.send({.method = HttpMethod::Post, .url = server.origin() + "/late", .body = "{}"},
                [&](const HttpResponse& reply) { response = reply; });
    server.awaitReplies();
    // The script has already run although its reply is held: only the way back is delayed.
    EXPECT_EQ(handled, 1);
    late = false;
    // Asks the predicate again; now that `late` is false, the held reply goes out.
    server.reconsiderHolds();
    EXPECT_TRUE(client.waitForReplies());
    Scheduler::getInstance()->runTasks();
    EXPECT_EQ(response.value().status, 200);
}

}  // namespace
