#include <nlohmann/json.hpp>

#include "data/Player.h"
#include "server/Replies.h"

using nlohmann::json;

namespace {

void readAccount(JsonReader reply, User& user) {
    if (const auto uid = reply["uid"].asInt()) user.uid = std::to_string(*uid);
    reply.read("userCode", user.userCode);
    reply.read("pubKey", user.publicKey);
    if (const auto flag = reply["firstLogin"].asInt()) user.firstLogin = *flag != 0;
    if (const auto flag = reply["isWriteCode"].asInt()) user.isWriteCode = *flag != 0;
}

void readProgress(JsonReader reply, Player& player) {
    reply.read("level", player.bestLevel);
    reply.read("gameLevel", player.level);
    reply.read("coin", player.currency);
    reply.read("dollar", player.cash);
    reply.read("gem", player.gems);
    reply.read("record", player.bestScore);
    for (JsonReader entry : reply["propInfo"].entries()) {
        int* count = player.propCount(Prop::Type{entry["propId"].asInt().value_or(0)});
        if (count) *count = entry["num"].isPresent() ? entry["num"].asInt().value_or(*count) : 0;
    }
}

void applyLogin(JsonReader reply) {
    readAccount(reply, *User::getUser());
    readProgress(reply, *Player::getPlayer());
    User::getUser()->synchronize();
    Player::getPlayer()->synchronize();
}

}  // namespace

void Server::login(User::LoginFrom loginType, const std::string& token, Done done) {
    loginWhile({}, loginType, token, std::move(done));
}

void Server::loginWhile(std::function<bool()> wanted, User::LoginFrom loginType, const std::string& token, Done done) {
    waitingLogins_.push_back({std::move(wanted), loginType, token, std::move(done)});
    if (!loginOnTheWire_) sendNextLogin();
}

void Server::sendNextLogin() {
    const auto isWanted = [](const WaitingLogin& login) { return !login.wanted || login.wanted(); };
    while (!waitingLogins_.empty() && !isWanted(waitingLogins_.front())) waitingLogins_.pop_front();
    loginOnTheWire_ = !waitingLogins_.empty();
    if (!loginOnTheWire_) return;

    WaitingLogin login = std::move(waitingLogins_.front());
    waitingLogins_.pop_front();
    json body = {{"loginType", login.loginType}};
    if (login.loginType != User::LoginFrom::Guest) body["accesstoken"] = login.token;
    post("/login", body,
         [this, wanted = std::move(login.wanted), apply = applying(applyLogin, std::move(login.done))](
             bool ok, const json& reply) {
             if (!wanted || wanted()) apply(ok, reply);
             sendNextLogin();
         });
}

void Server::appEvent(const std::string& eventCode, const std::string& content, Done done) {
    json body = {{"eventCode", eventCode}};
    if (!content.empty()) body["content"] = content;
    post("/app/event", body, outcomeOnly(std::move(done)));
}

void Server::adEvent(const std::string& unitId, bool flag, Done done) {
    post("/ad/event", {{"unitId", unitId}, {"flag", flag ? 1 : 0}}, outcomeOnly(std::move(done)));
}

void Server::appKeepalive() {
    get("/heartbeat/" + User::getUser()->uid, {}, outcomeOnly());
}

void Server::pushNotification(const std::string& token) {
    json body;
    if (!token.empty()) body["googleMessageCode"] = token;
    post("/appPushMessageCode", body, outcomeOnly());
}
