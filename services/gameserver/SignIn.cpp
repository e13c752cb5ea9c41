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

// A device's sign-ins join one account, so that whatever order they arrive in, the device plays on. The first sign-in
// of a device ties it to the account that it makes, and a guest opens that account. A provider's credential opens its
// own account wherever it is known; a new one joins the account that the device's guest made, or makes one. A device id
// alone so never opens an account that a provider held before this device first signed in.
Json GameServer::login(const Request& request) {
    const int loginType = request.integer("loginType", {kGuest, kLastProvider});
    const std::string udid = request.commonText("udid");
    const std::string& secret = loginType == kGuest ? udid : request.text("accesstoken");
    if (secret.empty()) throw Refusal(Status::Unauthorized, "a sign-in needs a device id or a token");

    const std::string device = deviceOf(udid);
    const SignedIn signedIn =
        loginType == kGuest ? signInAsGuest(device) : signInWith(loginType, credentialFor(loginType, secret), device);
    if (!device.empty()) database_.addSignIn(device, signedIn.account.id);
    return describe(signedIn.account, signedIn.isNew);
}

std::string GameServer::deviceOf(const std::string& udid) {
    return udid.empty() ? "" : credentialFor(kGuest, udid);
}

GameServer::SignedIn GameServer::signInAsGuest(const std::string& device) {
    if (auto tied = database_.accountOfDevice(device)) return {std::move(*tied), false};
    return {createAccount(device, device), true};
}

GameServer::SignedIn GameServer::signInWith(int provider, const std::string& credential, const std::string& device) {
    if (auto known = database_.accountByCredential(credential)) return {std::move(*known), false};

    // It takes the device's guest account on, unless that has this provider's already: another player of it on this
    // device, like one after a provider that made the device's account, gets an account of their own.
    const auto tied = device.empty() ? std::nullopt : database_.accountOfDevice(device);
    const bool joins = tied && database_.wasMadeBy(tied->id, device) && !database_.hasCredentialOf(tied->id, provider);
    Account account = joins ? *tied : createAccount(credential, tied ? "" : device);
    database_.addCredential(credential, provider, account.id);
    account.isGuest = false;
    database_.save(account);
    return {std::move(account), !joins};
}

Account GameServer::createAccount(const std::string& madeBy, const std::string& device) {
    std::string code(kCodeLength, ' ');
    do {
        for (char& character : code) character = kCodeAlphabet[draw({0, std::ssize(kCodeAlphabet) - 1})];
    } while (database_.accountByCode(code));

    Account account = database_.addAccount(madeBy, code);
    account.coins = tuning_.newAccount.coins;
    account.gems = tuning_.newAccount.gems;
    account.props = tuning_.newAccount.props;
    database_.save(account);
    if (!device.empty()) database_.tieDevice(device, account.id);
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
