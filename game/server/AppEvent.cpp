/*
 * Passes each event to both the server and the host, and builds the text that names a call site.
 */
#include "server/AppEvent.h"

#include <unordered_set>

#include "bridge/Bridge.h"
#include "engine/base/Immortal.h"
#include "server/Server.h"

namespace {

std::string_view afterLast(std::string_view text, std::string_view marker) {
    const auto at = text.rfind(marker);
    return at == std::string_view::npos ? text : text.substr(at + marker.size());
}

}  // namespace

void AppEvent::report(const std::string& eventCode, const std::string& content) {
    Server::getServer()->appEvent(eventCode, content, {});
    zr::Bridge::getInstance()->report(eventCode, content);
}

void AppEvent::reportOnce(const std::string& key, const std::string& eventCode, const std::string& content) {
    static engine::Immortal<std::unordered_set<std::string>> reportedKeys;
    // insert() reports true only for a key not yet in the set, which lasts as long as the process.
    if (reportedKeys->insert(key).second) report(eventCode, content);
}

std::string AppEvent::callSiteCode(std::string_view file, int line, int counter) {
    // Where the sources were built stays out of the code.
    const std::string_view path = afterLast(afterLast(file, "game/"), "Classes/");
    const std::string stem(path.substr(0, path.rfind('.')));
    return "\"../../../../../../Classes/" + stem + "\"__FUNCTION__" + std::to_string(line) + std::to_string(counter);
}
