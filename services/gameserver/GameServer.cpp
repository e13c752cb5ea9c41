#include "gameserver/GameServer.h"

namespace services {

constexpr int kNoUpdateNeeded = 0;

GameServer::GameServer(const Content& content, Database& database, Clock now)
    : content_(content),
      tuning_(content.tuning),
      database_(database),
      now_(std::move(now)),
      missions_(content.missions, database.earlierLaunches()) {}

std::vector<Route> GameServer::routes() {
    using enum Method;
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

        {Post, "/prop", forSender(&GameServer::buyProp)},
        {Put, "/prop", forSender(&GameServer::useProp)},
        {Post, "/cube/reward", forSender(&GameServer::blockRewards)},
        {Post, "/reward/gem", forSender(&GameServer::giftGems)},
        {Post, "/game", forSender(&GameServer::survivalLevelUp)},
        {Post, "/game/levelEnd", forSender(&GameServer::levelEnd)},

        {Post, "/checkIn/status", forSender(&GameServer::checkInStatus)},
        {Post, "/checkIn", forSender(&GameServer::checkIn)},
        {Get, "/luckyWheel/config", [this](const Request&) { return wheelConfig(); }},
        {Post, "/luckyWheel", forSender(&GameServer::spinWheel)},

        {Post, "/open", forSender(&GameServer::challenge)},
        {Post, "/checkCode", forSender(&GameServer::enterCode)},
        {Get, "/inviteLog/([^/]*)", transaction(&GameServer::inviteLog)},
    };
}

GameServer::Handler GameServer::transaction(Json (GameServer::*endpoint)(const Request&)) {
    return [this, endpoint](const Request& request) {
        return database_.transact([&] { return (this->*endpoint)(request); });
    };
}

GameServer::Handler GameServer::forSender(Json (GameServer::*endpoint)(const Request&, Account&)) {
    return [this, endpoint](const Request& request) {
        return database_.transact([&] {
            Account account = accountOf(request.commonText("uid"));
            Json reply = (this->*endpoint)(request, account);
            database_.save(account);
            return reply;
        });
    };
}

Account GameServer::accountOf(const std::string& uid) {
    auto account = database_.accountById(parseInteger("uid", uid, {}));
    if (!account) throw Refusal(Status::NotFound, "unknown user");
    return std::move(*account);
}

int GameServer::draw(Range range) {
    return std::uniform_int_distribution(range.min, range.max)(random_);
}

}  // namespace services
