#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "BadNetwork.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "server/ScriptedServer.h"

/// Keeps the books of each request through the front: what the services did with it, read from their own files, what
/// the game got back, and which screen sent it. So it sees an action that the services take twice.
///
/// A request repeats an action when its screen sends it again, by itself or at the player's tap, after the failure of
/// an earlier one: same route, same own body, same screen all along, and no success for the game in between. The
/// repeat of an action on whose first request the services acted must not act again, and its reply, when the services
/// made it, shows what the action did. Nothing else is one action: a request from no known screen, or from a screen
/// that came and went, starts its own.
///
/// It also tells when the game is at rest, so that its counters must be the services': no request whose reply carries
/// counters waits at the front, or for its reply, and each such reply has reached the game. After a reply from which
/// the game cannot learn what the services decided, it waits as long as the game does before it sends the action again.
/// Frames are numbered by those that the game plays, since one that it skips, as in the background, reads no reply.
class Ledger {
public:
    /// The screen that sends a route's requests, or none for a route without one, and what else sets the action apart,
    /// such as the level that the screen plays.
    struct Sender {
        const engine::Node* screen = nullptr;
        std::string context;
    };
    using SenderOf = std::function<Sender(const std::string& route)>;
    /// The screens that can send one, shown now.
    using Screens = std::function<std::vector<engine::Node*>()>;

    Ledger(support::ScriptedServer& server, std::filesystem::path servicesData, const BadNetwork& network,
           SenderOf senderOf, Screens screens);
    ~Ledger();

    /// Between frames, once the front has answered what it can: books the requests that came meanwhile. Throws at an
    /// action that the services took twice, or at a repeat whose reply shows other amounts than the action made.
    void frameBegins(int frame);
    /// Called by a script that answers in the services' place, or alters their reply.
    void replyIsNotTheirs();
    /// Whether the game has read every reply that carries counters, and has none to send again.
    bool atRest() const;
    /// Whether the game has read a reply with counters that a script wrote, since the last sign-in that the services
    /// answered: that alone lets its counters differ from theirs.
    bool excused() const;
    /// Whether the game has been told all that the services did, and nothing else: then its counters are theirs.
    bool gameKnowsAll() const { return atRest() && !excused(); }
    /// The frame of the last request that the services acted on and whose reply left the game undecided.
    std::optional<int> lastLoss() const { return lastLoss_; }
    /// The game's counters and the services' agree now: what they did so far is behind.
    void agreed() { actsSinceAgreement_.clear(); }
    /// The requests that changed the account since the last agreement, with what became of their replies.
    std::string sinceAgreement() const;
    int booked() const { return booked_; }
    /// How many of the route's replies the game has read as a success.
    int successes(const std::string& route) const;
    /// What it has seen, such as "812 requests, 40 acted on, 3 of them unanswered, 2 sent again by their screen".
    std::string tally() const;

private:
    struct Outcome {
        bool acted;
        /// Whether the game reads the reply as a success, when it gets it.
        bool readsAsSuccess;
        /// Whether the game takes the reply for the services' decision: JSON below 500.
        bool decided;
        /// Whether the game gets JSON that a script wrote or altered.
        bool madeUp;
        /// Whether the reply came after the game had given up waiting for it.
        bool gaveUp;
        int frame;
        std::chrono::steady_clock::time_point answered;
        std::string before;
        std::string after;
        /// The reply as the services made it, or null when a script made or altered it.
        nlohmann::json reply;
    };
    struct Trip {
        support::Request request;
        std::string action;
        int sender;
        int seenFrame;
        std::chrono::steady_clock::time_point seenAt;
    };
    /// An action whose request the services took, and whose reply the game did not get.
    struct Unsettled {
        std::string what;
        Outcome outcome;
    };
    /// A reply with counters that the game has yet to read, or whose screen has yet to show it.
    struct Unread {
        std::size_t arrival;
        int bookedFrame;
        bool decided;
        bool madeUp;
        int sender;
        /// How many frames after the reply its screen, while it stays, takes to hand out what the reply granted.
        int shownAfter;
        /// How long its screen, while it stays, may wait to send the action again after an undecided reply; 0 when
        /// the game sends it again at its own pace.
        float screenPace;
    };

    /// A reply read that left its action undecided, which the game is to send again.
    struct Undecided {
        int readIn;
        float screenPace;
    };

    void watch();
    int senderId(const engine::Node* screen) const;
    void trackScreens();
    void settle();
    /// Null while the front has yet to decide what to do with it.
    std::optional<Outcome> outcomeOf(const Trip& trip) const;
    void book(const Trip& trip, const Outcome& outcome);
    void note(const Trip& trip, const Outcome& outcome);
    void readReplies();
    bool isShown(int sender) const;
    /// Whether the game, or the reply's screen, may yet send its action again.
    bool resendIsDue(const Undecided& reply) const;
    /// The frames that the game plays in this much of its time.
    int frames(float seconds) const;
    void expectTheReplyToShow(const Trip& trip, const Outcome& reply, const Unsettled& action) const;
    std::string describe(const Trip& trip, const Outcome& outcome) const;

    support::ScriptedServer& server_;
    const std::filesystem::path servicesData_;
    const BadNetwork& network_;
    SenderOf senderOf_;
    Screens screens_;
    std::atomic<int> frame_ = 0;

    mutable std::mutex mutex_;
    std::string before_;
    bool altered_ = false;
    std::map<std::size_t, Outcome> outcomes_;

    std::size_t nextArrival_ = 0;
    const float interval_;
    std::vector<Unread> unread_;
    std::vector<Undecided> undecided_;
    /// The last frame in which the game read a made-up reply, since the last sign-in that the services answered.
    std::optional<int> madeUpRead_;
    std::optional<int> lastLoss_;
    std::deque<std::pair<Trip, Outcome>> actsSinceAgreement_;
    int booked_ = 0;
    int acted_ = 0;
    int unanswered_ = 0;
    int repeats_ = 0;
    std::deque<Trip> pending_;
    std::map<std::string, Unsettled> unsettled_;
    std::map<std::string, int> successes_;
    struct Tracked {
        engine::RefPtr<engine::Node> hold;
        int id;
    };
    std::map<const engine::Node*, Tracked> tracked_;
    int nextScreenId_ = 1;
};
