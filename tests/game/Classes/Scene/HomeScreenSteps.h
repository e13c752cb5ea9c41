#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Scene/DailyScene.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Store.h"
#include "data/User.h"
#include "driver/Driver.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"

/// The moves of the home screen's tests.
namespace home_steps {

/// How long the menu takes to come in.
constexpr float kEntranceSeconds = 0.5f;

/// How long a request may wait for its reply, in real time, whatever the server's own setting.
inline void setReadTimeout(std::chrono::seconds limit) {
    Server::getServer();  // Which sets the time-outs, so it comes first.
    engine::HttpClient::getInstance()->setReadTimeout(limit);
}

inline void watchIntro(support::Driver& game) {
    game.waitUntil([&] { return !game.find<engine::VideoPlayer>(); });
    game.advance(kEntranceSeconds);
}

/// Launches on a device that has seen the captions and has signed in as `from`, or never.
inline void launchAgain(support::Driver& game, User::LoginFrom from = User::LoginFrom::Guest) {
    Store::getStore()->hasWatchSynopsis();
    User::getUser()->from = from;
    game.launch();
}

/// Goes to the daily challenge, past its introduction, and comes back to a new home screen.
inline void visitTheChallenge(support::Driver& game) {
    game.tapPicture("icon_challenge.png");
    game.waitFor<DailyScene>();
    // A player with a provider's account sees no introduction, but a claim of the day's money first.
    if (game.seesPicture("challenge_close.png")) game.tapPicture("challenge_close.png");
    game.waitUntil([&] { return game.seesPicture("challenge_nav_back.png"); });
    game.tapPicture("challenge_nav_back.png");
    game.waitFor<LoadingScene>();
    game.advance(kEntranceSeconds);
}

inline void waitForTheStartButton(support::Driver& game) {
    game.waitUntil([&] { return game.seesPicture("icon_start.png"); });
}

/// The settings' account button, which offers a guest the sign-in popup.
inline void openTheAccountButton(support::Driver& game) {
    game.tapPicture("icon_setting.png");
    game.tapPicture("icon_profile.png");
}

/// Wins the player's level on the server.
inline void winALevel(support::Driver& game) {
    game.await([](auto done) { Server::getServer()->mission(0, true, [done](bool ok, int, float) { done(ok); }); });
}

/// Picks the sign-ins of one kind, as ScriptedServer::hold takes them.
inline std::function<bool(const support::Request&)> withLoginType(User::LoginFrom loginType) {
    return [loginType](const support::Request& request) {
        return request.json()["loginType"] == static_cast<int>(loginType);
    };
}

inline void waitForALogin(support::Driver& game, User::LoginFrom loginType) {
    game.waitUntil([&] { return std::ranges::any_of(game.server.requests("POST /login"), withLoginType(loginType)); });
}

inline std::vector<std::string> loginBodies(const support::Driver& game) {
    std::vector<std::string> bodies;
    for (const auto& request : game.server.requests("POST /login")) bodies.push_back(request.body);
    return bodies;
}

}  // namespace home_steps
