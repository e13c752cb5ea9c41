/*
 * Marks the token as sent before posting it, so a repeated call returns early.
 */
#include "Classes/PushToken.h"

#include "data/Config.h"
#include "server/Server.h"

void sendPushTokenOnce() {
    Config* config = Config::getConfig();
    if (config->pushToken.empty() || config->pushTokenSent) return;
    config->pushTokenSent = true;
    Server::getServer()->pushNotification(config->pushToken);
}
