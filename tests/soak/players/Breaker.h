#pragma once

#include <nlohmann/json_fwd.hpp>

#include <random>

#include "driver/PlayDriver.h"

/// A player who does anything at any time, on a phone whose services and host misbehave. All follows from the seed.
class Breaker : public support::PlayDriver {
public:
    explicit Breaker(int seed);

    /// Throws when the tiles and the model disagree at rest.
    void rampage(int gameSeconds);
    /// The services and the host behave again, and answer what they still owe.
    void stopFaults();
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

    void breakARoute();
    void mendRoutes();
    void upsetTheHost();
    void answerForTheHost(bool yes);

    std::mt19937 random_;
    engine::Application* application_;
};
