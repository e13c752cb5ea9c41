// An action whose reply was lost may have been acted on. The game settles it whatever screen is open, and the
// next action waits for that.

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"

using nlohmann::json;
using testing::ElementsAre;

namespace {

class ActionsInDoubt : public ServerFixture {
protected:
    // The key tells sends apart: a repeated send carries the key of the action it repeats, another
    // action carries its own.
    static std::string keyOf(const support::Request& request) { return request.json()["commonParm"]["actionKey"]; }

    /// The frames of this many seconds, with the replies that they bring.
    void pass(float seconds) {
        // The frame comes first, because its timers may send the requests whose replies are then
        // delivered.
        engine::Scheduler::getInstance()->playFrame(seconds);
        remote.deliverReplies();
    }

    /// Buys a hammer with the key, and notes whether the screen hears of a success.
    void buy(const ActionKey& key) {
        server->buyProp(
            Prop::Type::Hammer, 1, [this](bool ok) { outcomes.push_back(ok); }, key);
        remote.deliverReplies();
    }

    std::vector<std::string> keysSent(const std::string& route = "POST /prop") const {
        std::vector<std::string> keys;
        for (const auto& request : remote.requests(route)) keys.push_back(keyOf(request));
        return keys;
    }

    // One flag for each callback of a purchase, in the order in which they came, whichever key was
    // used.
    std::vector<bool> outcomes;
};

// Three sends are expected: the purchase and the first pass both get the 502, and the second pass
// gets the real reply. The third pass must add none, since the action is settled by then.
TEST_F(ActionsInDoubt, IsSentAgainByItselfUntilTheServerDecidesAndItsScreenLearnsThatAtItsNextSend) {
    user().uid = "7";
    remote.reply("POST /prop", "<html>Bad Gateway</html>", 502);
    ActionKey screen;
    buy(screen);
    pass(2.5f);
    remote.reply("POST /prop", R"({"coin":40,"props":[{"propId":1,"num":3}]})");
    pass(2.5f);
    pass(2.5f);
    const auto sent = remote.requests("POST /prop");
    ASSERT_EQ(sent.size(), 3u);
    // The whole body is repeated, key included, so that the server can recognise a purchase it has
    // already made.
    EXPECT_EQ(sent[0].body, sent[2].body);
    EXPECT_EQ(std::pair(player().currency, player().hammer), std::pair(40, 3));
    // The resend updates the player, but the screen's callback was used up by the first failure
    // and is not called again.
    EXPECT_THAT(outcomes, ElementsAre(false));

    // The same key now only collects the known result. No reply brings it, so the scheduler's
    // tasks have to run before the callback is heard.
    buy(screen);
    engine::Scheduler::getInstance()->runTasks();
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(remote.requests("POST /prop").size(), 3u);
}

// The second purchase first makes the lost one go out again. That is lost as well, so the second
// fails without a request of its own, and both sends so far carry the first key.
TEST_F(ActionsInDoubt, HoldsTheNextActionForOneMoreSendAndFailsItUnsentWhenThatIsLostToo) {
    user().uid = "7";
    remote.reply("POST /prop", "", 502);
    ActionKey first;
    buy(first);
    ActionKey second;
    buy(second);
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    EXPECT_EQ(keysSent(), std::vector<std::string>(2, keysSent()[0])) << "the second went out";

    // Now the server answers, and one call causes two sends: keys[2] settles the first purchase
    // and keys[3] is the second at last. Only the second has a callback waiting, hence a single
    // new true.
    remote.reply("POST /prop", R"({"coin":40})");
    buy(second);
    const auto keys = keysSent();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[2], keys[0]);
    EXPECT_NE(keys[3], keys[0]);
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
}

TEST_F(ActionsInDoubt, LetsStartWaitForTheLastReportAndTellsWhenItIsLostAgain) {
    user().uid = "7";
    std::vector<bool> settled;
    const auto whenSettled = [&] {
        server->whenSettled([&](bool ok) { settled.push_back(ok); });
        remote.deliverReplies();
    };
    whenSettled();
    EXPECT_THAT(settled, ElementsAre(true)) << "nothing is out";

    // The report is sent three times: by mission() and by the first whenSettled() below, both
    // lost, then by the second, which is answered. A lost resend is told as false and leaves the
    // report open for the next try.
    remote.reply("POST /game/levelEnd", "", 502);
    server->mission(0, true, {});
    remote.deliverReplies();
    whenSettled();
    remote.reply("POST /game/levelEnd", R"({"gameLevel":3})");
    whenSettled();
    EXPECT_THAT(settled, ElementsAre(true, false, true));
    EXPECT_EQ(player().level, 3);
    EXPECT_EQ(remote.requests("POST /game/levelEnd").size(), 3u);
}

TEST_F(ActionsInDoubt, ChangeOnlyTheAccountThatSentThem) {
    user().uid = "7";
    player().gems = 50;
    player().hammer = 0;
    // Holding the request leaves room to change the account between the spin and its reply.
    remote.hold("POST /luckyWheel");
    answer(R"({"gem":0,"type":2,"value":1,"totalNum":4})");
    int unseen = 0;
    const auto listener = server->onUnseenChange([&] { ++unseen; });
    server->luckyWheel([](bool, Wheel) {});
    user().uid = "8";
    player().gems = 30;
    remote.release("POST /luckyWheel");
    remote.deliverReplies();
    // The reply would set 0 gems and 4 hammers, but it belongs to account 7, so account 8 keeps
    // its 30 and 0 and no change is announced.
    EXPECT_EQ(std::pair(player().gems, player().hammer), std::pair(30, 0));
    EXPECT_EQ(unseen, 0);

    server->luckyWheel([](bool, Wheel) {});
    remote.deliverReplies();
    EXPECT_EQ(std::pair(player().gems, player().hammer), std::pair(0, 4));
    EXPECT_EQ(unseen, 1) << "no screen holds the key of a spin without one";
}

TEST_F(ActionsInDoubt, AnsweredWhileTheScreenDidNotWaitTellsTheScreensNextSendWithoutARequest) {
    user().uid = "7";
    remote.reply("POST /prop", "", 502);
    ActionKey screen;
    buy(screen);
    remote.reply("POST /prop", R"({"coin":40})");
    ActionKey later;
    buy(later);
    EXPECT_EQ(player().currency, 40);
    // Three by now: the lost purchase, its resend ahead of the later one, and the later one
    // itself.
    const std::size_t sent = remote.requests("POST /prop").size();

    buy(screen);
    engine::Scheduler::getInstance()->runTasks();
    EXPECT_EQ(remote.requests("POST /prop").size(), sent);
    EXPECT_THAT(outcomes, ElementsAre(false, true, true));
    // The kept result is told once. After that the same key starts a new purchase, which needs a
    // request again.
    buy(screen);
    EXPECT_EQ(remote.requests("POST /prop").size(), sent + 1) << "a later tap is another purchase";
}

TEST_F(ActionsInDoubt, WhoseReplyNeverComesHoldTheNextOnlyUntilTheirTimeOut) {
    user().uid = "7";
    engine::HttpClient::getInstance()->setReadTimeout(std::chrono::seconds(1));
    remote.hold("POST /prop");
    ActionKey first;
    ActionKey second;
    // buyProp is called directly, as buy() would deliver replies in between, and the second
    // purchase has to be waiting while the first is still out.
    server->buyProp(
        Prop::Type::Hammer, 1, [this](bool ok) { outcomes.push_back(ok); }, first);
    server->buyProp(
        Prop::Type::Hammer, 1, [this](bool ok) { outcomes.push_back(ok); }, second);
    // The limit of 30 seconds is far above the read timeout of 1 second, so it ends the test only
    // if the client never gives up.
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForReplies(0, std::chrono::seconds(30)));
    remote.deliverReplies();
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    // The time-out fails the waiting purchase too, without sending it and without repeating the
    // first.
    EXPECT_EQ(remote.requests("POST /prop").size(), 1u);
}

}  // namespace
