#pragma once

#include <cstdint>

#include "data/User.h"
#include "server/Server.h"

/// Signs the device in, which loads the account into User and Player. Each callback runs once, on the engine thread,
/// unless the host never answers or the sign-in is given up.
class Login {
public:
    static Login* getLogin();

    /// With the provider of the last sign-in, or else as a guest.
    void autoLogin(Server::Done done);
    /// As autoLogin, but gives up once `seconds` of game time have passed without an end, since the host need never
    /// answer: done(false), and whatever comes later is dropped.
    void autoLoginWithin(float seconds, Server::Done done);
    /// Tries the stored token first, and asks the host for a new one when that fails. The account is written only
    /// when the server answers, so a sign-in given up before then leaves it as it was.
    void thirdLogin(User::LoginFrom from, Server::Done done);
    void guestLogin(Server::Done done);
    /// Makes the guest the account of every later sign-in, whatever a sign-in with a provider left stored.
    void chooseGuest();
    /// Gives up every sign-in with a provider that is under way. Whatever the host or the server answers it later is
    /// dropped: nothing is written, and its callback never runs.
    void giveUpThirdLogins();

private:
    /// Whether the sign-in that began at `attempt` has not been given up since. Engine thread only.
    bool isCurrent(std::uint64_t attempt) const { return attempt == givenUp_; }
    void askHost(User::LoginFrom from, std::uint64_t attempt, const Server::Done& done);
    void loginWithAnswer(User::LoginFrom from, std::uint64_t attempt, const std::string& text,
                         const Server::Done& done);

    /// How many times sign-ins have been given up; a sign-in remembers the count that it began at.
    std::uint64_t givenUp_ = 0;
};
