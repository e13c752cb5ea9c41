/*
 * Builds and logs requests, judges responses by their status, and wraps callbacks into the reply
 * handlers that the endpoints pass to Server.
 */
#include "server/Replies.h"

#include <nlohmann/json.hpp>

#include "bridge/Bridge.h"
#include "data/Player.h"

namespace {

void mask(nlohmann::json& object, const char* key) {
    // The check for the key comes first because operator[] on a mutable object would insert a
    // missing one.
    if (object.is_object() && object.contains(key)) object[key] = "***";
}

/// The provider's token and the device id, which signs a guest in and lets a device act on its accounts, stay out of
/// the log.
std::string loggedText(nlohmann::json document) {
    // `document` is the function's own copy, so masking it leaves the body that goes out whole.
    // The udid can stand at either level, depending on where addCommonParameters put it.
    mask(document, "accesstoken");
    mask(document, "udid");
    if (document.is_object() && document.contains("commonParm")) mask(document["commonParm"], "udid");
    return dumpJson(document);
}

}  // namespace

void print(const std::string& line) {
    zr::Bridge::getInstance()->print(line);
}

void printReply(const nlohmann::json& reply) {
    print("response json: \n" + loggedText(reply));
}

engine::HttpRequest requestWithBody(engine::HttpMethod method, const std::string& url, const nlohmann::json& body) {
    print("API: " + url);
    print("request json: \n" + loggedText(body));
    return {.method = method, .url = url, .headers = {"Content-Type: application/json"}, .body = dumpJson(body)};
}

void addCommonParameters(nlohmann::json& body, nlohmann::json parameters) {
    // A json that was never assigned is null and counts as empty, just like {}. So a null body
    // becomes the parameters themselves, while {"flag": 1} keeps its member and gains
    // "commonParm".
    if (body.empty()) {
        body = std::move(parameters);
    } else {
        body["commonParm"] = std::move(parameters);
    }
}

bool isSuccess(const engine::HttpResponse& response) {
    return response.succeeded && response.status >= 200 && response.status <= 399;
}

bool isDecided(const engine::HttpResponse& response) {
    constexpr int kFirstServerError = 500;
    // Wider than isSuccess: a 404 fails but is decided, while a 503 leaves the outcome open.
    return response.succeeded && response.status < kFirstServerError;
}

Server::Query pageQuery(int pageNum, int pageSize) {
    return {{"pageNum", std::to_string(pageNum)}, {"pageSize", std::to_string(pageSize)}};
}

Server::ReplyHandler applying(std::function<void(JsonReader reply)> apply, Server::Done done) {
    return [apply = std::move(apply), done = std::move(done)](bool ok, JsonReader reply) {
        // The records are written before `done` runs, so a screen that reads them in its callback
        // sees the new values. A failed reply skips `apply` but still reaches `done`.
        if (ok) apply(reply);
        if (done) done(ok);
    };
}

Server::ReplyHandler onSuccess(std::function<void(JsonReader reply)> apply) {
    return applying(std::move(apply), {});
}

Server::ReplyHandler outcomeOnly(Server::Done done) {
    return applying([](JsonReader) {}, std::move(done));
}

void readPropCount(JsonReader entry, const char* countKey) {
    Prop::Type prop{};
    entry.read("propId", prop);
    // The count is written in place through the pointer; a prop for which propCount gives null is
    // skipped.
    if (int* count = Player::getPlayer()->propCount(prop)) entry.read(countKey, *count);
}
