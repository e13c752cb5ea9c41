#include "server/Login.h"

#include <nlohmann/json.hpp>

#include "bridge/Bridge.h"
#include "data/Json.h"
#include "engine/base/Scheduler.h"

namespace {

void loginWithAnswer(User::LoginFrom from, const std::string& text, const Server::Done& done) {
    const auto document = parseJson(text);
    if (!document) return done(false);
    const JsonReader answer(*document);
    User* user = User::getUser();
    if (!answer.read("accessToken", user->idToken)) return done(false);

    user->name = answer["name"].asString().value_or("");
    user->avatar = answer["avatar"].asString().value_or("");
    user->from = from;
    Server::getServer()->login(from, user->idToken, done);
    user->synchronize();
}

void askHost(User::LoginFrom from, const Server::Done& done) {
    auto onAnswer = [from, done = Server::Done(done)](bool ok, const std::string& text) mutable {
        // The callback moves along, so that what it holds is not released on the host's thread.
        engine::Scheduler::getInstance()->performOnEngineThread(
            [from, ok, text, done = std::move(done)] { ok ? loginWithAnswer(from, text, done) : done(false); });
    };
    zr::Bridge::getInstance()->login(static_cast<zr::Bridge::LoginWith>(from), std::move(onAnswer));
}

}  // namespace

Login* Login::getLogin() {
    static Login login;
    return &login;
}

void Login::autoLogin(Server::Done done) {
    const User::LoginFrom from = User::getUser()->from;
    if (from == User::LoginFrom::Google || from == User::LoginFrom::Facebook) {
        thirdLogin(from, std::move(done));
    } else {
        guestLogin(std::move(done));
    }
}

void Login::thirdLogin(User::LoginFrom from, Server::Done done) {
    Server::getServer()->login(from, User::getUser()->idToken,
                               [from, done = std::move(done)](bool ok) { ok ? done(true) : askHost(from, done); });
}

void Login::guestLogin(Server::Done done) {
    User* user = User::getUser();
    user->from = User::LoginFrom::Guest;
    user->synchronize();
    Server::getServer()->login(User::LoginFrom::Guest, "", std::move(done));
}
