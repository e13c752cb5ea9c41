#pragma once

#include <nlohmann/json_fwd.hpp>

#include <random>

#include "BadNetwork.h"
#include "Ledger.h"
#include "driver/PlayDriver.h"

/// A player who does anything at any time, on a phone whose services, network and host misbehave. All follows from
/// the seed. Each frame it checks that the services took no action twice, and that the game, at rest after an action
/// has settled, shows what they hold. While a reply is lost or late it is quick to close windows, leave screens and
/// sign in to a friend's account.
class Breaker : public support::PlayDriver {
public:
    /// QUORLIX_NETWORK, when set, limits the network's faults: "none", or "harmless" for those that never lose a reply
    /// to a request that the services acted on.
    Breaker(int seed, const Options& phone);
    /// No script of the player's runs once it has gone.
    ~Breaker() override;

    /// The game's counters, as the services keep them.
    static support::Holdings countersOfTheGame();

    /// Throws when the tiles and the model disagree at rest.
    void rampage(int gameSeconds);
    /// The services and the host behave again, and answer what they still owe.
    void stopFaults();
    /// Plays frames until the game is at rest, and checks its counters then. Throws when it never comes to rest.
    void comeToRest();
    /// What the network did, and what the services did with it.
    std::string tally() const;
    /// Taps ways out until the home screen is ready, or the forced update holds it. Throws when it is stuck.
    void getOut();

private:
    int below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }
    bool oneIn(int chances) { return below(chances) == 0; }
    template <class Collection>
    auto anyOf(const Collection& collection) {
        return *std::next(std::begin(collection), below(static_cast<int>(std::size(collection))));
    }
    Vec2 anywhere();

    void makeAMove();
    void tapAButton();
    void pressForAWhile();
    void playATurn();
    void dragABlock();
    void startAGame();
    void visitTheBackground();
    void tapAWayOut();
    bool inDoubt() const;
    void signInElsewhere();
    void makeAFriendsAccount();
    std::string anAccountOfTheProvider();

    void beforeFrame() override;
    void expectTheServicesCounters();

    void breakARoute();
    void mendRoutes();
    void upsetTheHost();
    void answerForTheHost(bool yes);

    std::mt19937 random_;
    BadNetwork network_;
    Ledger ledger_;
    int frame_ = 0;
    bool playing_ = false;
    int bookedAtLastCheck_ = 0;
    int gameChecks_ = 0;
    int excusedChecks_ = 0;
    engine::Application* application_ = nullptr;
};
