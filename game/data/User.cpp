/*
 * Keeps the account in memory and copies it to and from the settings through one list of fields,
 * which the constructor runs to load and synchronize() to save.
 */
#include "data/User.h"

#include "data/FieldTransfer.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"

User* User::getUser() {
    static engine::Immortal<User> user;
    return user.get();
}

User::User() {
    FieldTransfer load(FieldTransfer::Load);
    storedFields(load);
}

void User::synchronize() {
    FieldTransfer save(FieldTransfer::Save);
    storedFields(save);
    save.flush();
}

void User::storedFields(FieldTransfer& field) {
    field("from", from);
    field("name", name);
    field("avatar", avatar);
    field("email", email);
    field("idToken", idToken);
    field("phone", phone);
    field("expirationTime", expirationTime);
    field("publicKey", publicKey);
    field("uid", uid);
    field("inviterUid", inviterUid);
    field("black", black);
}

bool User::isExpired() const {
    constexpr std::int64_t kMarginSeconds = 300;
    // An expiration time of 1000 counts as expired from second 701 on. The first test keeps the
    // unset value of -1 from counting as long past.
    return expirationTime >= kMarginSeconds && engine::Clock::nowInSeconds() > expirationTime - kMarginSeconds;
}
