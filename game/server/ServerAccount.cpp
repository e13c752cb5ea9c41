/*
 * Signs the player in and sends the reports. Sign-ins queue in waitingLogins_, and sendNextLogin
 * moves one at a time onto the wire; it runs when a sign-in is added, when one ends and when the
 * time-out timer fires. The reply then goes through applyLogin, which merges it with what newer
 * replies wrote. The reports skip this queue and read nothing from their replies.
 */
#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

#include "data/Player.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "server/ProgressLog.h"
#include "server/Replies.h"

using nlohmann::json;

namespace {

void readAccount(JsonReader reply, User& user) {
    // The reply holds the id as a number, while the game keeps it as text; without one, the
    // present id stays.
    if (const auto uid = reply["uid"].asInt()) user.uid = std::to_string(*uid);
    reply.read("userCode", user.userCode);
    reply.read("pubKey", user.publicKey);
    if (const auto flag = reply["firstLogin"].asInt()) user.firstLogin = *flag != 0;
    if (const auto flag = reply["isWriteCode"].asInt()) user.isWriteCode = *flag != 0;
}

void readProgress(JsonReader reply, Player& player) {
    // The names cross over: the reply's "level" is the best level, and "gameLevel" is the current
    // one.
    reply.read("level", player.bestLevel);
    reply.read("gameLevel", player.level);
    reply.read("coin", player.currency);
    reply.read("dollar", player.cash);
    reply.read("gem", player.gems);
    reply.read("record", player.bestScore);
    for (JsonReader entry : reply["propInfo"].entries()) {
        int* count = player.propCount(Prop::Type{entry["propId"].asInt().value_or(0)});
        // An entry without "num" sets the count to 0, but a "num" that does not read as an integer
        // leaves it alone.
        if (count) *count = entry["num"].isPresent() ? entry["num"].asInt().value_or(*count) : 0;
    }
}

bool isAccountHeld(JsonReader reply) {
    const auto uid = reply["uid"].asInt();
    // A reply that names no account counts as one for the account held.
    return !uid || std::to_string(*uid) == User::getUser()->uid;
}

/// The account that the game holds keeps what replies handled after `sent` wrote; another loads whole.
void applyLogin(JsonReader reply, ProgressLog::Mark sent) {
    // Must be asked before readAccount, which overwrites the uid that it compares with.
    const bool sameAccount = isAccountHeld(reply);
    readAccount(reply, *User::getUser());
    // Starts from the present player, so that members the reply leaves out keep their values.
    Player loaded = *Player::getPlayer();
    readProgress(reply, loaded);
    if (sameAccount) {
        ProgressLog::get()->takeUnchangedSince(sent, loaded);
    } else {
        *Player::getPlayer() = loaded;
    }
    User::getUser()->synchronize();
    Player::getPlayer()->synchronize();
}

bool isWanted(const std::function<bool()>& wanted) {
    return !wanted || wanted();
}

}  // namespace

void Server::login(User::LoginFrom loginType, const std::string& token, Done done) {
    loginWhile({}, loginType, token, std::move(done));
}

void Server::loginWhile(std::function<bool()> wanted, User::LoginFrom loginType, const std::string& token, Done done) {
    waitingLogins_.push_back({std::move(wanted), loginType, token, std::move(done)});
    sendNextLogin();
}

bool Server::mayPassTheLoginOnTheWire() const {
    const auto onTheWire = loginOnTheWire_.lock();
    // Both conditions are needed: a sign-in still wanted blocks the queue even when overdue, and a
    // given-up one blocks it until its time is up.
    return !onTheWire || (onTheWire->overdue && !isWanted(onTheWire->wanted));
}

void Server::sendNextLogin() {
    if (!mayPassTheLoginOnTheWire()) return waitNoLongerThanTimeOuts(loginOnTheWire_.lock());
    while (!waitingLogins_.empty() && !isWanted(waitingLogins_.front().wanted)) waitingLogins_.pop_front();
    if (waitingLogins_.empty()) return;

    WaitingLogin login = std::move(waitingLogins_.front());
    waitingLogins_.pop_front();
    const auto onTheWire = std::make_shared<LoginOnTheWire>(LoginOnTheWire{std::move(login.wanted)});
    // Only a weak pointer is kept here. The reply handler below owns the state, so lock() gives
    // null once that handler is gone, and the next sign-in may go.
    loginOnTheWire_ = onTheWire;

    json body = {{"loginType", login.loginType}};
    if (login.loginType != User::LoginFrom::Guest) body["accesstoken"] = login.token;
    // Taken before the request leaves, so replies handled while it is out get higher numbers and
    // their counts survive applyLogin.
    const ProgressLog::Mark sent = ProgressLog::get()->now();
    auto apply = applying([sent](JsonReader reply) { applyLogin(reply, sent); }, std::move(login.done));
    // It holds the request's state, and not the server, so that a dropped handler ends the request's turn.
    post("/login", body, [onTheWire, apply = std::move(apply)](bool ok, const json& reply) {
        // Asked again, as the sign-in may have been given up while it was out. Its turn ends below
        // in either case, or the queue would stall.
        if (isWanted(onTheWire->wanted)) apply(ok, reply);
        Server::getServer()->endLogin(*onTheWire);
    });
}

// The count begins only once a sign-in waits, so that a sign-in that nothing waits for sets no timer.
void Server::waitNoLongerThanTimeOuts(const std::shared_ptr<LoginOnTheWire>& onTheWire) {
    // The order matters: with nobody waiting, `timed` stays false, and a later sign-in can still
    // start the count. Once it is true, further calls set no second timer.
    if (waitingLogins_.empty() || std::exchange(onTheWire->timed, true)) return;
    const engine::HttpOptions& options = engine::HttpClient::getInstance()->getOptions();
    const float seconds = std::chrono::duration<float>(options.connectTimeout + options.readTimeout).count();
    engine::Scheduler::getInstance()->scheduleOnce(seconds, [late = std::weak_ptr(onTheWire)] {
        // The weak pointer is empty if the sign-in ended first; the call below then merely tries
        // the queue.
        if (const auto onTheWire = late.lock()) onTheWire->overdue = true;
        Server::getServer()->sendNextLogin();
    });
}

void Server::endLogin(const LoginOnTheWire& ended) {
    // A given-up sign-in can end after a later one has taken its place. Comparing addresses keeps
    // its late reply from freeing the turn of the one now on the wire.
    if (loginOnTheWire_.lock().get() == &ended) loginOnTheWire_.reset();
    sendNextLogin();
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
    // Without a token the body stays null, so the common parameters become the whole body instead
    // of going under "commonParm".
    if (!token.empty()) body["googleMessageCode"] = token;
    post("/appPushMessageCode", body, outcomeOnly());
}
