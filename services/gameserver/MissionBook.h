#pragma once

#include <string>
#include <vector>

#include "http/Request.h"

namespace services {

/// The mission of every level, from missions.json.
///
/// "levels" holds the first levels' rules. Later levels go round them again from "repeatFrom", each lap asking for
/// "growthPerLap" more, up to "maxGrowth". A sentence goal is written as an index into one of the "sentenceSets":
/// only a few keywords can be kept turning up on the board (see WordSupply), so each launch plays the next set.
class MissionBook {
public:
    MissionBook(const Json& document, int launch);

    /// For any level from 1.
    Json rule(int level) const;
    std::vector<std::string> keywords() const;

private:
    std::vector<Json> levels_;
    int repeatFrom_;
    double growthPerLap_;
    double maxGrowth_;
    Json sentences_;
};

}  // namespace services
