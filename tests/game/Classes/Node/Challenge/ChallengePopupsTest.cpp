/*
 * Opens the challenge popups one at a time or stacked and checks their texts, the way out of each,
 * and what they ask of the server and the host. Tests on the two-screen fixture run once for each
 * value of its notch parameter, while the code and sign-in tests build their own driver. Server
 * replies and sign-in answers can be held back, which lets a test close or cover a popup before
 * the answer arrives.
 */
#include "ChallengeFixture.h"
#include "Classes/Node/Challenge/CashBalanceNode.h"
#include "Classes/Node/Challenge/CashOutNode.h"
#include "Classes/Node/Challenge/CashRewardNode.h"
#include "Classes/Node/Challenge/ChallengeCashNode.h"
#include "Classes/Node/Challenge/ChallengeInputNode.h"
#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "data/Player.h"
#include "engine/ui/PageView.h"

using namespace testing;
using support::Answer;

namespace {

constexpr const char* kClose = "challenge_close.png";
constexpr const char* kRulesIcon = "challenge_rule.png";

using ChallengePopups = OnBothScreens;
INSTANTIATE_TEST_SUITE_P(Notch, ChallengePopups, Bool());

TEST_P(ChallengePopups, TheCashOutFormOpensFromThirtyDollarsAndSendsNothing) {
    // The amount is cut, not rounded: 29.999 shows as $29.99. Rounding would show $30.00 to a
    // player who is then turned away.
    Player::getPlayer()->cash = 29.999f;
    game.open(CashBalanceNode::create());
    game.picture("cash-balance");
    game.tapPicture(kRulesIcon);
    game.picture("cash-rules");
    EXPECT_TRUE(game.sees("RULES"));
    game.tapPicture(kClose);
    // A tap in the corner must leave the popup open, since the next tap needs its button.
    game.tap({5, 5});
    game.tapText("CASH OUT");
    EXPECT_THAT(game.texts(), IsSupersetOf({"$29.99", "You need to have $30\nto cash out with paypal."}));

    // The balance changes while the popup is open, so the button has to read it at the tap.
    // Exactly 30 is enough.
    Player::getPlayer()->cash = 30;
    game.tapText("CASH OUT");
    ASSERT_TRUE(game.find<CashOutNode>());
    game.tapText("Email address");
    game.type("ada@example.com");
    game.picture("cash-out");
    EXPECT_TRUE(game.sees("ada@example.com"));
    game.tapText("CASH OUT");
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_THAT(game.server.requests(), IsEmpty());
}

TEST_P(ChallengePopups, EitherWayOutOfTheLevelRewardAsksForAnInterstitial) {
    Player::getPlayer()->cash = 12.5f;
    game.open(CashRewardNode::create(1.999f));
    game.advance(2);
    game.picture("cash-reward");
    EXPECT_THAT(game.texts(), IsSupersetOf({"+$1.99", "Total: $12.50"}));
    game.tapPicture(kRulesIcon);
    game.tapPicture(kClose);
    // Reading the rules is not a way out, so no ad has been asked for yet.
    EXPECT_THAT(game.host.ads(), IsEmpty());
    game.tapText("OK");

    // An amount below one cent is shown as a bare 0, without decimals.
    game.open(CashRewardNode::create(0.0001f));
    EXPECT_TRUE(game.sees("+$0"));
    game.tapPicture(kClose);
    EXPECT_THAT(game.texts(), IsEmpty());
    // One request comes from OK on the first popup and one from the close button on the second.
    EXPECT_THAT(game.host.ads(), AllOf(SizeIs(2), Each(zr::Bridge::AdMode::Interstitial)));
}

TEST_P(ChallengePopups, TabsTurnTheRulePagesAndASwipeLeavesTheTabs) {
    game.openChallenge();
    game.tapPicture(kClose);
    game.tapText("CASH OUT   ");
    game.picture("challenge-cash-notice");
    EXPECT_TRUE(game.find<ChallengeCashNode>());
    game.tapPicture(kClose);

    game.tapPicture(kRulesIcon);
    game.picture("challenge-rules");
    const auto* pages = game.find<engine::PageView>();
    // Looks the picture up at every call, so each check sees where the highlight is now.
    const auto highlightedX = [&] { return game.findPicture("challenge_title_bg.png")->x(); };
    // The rules text is recognised by its length of 1057 bytes, so an edit to that text has to be
    // matched here.
    const Node* rules = game.find<engine::Label>([](const auto& label) { return label.getString().size() == 1057; });
    ASSERT_TRUE(rules);
    game.drag({187, 250}, {187, 550});
    game.advance(2);
    // However far the drag goes, the text must come to rest with its end on the bottom of the
    // page.
    EXPECT_NEAR(rules->getWorldBounds().bottom(), pages->getWorldBounds().bottom(), 0.01);

    game.tapText("RECORD");
    game.picture("challenge-record");
    EXPECT_TRUE(game.sees("You have no redeem record,\nkeep going"));
    EXPECT_EQ(highlightedX(), game.findText("RECORD")->x());

    game.tapText("RULES");
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    // A sideways swipe turns the page, but the highlight stays on RULES because no tab was tapped.
    game.drag({320, 400}, {60, 400});
    game.advance(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(highlightedX(), game.findText("RULES")->x());
}

TEST(ChallengeInput, ARefusedCodeKeepsThePopupAndAnAcceptedOneClosesOnlyIt) {
    ChallengeDriver game;
    int accepted = 0;
    // Adding the bool counts accepted codes, and a refusal adds nothing.
    game.open(ChallengeInputNode::create([&](bool ok) { accepted += ok; }));
    game.tapText("SUBMIT");
    EXPECT_THAT(game.server.requests("POST /checkCode"), IsEmpty());

    // A leading space, an accented letter, a quote and great length must all survive: shown
    // unchanged in the popup, and with the quote escaped in the request body.
    const std::string odd = " é\"" + std::string(200, 'x');
    game.enterCode(odd);
    game.picture("challenge-input-refused");
    EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({"Invalid invitation code", odd}));
    EXPECT_THAT(game.server.lastRequest("POST /checkCode").ownBody(), HasSubstr(R"(" é\"xxx)"));

    game.server.reply("POST /checkCode", "{}");
    // With the reply held, the second tap falls into the wait and must not lead to a second
    // acceptance.
    game.server.hold("POST /checkCode");
    game.tapText("SUBMIT");
    game.tapText("SUBMIT");
    // Lies on top when the reply arrives, so closing whichever popup is uppermost would remove the
    // wrong one.
    game.open(ChallengeCashNode::create());
    game.server.release("POST /checkCode");
    game.waitForText("Success");
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(User::getUser()->isWriteCode);
    EXPECT_TRUE(game.find<ChallengeCashNode>());
    game.tapPicture(kClose);
    EXPECT_FALSE(game.find<ChallengeNode>());
}

TEST(ChallengeLogin, APendingSignInBlocksAnotherAndOutlivesThePopupInSilence) {
    ChallengeDriver game;
    std::vector<std::string> heard;
    const auto openPopup = [&] {
        game.open(ChallengeLoginNode::create([&](bool ok) { heard.emplace_back(ok ? "signed in" : "failed"); },
                                             [&] { heard.emplace_back("closed"); }, ""));
        game.tapText("LOGIN WITH GOOGLE");
        // The spaces belong to the button's text. This tap comes while the Google sign-in is
        // pending and must not start another.
        game.tapText("    LOGIN WITH FACEBOOK");
    };
    game.host.setLoginAnswer(Answer::Later);

    openPopup();
    EXPECT_THAT(game.host.callsTo("login"), ElementsAre(ElementsAre("1")));
    game.tapPicture(kClose);
    // The answer reaches a popup that is already closed, so no message appears and "failed" is not
    // recorded.
    game.host.answerLogin(zr::Bridge::LoginWith::Google, false);
    game.step(2);
    EXPECT_THAT(game.texts(), IsEmpty());

    openPopup();
    game.open(ChallengeCashNode::create());
    game.host.answerLogin(zr::Bridge::LoginWith::Google, false);
    game.waitForText("Login Failed");
    EXPECT_TRUE(game.find<ChallengeCashNode>());
    // One entry for each popup: the first heard just its closing, the second just the failure.
    EXPECT_THAT(heard, ElementsAre("closed", "failed"));
    EXPECT_THAT(game.host.events(), IsEmpty());
}

}  // namespace
