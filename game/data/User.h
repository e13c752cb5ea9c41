#pragma once

#include <cstdint>
#include <string>

class FieldTransfer;

/// The player's account. Engine thread only.
class User {
public:
    /// The same numbers as the host's providers and the server's sign-in types.
    enum class LoginFrom { None = -1, Guest = 0, Google = 1, Facebook = 2 };

    static User* getUser();

    /// Loads the stored fields.
    User();

    /// Writes every field but userCode, firstLogin and isWriteCode to the settings, and flushes them.
    void synchronize();

    /// True from five minutes before the token's expiration time; never while that is unset.
    bool isExpired() const;

    LoginFrom from = LoginFrom::None;
    std::string name;
    /// The address of the profile picture.
    std::string avatar;
    std::string email;
    /// The provider's access token.
    std::string idToken;
    std::string phone;
    /// Seconds since the epoch.
    std::int64_t expirationTime = -1;
    std::string publicKey;
    std::string uid;
    std::string inviterUid;
    /// The player's own invitation code.
    std::string userCode;
    bool firstLogin = false;
    bool black = false;
    /// The player has entered an inviter's code.
    bool isWriteCode = false;

private:
    void storedFields(FieldTransfer& field);
};
