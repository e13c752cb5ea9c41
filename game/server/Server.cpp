/*
 * Carries requests between the endpoints and the HTTP client. Plain gets and posts pass through
 * send, which parses the response, settles `ok` and runs the handler under ProgressLog, so that a
 * sign-in still on its way can tell which counts changed meanwhile. Posts and puts with an
 * ActionKey go to act instead, which does its own sending and queueing.
 */
#include "server/Server.h"

#include <nlohmann/json.hpp>

#include <ctime>

#include "bridge/Bridge.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/net/HttpClient.h"
#include "server/BuildSettings.h"
#include "server/ProgressLog.h"
#include "server/Replies.h"

using engine::HttpMethod;
using nlohmann::json;

namespace {

constexpr std::chrono::seconds kTimeout(10);
constexpr int kSecondsPerHour = 3600;

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (char character : text) {
        // char may be signed, and a byte above 127 would then give a negative index into the hex
        // digits.
        const auto byte = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A space is byte 32: 32 / 16 = 2 and 32 % 16 = 0, so it becomes "%20". A UTF-8
            // character of several bytes yields one such group per byte.
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string queryText(const Server::Query& query) {
    std::string text;
    for (const auto& [key, value] : query) {
        // The text is still empty only at the first pair, so page 1 of size 20 gives
        // "?pageNum=1&pageSize=20", and an empty query adds nothing to the address.
        text += (text.empty() ? "?" : "&") + percentEncoded(key) + "=" + percentEncoded(value);
    }
    return text;
}

void send(engine::HttpRequest request, Server::ReplyHandler handler) {
    auto onResponse = [handler = std::move(handler)](const engine::HttpResponse& response) {
        // An empty body is no JSON text, so it is read as null; otherwise a 200 without content
        // would count as a failure.
        const auto reply = parseJson(response.body.empty() ? "null" : response.body);
        // Text that is not JSON fails whatever its status, and the handler gets a null document.
        // This path takes no number in the ProgressLog.
        if (!reply) return handler(false, json());
        const bool ok = isSuccess(response);
        if (ok) printReply(*reply);
        ProgressLog::get()->handle([&] { handler(ok, *reply); });
    };
    engine::HttpClient::getInstance()->send(std::move(request), std::move(onResponse));
}

void sendBody(HttpMethod method, const std::string& url, const json& body, Server::ReplyHandler handler) {
    send(requestWithBody(method, url, body), std::move(handler));
}

void addUserId(json& object) {
    // Before an account has an id, the member is left out rather than sent empty.
    if (const std::string& uid = User::getUser()->uid; !uid.empty()) object["uid"] = uid;
}

}  // namespace

Server* Server::getServer() {
    static engine::Immortal<Server> server;
    return server.get();
}

Server::Server() {
    // waitNoLongerThanTimeOuts reads both limits back and adds them, so changing kTimeout also
    // changes how long a given-up sign-in can hold up the next: 10 + 10 = 20 seconds.
    engine::HttpClient::getInstance()->setConnectTimeout(kTimeout);
    engine::HttpClient::getInstance()->setReadTimeout(kTimeout);
}

void Server::get(const std::string& path, const Query& query, ReplyHandler handler) {
    const std::string url = BuildSettings::get().apiBaseUrl + path;
    print("API: " + url);
    send({.method = HttpMethod::Get, .url = url + queryText(query)}, std::move(handler));
}

void Server::post(const std::string& path, json& body, ReplyHandler handler) {
    addCommonParameters(body, getCommonParametersJSON());
    sendBody(HttpMethod::Post, BuildSettings::get().apiBaseUrl + path, body, std::move(handler));
}

void Server::post(const std::string& path, json&& body, ReplyHandler handler) {
    // A named rvalue reference is an lvalue, so this calls the json& overload and not itself.
    post(path, body, std::move(handler));
}

void Server::post(const std::string& path, json& body, const ActionKey& key, ReplyHandler handler) {
    // The empty last argument is `record`: with none, the reply reaches the records only through
    // what `handler` does.
    act(HttpMethod::Post, path, body, key, std::move(handler), {});
}

void Server::put(const std::string& path, json& body, const ActionKey& key, ReplyHandler handler) {
    act(HttpMethod::Put, path, body, key, std::move(handler), {});
}

void Server::postML(const std::string& path, json& body, ReplyHandler handler) {
    addUserId(body);
    sendBody(HttpMethod::Post, BuildSettings::get().matchBaseUrl + path, body, std::move(handler));
}

json Server::getCommonParametersJSON() const {
    zr::Bridge* bridge = zr::Bridge::getInstance();
    const std::time_t now = engine::Clock::nowInSeconds();
    std::tm local{};
    // Fills tm_gmtoff, the offset from UTC in seconds. The whole-number division for "tz" drops
    // part hours: 19800 / 3600 gives 5.
    localtime_r(&now, &local);

    json parameters = {
        {"app", bridge->appName},
        {"cipher", ""},
        {"key", ""},
        {"phoneType", "0"},
        {"signature", ""},
        {"ts", std::to_string(now)},
        {"tz", local.tm_gmtoff / kSecondsPerHour},
        {"udid", bridge->getUDID()},
        {"version", bridge->version},
    };
    addUserId(parameters);
    return parameters;
}
