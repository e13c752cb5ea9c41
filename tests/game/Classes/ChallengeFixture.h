#pragma once

#include <gmock/gmock.h>

#include "Classes/Scene/DailyScene.h"
#include "data/Config.h"
#include "data/Store.h"
#include "driver/Driver.h"
#include "server/Login.h"
#include "uikit/Alert.h"

/// The driver, with the moves of the daily challenge.
struct ChallengeDriver : support::Driver {
    static constexpr const char* kClaim = "GET LUCKY MONEY";
    static constexpr const char* kInvite = "INVITE FRIEND TO GET MORE";

    /// A guest is signed in.
    explicit ChallengeDriver(const Options& options = {}) : Driver(options) { signIn(1); }

    void signInWithGoogle(const std::string& token = "provider-token") {
        User::getUser()->idToken.clear();
        host.setLoginAnswer(support::Answer::Yes, R"({"accessToken":")" + token + "\"}");
        await([](auto done) { Login::getLogin()->thirdLogin(User::LoginFrom::Google, done); });
    }

    struct Friend {
        std::string uid;
        std::string code;
    };

    /// Makes a friend's Google account on a phone of the friend's own, and comes back to this phone.
    Friend friendOnAPhoneOfTheirOwn(const std::string& name) {
        host.setResult("getUDID", name + "s-phone");
        signInWithGoogle(name);
        Friend made{User::getUser()->uid, User::getUser()->userCode};
        host.setResult("getUDID", support::RecordingHost::kDeviceId);
        return made;
    }

    void signInAsTheGuest() {
        await([](auto done) { Server::getServer()->login(User::LoginFrom::Guest, "", done); });
    }

    /// Takes the lucky money, and uses up the day's showing of the code popup.
    void takeLuckyMoney() {
        await([](auto done) { Server::getServer()->dailyChallengeOpen(done); });
        Store::getStore()->needShowInvitationCodeNode();
    }

    void openChallenge() {
        run(DailyScene::create());
        step();
    }

    void enterCode(const std::string& code) {
        tapPicture("challenge_input_bg.png");
        type(code);
        tapText("SUBMIT");
        step();
    }

    /// Drags the list up and lets it come to rest.
    void pullList() {
        drag({187, 50}, {187, 750});
        advance(3);
    }

    void scrollToEndAndPull() {
        find<engine::ListView>()->scrollToBottom();
        advance(2);
        pullList();
    }
};

/// Runs each test without a notch and with one.
struct OnBothScreens : testing::TestWithParam<bool> {
    ChallengeDriver game{{.notch = GetParam()}};
};
