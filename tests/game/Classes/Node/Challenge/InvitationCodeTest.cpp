// The invitation-code popup sends one code at a time, and each code as an action of its own.

#include "ChallengeFixture.h"
#include "Classes/Node/Challenge/ChallengeInputNode.h"
#include "Scene/HomeScreenSteps.h"

using namespace testing;

namespace {

/// A friend's code, from a phone of the friend's own; the player then signs in as the guest of this phone.
struct Friends : ChallengeDriver {
    // Signs in as the guest before returning, so a test may call it for several friends in a row
    // and still act as the player. The uid is kept under the code because a stored invitation
    // names its inviter by uid.
    std::string codeOf(const std::string& name) {
        const Friend made = friendOnAPhoneOfTheirOwn(name);
        uids[made.code] = made.uid;
        signInAsTheGuest();
        return made.code;
    }

    /// The invitation that the services hold for the player, as "inviter=<uid>".
    std::string inviterOfThePlayer() const {
        const std::string everything = support::everythingIn(services.dataDirectory());
        // The trailing space closes the uid: without it, a search for uid 12 would also stop at
        // "invitee=123".
        const std::string invitee = "invitee=" + User::getUser()->uid + " ";
        const auto line = everything.find(invitee);
        if (line == std::string::npos) return "none";
        // The search starts at the player's own invitee field, so it relies on the inviter being
        // written after the invitee in a record.
        const auto inviter = everything.find("inviter=", line);
        return everything.substr(inviter, everything.find(' ', inviter) - inviter);
    }

    std::map<std::string, std::string> uids;
};

std::string actionKeyOf(const support::Request& request) {
    return request.json()["commonParm"]["actionKey"];
}

TEST(InvitationCode, EditedAfterALostReplyIsAnotherActionAndTheFirstCodeCounts) {
    Friends game;
    const std::string ada = game.codeOf("ada");
    const std::string sam = game.codeOf("sam");
    game.open(ChallengeInputNode::create({}));
    game.loseReplies("POST /checkCode");
    game.enterCode(ada);
    EXPECT_TRUE(game.sees("Invalid invitation code"));

    game.tapPicture("challenge_input_bg.png");
    // One backspace per character of the first code empties the field, so that the second code is
    // sent alone.
    game.type(std::string(ada.size(), '\b') + sam);
    game.tapText("SUBMIT");
    game.advance(1);
    game.picture("invitation-code-edited");

    const auto sent = game.server.requests("POST /checkCode");
    // The first two requests are one submission and its repeat, with the same body and action key;
    // the edited code is the third, under a new key. The first code was taken although its replies
    // were lost, so the inviter stays ada and sam's code brings no success.
    ASSERT_THAT(sent, SizeIs(3));
    EXPECT_EQ(sent[0].ownBody(), sent[1].ownBody());
    EXPECT_EQ(actionKeyOf(sent[0]), actionKeyOf(sent[1]));
    EXPECT_THAT(sent[2].ownBody(), HasSubstr(sam));
    EXPECT_NE(actionKeyOf(sent[2]), actionKeyOf(sent[0]));
    EXPECT_FALSE(game.sees("Success"));
    EXPECT_EQ(game.inviterOfThePlayer(), "inviter=" + game.uids[ada]);
    EXPECT_TRUE(User::getUser()->isWriteCode);
}

TEST(InvitationCode, SubmitWaitsForTheCodeOnItsWay) {
    Friends game;
    const std::string ada = game.codeOf("ada");
    game.open(ChallengeInputNode::create({}));
    game.server.holdReplies("POST /checkCode");
    game.enterCode(ada);
    // The second tap has to fall between the handling of the request and its reply, which is still
    // held.
    game.server.awaitHandling();
    game.tapText("SUBMIT");
    game.advance(1);
    EXPECT_THAT(game.server.requests("POST /checkCode"), SizeIs(1));
    EXPECT_FALSE(game.sees("Invalid invitation code"));

    game.server.release("POST /checkCode");
    game.waitForText("Success");
}

TEST(InvitationCode, SubmitWorksAgainOnceACodeThatGotNoReplyHasTimedOut) {
    Friends game;
    const std::string ada = game.codeOf("ada");
    home_steps::setReadTimeout(std::chrono::seconds(1));
    game.open(ChallengeInputNode::create({}));
    game.server.hold("POST /checkCode");
    game.enterCode(ada);
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForReplies(0, std::chrono::minutes(1)));
    game.waitForText("Invalid invitation code");

    game.server.release("POST /checkCode");
    // The released request is waited for before SUBMIT is tapped again, so that the two
    // submissions of the same code do not race.
    game.server.awaitHandling();
    game.tapText("SUBMIT");
    game.waitForText("Success");
    EXPECT_EQ(game.inviterOfThePlayer(), "inviter=" + game.uids[ada]);
}

}  // namespace
