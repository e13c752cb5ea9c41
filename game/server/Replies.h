#pragma once

#include <functional>

#include "data/Json.h"
#include "engine/net/Http.h"
#include "server/Server.h"

// What the endpoints share. Not for use outside this folder.

/// A line of the server's log.
void print(const std::string& line);
/// Logs a successful reply.
void printReply(const nlohmann::json& reply);
/// A POST or a PUT of `body`, logged as it goes out.
engine::HttpRequest requestWithBody(engine::HttpMethod method, const std::string& url, const nlohmann::json& body);
/// Puts the common parameters into a body, or in its place when it has no members.
void addCommonParameters(nlohmann::json& body, nlohmann::json parameters);

bool isSuccess(const engine::HttpResponse& response);
/// The server's whole reply came, and it did not fail by itself: so the server has decided on the request.
bool isDecided(const engine::HttpResponse& response);

Server::Query pageQuery(int pageNum, int pageSize);

/// Passes a successful reply to `apply`, and then tells `done` the outcome.
Server::ReplyHandler applying(std::function<void(JsonReader reply)> apply, Server::Done done);

/// Passes a successful reply to `apply`.
Server::ReplyHandler onSuccess(std::function<void(JsonReader reply)> apply);

/// Tells `done` the outcome, and leaves the reply unread.
Server::ReplyHandler outcomeOnly(Server::Done done = {});

/// Sets the player's count of the prop that `entry` names under "propId" to its member `countKey`.
void readPropCount(JsonReader entry, const char* countKey);
