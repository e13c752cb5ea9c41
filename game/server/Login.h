#pragma once

#include "data/User.h"
#include "server/Server.h"

/// Signs the device in, which loads the account into User and Player. Each callback runs once, on the engine thread,
/// unless the host never answers.
class Login {
public:
    static Login* getLogin();

    /// With the provider of the last sign-in, or else as a guest.
    void autoLogin(Server::Done done);
    /// Tries the stored token first, and asks the host for a new one when that fails.
    void thirdLogin(User::LoginFrom from, Server::Done done);
    void guestLogin(Server::Done done);
};
