#pragma once

#include <set>

#include "data/Mission.h"
#include "driver/PlayDriver.h"

/// A player who looks at the board, picks the block that does the most for the level's goals, and types the
/// service's tip for it. It takes every gift and continue, and uses no prop and no drag.
class Winner : public support::PlayDriver {
public:
    struct Effort {
        int turns = 0;
        int misses = 0;
        int losses = 0;
    };

    using PlayDriver::PlayDriver;

    /// Plays the player's level to its end, from wherever the game stands.
    Effort winLevel();
    const std::set<Mission::Mode>& goalKindsMet() const { return goalKinds_; }

private:
    /// False when the board is ready for a turn.
    bool dealWithTheScreen(Effort& effort);
    void playTurn(Effort& effort);
    std::string tipFor(const std::string& word);

    std::set<Mission::Mode> goalKinds_;
};
