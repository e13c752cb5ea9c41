#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/ScriptedServer.h"

/// What the network does to a request on its way through the front, and to its reply.
enum class Fate {
    Delivered,
    /// The reply comes some frames late, well within the client's time-outs.
    Late,
    /// The connection is cut before the request reaches the services.
    CutBefore,
    /// A gateway fails in the services' place: a 5xx that they never saw.
    GatewayDown,
    /// The services act, and a gateway answers 502 in place of their reply.
    LostToTheGateway,
    /// The services act, and the connection is cut before their reply.
    CutAfter,
};

/// Such as "502 after".
std::string_view nameOf(Fate fate);

/// Faults of the network at any request through the front, each drawn from the seed, the route and the request's
/// place among those of its route, so that a replay meets the same ones.
class BadNetwork {
public:
    /// None, the ones that cannot make the services act on a request whose reply is lost, or all of them.
    enum class Faults { None, Harmless, All };

    /// Calm at first. Once unleashed, one request in `rarity` meets a fault.
    BadNetwork(support::ScriptedServer& server, unsigned seed, Faults faults, int rarity);
    /// Unleashed at once, and each request meets the fault that `imposed` picks for it. A late reply goes `lateFrames`
    /// frames after its request came.
    BadNetwork(support::ScriptedServer& server, std::function<Fate(const support::Request&)> imposed,
               int lateFrames = 1);
    /// Releases the route "*", which it takes for itself.
    ~BadNetwork();

    void unleash() { active_ = true; }
    /// No more faults, and the late replies go.
    void calm();
    /// Between frames, numbered by those that the game plays: the late replies that are due go, and only then.
    void frameBegins(int frame);

    /// Delivered for a request that has not met the front's checks yet.
    Fate fateOf(std::size_t arrival) const;
    bool holdsLateReplies() const;
    bool holdsTheReplyTo(std::size_t arrival) const;
    /// The frame at whose start the late reply to the request went, if it was late and has gone.
    std::optional<int> letGoAt(std::size_t arrival) const;
    /// How many requests met each fault, such as "late 3, cut before 1".
    std::string tally() const;

private:
    struct Lateness {
        int dueFrame;
        std::chrono::steady_clock::time_point deadline;
    };

    Fate decide(const support::Request& request);
    Fate draw(const support::Request& request);

    /// Under the lock.
    void holdLate(const support::Request& request, int frames);
    void interfere();

    support::ScriptedServer& server_;
    const unsigned seed_ = 0;
    Faults faults_ = Faults::All;
    const int rarity_ = 1;
    std::function<Fate(const support::Request&)> imposed_;
    const int lateFrames_ = 1;
    std::atomic<int> frame_ = 0;
    std::atomic<bool> active_ = false;

    mutable std::mutex mutex_;
    std::map<std::size_t, Fate> fates_;
    std::map<std::string, int> perRoute_;
    std::map<std::size_t, Lateness> late_;
    std::map<std::size_t, int> letGo_;
};
