/*
 * Drives the settings, profile, resume and feedback windows as a player would, by tapping pictures
 * and texts, and checks what the host, the server and the store saw of it. The settings tests
 * start from a launched game with the window already open; the others open their window directly
 * on a driver of their own. Answers of the host are set before the tap that asks for them, or held
 * back with Answer::Later and given by the test.
 */
#include <gmock/gmock.h>

#include "Classes/Node/Home/FeedbackWindow.h"
#include "Classes/Node/Home/ProfileWindow.h"
#include "Classes/Node/Home/ResumeWindow.h"
#include "Classes/Node/Home/SettingWindow.h"
#include "data/Store.h"
#include "data/User.h"
#include "driver/Driver.h"
#include "engine/io/FileUtils.h"
#include "server/BuildSettings.h"
#include "uikit/Alert.h"

using namespace testing;
using support::Answer, support::Driver;

namespace {

// Starts a test with the settings window open. The calls are cleared last, so that the event lists
// compared in the tests hold nothing from the launch or from the way here.
struct Settings : Test {
    Settings() {
        game.launch();
        game.reachHome();
        game.tapPicture("icon_setting.png");
        game.host.clearCalls();
    }

    Driver game;
};

TEST_F(Settings, SwitchTheSoundOffAndOn) {
    game.picture("settings");
    game.tapPicture("icon_volume_on.png");
    EXPECT_TRUE(Store().getMute());
    // Drops the sounds recorded so far, so that the check below sees just what unmuting starts.
    game.takeSounds();
    game.tapPicture("icon_volume_off.png");
    EXPECT_FALSE(Store().getMute());
    EXPECT_THAT(game.takeSounds(), ElementsAre("bgm.m4a"));
    // An event is named after the icon that was tapped, not after the new state: tapping the
    // volume-on icon mutes the game and reports sound_on.
    EXPECT_THAT(game.host.events(), ElementsAre("home_settings_sound_on", "home_settings_sound_off"));
}

TEST_F(Settings, ShareTheCodeAndReportOnlyASuccessWhileOpen) {
    game.host.setShareAnswer(Answer::Later);
    // Shares once and tells whether "Success" showed half a second after the host's answer. The
    // two further seconds let that message go, or it would be counted for the next call.
    const auto share = [&](bool ok, bool closeFirst) {
        game.tapPicture("icon_share.png");
        if (closeFirst) game.tapPicture("window_close.png");
        game.host.answerShare(ok);
        game.advance(0.5f);
        const bool reported = game.sees("Success");
        game.advance(2);
        return reported;
    };
    EXPECT_FALSE(share(false, false));
    EXPECT_TRUE(share(true, false));
    // This call closes the window before the host answers, so it has to be the last of the three;
    // a success that arrives then is not reported.
    EXPECT_FALSE(share(true, true));

    const std::string& code = User::getUser()->userCode;
    EXPECT_THAT(game.host.callsTo("shareText").at(0), ElementsAre(EndsWith("Invitation code: " + code + " Link:"),
                                                                  BuildSettings::get().shareLinkBase + code));
}

TEST_F(Settings, ShowAGuestTheProfileOnlyAfterASignIn) {
    game.host.setLoginAnswer(Answer::No);
    game.tapPicture("icon_profile.png");
    game.tapText("LOGIN WITH GOOGLE");
    game.waitForText(kFailureText);
    EXPECT_FALSE(game.find<ProfileWindow>());

    game.host.setLoginAnswer(Answer::Yes);
    game.tapPicture("icon_profile.png");
    game.tapText("LOGIN WITH GOOGLE");
    game.waitFor<ProfileWindow>();
    EXPECT_THAT(game.texts(), IsSupersetOf({std::string("Ada"), User::getUser()->userCode}));

    game.tapPicture("window_close.png");
    game.tapPicture("icon_profile.png");
    // Once signed in, the profile opens from the tap itself, with no login step to wait for.
    EXPECT_TRUE(game.find<ProfileWindow>());
}

TEST(ProfileWindow, ShowsTheAvatarFromTheServerAndThenFromTheCache) {
    Driver game;
    game.signIn();
    game.server.reply("GET /me.png", engine::FileUtils::getInstance()->read("icon_profile.png").value());
    User::getUser()->name = "Zoë";
    User::getUser()->avatar = game.server.origin() + "/me.png";

    for (int i = 0; i < 2; ++i) {
        game.open(ProfileWindow::create());
        game.advance(0.1f);
        // The avatar is told from the other sprites by its width of 83, and it must have its
        // texture within the 0.1 seconds given, on both passes.
        EXPECT_TRUE(game.find<Sprite>([](const Sprite& s) { return s.getTexture() && s.width() == 83; }));
        game.picture("profile");
        game.tapPicture("window_close.png");
    }
    // Two openings cost one download, so the second picture came from the cache.
    EXPECT_THAT(game.server.requests("GET /me.png"), SizeIs(1));
}

TEST(ProfileWindow, CopesWithAnEndlessNameAndAnAvatarThatIsNoPicture) {
    Driver game;
    game.server.reply("GET /me.png", "<html>");
    // Makes a name of 10,000 letters outside ASCII, so that shortening it has to respect
    // characters of more than one byte.
    for (int i = 0; i < 5000; ++i) User::getUser()->name += "Жé";
    User::getUser()->avatar = game.server.origin() + "/me.png";
    game.open(ProfileWindow::create());
    game.advance(0.1f);
    game.picture("profile-bad-input");

    for (const Node* label : game.findAll<engine::Label>()) EXPECT_LT(label->getWorldBounds().right(), 375);
    EXPECT_THAT(game.takeErrors(), SizeIs(1));
    game.tapPicture("window_close.png");
    EXPECT_FALSE(game.find<ProfileWindow>());
}

TEST(ResumeWindow, RunsTheActionOfItsAnswerAndCloses) {
    Driver game;
    std::string actions;
    // Covers both buttons without and with callbacks. The first two windows must close although
    // they have nothing to run, and the last two add "resume " and "cancel ", so a callback that
    // ran twice or for the wrong button would change the string.
    for (const bool hasActions : {false, true}) {
        for (const char* button : {"button_bg_small_orange.png", "window_close.png"}) {
            ResumeWindow* window = game.open(ResumeWindow::create());
            if (hasActions) {
                window->setResumeButtonDidTapAction([&] { actions += "resume "; });
                window->setCancelButtonDidTapAction([&] { actions += "cancel "; });
            }
            game.picture("resume");
            game.tapPicture(button);
            EXPECT_FALSE(game.find<ResumeWindow>());
        }
    }
    EXPECT_EQ(actions, "resume cancel ");
}

TEST(FeedbackWindow, TakesTextButSendsNothing) {
    Driver game;
    game.open(make<FeedbackWindow>());
    game.picture("feedback");
    game.tapText("Please enter your suggestion");
    game.type("More levels");
    game.tapText("Submit");
    game.step();
    EXPECT_TRUE(game.sees("More levels"));
    EXPECT_THAT(game.server.requests(), IsEmpty());
}

}  // namespace
