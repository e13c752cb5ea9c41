#include "server/Server.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>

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

void print(const std::string& line) {
    zr::Bridge::getInstance()->print(line);
}

/// The provider's token stays out of the log.
std::string loggedText(const json& document) {
    if (!document.contains("accesstoken")) return dumpJson(document);
    json masked = document;
    masked["accesstoken"] = "***";
    return dumpJson(masked);
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (kUnreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string queryText(const Server::Query& query) {
    std::string text;
    for (const auto& [key, value] : query) {
        text += (text.empty() ? "?" : "&") + percentEncoded(key) + "=" + percentEncoded(value);
    }
    return text;
}

/// The key and the text that a request sent.
struct KeyedSend {
    ActionKey key;
    std::string text;
};

void send(engine::HttpRequest request, Server::ReplyHandler handler, std::optional<KeyedSend> keyed = {}) {
    auto onResponse = [handler = std::move(handler),
                       keyed = std::move(keyed)](const engine::HttpResponse& response) mutable {
        const auto reply = parseJson(response.body.empty() ? "null" : response.body);
        // Before the handler, which may send the action again. A reply that is not JSON may be a gateway's: it keeps
        // the key.
        if (keyed) keyed->key.end(keyed->text, reply && isDecided(response));
        if (!reply) return handler(false, json());
        const bool ok = isSuccess(response);
        if (ok) print("response json: \n" + loggedText(*reply));
        ProgressLog::get()->handle([&] { handler(ok, *reply); });
    };
    engine::HttpClient::getInstance()->send(std::move(request), std::move(onResponse));
}

void sendBody(HttpMethod method, const std::string& url, const json& body, Server::ReplyHandler handler,
              std::optional<KeyedSend> keyed = {}) {
    print("API: " + url);
    print("request json: \n" + loggedText(body));
    send({.method = method, .url = url, .headers = {"Content-Type: application/json"}, .body = dumpJson(body)},
         std::move(handler), std::move(keyed));
}

void addCommonParameters(json& body, json parameters) {
    if (body.empty()) {
        body = std::move(parameters);
    } else {
        body["commonParm"] = std::move(parameters);
    }
}

/// Sends an action of the player's, which the key names among the common parameters.
void sendAction(HttpMethod method, const std::string& path, json& body, json parameters, ActionKey key,
                Server::ReplyHandler handler) {
    std::string text = key.begin();
    parameters["actionKey"] = text;
    addCommonParameters(body, std::move(parameters));
    sendBody(method, BuildSettings::get().apiBaseUrl + path, body, std::move(handler),
             KeyedSend{std::move(key), std::move(text)});
}

void addUserId(json& object) {
    if (const std::string& uid = User::getUser()->uid; !uid.empty()) object["uid"] = uid;
}

}  // namespace

Server* Server::getServer() {
    static engine::Immortal<Server> server;
    return server.get();
}

Server::Server() {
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
    post(path, body, std::move(handler));
}

void Server::post(const std::string& path, json& body, const ActionKey& key, ReplyHandler handler) {
    sendAction(HttpMethod::Post, path, body, getCommonParametersJSON(), key, std::move(handler));
}

void Server::post(const std::string& path, json&& body, const ActionKey& key, ReplyHandler handler) {
    post(path, body, key, std::move(handler));
}

void Server::put(const std::string& path, json& body, const ActionKey& key, ReplyHandler handler) {
    sendAction(HttpMethod::Put, path, body, getCommonParametersJSON(), key, std::move(handler));
}

void Server::postML(const std::string& path, json& body, ReplyHandler handler) {
    addUserId(body);
    sendBody(HttpMethod::Post, BuildSettings::get().matchBaseUrl + path, body, std::move(handler));
}

json Server::getCommonParametersJSON() const {
    zr::Bridge* bridge = zr::Bridge::getInstance();
    const std::time_t now = engine::Clock::nowInSeconds();
    std::tm local{};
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
