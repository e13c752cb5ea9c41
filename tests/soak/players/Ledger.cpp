#include "Ledger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/app/Director.h"
#include "services/ServicesProcess.h"

using support::Request;

namespace {

/// A reply reaches the game in the frame of its answer or in the next, and the game's own repeat comes after that.
constexpr int kSettlingFrames = 2;

/// The game's HTTP client gives up on a reply after this much silence, counted from its request.
constexpr auto kGameGivesUp = std::chrono::seconds(10);
/// How long a request may have been on its way before the ledger sees it.
constexpr auto kSeenLate = std::chrono::seconds(1);

/// After a reply that leaves it undecided, the game sends the action again once this much of its time has passed.
constexpr float kResendSeconds = 2;
/// A frame for its timer's rounding, and one for the request to reach the front.
constexpr int kResendLeeway = 2;
/// The most actions that a failure shows, the latest.
constexpr std::size_t kActsShown = 12;

/// The screens that send an undecided action again at a pace of their own, while they are shown, rather than at the
/// game's: the gift box and the daily reward at most 8 s apart, the play screen its level's report every 2 s.
constexpr std::pair<std::string_view, float> kScreenPaces[] = {
    {"POST /reward/gem", 8}, {"POST /checkIn", 8}, {"POST /game/levelEnd", 2}};

/// The wheel's window turns for 5 s before it hands out the prize that the reply granted: until then, or until the
/// window goes, the spin has not settled.
constexpr std::pair<std::string_view, float> kShownLater[] = {{"POST /luckyWheel", 5}};

/// The routes whose replies carry the counters that are compared: the level, coins, gems and props.
constexpr std::string_view kCountingRoutes[] = {"POST /login",      "POST /game/levelEnd", "POST /game",
                                                "POST /prop",       "PUT /prop",           "POST /cube/reward",
                                                "POST /reward/gem", "POST /checkIn",       "POST /luckyWheel"};

std::string routeOf(const Request& request) {
    return request.method + " " + request.path;
}

bool carriesCounters(const Request& request) {
    return std::ranges::find(kCountingRoutes, routeOf(request)) != std::end(kCountingRoutes);
}

/// The request's body without the common parameters, which differ from one sending to the next.
std::string ownBody(const Request& request) {
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return request.body;
    body.erase("commonParm");
    // A body of its own parameters only is sent as the common parameters themselves.
    if (body.contains("udid") && body.contains("ts")) return "{}";
    return body.dump();
}

std::set<std::string> linesOf(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.insert(line);
    return lines;
}

/// The lines of `text` that `other` lacks, each after `prefix`.
std::string linesMissingIn(const std::string& other, const std::string& text, const std::string& prefix = "") {
    const std::set<std::string> others = linesOf(other);
    std::string missing;
    for (const std::string& line : linesOf(text)) {
        if (!others.contains(line)) missing += prefix + line + "\n";
    }
    return missing;
}

/// The lines that went, and those that came in their place.
std::string changedLines(const std::string& before, const std::string& after) {
    return linesMissingIn(after, before, "    - ") + linesMissingIn(before, after, "    + ");
}

/// What a reply shows the player of its action, and the services' column that the action changed by as much, or to
/// as much.
struct Shown {
    std::string_view route;
    const char* member;
    const char* column;
    bool isTotal = false;
};
constexpr Shown kShown[] = {
    {"POST /reward/gem", "gem", "gems"},
    {"POST /checkIn", "gem", "gems"},
    {"POST /checkIn", "coin", "coins"},
    {"POST /game/levelEnd", "coin", "coins"},
    {"POST /game/levelEnd", "gameLevel", "game_level", true},
};

/// The column's sum over the rows.
int64_t sumOf(const std::string& rows, const std::string& column) {
    int64_t sum = 0;
    const std::string key = " " + column + "=";
    for (std::size_t at = rows.find(key); at != std::string::npos; at = rows.find(key, at + 1)) {
        sum += std::stoll(rows.substr(at + key.size()));
    }
    return sum;
}

/// As the game reads a body: an empty one is null.
bool isJson(const support::Reply& reply) {
    return !reply.reset && nlohmann::json::accept(reply.body.empty() ? "null" : reply.body);
}

bool readsAsSuccess(const support::Reply& reply) {
    return reply.status >= 200 && reply.status <= 399 && isJson(reply);
}

bool isDecided(const support::Reply& reply) {
    constexpr int kFirstServerError = 500;
    return reply.status < kFirstServerError && isJson(reply);
}

bool isCutOff(Fate fate) {
    return fate == Fate::CutBefore || fate == Fate::GatewayDown;
}

bool isLost(Fate fate) {
    return fate == Fate::LostToTheGateway || fate == Fate::CutAfter;
}

}  // namespace

Ledger::Ledger(support::ScriptedServer& server, std::filesystem::path servicesData, const BadNetwork& network,
               SenderOf senderOf, Screens screens)
    : server_(server),
      servicesData_(std::move(servicesData)),
      network_(network),
      senderOf_(std::move(senderOf)),
      screens_(std::move(screens)),
      interval_(engine::Director::getInstance()->getAnimationInterval()) {
    watch();
}

Ledger::~Ledger() {
    server_.watchScripts({}, {});
}

/// The front runs one script at a time, and only it reaches the services: so what changed in their files between
/// the two is what the script's request did.
void Ledger::watch() {
    server_.watchScripts(
        [this](const Request&) {
            std::string before = support::everythingIn(servicesData_);
            const std::scoped_lock lock(mutex_);
            before_ = std::move(before);
            altered_ = false;
        },
        [this](const Request& request, const support::Reply& reply) {
            const std::string after = support::everythingIn(servicesData_);
            const std::scoped_lock lock(mutex_);
            outcomes_[request.arrival] = {
                .acted = after != before_,
                .readsAsSuccess = readsAsSuccess(reply),
                .decided = isDecided(reply),
                .madeUp = altered_ && isJson(reply),
                .gaveUp = false,
                .frame = frame_,
                .answered = std::chrono::steady_clock::now(),
                .before = before_,
                .after = after,
                .reply = altered_ ? nlohmann::json() : nlohmann::json::parse(reply.body, nullptr, false)};
        });
}

void Ledger::replyIsNotTheirs() {
    const std::scoped_lock lock(mutex_);
    altered_ = true;
}

void Ledger::frameBegins(int frame) {
    frame_ = frame;
    const std::vector<Request> arrived = server_.requestsSince(nextArrival_);
    for (const Request& request : arrived) {
        const std::string route = routeOf(request);
        const auto [screen, context] = senderOf_(route);
        pending_.push_back({request, route + " " + ownBody(request) + context, senderId(screen), frame,
                            std::chrono::steady_clock::now()});
        nextArrival_ = request.arrival + 1;
    }
    trackScreens();
    settle();
    readReplies();
}

/// The screen counts only if it was there at the last frame too, so that one that came in the very frame of the
/// request, maybe at the address of one that went, is not taken for it.
int Ledger::senderId(const engine::Node* screen) const {
    const auto tracked = tracked_.find(screen);
    return tracked == tracked_.end() ? 0 : tracked->second.id;
}

/// Holds each shown screen until it is seen gone, so that no other can take its address meanwhile.
void Ledger::trackScreens() {
    const std::vector<engine::Node*> shown = screens_();
    std::erase_if(tracked_, [&](const auto& entry) { return std::ranges::find(shown, entry.first) == shown.end(); });
    for (engine::Node* screen : shown) {
        if (!tracked_.contains(screen)) tracked_.emplace(screen, Tracked{screen, nextScreenId_++});
    }
}

void Ledger::settle() {
    // Each action's requests are booked in the order of their arrival.
    std::set<std::string> waiting;
    for (auto trip = pending_.begin(); trip != pending_.end();) {
        const std::string key = trip->action + " #" + std::to_string(trip->sender);
        const std::optional<Outcome> outcome = waiting.contains(key) ? std::nullopt : outcomeOf(*trip);
        if (!outcome) {
            waiting.insert(key);
            ++trip;
            continue;
        }
        book(*trip, *outcome);
        trip = pending_.erase(trip);
    }
}

std::optional<Ledger::Outcome> Ledger::outcomeOf(const Trip& trip) const {
    const Fate fate = network_.fateOf(trip.request.arrival);
    if (isCutOff(fate)) {
        return Outcome{.acted = false,
                       .readsAsSuccess = false,
                       .decided = false,
                       .madeUp = false,
                       .gaveUp = false,
                       .frame = trip.seenFrame};
    }
    const std::scoped_lock lock(mutex_);
    const auto outcome = outcomes_.find(trip.request.arrival);
    if (outcome == outcomes_.end()) return std::nullopt;
    Outcome known = outcome->second;
    const auto waited = known.answered - trip.seenAt;
    known.gaveUp = waited >= kGameGivesUp;
    if (isLost(fate) || known.gaveUp) known.readsAsSuccess = known.decided = known.madeUp = false;
    // Whether the game still waited is not known, so it may send the action again as after a lost reply.
    if (waited >= kGameGivesUp - kSeenLate) known.decided = false;
    return known;
}

void Ledger::book(const Trip& trip, const Outcome& outcome) {
    ++booked_;
    acted_ += outcome.acted;
    const std::string route = routeOf(trip.request);
    successes_[route] += outcome.readsAsSuccess;
    note(trip, outcome);
    if (trip.sender == 0) return;

    const std::string key = trip.action + " #" + std::to_string(trip.sender);
    const auto earlier = unsettled_.find(key);
    repeats_ += earlier != unsettled_.end();
    const bool repeats =
        earlier != unsettled_.end() && trip.seenFrame > earlier->second.outcome.frame + kSettlingFrames;
    if (repeats && outcome.acted) {
        throw std::runtime_error("The services took one action twice: " + trip.action + "\n  first " +
                                 earlier->second.what + "  and again " + describe(trip, outcome));
    }
    if (repeats && outcome.readsAsSuccess) expectTheReplyToShow(trip, outcome, earlier->second);
    if (outcome.readsAsSuccess) {
        unsettled_.erase(key);
    } else if (outcome.acted) {
        unsettled_[key] = {describe(trip, outcome), outcome};
        ++unanswered_;
    }
}

/// A repeat that the services did not act on shows what its action did the first time.
void Ledger::expectTheReplyToShow(const Trip& trip, const Outcome& reply, const Unsettled& action) const {
    const std::string route = trip.request.method + " " + trip.request.path;
    if (!reply.reply.is_object()) return;
    for (const Shown& shown : kShown) {
        if (shown.route != route || !reply.reply.contains(shown.member)) continue;
        // Over the accounts that the action changed.
        const Outcome& first = action.outcome;
        const int64_t before = sumOf(linesMissingIn(first.after, first.before), shown.column);
        const int64_t after = sumOf(linesMissingIn(first.before, first.after), shown.column);
        const int64_t did = shown.isTotal ? after : after - before;
        if (!reply.reply[shown.member].is_number() || reply.reply[shown.member].get<int64_t>() != did) {
            throw std::runtime_error("The services' reply to a repeat of " + trip.action + " shows " + shown.member +
                                     " " + reply.reply[shown.member].dump() + ", where the action made " +
                                     shown.column + " " + (shown.isTotal ? "" : "change by ") + std::to_string(did) +
                                     "\n  first " + action.what + "  and again " + describe(trip, reply));
        }
    }
}

/// Notes what the game is to read, and what may keep its counters from the services'.
void Ledger::note(const Trip& trip, const Outcome& outcome) {
    if (outcome.acted) {
        actsSinceAgreement_.emplace_back(trip, outcome);
        if (actsSinceAgreement_.size() > kActsShown) actsSinceAgreement_.pop_front();
        if (!outcome.decided) lastLoss_ = frame_;
    }
    if (carriesCounters(trip.request) || outcome.acted) {
        const auto later =
            std::ranges::find(kShownLater, routeOf(trip.request), &std::pair<std::string_view, float>::first);
        const float shownAfter = later != std::end(kShownLater) && outcome.readsAsSuccess ? later->second : 0;
        const auto paced =
            std::ranges::find(kScreenPaces, routeOf(trip.request), &std::pair<std::string_view, float>::first);
        unread_.push_back({trip.request.arrival, frame_, outcome.decided, outcome.madeUp, trip.sender,
                           shownAfter > 0 ? frames(shownAfter) + kSettlingFrames : 0,
                           paced != std::end(kScreenPaces) ? paced->second : 0});
    }
    // A sign-in sent after the game read a made-up reply loads the account as the services hold it.
    const bool signsInAfresh = routeOf(trip.request) == "POST /login" && outcome.readsAsSuccess && !outcome.madeUp;
    if (signsInAfresh && madeUpRead_ && trip.seenFrame > *madeUpRead_ + 1) madeUpRead_.reset();
}

/// A reply reaches the game in the frame in which the ledger books its request, since the front has then answered it,
/// or, when it was late, in the frame after the one at whose start it went.
void Ledger::readReplies() {
    std::erase_if(undecided_, [this](const Undecided& reply) { return !resendIsDue(reply); });
    std::erase_if(unread_, [this](const Unread& reply) {
        if (network_.holdsTheReplyTo(reply.arrival)) return false;
        const std::optional<int> letGo = network_.letGoAt(reply.arrival);
        const int readIn = letGo ? *letGo + 1 : reply.bookedFrame;
        if (frame_ <= readIn || (frame_ <= readIn + reply.shownAfter && isShown(reply.sender))) return false;
        if (!reply.decided) undecided_.push_back({readIn, reply.screenPace});
        if (reply.madeUp) madeUpRead_ = std::max(madeUpRead_.value_or(readIn), readIn);
        return true;
    });
}

bool Ledger::atRest() const {
    if (!unread_.empty()) return false;
    if (std::ranges::any_of(pending_, [](const Trip& trip) { return carriesCounters(trip.request); })) return false;
    return std::ranges::none_of(undecided_, [this](const Undecided& reply) { return resendIsDue(reply); });
}

// The game looks again every 2 s whether such a screen has gone, so one that goes just before its own send leaves it
// to the game up to 2 s later.
bool Ledger::resendIsDue(const Undecided& reply) const {
    const float pace = reply.screenPace > 0 ? reply.screenPace + kResendSeconds : kResendSeconds;
    return frame_ <= reply.readIn + frames(pace) + kResendLeeway;
}

bool Ledger::isShown(int sender) const {
    return sender != 0 && std::ranges::any_of(tracked_, [&](const auto& entry) { return entry.second.id == sender; });
}

int Ledger::frames(float seconds) const {
    return static_cast<int>(std::ceil(seconds / interval_));
}

bool Ledger::excused() const {
    return madeUpRead_.has_value() || std::ranges::any_of(unread_, &Unread::madeUp);
}

std::string Ledger::describe(const Trip& trip, const Outcome& outcome) const {
    const Fate fate = network_.fateOf(trip.request.arrival);
    const std::optional<int> letGo = network_.letGoAt(trip.request.arrival);
    std::string reply = outcome.readsAsSuccess ? "the game read as a success" : "the game read as a failure";
    if (isLost(fate)) reply = "the game never got (" + std::string(nameOf(fate)) + ")";
    if (outcome.gaveUp) reply = "the game had given up waiting for";
    if (letGo) reply += ", let go late at frame " + std::to_string(*letGo);
    if (outcome.madeUp) reply += ", made up by a script";
    const bool shown = isShown(trip.sender);
    const std::string screen = trip.sender == 0 ? "no known screen" : "screen " + std::to_string(trip.sender);
    return "as request " + std::to_string(trip.request.arrival) + " at frame " + std::to_string(trip.seenFrame) +
           " from " + screen + (trip.sender != 0 && !shown ? " (gone)" : "") + ", whose reply " + reply +
           ", changing:\n" + changedLines(outcome.before, outcome.after);
}

std::string Ledger::sinceAgreement() const {
    if (actsSinceAgreement_.empty()) return "  The services acted on nothing since the game last agreed with them.\n";
    std::string text = "  Up to frame " + std::to_string(frame_) + ", since the game last agreed with them, the " +
                       "services acted on these (the latest " + std::to_string(kActsShown) + " at most):\n";
    for (const auto& [trip, outcome] : actsSinceAgreement_) {
        text += "  " + trip.action + "\n    " + describe(trip, outcome);
    }
    return text;
}

int Ledger::successes(const std::string& route) const {
    const auto found = successes_.find(route);
    return found == successes_.end() ? 0 : found->second;
}

std::string Ledger::tally() const {
    return std::to_string(booked_) + " requests, " + std::to_string(acted_) + " acted on, " +
           std::to_string(unanswered_) + " of them unanswered from a known screen, " + std::to_string(repeats_) +
           " sent again by their screen";
}
