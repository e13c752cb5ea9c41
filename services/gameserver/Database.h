#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "gameserver/Account.h"

namespace services {

/// One player entered another's code.
struct Invitation {
    int invitee;
    int inviter;
    std::time_t time;
    int inviteeCents;
    int inviterCents;
};

/// A player's action that was acted on, named by the key that the game sent with it, and the reply that it got.
struct Action {
    std::string key;
    int account;
    std::string route;  ///< Such as "POST /prop".
    std::time_t time;
    std::string reply;
    std::optional<std::string> body;  ///< The request's own body; unknown for an action of an earlier file.
};

/// Everything that the game server remembers. Call the other operations from inside transact().
class Database {
public:
    /// Creates the file when it is missing. Throws when it cannot be written.
    explicit Database(const std::filesystem::path& path);

    /// Runs `work` alone and stores its changes, or none of them when it throws.
    auto transact(auto work) {
        const std::scoped_lock lock(mutex_);
        SQLite::Transaction transaction(sql_);
        auto result = work();
        transaction.commit();
        return result;
    }

    /// How many times a server has used this file before.
    int earlierLaunches() const { return earlierLaunches_; }

    std::optional<Account> accountById(int id);
    std::optional<Account> accountByCode(const std::string& code);
    /// The account that the device's first sign-in made.
    std::optional<Account> accountOfDevice(const std::string& device);
    /// A provider's credential opens one account; an account holds at most one of each provider.
    std::optional<Account> accountByCredential(const std::string& credential);
    bool hasCredentialOf(int id, int provider);
    bool wasMadeBy(int id, const std::string& credential);
    /// `madeBy` is the credential of the sign-in that made it, kept for the record.
    Account addAccount(const std::string& madeBy, const std::string& code);
    void tieDevice(const std::string& device, int id);
    void addCredential(const std::string& credential, int provider, int id);
    /// Remembers that the device signed in to the account, which it then acts on.
    void addSignIn(const std::string& device, int id);
    bool hasSignedIn(const std::string& device, int id);
    void save(const Account& account);

    void addInvitation(const Invitation& invitation);
    std::optional<Invitation> invitationOf(int invitee);
    /// The oldest first.
    std::vector<Invitation> invitationsBy(int inviter, std::time_t since);
    /// The lucky money and invitation rewards of all players.
    int64_t centsIssuedSince(std::time_t since);

    std::optional<Action> actionOf(const std::string& key);
    void addAction(const Action& action);
    void forgetActionsBefore(std::time_t time);

private:
    /// Brings a file of an earlier version up to this one.
    void upgrade();

    std::mutex mutex_;
    SQLite::Database sql_;
    int earlierLaunches_;
};

}  // namespace services
