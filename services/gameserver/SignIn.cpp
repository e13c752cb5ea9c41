#include <openssl/sha.h>

#include "gameserver/GameServer.h"

namespace services {
namespace {

constexpr int kGuest = 0;
constexpr int kLastProvider = 2;

constexpr size_t kCodeLength = 6;
/// Without the characters that are easily mistaken for one another.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

/// A device id or a token is all that a sign-in takes, so only its hash is kept.
std::string credentialFor(int loginType, const std::string& secret) {
    unsigned char hash[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), hash);
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string credential = std::to_string(loginType) + ":";
    for (unsigned char byte : hash) credential += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    return credential;
}

}  // namespace

Json GameServer::login(const Request& request) {
    const int loginType = request.integer("loginType", {kGuest, kLastProvider});
    const std::string device = request.commonText("udid");
    const std::string& secret = loginType == kGuest ? device : request.text("accesstoken");
    if (secret.empty()) throw Refusal(Status::Unauthorized, "a sign-in needs a device id or a token");

    const std::string credential = credentialFor(loginType, secret);
    if (const auto known = database_.accountByCredential(credential)) return describe(*known, false);

    // A provider's first sign-in takes over what the device has played as a guest.
    const auto guest = database_.accountByCredential(credentialFor(kGuest, device));
    if (guest) database_.setCredential(guest->id, credential);
    Account account = guest ? *guest : createAccount(credential);
    account.isGuest = loginType == kGuest;
    database_.save(account);
    return describe(account, !guest);
}

Account GameServer::createAccount(const std::string& credential) {
    std::string code(kCodeLength, ' ');
    do {
        for (char& character : code) character = kCodeAlphabet[draw({0, std::ssize(kCodeAlphabet) - 1})];
    } while (database_.accountByCode(code));

    Account account = database_.addAccount(credential, code);
    account.coins = tuning_.newAccount.coins;
    account.gems = tuning_.newAccount.gems;
    account.props = tuning_.newAccount.props;
    return account;
}

Json GameServer::describe(const Account& account, bool isNew) {
    return {
        {"uid", account.id},
        {"userCode", account.code},
        {"level", account.survivalLevel},
        {"gameLevel", account.gameLevel},
        {"record", account.bestScore},
        {"coin", account.coins},
        {"gem", account.gems},
        {"dollar", toDollars(account.cents)},
        {"propInfo", propCounts(account, "num")},
        {"firstLogin", int{isNew}},
        {"isWriteCode", int{database_.invitationOf(account.id).has_value()}},
    };
}

}  // namespace services
