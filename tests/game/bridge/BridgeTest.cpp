/*
 * Drives the bridge singleton against a recording host and checks both directions: requests that
 * go out to Java methods, and answers and notifications that come back into callbacks. The fixture
 * tells the host to hold back its ad, share and login answers, so a test first makes its requests
 * and then sends the answers by hand. Requester turns a callback into one line of text, and the
 * tests compare those lines in the order they arrived. The last test runs without the fixture and
 * checks the neutral behaviour when there is no host to reach.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <latch>
#include <thread>

#include "bridge/Bridge.h"
#include "bridge/HostCall.h"
#include "desktop/JavaVm.h"
#include "host/RecordingHost.h"

namespace {

using namespace std::string_literals;
using support::Answer;
using support::HostCall;
using support::RecordingHost;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using zr::Bridge;

constexpr auto kGoogle = Bridge::LoginWith::Google;
constexpr auto kFacebook = Bridge::LoginWith::Facebook;
constexpr auto kRewarded = Bridge::AdMode::Rewarded;

// Fetches the instance anew on each call. The first call of all does the first-use work with the
// host, so some tests call this just for that effect and then clear the recorded calls.
Bridge& bridge() {
    return *Bridge::getInstance();
}

/// What the bridge's first use asks of the host, in this order.
const std::vector<HostCall> kFirstUse = {
    {"getInstance"}, {"getAppName"}, {"getVersion"}, {"getBundleVersion"}, {"android_platform_install"}};

// Sizes both the latch and the group of threads. The two must agree: with fewer threads than the
// latch counts, the racers would wait for ever.
constexpr int kRacers = 16;

/// Lets `kRacers` threads loose on `use` at the same instant, and waits for them all.
void race(const std::function<void()>& use) {
    // Declared before the threads and so destroyed after them: the vector's destructor joins the
    // jthreads while the latch and `use`, which they hold by reference, still exist.
    std::latch start(kRacers);
    std::vector<std::jthread> racers;
    for (int i = 0; i < kRacers; ++i) {
        racers.emplace_back([&] {
            // Joins the VM before the start: that takes so long that one racer would be done before the next began.
            zr::get_JNI_Env();
            // Blocks until the sixteenth racer has arrived, then releases them together.
            start.arrive_and_wait();
            use();
        });
    }
}

/// Makes requests whose callbacks note what they were told.
struct Requester {
    void login(const std::string& name, Bridge::LoginWith with) {
        // The name is copied into the callback because the answer may come long after this call
        // has returned. The Requester itself is held by plain pointer, so it must outlive its
        // pending requests.
        bridge().login(with, [=, this](bool ok, const std::string& answer) { note(name, ok, answer); });
    }
    void share(const std::string& name) {
        bridge().shareText("text", "", [=, this](bool ok) { note(name, ok, ""); });
    }
    void showAd(const std::string& name) {
        bridge().showAd(kRewarded, "", [=, this](bool ok, Bridge::AdReason reason) {
            // The reason is noted as its number, which is why the expected lines read like "ad
            // failed:7".
            note(name, ok, std::to_string(static_cast<int>(reason)));
        });
    }
    // A share has no detail, so its line ends at the colon, as in "share ok:".
    void note(const std::string& name, bool ok, const std::string& detail) {
        answers.push_back(name + (ok ? " ok:" : " failed:") + detail);
    }

    // Lines stand in the order the callbacks ran, not the order of the requests.
    std::vector<std::string> answers;
};

// Inheriting from Requester lets a test body call login, share and showAd directly, and keeps
// `answers` alive as long as the fixture.
class BridgeTest : public testing::Test, protected Requester {
protected:
    BridgeTest() {
        host.setAdAnswer(Answer::Later);
        host.setShareAnswer(Answer::Later);
        host.setLoginAnswer(Answer::Later);
    }

    // Initialised before the constructor's body runs, so the answer modes set there reach a host
    // that has been started.
    RecordingHost& host = RecordingHost::start({.notch = true});
};

// The bridge is used three times here, yet the whole call list must equal one first use; a second
// round of questions would make it longer.
TEST_F(BridgeTest, FirstUseReadsTheAppFactsAndThenInstallsOnce) {
    EXPECT_EQ(bridge().appName, RecordingHost::kAppName);
    EXPECT_EQ(bridge().version, RecordingHost::kVersion);
    EXPECT_EQ(bridge().bundleVersion, RecordingHost::kBundleVersion);
    EXPECT_EQ(host.calls(), kFirstUse);
}

TEST_F(BridgeTest, ThreadsRacingToTheFirstUseAllFindItInstalledOnce) {
    race([] { bridge().goRate(); });
    const std::vector<HostCall> calls = host.calls();
    // With 5 first-use calls and 16 racers the list must hold 21 entries. This has to be an
    // ASSERT, as the iterator arithmetic below would run past the end of a shorter list.
    ASSERT_THAT(calls, SizeIs(kFirstUse.size() + kRacers));
    const auto afterFirstUse = calls.begin() + std::ssize(kFirstUse);
    // The first-use calls must come as one unbroken block at the front: no racer's goRate may
    // overtake the install.
    EXPECT_EQ(std::vector(calls.begin(), afterFirstUse), kFirstUse);
    EXPECT_THAT(std::vector(afterFirstUse, calls.end()), Each(HostCall{"goRate"}));
}

// The throwing getInstance leaves a bridge without its host. The calls are then cleared, so the
// race alone accounts for the one getInstance and the 16 goRate calls counted below.
TEST_F(BridgeTest, ThreadsRacingToAHostThatWasNotReadyKeepOneInstanceOfIt) {
    host.setThrows("getInstance");
    bridge();
    host.setThrows("getInstance", false);
    host.clearCalls();

    race([] { bridge().goRate(); });
    EXPECT_THAT(host.callsTo("getInstance"), SizeIs(1));
    EXPECT_THAT(host.callsTo("goRate"), SizeIs(kRacers));
}

TEST_F(BridgeTest, DeviceFactsAreAskedAnewAndAreNeutralWhenTheHostFails) {
    // The first entry spells out std::pair so that the element type can be deduced and the others
    // can be plain braces.
    for (const auto& [method, ask] : {std::pair{"getUDID", &Bridge::getUDID},
                                      {"getIMSI", &Bridge::getIMSI},
                                      {"getCountryCode", &Bridge::getCountryCode},
                                      {"getLocation", &Bridge::getLocation}}) {
        SCOPED_TRACE(method);
        // A null result from Java must read as an empty text. The later change to "fact" would go
        // unseen if the bridge remembered its first answer.
        host.setResult(method, std::nullopt);
        EXPECT_EQ((bridge().*ask)(), "");
        host.setResult(method, "fact");
        EXPECT_EQ((bridge().*ask)(), "fact");
        host.setThrows(method);
        EXPECT_EQ((bridge().*ask)(), "");
    }
    for (const auto& [method, ask] : {std::pair{"isRoot", &Bridge::isRoot},
                                      {"isVPN", &Bridge::isVPN},
                                      {"isFringeScreen", &Bridge::isFringeScreen}}) {
        SCOPED_TRACE(method);
        host.setResult(method, "false");
        EXPECT_FALSE((bridge().*ask)());
        host.setResult(method, "true");
        EXPECT_TRUE((bridge().*ask)());
        // The result is still set to "true" at this point, so false can come only from the
        // handling of the exception.
        host.setThrows(method);
        EXPECT_FALSE((bridge().*ask)());
    }
}

TEST_F(BridgeTest, EveryRequestReachesItsHostMethodEvenAfterOneThrew) {
    // Gets the first-use calls out of the way, so the list compared at the end holds nothing but
    // the requests.
    bridge();
    host.clearCalls();
    // JNI allows hardly any calls while an exception is pending, so the one thrown by vibrate must
    // be cleared before print can get through. The failed call itself is still recorded.
    host.setThrows("vibrate");

    bridge().vibrate(0.1F);
    bridge().print("line");
    bridge().goApplicationMarket("listing");
    bridge().goSetting();
    bridge().goRate();
    bridge().copyText("copied");
    bridge().report("code", "content");
    bridge().openUrl("url");
    bridge().setAdUserId("user");
    bridge().hideBanner("banner");
    bridge().login(kFacebook, {});
    bridge().shareText("text", "", {});
    bridge().showAd(Bridge::AdMode::Interstitial, "place", {});

    // Arguments are recorded as text: 0.1F arrives as "0.1", and the Facebook login and the
    // interstitial mode both arrive as "2". An empty argument is passed on, not dropped.
    const std::vector<HostCall> expected = {{"vibrate", {"0.1"}},
                                            {"android_print", {"line"}},
                                            {"goApplicationMarket", {"listing"}},
                                            {"goSetting"},
                                            {"goRate"},
                                            {"copyText", {"copied"}},
                                            {"report", {"code", "content"}},
                                            {"openUrl", {"url"}},
                                            {"setAdUserId", {"user"}},
                                            {"hideBanner", {"banner"}},
                                            {"login", {"2"}},
                                            {"shareText", {"text", ""}},
                                            {"showAd", {"2", "place"}}};
    EXPECT_EQ(host.calls(), expected);
}

TEST_F(BridgeTest, AnAnswerCompletesItsRequestOnce) {
    login("login", kGoogle);
    share("share");
    showAd("ad");
    EXPECT_THAT(answers, IsEmpty());

    // The pending login is with Google, so an answer from Facebook must leave it pending and note
    // nothing.
    host.answerLogin(kFacebook, true, "another provider's");
    // The second round finds no request pending and must add no lines. The answers come in the
    // reverse order of the requests, which shows that the three kinds wait independently.
    for (int round = 0; round < 2; ++round) {
        host.answerAd(false, Bridge::AdReason{7});
        host.answerShare(true);
        host.answerLogin(kGoogle, true, std::nullopt);
    }
    EXPECT_THAT(answers, ElementsAre("ad failed:7", "share ok:", "login ok:"));
}

// The old requests fail as soon as the new ones are made, before the host has answered anything. A
// login is told "cancel", an ad gets reason 1 and a share just false.
TEST_F(BridgeTest, ANewRequestFailsThePendingOneOfItsKind) {
    login("old login", kGoogle);
    share("old share");
    showAd("old ad");
    login("login", kFacebook);
    share("share");
    showAd("ad");
    EXPECT_THAT(answers, ElementsAre("old login failed:cancel", "old share failed:", "old ad failed:1"));

    answers.clear();
    host.answerLogin(kFacebook, true, "{}");
    host.answerShare(false);
    host.answerAd(true);
    EXPECT_THAT(answers, ElementsAre("login ok:{}", "share failed:", "ad ok:0"));
}

TEST_F(BridgeTest, EmptyCallbacksAreSkipped) {
    // Calling an empty std::function throws, so each path has to check for one. The first pass
    // leaves its requests pending, the second supersedes them and is answered at once, and the
    // notifications below arrive with no callback registered.
    for (const Answer answer : {Answer::Later, Answer::Yes}) {
        host.setAdAnswer(answer);
        host.setShareAnswer(answer);
        host.setLoginAnswer(answer);
        bridge().login(kGoogle, {});
        bridge().shareText("", "", {});
        bridge().showAd(kRewarded, "", {});
    }
    host.pressBackButton();
    host.sendNetworkStatus(1);
    host.sendPushToken("token");
    EXPECT_EQ(host.ads().size(), 2U);
}

TEST_F(BridgeTest, ACallbackMayMakeARequestOfItsOwnKind) {
    bridge().showAd(kRewarded, "", [this](bool, Bridge::AdReason) { showAd("after an answer"); });
    // The finished request has to leave its place before its callback runs. Otherwise the request
    // made inside the callback would be lost, and the second answer would find nothing to
    // complete.
    host.answerAd(false);
    host.answerAd(true);

    bridge().showAd(kRewarded, "", [this](bool, Bridge::AdReason) { showAd("after superseding"); });
    // Superseding runs the old callback, which makes a request in the middle of this one. The
    // outer request wins: the nested one fails with reason 1, and "newest" stays pending for the
    // answer below.
    showAd("newest");
    host.answerAd(true);
    EXPECT_THAT(answers, ElementsAre("after an answer ok:0", "after superseding failed:1", "newest ok:0"));
}

TEST_F(BridgeTest, EachRequestCompletesOnceWhileAnswersRaceWithNewRequests) {
    // The counters are atomic because a callback may run on the answering thread or, when
    // superseded, on this one. They live outside the block below so that they outlast that thread.
    std::vector<std::atomic<int>> completions(500);
    {
        // Leaving the block asks this thread to stop and joins it, so no answer is under way
        // afterwards.
        const std::jthread answering([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) host.answerAd(true);
        });
        for (auto& count : completions) bridge().showAd(kRewarded, "", [&count](bool, Bridge::AdReason) { ++count; });
    }
    // The last request has no successor to supersede it and may have missed the answering thread,
    // so it gets its answer here.
    host.answerAd(true);
    EXPECT_THAT(std::vector<int>(completions.begin(), completions.end()), Each(1));
}

TEST_F(BridgeTest, NotificationsRunTheLatestCallback) {
    bridge().setBackButtonDidTapCallback([this] { answers.push_back("replaced"); });
    bridge().setBackButtonDidTapCallback([this] { answers.push_back("back"); });
    bridge().setStartCallback([this] { answers.push_back("start"); });
    bridge().setRemoteNotificationTokenCallback([this](const std::string& token) { answers.push_back(token); });
    bridge().setNetworkStatusDidUpdateCallback(
        [this](Bridge::NetworkStatus status) { answers.push_back(std::to_string(static_cast<int>(status))); });

    host.pressBackButton();
    // A null token runs no callback: no line appears between "back" and "token".
    host.sendPushToken(std::nullopt);
    host.sendPushToken("token");
    host.sendNetworkStatus(3);
    bridge().notifyStart();
    EXPECT_THAT(answers, ElementsAre("back", "token", "3", "start"));
}

TEST_F(BridgeTest, TextCrossesAsRealUnicodeBothWays) {
    // The s suffix keeps the text past its embedded zero. The zero and the emoji are the hard
    // cases, since JNI's modified UTF-8 encodes both differently from real UTF-8.
    const std::string text = "é\0😀"s;
    const std::u16string utf16 = u"é\0😀"s;
    JNIEnv* env = zr::get_JNI_Env();

    const jstring made = zr::toJava(env, text);
    // Java counts UTF-16 units: one for é, one for the zero and two for the emoji, so 4, against 7
    // bytes in UTF-8.
    std::u16string seenByJava(env->GetStringLength(made), u' ');
    env->GetStringRegion(made, 0, std::ssize(seenByJava), reinterpret_cast<jchar*>(seenByJava.data()));
    EXPECT_EQ(seenByJava, utf16);
    EXPECT_EQ(zr::fromJava(env, made), text);

    bridge().print(text);
    // Two bytes of a four-byte sequence are left at the end; together they become a single
    // replacement character.
    bridge().print("cut \xF0\x9F");
    EXPECT_THAT(host.logLines(), ElementsAre(text, "cut \uFFFD"));
}

TEST_F(BridgeTest, LocalReferencesDoNotPileUp) {
    // In either direction more text crosses than the VM's 16 MiB heap could hold on to.
    const std::string text(256 << 10, 'x');
    host.setResult("getLocation", text);
    // 80 rounds of 256 KiB make 20 MiB in each direction, above the 16 MiB heap, so references
    // that were kept would exhaust it.
    for (int i = 0; i < 80; ++i) {
        host.clearCalls();
        bridge().print(text);
        // Compared inside ASSERT_TRUE so that a failure does not print texts of 256 KiB.
        ASSERT_TRUE(host.logLines() == std::vector{text});
        ASSERT_TRUE(bridge().getLocation() == text);
    }
}

TEST_F(BridgeTest, AHostThatWasNotReadyIsTriedAgain) {
    host.setThrows("getInstance");
    // This request is dropped without a callback, not even a failing one: the answers at the end
    // hold no line for it.
    showAd("dropped");
    EXPECT_EQ(bridge().appName, "");

    host.setThrows("getInstance", false);
    showAd("ad");
    host.answerAd(true);
    EXPECT_THAT(answers, ElementsAre("ad ok:0"));
}

TEST_F(BridgeTest, AMissingMethodIsOutOfReach) {
    // The signature means no parameters and a boolean result. The failed lookup raises a Java
    // exception, which must not linger and spoil the next call.
    zr::HostMethod missing{"noSuchMethod", "()Z"};
    EXPECT_FALSE(zr::HostCall(missing).reachesHost());
    // True is not the neutral value, so it proves that the host was still reached after the failed
    // lookup.
    EXPECT_TRUE(bridge().isFringeScreen());
}

TEST(BridgeWithoutHost, IsNeutralAndNeverCallsBack) {
    const auto expectNeutral = [] {
        EXPECT_EQ(bridge().getUDID(), "");
        EXPECT_FALSE(bridge().isFringeScreen());
        Requester requester;
        // The second round would fail the first round's requests if they had been kept as pending.
        // No lines at all means that requests without a host are not kept.
        for (const char* name : {"first", "second"}) {
            requester.login(name, kGoogle);
            requester.share(name);
            requester.showAd(name);
        }
        EXPECT_THAT(requester.answers, IsEmpty());
    };
    expectNeutral();
    // Now there is a VM, but its jar does not exist, so the host's classes cannot be found. The
    // bridge must behave just as it did with no VM, and the flag makes the VM check the JNI calls
    // made on the way.
    desktop::startJavaVm({.jar = "absent.jar", .flags = {"-Xcheck:jni"}});
    expectNeutral();
}

}  // namespace
