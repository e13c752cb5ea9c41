#pragma once

#include <ctime>
#include <functional>
#include <random>

#include "gameserver/Content.h"
#include "gameserver/Database.h"
#include "gameserver/MissionBook.h"

namespace services {

/// The game's server: its configuration, the accounts, and everything that a player earns and spends.
/// The endpoints are defined in one source file for each topic.
class GameServer {
public:
    using Clock = std::function<std::time_t()>;

    /// The content and the database must outlive the server.
    GameServer(const Content& content, Database& database, Clock now);

    /// The server must outlive them.
    std::vector<Route> routes();

private:
    using Handler = decltype(Route::handler);

    using AccountEndpoint = Json (GameServer::*)(const Request&, Account&);

    /// Runs an endpoint as one transaction.
    Handler transaction(Json (GameServer::*endpoint)(const Request&));
    /// The same, on the sender's account, which is saved afterwards. A request that names its action by a key acts
    /// once: a repeat of the key gets the reply that the action got.
    Route forSender(Method method, const std::string& path, AccountEndpoint endpoint);
    Account accountOf(const std::string& uid);
    /// The account that the request names, which only a device that signed in to it may act on.
    Account senderOf(const Request& request);
    /// The reply of an earlier request with this key. Refuses the key of another account, route or own body.
    std::optional<Json> replyToRepeat(const std::string& key, const Account& account, const std::string& route,
                                      const std::string& body);

    // Configuration.cpp
    Json config() const;
    Json propPrices() const;
    Json words(const Request& request) const;
    Json missionPage(const Request& request) const;
    int survivalScore(int level) const;

    // SignIn.cpp
    struct SignedIn {
        Account account;
        bool isNew;
    };

    Json login(const Request& request);
    SignedIn signInAsGuest(const std::string& device);
    SignedIn signInWith(int provider, const std::string& credential, const std::string& device);
    /// How the device with this id is known: by its guest's credential. Empty for an empty id.
    static std::string deviceOf(const std::string& udid);
    /// A new account, which the device opens from now on unless it is empty.
    Account createAccount(const std::string& madeBy, const std::string& device);
    Json describe(const Account& account, bool isNew);

    // Reports.cpp
    Json heartbeat(const Request& request);
    Json appEvent(const Request& request);
    Json adEvent(const Request& request);
    Json pushToken(const Request& request);
    Json acknowledge(const std::string& uid);

    // Play.cpp
    Json buyProp(const Request& request, Account& account);
    Json useProp(const Request& request, Account& account);
    Json blockRewards(const Request& request, Account& account);
    Json giftGems(const Request& request, Account& account);
    Json survivalLevelUp(const Request& request, Account& account);
    Json levelEnd(const Request& request, Account& account);
    static Json propCounts(const Account& account, const char* countKey);

    // DailyRewards.cpp
    Json checkInStatus(const Request& request, Account& account);
    Json checkIn(const Request& request, Account& account);
    Json wheelConfig() const;
    Json spinWheel(const Request& request, Account& account);

    // Challenge.cpp
    Json challenge(const Request& request, Account& account);
    Json enterCode(const Request& request, Account& account);
    Json inviteLog(const Request& request);
    Json challengeState(const Account& account);

    int draw(Range range);

    const Content& content_;
    const Tuning& tuning_;
    Database& database_;
    Clock now_;
    MissionBook missions_;
    std::mt19937 random_{std::random_device{}()};  ///< Guarded by the database's transaction.
};

}  // namespace services
