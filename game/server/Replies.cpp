#include "server/Replies.h"

#include "data/Player.h"

bool isSuccess(const engine::HttpResponse& response) {
    return response.succeeded && response.status >= 200 && response.status <= 399;
}

bool isDecided(const engine::HttpResponse& response) {
    constexpr int kFirstServerError = 500;
    return response.succeeded && response.status < kFirstServerError;
}

Server::Query pageQuery(int pageNum, int pageSize) {
    return {{"pageNum", std::to_string(pageNum)}, {"pageSize", std::to_string(pageSize)}};
}

Server::ReplyHandler applying(std::function<void(JsonReader reply)> apply, Server::Done done) {
    return [apply = std::move(apply), done = std::move(done)](bool ok, JsonReader reply) {
        if (ok) apply(reply);
        if (done) done(ok);
    };
}

Server::ReplyHandler outcomeOnly(Server::Done done) {
    return applying([](JsonReader) {}, std::move(done));
}

void readPropCount(JsonReader entry, const char* countKey) {
    Prop::Type prop{};
    entry.read("propId", prop);
    if (int* count = Player::getPlayer()->propCount(prop)) entry.read(countKey, *count);
}
