/*
 * Checks how the server client turns calls into HTTP requests and replies into callbacks: query
 * encoding, common parameters, the outcome of a reply, and how long an action keeps its key.
 * Further fixtures cover event reports and the image cache on disk. `call` sends and hands back
 * the callback's arguments as a tuple; tests that use `server` directly run
 * `remote.deliverReplies()` before they look at the results. Replies, clock, time zone and user
 * are set before the send that depends on them.
 */
#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "server/AppEvent.h"
#include "server/BuildSettings.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;
using namespace std::chrono_literals;

namespace {

class Transport : public ServerFixture {
protected:
    // `Server::post` is overloaded, so `&Server::post` alone cannot be passed to the `call`
    // template; the spelled-out pointer type picks the overload without an action key.
    static constexpr void (Server::*kPost)(const std::string&, json&, Server::ReplyHandler) = &Server::post;
    static constexpr void (Server::*kPostAction)(const std::string&, json&, const ActionKey&,
                                                 Server::ReplyHandler) = &Server::post;

    // Works only for a body sent with an `ActionKey`: converting a missing member to a string
    // makes the JSON library throw.
    static std::string keyOf(const support::Request& request) { return request.json()["commonParm"]["actionKey"]; }

    // `tzset` makes the C library read the changed variable; local time conversions may otherwise
    // go on using the old zone.
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(Transport, AQueryIsSortedAndPercentEncodedAndStaysOutOfTheLog) {
    answer(R"({ "b": 1, "a": "é" })");
    // The space becomes %20 and not a plus, and the real plus becomes %2B, so the two stay
    // distinct. Left raw, `&` and `=` would split the value and `#` would end the query. Letters,
    // digits and `-_.~` pass unchanged.
    call<bool, json>(server, &Server::get, "/path", Server::Query{{"z", "a-Z_0.~"}, {"k y", "a&b=c#é+"}});

    EXPECT_EQ(sent(), "GET /path?k%20y=a%26b%3Dc%23%C3%A9%2B&z=a-Z_0.~");
    EXPECT_FALSE(remote.lastRequest().headers.contains("Content-Type"));
    // The logged address stops before the question mark. The reply is logged as parsed and written
    // again, which is why its keys are sorted and its spaces gone.
    EXPECT_THAT(host.logLines(),
                ElementsAre("API: " + remote.origin() + "/path", "response json: \n{\"a\":\"é\",\"b\":1}"));
    EXPECT_EQ(engine::HttpClient::getInstance()->getOptions().connectTimeout, 10s);
    EXPECT_EQ(engine::HttpClient::getInstance()->getOptions().readTimeout, 10s);
}

TEST_F(Transport, ABodyCarriesTheCommonParametersOrIsReplacedByThem) {
    // A fixed clock makes `ts` predictable: 1,600,000,000 seconds after the epoch.
    engine::Clock::set(engine::Clock::TimePoint(1'600'000'000s));
    // POSIX zone strings count westwards, so `WEST3:30` lies 3:30 behind UTC and `EAST-5:30` lies
    // 5:30 ahead. `tz` carries whole hours cut towards zero: -3 and 5.
    setZone("WEST3:30");
    json empty;
    // With an empty body the common parameters become the body itself, at the top level. There is
    // no `uid` among them until the user has one.
    call<bool, json>(server, kPost, "/path", empty);
    EXPECT_EQ(remote.lastRequest("POST /path").body,
              R"({"app":"Quorlix","cipher":"","key":"","phoneType":"0","signature":"","ts":"1600000000","tz":-3,)"
              R"("udid":"test-device","version":"1.2.3"})");

    setZone("EAST-5:30");
    user().uid = "77";
    // The lone byte 0xFF is not valid UTF-8 and goes out as U+FFFD instead of making serialization
    // fail. The caller's own `commonParm` is overwritten.
    json body = {{"word", "é\xFF"}, {"commonParm", 1}};
    call<bool, json>(server, &Server::put, "/path", body, ActionKey());
    const support::Request request = remote.lastRequest("PUT /path");
    // The key differs from run to run, so it is taken from the request and put into the expected
    // text.
    const std::string key = keyOf(request);
    EXPECT_THAT(key, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(request.body,
              R"({"commonParm":{"actionKey":")" + key +
                  R"(","app":"Quorlix","cipher":"","key":"","phoneType":"0","signature":"","ts":"1600000000",)"
                  R"("tz":5,"udid":"test-device","uid":"77","version":"1.2.3"},"word":")"
                  "é\uFFFD\"}");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(host.logLines().back(), "request json: \n" + request.body);
}

TEST_F(Transport, TheStatusAndTheBodyDecideTheOutcome) {
    // A status below 400 succeeds if the body is empty or parses. A failing status still hands its
    // JSON to the callback, so the error document is not lost. 1e999 does not fit a double, and
    // the 100,000 nested arrays are well-formed, yet both count as failures with a null document.
    const struct {
        int status;
        std::string body;
        bool ok;
        const char* document;
    } cases[] = {
        {204, "", true, "null"},
        {302, "[1]", true, "[1]"},
        {399, "1", true, "1"},
        {400, "", false, "null"},
        {500, R"({"error":1})", false, R"({"error":1})"},
        {200, "<html>", false, "null"},
        {200, "1e999", false, "null"},
        {200, std::string(100'000, '[') + std::string(100'000, ']'), false, "null"},
    };
    for (const auto& each : cases) {
        // The name is cut to 20 characters, since one body is 200,000 characters long.
        SCOPED_TRACE(std::to_string(each.status) + " " + each.body.substr(0, 20));
        answer(each.body, each.status);
        // Clears the log of earlier cases, so that the count below belongs to this request: two
        // lines when it succeeds, one when it fails.
        host.clearCalls();
        const auto [ok, reply] = call<bool, json>(server, &Server::get, "/path", Server::Query{});
        EXPECT_EQ(ok, each.ok);
        EXPECT_EQ(reply.dump(), each.document);
        EXPECT_EQ(host.logLines().size(), each.ok ? 2 : 1);
    }

    // Nothing answers at this address, so the failure arrives without any HTTP status.
    BuildSettings::get().apiBaseUrl = "https://127.0.0.1:1";
    EXPECT_FALSE(succeeds(server, &Server::config));
}

TEST_F(Transport, AnActionKeepsItsKeyUntilTheServerHasDecidedOnIt) {
    ActionKey key;
    // `ActionKey` is passed as const, yet the key it gives out changes once a reply has decided on
    // the action. The body is built anew each time, because `post` writes into it.
    const auto sendWith = [&](const ActionKey& sent) {
        json body = {{"a", 1}};
        call<bool, json>(server, kPostAction, "/path", body, sent);
        return keyOf(remote.lastRequest());
    };
    // Sends twice and returns both keys. The second send gets a 502, which decides nothing, so its
    // key is still open when the next case starts and is the one sent first there.
    const auto keyAfter = [&](const std::string& body, int status) {
        answer(body, status);
        const std::string sent = sendWith(key);
        answer("", 502);
        return std::pair(sent, sendWith(key));
    };

    // Success and decision are different things: 404 and 409 fail but settle the action, so the
    // next send gets a new key. A 5xx, or a 200 that is not JSON, leaves open whether the action
    // took effect, and the key is repeated.
    const struct {
        int status;
        std::string body;
        bool decided;
    } replies[] = {
        {502, "<html>Bad Gateway</html>", false},
        {500, R"({"error":1})", false},
        {200, "<html>", false},
        {200, "{}", true},
        {204, "", true},
        {409, R"({"error":409})", true},
        {404, "", true},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(std::to_string(reply.status) + " " + reply.body);
        const auto [sent, next] = keyAfter(reply.body, reply.status);
        EXPECT_EQ(next != sent, reply.decided);
    }

    // A request that never reached the server keeps its key too.
    const std::string origin = std::exchange(BuildSettings::get().apiBaseUrl, "https://127.0.0.1:1");
    std::vector<bool> outcomes;
    json body = {{"a", 1}};
    server->post("/path", body, key, [&](bool ok, const json&) { outcomes.push_back(ok); });
    remote.deliverReplies();
    ASSERT_THAT(outcomes, ElementsAre(false));
    BuildSettings::get().apiBaseUrl = origin;
    // The failed request never arrived, so its key is read from `body`, where `post` left it.
    EXPECT_EQ(sendWith(key), body["commonParm"]["actionKey"]);
}

TEST_F(Transport, ASecondSendWhileTheFirstIsOutIsAnotherAction) {
    ActionKey key;
    // Holding the route keeps the first request unanswered while the second is sent; a reply in
    // between would turn this into a plain retry.
    remote.hold("POST /path");
    answer("", 502);
    int replies = 0;
    // The two go out at once and may arrive in either order, so each tap's key is read from the body that it sent.
    std::vector<json> taps(2, json{{"a", 1}});
    for (json& body : taps) server->post("/path", body, key, [&](bool, const json&) { ++replies; });
    remote.release("POST /path");
    remote.deliverReplies();
    ASSERT_EQ(replies, 2);
    const std::string first = taps[0]["commonParm"]["actionKey"];
    const std::string second = taps[1]["commonParm"]["actionKey"];
    EXPECT_NE(first, second);
    std::vector<std::string> arrived;
    for (const auto& request : remote.requests("POST /path")) arrived.push_back(keyOf(request));
    EXPECT_THAT(arrived, UnorderedElementsAre(first, second));

    // Both failed, and the next send repeats the later one.
    json body = {{"a", 1}};
    call<bool, json>(server, kPostAction, "/path", body, key);
    EXPECT_EQ(keyOf(remote.lastRequest()), second);
}

using Reports = ServerFixture;

TEST_F(Reports, AnEventReachesBothSidesWithoutWaitingForTheServer) {
    // The server is held back, so the event seen on the host before `deliverReplies` cannot depend
    // on a reply.
    remote.hold("POST /app/event");
    AppEvent::report("app_open");
    EXPECT_THAT(host.contentsOf("app_open"), ElementsAre(""));
    remote.deliverReplies();
    EXPECT_EQ(sent(), R"(POST /app/event {"eventCode":"app_open"})");

    // The first argument marks the event as done: the second call has the same key and reaches
    // neither the host nor the server, although its event is another one. The content is part of
    // the body only when given.
    AppEvent::reportOnce("key", "first", "step");
    AppEvent::reportOnce("key", "second");
    remote.deliverReplies();
    EXPECT_EQ(sent(), R"(POST /app/event {"content":"step","eventCode":"first"})");
    EXPECT_THAT(host.events(), ElementsAre("app_open", "first"));
}

TEST_F(Reports, TheHeartbeatThePushTokenAndAnAdvertisementEventAreSent) {
    const auto afterReplies = [&] {
        remote.deliverReplies();
        return sent();
    };
    // Without a user the path simply ends after the slash.
    server->appKeepalive();
    EXPECT_EQ(afterReplies(), "GET /heartbeat/");
    user().uid = "77";
    server->appKeepalive();
    EXPECT_EQ(afterReplies(), "GET /heartbeat/77");
    server->pushNotification("token");
    EXPECT_EQ(afterReplies(), R"(POST /appPushMessageCode {"googleMessageCode":"token"})");
    // An empty token still sends the request, but without a body.
    server->pushNotification("");
    EXPECT_EQ(afterReplies(), "POST /appPushMessageCode");
    server->adEvent("unit", true, {});
    EXPECT_EQ(afterReplies(), R"(POST /ad/event {"flag":1,"unitId":"unit"})");
}

TEST(CallSiteCode, NamesTheFileTheLineAndItsPlaceInTheFile) {
    EXPECT_EQ(AppEvent::callSiteCode("/my.game/game/Classes/Scene/LoadingScene.cpp", 917, 6),
              R"("../../../../../../Classes/Scene/LoadingScene"__FUNCTION__9176)");
    // Keep this on one line: `CALL_SITE_CODE` and `__LINE__` have to see the same line number. The
    // 0 is the place of the macro's first use in the file.
    EXPECT_THAT(CALL_SITE_CODE, EndsWith("TransportTest\"__FUNCTION__" + std::to_string(__LINE__) + "0"));
}

// Adds what the download tests share: a call returning success and path, the pair that stands for
// failure, and the image folder. `folder` belongs to the base fixture and so exists before
// `images` is built from it.
class ImageCache : public ServerFixture {
protected:
    auto download(const std::string& url) { return call<bool, std::string>(server, &Server::downloadImage, url); }

    const std::tuple<bool, std::string> failure{false, ""};
    const std::filesystem::path images = folder.path() / "images";
};

TEST_F(ImageCache, EveryAddressIsFetchedOnceIntoOneFileOfTheFolder) {
    // The file is named by the Base64 text of the address: `ab` becomes `YWI=`.
    EXPECT_EQ(server->getLoaclStoreImagePath("ab"), images / "YWI=");
    // Names of over 300 characters exceed the usual 255-byte limit of a file name, and the two
    // differ only in the last character, so cutting them short would give both the same file.
    const std::string longName(300, 'x');
    // The Base64 text of a run of question marks has slashes.
    for (const std::string& name : {std::string("plain"), std::string("a??????"), longName + "1", longName + "2"}) {
        const std::string url = remote.origin() + "/" + name;
        // The zero byte and 0xFF show that a picture is stored as raw bytes, neither ended early
        // nor treated as text.
        const std::string picture = name + '\0' + "\xFF";
        remote.reply("GET *", picture);
        const auto [ok, path] = download(url);
        ASSERT_TRUE(ok) << name;
        // A slash left in the Base64 name would put the file in a subfolder.
        EXPECT_EQ(std::filesystem::path(path).parent_path(), images);
        EXPECT_EQ(engine::FileUtils::getInstance()->read(path), picture);

        std::string cached;
        // No replies are delivered here: a stored picture must call back before `downloadImage`
        // returns. The request count after the loop confirms it, with four requests for eight
        // downloads.
        server->downloadImage(url, [&](bool, const std::string& found) { cached = found; });
        ASSERT_EQ(cached, path);
    }
    EXPECT_EQ(remote.requests().size(), 4);
}

TEST_F(ImageCache, AFailedFetchOrWriteIsAFailureAndLeavesNoFile) {
    const std::string url = remote.origin() + "/picture";
    EXPECT_EQ(download(url), failure);
    EXPECT_EQ(download("file:///etc/passwd"), failure);
    EXPECT_EQ(download(""), failure);
    EXPECT_TRUE(std::filesystem::is_empty(images));

    answer("picture");
    // A directory in the place of the file makes the write fail although the fetch succeeds.
    std::filesystem::create_directory(server->getLoaclStoreImagePath(url));
    EXPECT_EQ(download(url), failure);
    // Removes the image folder itself, so the next download has to create it again. Its success
    // also shows that the earlier failures for this address are not remembered.
    std::filesystem::remove_all(images);
    EXPECT_NE(download(url), failure);
}

}  // namespace
