#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/User.h"
#include "server/Server.h"

/// Signs the device in, which loads the account into User and Player. Engine thread only. Each callback runs once,
/// on the engine thread, unless the host never answers or the sign-in is given up.
///
/// The player's last choice wins. A sign-in that the player starts, or the choice of the guest, gives up every sign-in
/// under way, and nothing that comes for those later is written. The server may still act on a given-up request, so
/// the next sign-in's request waits for it to end, for no longer than its time-outs (Server::loginWhile); the game
/// server joins a device's sign-ins in one account whatever their order. A start-up sign-in is never left without an
/// end: one that the player's sign-in gave up, or that begins while the player's is under way, ends with the player's
/// result.
class Login {
public:
    static Login* getLogin();

    /// The start-up sign-in: with the provider of the last sign-in, or else as a guest.
    void autoLogin(Server::Done done);
    /// As autoLogin, but gives up once `seconds` of game time have passed without an end, since the host need never
    /// answer: done(false), and whatever comes later for it is dropped. A sign-in of the player's goes on.
    void autoLoginWithin(float seconds, Server::Done done);
    /// The player's sign-in with a provider. The stored token is tried first when this provider stored it, and the
    /// host is asked for a new one otherwise, or when that fails. The host's answer is stored as soon as it comes, and
    /// the account only when the server answers.
    void thirdLogin(User::LoginFrom from, Server::Done done);
    void guestLogin(Server::Done done);
    /// The player's choice of the guest as the account of every later sign-in, whatever a sign-in with a provider left
    /// stored. A start-up sign-in under way begins again, as the guest.
    void chooseGuest();

private:
    /// One sign-in under way. Once it is given up, what comes for it is dropped unread, and its callback never runs.
    struct Attempt {
        bool givenUp = false;
    };
    using AttemptPtr = std::shared_ptr<Attempt>;
    using Ticket = std::shared_ptr<Server::Done>;

    /// A start-up sign-in that has not ended. `own` is the attempt that it makes itself, or empty while it waits for
    /// the player's.
    struct StartUp {
        Ticket done;
        AttemptPtr own;
    };

    /// Whether a reply for the attempt is still wanted.
    static std::function<bool()> whileWanted(AttemptPtr attempt);
    AttemptPtr beginAttempt();
    void giveUpAll();

    Ticket startUp(Server::Done done);
    void runStartUp(StartUp& startUp);
    void endStartUp(const Ticket& done, bool ok);
    void giveUpStartUp(const Ticket& done);
    void endWaitingStartUps(bool ok);

    void signInWith(User::LoginFrom from, const AttemptPtr& attempt, Server::Done done);
    void signInAsGuest(const AttemptPtr& attempt, Server::Done done);
    void askHost(User::LoginFrom from, const AttemptPtr& attempt, Server::Done done);
    void loginWithAnswer(User::LoginFrom from, const AttemptPtr& attempt, const std::string& text,
                         const Server::Done& done);

    std::vector<std::weak_ptr<Attempt>> underWay_;
    /// The player's sign-in with a provider, while it is under way.
    AttemptPtr choice_;
    std::vector<StartUp> startUps_;
};
