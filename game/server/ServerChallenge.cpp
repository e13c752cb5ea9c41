/*
 * Sends the daily challenge and invitation requests and copies their replies into the shared
 * Config and User. Asking for the challenge's state and opening it differ only in the "type" they
 * post: both hand their reply to applyChallenge, so a question refreshes the same fields as an
 * opening.
 */
#include <nlohmann/json.hpp>

#include <ctime>

#include "data/Config.h"
#include "server/Replies.h"

using engine::HttpMethod;

namespace {

// The values of "type" in a request to "/open".
constexpr int kAskState = 0;
constexpr int kOpenChallenge = 1;

// Null when the text does not fit the format; otherwise the text is taken as a time in the
// device's own zone.
std::optional<std::time_t> parseLocalTime(const std::string& text) {
    std::tm local{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local)) return std::nullopt;
    local.tm_isdst = -1;  // The zone's rules decide.
    return std::mktime(&local);
}

void applyBalance(JsonReader reply) {
    reply.read("dollar", Config::getConfig()->dollar);
    reply.read("writeCodeDollar", Config::getConfig()->writeCodeDollar);
}

/// A player enters one code.
void applyCode(JsonReader reply) {
    applyBalance(reply);
    User::getUser()->isWriteCode = true;
    User::getUser()->synchronize();
}

void applyChallenge(JsonReader reply) {
    Config* config = Config::getConfig();
    // An "initDollar" in the reply is what marks the challenge as open; a reply without one leaves
    // the flag as it was.
    if (reply.read("initDollar", config->initDollar)) config->challengeOpen = true;
    reply.read("issuedDollar", config->issuedDollar);
    applyBalance(reply);
    // A missing time turns into empty text, which does not parse, so the opening time already held
    // stays.
    if (const auto time = parseLocalTime(reply["time"].asString().value_or(""))) config->challengeOpenTime = *time;
}

}  // namespace

void Server::dailyChallengeIsOpen(Done done, ActionKey key) {
    act(HttpMethod::Post, "/open", {{"type", kAskState}}, key, outcomeOnly(std::move(done)), onSuccess(applyChallenge));
}

void Server::dailyChallengeOpen(Done done, ActionKey key) {
    act(HttpMethod::Post, "/open", {{"type", kOpenChallenge}}, key, outcomeOnly(std::move(done)),
        onSuccess(applyChallenge));
}

void Server::inviterCode(const std::string& code, Done done, ActionKey key) {
    act(HttpMethod::Post, "/checkCode", {{"userCode", code}}, key, outcomeOnly(std::move(done)), onSuccess(applyCode));
}

void Server::inviteeList(int pageNum, int pageSize, std::function<void(bool, const std::vector<Invitee>&)> done) {
    auto onReply = [done = std::move(done)](bool ok, JsonReader reply) {
        if (!ok) return done(false, {});
        std::vector<Invitee> invitees;
        for (JsonReader entry : reply["inviteeInfos"].elements()) {
            Invitee invitee;
            // An entry needs both its name and its dollars; one that lacks either is skipped and
            // the rest of the page still reaches the caller.
            if (entry.read("name", invitee.first) && entry.read("dollar", invitee.second)) invitees.push_back(invitee);
        }
        done(true, invitees);
    };
    get("/inviteLog/" + User::getUser()->uid, pageQuery(pageNum, pageSize), std::move(onReply));
}
