// Nobody here analyses events or pushes messages, so these reports are checked and then dropped.

#include "gameserver/GameServer.h"

namespace services {

Json GameServer::heartbeat(const Request& request) {
    return acknowledge(request.pathArgument());
}

Json GameServer::appEvent(const Request& request) {
    request.text("eventCode");
    if (request.has("content")) request.text("content");
    return acknowledge(request.commonText("uid"));
}

Json GameServer::adEvent(const Request& request) {
    request.text("unitId");
    request.integer("flag", {0, 1});
    return acknowledge(request.commonText("uid"));
}

Json GameServer::pushToken(const Request& request) {
    if (request.has("googleMessageCode")) request.text("googleMessageCode");
    return acknowledge(request.commonText("uid"));
}

/// The game reports before its first sign-in too, without a user id.
Json GameServer::acknowledge(const std::string& uid) {
    if (!uid.empty()) accountOf(uid);
    return Json::object();
}

}  // namespace services
