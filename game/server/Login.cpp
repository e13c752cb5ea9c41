#include "server/Login.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bridge/Bridge.h"
#include "data/Json.h"
#include "engine/base/Scheduler.h"

namespace {

/// What the provider told of the account.
struct ProviderAccount {
    std::string token;
    std::string name;
    std::string avatar;
};

std::optional<ProviderAccount> readProviderAnswer(const std::string& text) {
    const auto document = parseJson(text);
    if (!document) return std::nullopt;
    const JsonReader answer(*document);
    ProviderAccount account;
    if (!answer.read("accessToken", account.token)) return std::nullopt;
    account.name = answer["name"].asString().value_or("");
    account.avatar = answer["avatar"].asString().value_or("");
    return account;
}

void storeProviderAccount(User::LoginFrom from, const ProviderAccount& account) {
    User* user = User::getUser();
    user->idToken = account.token;
    user->name = account.name;
    user->avatar = account.avatar;
    user->from = from;
    user->synchronize();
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

void Login::autoLoginWithin(float seconds, Server::Done done) {
    // Whichever ends first, the sign-in or its time, takes the callback.
    auto pending = std::make_shared<Server::Done>(std::move(done));
    autoLogin([pending](bool ok) {
        if (*pending) std::exchange(*pending, {})(ok);
    });
    engine::Scheduler::getInstance()->scheduleOnce(seconds, [this, pending] {
        if (!*pending) return;
        giveUpThirdLogins();
        std::exchange(*pending, {})(false);
    });
}

void Login::thirdLogin(User::LoginFrom from, Server::Done done) {
    const std::uint64_t attempt = givenUp_;
    Server::getServer()->loginWhile(
        [this, attempt] { return isCurrent(attempt); }, from, User::getUser()->idToken,
        [this, from, attempt, done = std::move(done)](bool ok) { ok ? done(true) : askHost(from, attempt, done); });
}

void Login::guestLogin(Server::Done done) {
    User* user = User::getUser();
    user->from = User::LoginFrom::Guest;
    user->synchronize();
    Server::getServer()->login(User::LoginFrom::Guest, "", std::move(done));
}

void Login::chooseGuest() {
    User* user = User::getUser();
    user->from = User::LoginFrom::Guest;
    user->idToken.clear();
    user->name.clear();
    user->avatar.clear();
    user->synchronize();
}

void Login::giveUpThirdLogins() {
    ++givenUp_;
}

void Login::askHost(User::LoginFrom from, std::uint64_t attempt, const Server::Done& done) {
    auto onAnswer = [this, from, attempt, done = Server::Done(done)](bool ok, const std::string& text) mutable {
        // The callback moves along, so that what it holds is not released on the host's thread.
        engine::Scheduler::getInstance()->performOnEngineThread(
            [this, from, attempt, ok, text, done = std::move(done)] {
                if (!isCurrent(attempt)) return;
                ok ? loginWithAnswer(from, attempt, text, done) : done(false);
            });
    };
    zr::Bridge::getInstance()->login(static_cast<zr::Bridge::LoginWith>(from), std::move(onAnswer));
}

void Login::loginWithAnswer(User::LoginFrom from, std::uint64_t attempt, const std::string& text,
                            const Server::Done& done) {
    const std::optional<ProviderAccount> account = readProviderAnswer(text);
    if (!account) return done(false);
    Server::getServer()->loginWhile([this, attempt] { return isCurrent(attempt); }, from, account->token,
                                    [from, account = *account, done](bool ok) {
                                        // Kept even when the server refuses it, so that the next launch tries again.
                                        storeProviderAccount(from, account);
                                        done(ok);
                                    });
}
