/*
 * Picks a fate for each request that reaches the scripted server and makes the server carry it
 * out. The server asks through the predicates set up in interfere(); the first question draws the
 * fate, and later ones get the remembered answer. Late replies stay held until frameBegins() or
 * calm() drops them from the list and has the server look again. The maps are shared between the
 * server's calls and the game's frames, so they are touched only under the mutex.
 */
#include "BadNetwork.h"

#include <algorithm>
#include <random>
#include <ranges>

using support::Reply;
using support::Request;
using namespace std::chrono_literals;

namespace {

constexpr int kMostLateFrames = 240;
/// Well within the game's ten seconds of read silence, however slowly the frames go.
constexpr auto kMostLateTime = 4s;
/// Each late reply occupies one of the front's threads.
constexpr std::size_t kMostLateAtOnce = 4;

constexpr std::pair<Fate, int> kHarmless[] = {{Fate::Late, 4}, {Fate::CutBefore, 2}, {Fate::GatewayDown, 2}};
constexpr std::pair<Fate, int> kAll[] = {
    {Fate::Late, 4}, {Fate::CutBefore, 2}, {Fate::GatewayDown, 2}, {Fate::LostToTheGateway, 3}, {Fate::CutAfter, 3}};

constexpr std::pair<Fate, const char*> kNames[] = {{Fate::Late, "late"},
                                                   {Fate::CutBefore, "cut before"},
                                                   {Fate::GatewayDown, "5xx"},
                                                   {Fate::LostToTheGateway, "502 after"},
                                                   {Fate::CutAfter, "cut after"}};

// Takes the weights off the draw until it falls below zero. With kAll, whose weights add up to 14,
// a draw of 21 leaves 7, then 3, 1 and -1, which picks GatewayDown.
template <std::size_t kCount>
Fate weighted(const std::pair<Fate, int> (&fates)[kCount], unsigned draw) {
    int total = 0;
    for (const auto& [fate, weight] : fates) total += weight;
    int left = static_cast<int>(draw % static_cast<unsigned>(total));
    for (const auto& [fate, weight] : fates) {
        if ((left -= weight) < 0) return fate;
    }
    // Not reached while the weights are positive, as the draw starts below their total.
    return Fate::Delivered;
}

}  // namespace

std::string_view nameOf(Fate fate) {
    const auto named = std::ranges::find(kNames, fate, &std::pair<Fate, const char*>::first);
    return named == std::end(kNames) ? "delivered" : named->second;
}

BadNetwork::BadNetwork(support::ScriptedServer& server, unsigned seed, Faults faults, int rarity)
    : server_(server), seed_(seed), faults_(faults), rarity_(rarity) {
    interfere();
}

BadNetwork::BadNetwork(support::ScriptedServer& server, std::function<Fate(const Request&)> imposed, int lateFrames)
    : server_(server), imposed_(std::move(imposed)), lateFrames_(lateFrames) {
    // Set before the predicates are registered, so that even the first request meets its imposed
    // fate.
    active_ = true;
    interfere();
}

BadNetwork::~BadNetwork() {
    server_.release("*");
}

void BadNetwork::interfere() {
    // Several predicates may ask about one request, and they agree because decide() draws only
    // once. They capture this object, so they may be called only during its lifetime.
    const auto meets = [this](Fate fate) {
        return [this, fate](const Request& request) { return decide(request) == fate; };
    };
    server_.cutIn("*", meets(Fate::CutBefore), Reply{.reset = true});
    server_.cutIn("*", meets(Fate::GatewayDown), Reply{.status = 503});
    server_.spoilReplies("*", meets(Fate::LostToTheGateway), Reply{.status = 502});
    server_.spoilReplies("*", meets(Fate::CutAfter), Reply{.reset = true});
    // Looks only at the list of late replies and draws nothing, so it relies on an earlier
    // predicate having settled the request's fate.
    server_.holdReplies("*", [this](const Request& request) { return holdsTheReplyTo(request.arrival); });
}

void BadNetwork::calm() {
    // Cleared before the lock is taken: a draw that got in earlier has its late reply let go
    // below, and one that comes later sees the calm and adds none.
    active_ = false;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto arrival : late_ | std::views::keys) letGo_[arrival] = frame_;
        late_.clear();
    }
    // Outside the lock, since the hold predicate takes the same mutex, which a thread cannot lock
    // twice.
    server_.reconsiderHolds();
}

void BadNetwork::frameBegins(int frame) {
    frame_ = frame;
    {
        const std::scoped_lock lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        std::erase_if(late_, [&](const auto& entry) {
            const auto& [arrival, lateness] = entry;
            // A reply stays only while both limits lie ahead. One due at frame 130 goes at the
            // start of that frame, or at an earlier frame's start if its four seconds have run
            // out.
            if (frame < lateness.dueFrame && now < lateness.deadline) return false;
            letGo_[arrival] = frame;
            return true;
        });
    }
    server_.reconsiderHolds();
}

Fate BadNetwork::fateOf(std::size_t arrival) const {
    const std::scoped_lock lock(mutex_);
    const auto found = fates_.find(arrival);
    return found == fates_.end() ? Fate::Delivered : found->second;
}

bool BadNetwork::holdsLateReplies() const {
    const std::scoped_lock lock(mutex_);
    return !late_.empty();
}

bool BadNetwork::holdsTheReplyTo(std::size_t arrival) const {
    const std::scoped_lock lock(mutex_);
    return late_.contains(arrival);
}

std::optional<int> BadNetwork::letGoAt(std::size_t arrival) const {
    const std::scoped_lock lock(mutex_);
    const auto found = letGo_.find(arrival);
    return found == letGo_.end() ? std::nullopt : std::optional(found->second);
}

std::string BadNetwork::tally() const {
    const std::scoped_lock lock(mutex_);
    std::string text;
    // Faults that no request met are listed too, with a 0; delivered requests are left out.
    for (const auto& [fate, name] : kNames) {
        const auto count = std::ranges::count(fates_ | std::views::values, fate);
        text += (text.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(count);
    }
    return text;
}

Fate BadNetwork::decide(const Request& request) {
    const std::scoped_lock lock(mutex_);
    if (const auto known = fates_.find(request.arrival); known != fates_.end()) return known->second;
    // A second draw for the same arrival would advance the route's count and shift the fates of
    // all its later requests.
    return fates_[request.arrival] = draw(request);
}

// Expects the caller to hold the lock.
Fate BadNetwork::draw(const Request& request) {
    if (imposed_) {
        const Fate fate = active_ ? imposed_(request) : Fate::Delivered;
        if (fate == Fate::Late) holdLate(request, lateFrames_);
        return fate;
    }
    const std::string route = request.method + " " + request.path;
    // Each request gets a generator of its own, so the third request of a route draws the same
    // numbers however other routes' requests fall in between. The count goes up while calm as
    // well, so requests before unleash() take their places too.
    std::seed_seq seeds{seed_, static_cast<unsigned>(std::hash<std::string>{}(route)),
                        static_cast<unsigned>(perRoute_[route]++)};
    std::mt19937 random(seeds);
    // The remainder is 0 about once in rarity_ draws; a rarity of 1 lets every request meet a
    // fault, and 0 is not allowed.
    if (!active_ || faults_ == Faults::None || random() % static_cast<unsigned>(rarity_) != 0) return Fate::Delivered;
    const Fate fate = faults_ == Faults::All ? weighted(kAll, random()) : weighted(kHarmless, random());
    if (fate == Fate::Late) {
        // With four replies held, a fifth is delivered at once, and is remembered and tallied as
        // such.
        if (late_.size() >= kMostLateAtOnce) return Fate::Delivered;
        holdLate(request, 1 + static_cast<int>(random() % kMostLateFrames));
    }
    return fate;
}

void BadNetwork::holdLate(const Request& request, int frames) {
    // Counted from the current frame: 5 frames asked for at frame 100 make the reply due at 105.
    late_[request.arrival] = {frame_ + frames, std::chrono::steady_clock::now() + kMostLateTime};
}
