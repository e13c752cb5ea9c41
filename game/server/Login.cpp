/*
 * Runs each sign-in as an attempt, a shared flag that its callbacks hold and test before they act.
 * A provider's sign-in tries the stored token at the server, then asks the host for a new one,
 * stores that and tries the server again; a guest's goes straight to the server. Start-up sign-ins
 * wait in a list until their own attempt or the player's ends them. thirdLogin() and chooseGuest()
 * first give up whatever is under way.
 */
#include "server/Login.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
    // The token is required; a missing name or picture merely becomes empty.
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

bool isProvider(User::LoginFrom from) {
    return from == User::LoginFrom::Google || from == User::LoginFrom::Facebook;
}

/// Runs the callback of a ticket, once at the most.
void settle(const std::shared_ptr<Server::Done>& done, bool ok) {
    // The ticket is emptied before the callback runs, so a callback that leads back here cannot
    // run twice.
    if (const Server::Done callback = std::exchange(*done, {})) callback(ok);
}

}  // namespace

Login* Login::getLogin() {
    static Login login;
    return &login;
}

void Login::autoLogin(Server::Done done) {
    startUp(std::move(done));
}

void Login::autoLoginWithin(float seconds, Server::Done done) {
    const Ticket ticket = startUp(std::move(done));
    // The timer holds the ticket, not the list entry, which may have moved or gone by then. For a
    // start-up that has already ended it finds nothing to do.
    engine::Scheduler::getInstance()->scheduleOnce(seconds, [this, ticket] { giveUpStartUp(ticket); });
}

void Login::thirdLogin(User::LoginFrom from, Server::Done done) {
    giveUpAll();
    // Must follow giveUpAll(), which would otherwise give up the new attempt too.
    choice_ = beginAttempt();
    signInWith(from, choice_, [this, done = std::move(done)](bool ok) {
        // Cleared before any callback runs, so that a start-up begun from one makes its own
        // attempt and does not wait for a sign-in that is over.
        choice_.reset();
        endWaitingStartUps(ok);
        if (done) done(ok);
    });
}

void Login::guestLogin(Server::Done done) {
    signInAsGuest(beginAttempt(), std::move(done));
}

void Login::chooseGuest() {
    giveUpAll();
    User* user = User::getUser();
    user->from = User::LoginFrom::Guest;
    user->idToken.clear();
    user->name.clear();
    user->avatar.clear();
    user->synchronize();
    // giveUpAll() has taken their attempts but left them in the list; they now start afresh and
    // find the guest stored.
    for (StartUp& waiting : startUps_) runStartUp(waiting);
}

std::function<bool()> Login::whileWanted(AttemptPtr attempt) {
    return [attempt = std::move(attempt)] { return !attempt->givenUp; };
}

Login::AttemptPtr Login::beginAttempt() {
    // The list holds weak pointers, so an attempt lives only as long as something still waits on
    // it, and the dead ones are swept out here.
    std::erase_if(underWay_, [](const auto& attempt) { return attempt.expired(); });
    auto attempt = std::make_shared<Attempt>();
    underWay_.push_back(attempt);
    return attempt;
}

void Login::giveUpAll() {
    for (const auto& each : underWay_) {
        if (const AttemptPtr attempt = each.lock()) attempt->givenUp = true;
    }
    underWay_.clear();
    choice_.reset();
    // The start-ups stay listed without an attempt, to be ended by the player's sign-in or run
    // again by chooseGuest().
    for (StartUp& startUp : startUps_) startUp.own.reset();
}

Login::Ticket Login::startUp(Server::Done done) {
    StartUp& added = startUps_.emplace_back(StartUp{std::make_shared<Server::Done>(std::move(done)), nullptr});
    // Copied first, because the end of the sign-in erases the entry that `added` refers to.
    const Ticket ticket = added.done;
    if (!choice_) runStartUp(added);
    return ticket;
}

void Login::runStartUp(StartUp& startUp) {
    startUp.own = beginAttempt();
    auto end = [this, done = startUp.done](bool ok) { endStartUp(done, ok); };
    const User::LoginFrom from = User::getUser()->from;
    if (isProvider(from)) return signInWith(from, startUp.own, std::move(end));
    signInAsGuest(startUp.own, std::move(end));
}

void Login::endStartUp(const Ticket& done, bool ok) {
    const auto ending = std::ranges::find(startUps_, done, &StartUp::done);
    // The ticket's address is the start-up's identity; one no longer listed has ended already.
    if (ending == startUps_.end()) return;
    startUps_.erase(ending);
    settle(done, ok);
}

void Login::giveUpStartUp(const Ticket& done) {
    // Only its own attempt: a sign-in of the player's that it waits for goes on.
    const auto ending = std::ranges::find(startUps_, done, &StartUp::done);
    // An empty `own` means that it waits for the player's sign-in, so there is nothing to give up.
    if (ending != startUps_.end() && ending->own) ending->own->givenUp = true;
    endStartUp(done, false);
}

void Login::endWaitingStartUps(bool ok) {
    // None of them has an attempt of its own while the player's is under way.
    for (const StartUp& waiting : std::exchange(startUps_, {})) settle(waiting.done, ok);
}

void Login::signInWith(User::LoginFrom from, const AttemptPtr& attempt, Server::Done done) {
    // Another provider's token would sign in to another account.
    const User* user = User::getUser();
    // For a provider other than the stored one, this goes straight to the host.
    if (user->from != from) return askHost(from, attempt, std::move(done));
    Server::getServer()->loginWhile(whileWanted(attempt), from, user->idToken,
                                    [this, from, attempt, done = std::move(done)](bool ok) mutable {
                                        if (ok) return done(true);
                                        askHost(from, attempt, std::move(done));
                                    });
}

void Login::signInAsGuest(const AttemptPtr& attempt, Server::Done done) {
    User* user = User::getUser();
    // Saved before the server answers, so even a failed sign-in leaves the guest as the account
    // for the next launch.
    user->from = User::LoginFrom::Guest;
    user->synchronize();
    Server::getServer()->loginWhile(whileWanted(attempt), User::LoginFrom::Guest, "", std::move(done));
}

void Login::askHost(User::LoginFrom from, const AttemptPtr& attempt, Server::Done done) {
    auto onAnswer = [this, from, attempt = AttemptPtr(attempt), done = std::move(done)](
                        bool ok, const std::string& text) mutable {
        // What it holds moves along, so that none of it is released on the host's thread.
        engine::Scheduler::getInstance()->performOnEngineThread(
            [this, from, attempt = std::move(attempt), ok, text, done = std::move(done)] {
                // Tested on the engine thread, where the flag is also set, so it needs no lock. A
                // given-up attempt ends here without its callback.
                if (attempt->givenUp) return;
                ok ? loginWithAnswer(from, attempt, text, done) : done(false);
            });
    };
    // The cast relies on both enumerations using the same numbers.
    zr::Bridge::getInstance()->login(static_cast<zr::Bridge::LoginWith>(from), std::move(onAnswer));
}

void Login::loginWithAnswer(User::LoginFrom from, const AttemptPtr& attempt, const std::string& text,
                            const Server::Done& done) {
    const std::optional<ProviderAccount> account = readProviderAnswer(text);
    if (!account) return done(false);
    // Kept even when the server refuses it or it never goes out, so that the next launch tries again.
    storeProviderAccount(from, *account);
    // The attempt is checked again through whileWanted(), since the player may choose otherwise
    // while this request is out.
    Server::getServer()->loginWhile(whileWanted(attempt), from, account->token, done);
}
