#pragma once

#include <string>
#include <vector>

#include "gameserver/Tuning.h"

namespace services {

/// The list that missions draw their words from, built so that the sentences' keywords keep turning up.
///
/// The game draws at random, skips the words that it has used since it started, and forgets those only after 200
/// draws in a row were of no use. From a plain list a keyword would show once in hundreds of turns. Here nearly every
/// entry is a keyword, so an unused keyword is drawn at once; and the words short enough for a two-cell block are so
/// few among them that the 200 draws fail every dozen turns or so, which frees the keywords again.
///
/// Each launch gets another selection of the short words, and all the longer ones.
std::vector<std::string> beginnerWords(std::vector<std::string> boardWords, const std::vector<std::string>& keywords,
                                       const Tuning::BeginnerWords& tuning, int launch);

}  // namespace services
