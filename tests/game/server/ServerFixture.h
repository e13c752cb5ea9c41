#pragma once

#include <gmock/gmock.h>

#include <tuple>

#include "data/Config.h"
#include "data/Player.h"
#include "engine/io/FileUtils.h"
#include "host/RecordingHost.h"
#include "scratch/ScratchFolder.h"
#include "server/ScriptedServer.h"
#include "server/Server.h"

/// A fresh install, with the recording host and a scripted server.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() {
        engine::FileUtils::getInstance()->setWritablePath(folder.path());
        remote.connectGame();
    }

    /// Scripts the reply to every following request.
    void answer(const std::string& body, int status = 200) { remote.reply("*", body, status); }

    /// Calls `method` with a callback after the arguments, and a fresh action key where it takes one, and returns what
    /// the callback receives, once.
    template <class... Results, class Object, class Method, class... Arguments>
    std::tuple<Results...> call(Object* object, Method method, Arguments&&... arguments) {
        std::vector<std::tuple<Results...>> outcomes;
        const auto callback = [&](const Results&... results) { outcomes.emplace_back(results...); };
        if constexpr (std::is_invocable_v<Method, Object*, Arguments..., decltype(callback)>) {
            (object->*method)(std::forward<Arguments>(arguments)..., callback);
        } else {
            (object->*method)(std::forward<Arguments>(arguments)..., callback, ActionKey());
        }
        remote.deliverReplies();
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }

    /// call(), for a callback that takes one flag.
    bool succeeds(auto* object, auto method, auto&&... arguments) {
        return std::get<0>(call<bool>(object, method, arguments...));
    }

    /// The last request as its method, its target and the body that it has beside the common parameters.
    std::string sent() const {
        const support::Request request = remote.lastRequest();
        const std::string line = request.method + " " + request.target;
        return request.body.find("commonParm") == std::string::npos ? line : line + " " + request.ownBody();
    }

    support::ScratchFolder folder;
    support::RecordingHost& host = support::RecordingHost::start();
    support::ScriptedServer remote;
    Server* server = Server::getServer();
    Config& config = *Config::getConfig();
    static Player& player() { return *Player::getPlayer(); }
    static User& user() { return *User::getUser(); }
};

// The overloaded endpoints.
inline constexpr void (Server::*kCheckinForCoins)(bool, Server::Done, ActionKey) = &Server::checkin;
inline constexpr void (Server::*kCheckinForGems)(Server::GemsDone, ActionKey) = &Server::checkin;
inline constexpr void (Server::*kTileRewards)(const std::vector<Level::Reward>&, Server::Done,
                                              ActionKey) = &Server::tileReward;
