/*
 * Ties each path to its endpoint and decides how much runs around it. Endpoints that need the
 * database run in a transaction. Those that act for a player go through forSender(), which loads
 * the account, checks the device, looks for an earlier reply, runs the endpoint, and stores the
 * account and the reply together. The endpoint changes only the Account it is handed, and an
 * exception at any step undoes the whole request.
 */
#include "gameserver/GameServer.h"

namespace services {

constexpr int kNoUpdateNeeded = 0;

// The launch count picks the sentence set for as long as this server lives, so levels keep their
// sentences until the next launch.
GameServer::GameServer(const Content& content, Database& database, Clock now)
    : content_(content),
      tuning_(content.tuning),
      database_(database),
      now_(std::move(now)),
      missions_(content.missions, database.earlierLaunches()) {}

std::vector<Route> GameServer::routes() {
    using enum Method;
    // The routes without a transaction call const methods or return a constant. An endpoint that
    // draws random numbers or touches the database needs transaction() or forSender().
    return {
        {Get, "/heartbeat/([^/]*)", transaction(&GameServer::heartbeat)},
        {Post, "/app/event", transaction(&GameServer::appEvent)},
        {Post, "/ad/event", transaction(&GameServer::adEvent)},
        {Post, "/appPushMessageCode", transaction(&GameServer::pushToken)},

        {Get, "/app", [](const Request&) { return Json(kNoUpdateNeeded); }},
        {Get, "/config", [this](const Request&) { return config(); }},
        {Get, "/prop", [this](const Request&) { return propPrices(); }},
        {Get, "/words", std::bind_front(&GameServer::words, this)},
        {Get, "/gameLevel/config", std::bind_front(&GameServer::missionPage, this)},
        {Post, "/login", transaction(&GameServer::login)},

        forSender(Post, "/prop", &GameServer::buyProp),
        forSender(Put, "/prop", &GameServer::useProp),
        forSender(Post, "/cube/reward", &GameServer::blockRewards),
        forSender(Post, "/reward/gem", &GameServer::giftGems),
        forSender(Post, "/game", &GameServer::survivalLevelUp),
        forSender(Post, "/game/levelEnd", &GameServer::levelEnd),

        forSender(Post, "/checkIn/status", &GameServer::checkInStatus),
        forSender(Post, "/checkIn", &GameServer::checkIn),
        {Get, "/luckyWheel/config", [this](const Request&) { return wheelConfig(); }},
        forSender(Post, "/luckyWheel", &GameServer::spinWheel),

        forSender(Post, "/open", &GameServer::challenge),
        forSender(Post, "/checkCode", &GameServer::enterCode),
        {Get, "/inviteLog/([^/]*)", transaction(&GameServer::inviteLog)},
    };
}

GameServer::Handler GameServer::transaction(Json (GameServer::*endpoint)(const Request&)) {
    return [this, endpoint](const Request& request) {
        return database_.transact([&] { return (this->*endpoint)(request); });
    };
}

Route GameServer::forSender(Method method, const std::string& path, AccountEndpoint endpoint) {
    // The method is part of the name, because buying and using props share the path "/prop": a key
    // used for one must not answer the other.
    const std::string route = (method == Method::Put ? "PUT " : "POST ") + path;
    return {method, path, [this, endpoint, route](const Request& request) {
                return database_.transact([&] {
                    // The device is checked before the key is looked up, so a stored reply goes
                    // only to a device that signed in to the account.
                    Account account = senderOf(request);
                    const std::string key = request.commonText("actionKey");
                    const std::string body = request.ownBody().dump();
                    // A repeat returns here, before the endpoint and the save, and leaves the
                    // account as it is.
                    if (auto reply = replyToRepeat(key, account, route, body)) return std::move(*reply);

                    Json reply = (this->*endpoint)(request, account);
                    database_.save(account);
                    // Reached only when the endpoint succeeded. After a refusal the key isn't
                    // stored, so the game can send it again and have it acted on. A request
                    // without a key acts each time.
                    if (!key.empty()) database_.addAction({key, account.id, route, now_(), reply.dump(), body});
                    return reply;
                });
            }};
}

Account GameServer::accountOf(const std::string& uid) {
    auto account = database_.accountById(parseInteger("uid", uid, {}));
    if (!account) throw Refusal(Status::NotFound, "unknown user");
    return std::move(*account);
}

Account GameServer::senderOf(const Request& request) {
    Account account = accountOf(request.commonText("uid"));
    const std::string device = deviceOf(request.commonText("udid"));
    // deviceOf() gives an empty name for an empty udid, and that is refused without asking the
    // database.
    if (device.empty() || !database_.hasSignedIn(device, account.id)) {
        throw Refusal(Status::Forbidden, "this device has not signed in to that account");
    }
    return account;
}

std::optional<Json> GameServer::replyToRepeat(const std::string& key, const Account& account, const std::string& route,
                                              const std::string& body) {
    // A game that lost a reply sends the request again within seconds; a day covers a phone left offline overnight.
    constexpr std::time_t kKeptSeconds = 24 * 60 * 60;
    // The message below repeats this number, so change both together.
    constexpr size_t kLongestKey = 128;
    if (key.empty()) return std::nullopt;
    if (key.size() > kLongestKey) throw Refusal(Status::BadRequest, "actionKey must be at most 128 characters");

    // Old actions go before the lookup, so a key last used more than a day ago counts as new. Each
    // request with a key clears them, which keeps the table to about a day of actions.
    database_.forgetActionsBefore(now_() - kKeptSeconds);
    const auto earlier = database_.actionOf(key);
    if (!earlier) return std::nullopt;
    // This check must stay ahead of the next two: their messages quote the earlier action's route
    // and parameters, which are for its own player only.
    if (earlier->account != account.id) throw Refusal(Status::Forbidden, "that actionKey is another player's");
    if (earlier->route != route) throw Refusal(Status::Conflict, "that actionKey named an action of " + earlier->route);
    // An empty optional differs from any string, so an action whose body wasn't kept is refused
    // here too.
    if (earlier->body != body) {
        const std::string parameters = earlier->body ? " with " + *earlier->body : " whose parameters were not kept";
        throw Refusal(Status::UnprocessableContent, "that actionKey named " + route + parameters);
    }
    return Json::parse(earlier->reply);
}

// Both ends can be drawn, and min must not exceed max. It changes random_, so call it only inside
// a transaction.
int GameServer::draw(Range range) {
    return std::uniform_int_distribution(range.min, range.max)(random_);
}

}  // namespace services
