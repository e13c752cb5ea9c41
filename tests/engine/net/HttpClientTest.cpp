#include <gmock/gmock.h>

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "server/LoopbackCertificate.h"
#include "server/ScriptedServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.connectGame();
        server.reply("*", "fine");
    }

    void get(const std::string& url) {
        client.send({.url = url}, [this](const HttpResponse& response) { responses.push_back(response); });
    }

    void deliver(std::size_t stillInFlight = 0) {
        EXPECT_TRUE(client.waitForReplies(stillInFlight));
        Scheduler::getInstance()->runTasks();
    }

    HttpResponse fetch(const std::string& url) {
        responses.clear();
        get(url);
        deliver();
        return responses.at(0);
    }

    support::ScriptedServer server;
    HttpClient& client = *HttpClient::getInstance();
    std::vector<HttpResponse> responses;
};

TEST_F(HttpClientTest, ASlowRequestDelaysNoOtherAndRepliesWaitForTheEngineThread) {
    server.hold("GET /slow");
    server.reply("GET /slow", "at last", 500);
    get(server.origin() + "/slow");
    get(server.origin() + "/quick");
    ASSERT_TRUE(client.waitForReplies(1));
    EXPECT_TRUE(responses.empty());
    deliver(1);
    EXPECT_EQ(responses.at(0).body, "fine");

    server.release("GET /slow");
    deliver();
    EXPECT_TRUE(responses.at(1).succeeded);
    EXPECT_EQ(responses.at(1).status, 500);
    EXPECT_EQ(responses.at(1).body, "at last");
}

TEST_F(HttpClientTest, RefusesOtherSchemesOtherNamesAndUntrustedCertificates) {
    EXPECT_THAT(fetch("file:///etc/passwd").error, HasSubstr("Unsupported protocol"));

    const std::string port = server.origin().substr(server.origin().rfind(':'));
    EXPECT_THAT(fetch("https://localhost" + port).error, HasSubstr("certificate"));

    const support::LoopbackCertificate another;
    client.setCaFile(another.file());
    EXPECT_THAT(fetch(server.origin()).error, HasSubstr("certificate"));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, AReplyIsBoundedInSize) {
    server.reply("GET /full", std::string(kMaxHttpReplySize, 'x'));
    server.reply("GET /over", std::string(kMaxHttpReplySize + 1, 'x'));
    EXPECT_EQ(fetch(server.origin() + "/full").body.size(), kMaxHttpReplySize);
    const HttpResponse over = fetch(server.origin() + "/over");
    EXPECT_FALSE(over.succeeded);
    EXPECT_TRUE(over.body.empty());
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
    server.hold("*");
    client.setReadTimeout(50ms);
    EXPECT_THAT(fetch(server.origin()).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ShutdownAbandonsWhatIsInFlight) {
    server.hold("*");
    get(server.origin());
    server.awaitReplies();
    client.shutdown();
    deliver();
    EXPECT_TRUE(responses.empty());
}

}  // namespace
