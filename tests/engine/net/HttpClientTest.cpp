/*
 * Runs the HTTP client against servers in the same process and checks which requests succeed, what
 * reaches the server and over which connection. Replies arrive on their own but are handed to the
 * callbacks as tasks of the scheduler, so a test sends, waits for the replies and then runs the
 * tasks. One scripted server can hold back or shape its replies; the loopback server records each
 * request and can drop connections. The client is shared by the whole process.
 */
#include <gmock/gmock.h>

#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "net/LoopbackHttpServer.h"
#include "server/LoopbackCertificate.h"
#include "server/ScriptedServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        server.connectGame();
        server.reply("*", "fine");
    }

    void send(HttpRequest request) {
        client.send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    void get(const std::string& url) { send({.url = url}); }

    // Waits until just that many requests are unanswered, then runs the tasks that call their
    // callbacks on this thread.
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
    // The quick reply is in, but its callback waits until this thread runs the tasks.
    EXPECT_TRUE(responses.empty());
    deliver(1);
    // The quick request was sent second and is answered first.
    EXPECT_EQ(responses.at(0).body, "fine");

    server.release("GET /slow");
    deliver();
    // Success means that a whole reply came, whatever its status, so a 500 counts.
    EXPECT_TRUE(responses.at(1).succeeded);
    EXPECT_EQ(responses.at(1).status, 500);
    EXPECT_EQ(responses.at(1).body, "at last");
}

TEST_F(HttpClientTest, RefusesOtherSchemesOtherNamesAndUntrustedCertificates) {
    EXPECT_THAT(fetch("file:///etc/passwd").error, HasSubstr("Unsupported protocol"));

    // Takes the port with its colon, such as ":8443", so that the same server can be asked for
    // under another name.
    const std::string port = server.origin().substr(server.origin().rfind(':'));
    EXPECT_THAT(fetch("https://localhost" + port).error, HasSubstr("certificate"));

    const support::LoopbackCertificate another;
    client.setCaFile(another.file());
    EXPECT_THAT(fetch(server.origin()).error, HasSubstr("certificate"));
    // The connection was refused before any request went over it, so nothing the requests carry
    // was given away.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, AReplyIsBoundedInSize) {
    server.reply("GET /full", std::string(kMaxHttpReplySize, 'x'));
    // The limit itself is allowed and one byte more is not. Such a reply fails with an empty body
    // instead of one cut short.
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
    // Nothing is in flight after the shutdown, so the wait ends at once, and no callback may be
    // called any more.
    deliver();
    EXPECT_TRUE(responses.empty());
}

const std::string kJson = "Content-Type: application/json";

std::string verbOf(HttpMethod method) {
    return method == HttpMethod::Post ? "POST" : method == HttpMethod::Put ? "PUT" : "GET";
}

struct Change {
    HttpMethod method;
    std::string body;
    std::string name;
};

// Lets GoogleTest name the row in its messages instead of printing its bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class ADroppedConnection : public HttpClientTest, public testing::WithParamInterface<Change> {
protected:
    void change(const LoopbackHttpServer& server, const std::string& path) {
        send({.method = GetParam().method, .url = server.origin() + path, .headers = {kJson}, .body = GetParam().body});
        deliver();
    }
};

// The server may have acted on a request whose connection died before the reply, so it must not get it twice.
TEST_P(ADroppedConnection, FailsTheRequestThatItCarriedInsteadOfSendingItAgain) {
    // Each connection answers one request and is dropped when it has received the next, without a
    // reply.
    const LoopbackHttpServer dropping(1);
    const std::string verb = verbOf(GetParam().method);
    change(dropping, "/first");
    change(dropping, "/second");
    // The second request is listed once: it did reach the server, and was not sent again over a
    // new connection.
    EXPECT_THAT(dropping.lines(), ElementsAre(verb + " /first", verb + " /second"));
    ASSERT_EQ(responses.size(), 2);
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_FALSE(responses[1].succeeded);
    EXPECT_THAT(responses[1].error, HasSubstr("receiving"));
    EXPECT_EQ(responses[1].body, "");

    // The client has let the dead connection go.
    change(dropping, "/third");
    EXPECT_THAT(dropping.lines(), ElementsAre(verb + " /first", verb + " /second", verb + " /third"));
    // This server answers with the path it was asked for, so the body shows which request the
    // reply belongs to.
    EXPECT_EQ(responses.at(2).body, "/third");
}

INSTANTIATE_TEST_SUITE_P(Changes, ADroppedConnection,
                         testing::Values(Change{HttpMethod::Post, R"({"n":1})", "POST"},
                                         Change{HttpMethod::Put, R"({"n":1})", "PUT"}),
                         [](const auto& change) { return change.param.name; });

// Nothing of an empty body is written after the head, so it cannot stop a second sending as a body does.
TEST_F(HttpClientTest, AChangeWithAnEmptyBodyTakesAConnectionOfItsOwn) {
    const LoopbackHttpServer dropping(1);
    for (const char* path : {"/first", "/second"}) {
        // On the used connection this would be dropped like the second request above. It succeeds
        // because it gets a new one.
        send({.method = HttpMethod::Post, .url = dropping.origin() + path, .headers = {kJson}});
        deliver();
    }
    EXPECT_THAT(dropping.lines(), ElementsAre("POST /first", "POST /second"));
    EXPECT_EQ(dropping.connections(), 2);
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[1].body, "/second");
}

TEST_F(HttpClientTest, ALiveConnectionCarriesRequestAfterRequestWithTheirBodiesIntact) {
    const LoopbackHttpServer keeping(100);
    const std::string origin = keeping.origin();
    // Each request with the number of the connection that it should arrive on. Bodies, a long one
    // included, keep to the first connection; the last row has an empty body and so opens the
    // second.
    const struct {
        HttpRequest request;
        int connection;
    } cases[] = {
        {{.url = origin + "/a"}, 1},
        {{.method = HttpMethod::Post, .url = origin + "/b", .headers = {kJson}, .body = R"({"n":1})"}, 1},
        {{.method = HttpMethod::Put, .url = origin + "/c", .headers = {kJson}, .body = std::string(200'000, 'c')}, 1},
        {{.url = origin + "/d"}, 1},
        {{.method = HttpMethod::Post, .url = origin + "/e", .headers = {kJson}}, 2},
    };
    for (const auto& each : cases) {
        // Each reply is awaited before the next request goes out, so requests, records and
        // responses share one order and can be compared by index.
        send(each.request);
        deliver();
    }

    const std::vector<LoopbackHttpServer::Received> received = keeping.received();
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t i = 0; i < received.size(); ++i) {
        const HttpRequest& sent = cases[i].request;
        const std::string path = sent.url.substr(origin.size());
        SCOPED_TRACE(path);
        EXPECT_EQ(received[i].line, verbOf(sent.method) + " " + path);
        EXPECT_EQ(received[i].body, sent.body);
        EXPECT_EQ(received[i].connection, cases[i].connection);
        // The body goes out whole under its stated length, not in chunks, and without first asking
        // the server's leave, which an Expect header would do.
        EXPECT_THAT(received[i].head, Not(HasSubstr("Transfer-Encoding")));
        EXPECT_THAT(received[i].head, Not(HasSubstr("Expect")));
        if (sent.method != HttpMethod::Get) {
            // The line end is part of the match, so that a length of 7 is not found in 70. The
            // empty body must state a length of 0.
            EXPECT_THAT(received[i].head, HasSubstr("Content-Length: " + std::to_string(sent.body.size()) + "\r\n"));
            EXPECT_THAT(received[i].head, HasSubstr(kJson + "\r\n"));
        }
        EXPECT_TRUE(responses.at(i).succeeded);
        EXPECT_EQ(responses.at(i).body, path);
    }
}

}  // namespace
