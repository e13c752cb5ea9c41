#pragma once

#include <chrono>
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

inline std::vector<std::string> loginBodies(const support::Driver& game) {
    std::vector<std::string> bodies;
    for (const auto& request : game.server.requests("POST /login")) bodies.push_back(request.body);
    return bodies;
}

}  // namespace home_steps
