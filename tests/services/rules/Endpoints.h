#pragma once

#include <gmock/gmock.h>

#include "gameserver/GameServer.h"
#include "words/WordService.h"

namespace services {

inline void PrintTo(Status status, std::ostream* out) {
    *out << static_cast<int>(status);
}

/// Both services with their real data, called without a network, at a time that the test sets.
class Endpoints : public testing::Test {
protected:
    static constexpr std::time_t kHour = 60 * 60;

    Endpoints();

    Json get(const std::string& path, Request::Query query = {});
    /// Sends the body as the signed-in player's, from the device.
    Json post(const std::string& path, Json body = Json::object(), Method method = Method::Post);
    Json send(Method method, const std::string& path, Request::Query query, std::optional<std::string_view> body);

    /// Signs in as a guest when there is no token. Later posts are this player's, from this device.
    Json signIn(const std::string& from, const std::optional<std::string>& token = {}, int provider = 1);
    /// What every post carries: the account's uid and the device's udid.
    Json commonParameters() const { return {{"uid", uid}, {"udid", device}}; }

    /// The status with which `call` is refused; nothing when it succeeds.
    static std::optional<Status> refusalOf(const std::function<void()>& call);

    std::time_t now;  ///< Starts at noon.
    std::string uid;
    std::string device;
    const Content content = Content::load(SERVICES_DATA_DIR);
    const Tuning& tuning = content.tuning;
    const float threshold = tuning.client.at("threshold");

private:
    Database database_{":memory:"};
    GameServer game_{content, database_, [this] { return now; }};
    WordService words_{WordTable(SERVICES_DATA_DIR "/words.table"), content.cleanWords, threshold};
    std::vector<Route> routes_;
};

}  // namespace services
