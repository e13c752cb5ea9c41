/*
 * Asks the server which of the given words matches best and reports either that word or the reason
 * for a refusal. Scores from two sources are brought to one scale in candidatesOf, where a map
 * sorted from high to low makes the first entry the winner.
 */
#include <nlohmann/json.hpp>

#include <iostream>

#include "data/Config.h"
#include "server/Replies.h"

namespace {

constexpr int kPettyTrick = 100;
constexpr int kUnknownWord = 101;

/// Best first. Of two words with one score, the later takes the place.
using Candidates = std::map<float, std::string, std::greater<>>;

/// Visits the word and the score of each entry {word: score}.
void forEachScore(JsonReader list, auto visit) {
    for (JsonReader entry : list.elements()) {
        const auto members = entry.members();
        // Only the first member of an entry is used, and front() needs at least one.
        if (members.empty()) continue;
        const auto& [word, score] = members.front();
        if (score.asFloat()) visit(word, *score.asDouble());
    }
}

Candidates candidatesOf(JsonReader match) {
    const Config* config = Config::getConfig();
    Candidates candidates;
    // The match is either a bare list of scores or an object with the lists "word2vec" and
    // "google".
    forEachScore(match.isArray() ? match : match["word2vec"], [&](const std::string& word, double score) {
        if (score > config->threshold) candidates[static_cast<float>(score)] = word;
    });
    forEachScore(match["google"], [&](const std::string& word, double score) {
        // Rescaling makes both sources share one threshold. With thresholds of 0.5 and 0.8 for
        // "google", a score of 0.9 becomes 0.5625 and counts, while 0.8 becomes exactly 0.5 and
        // does not.
        const float rescaled = static_cast<float>(score) * config->threshold / config->googleThreshold;
        if (rescaled > config->threshold) candidates[rescaled] = word;
    });
    return candidates;
}

std::string bestWord(JsonReader match) {
    const Candidates candidates = candidatesOf(match);
    for (const auto& [score, word] : candidates) std::cout << word << ' ' << score << '\n';
    return candidates.empty() ? "" : candidates.begin()->second;
}

std::string refusalText(JsonReader reply) {
    if (!reply["msg"].isPresent()) return "";
    // Without a readable code the optional is empty and equals neither constant, so the text stays
    // empty.
    const auto code = reply["error"].asDouble();
    if (code == kUnknownWord) return "No this word";
    if (code == kPettyTrick) return "Petty trick";
    return "";
}

}  // namespace

void Server::matchWords(const std::string& word, const std::vector<std::string>& words,
                        std::function<void(bool, const std::string&, const std::string&)> done) {
    nlohmann::json body = {{"word", word}, {"words", words}};
    postML("/4", body, [done = std::move(done)](bool ok, JsonReader reply) {
        const JsonReader match = reply["match"];
        // A match counts as success even when no word passes the threshold; the caller then gets
        // true with an empty word.
        if (match.isArray() || match.isObject()) return done(true, bestWord(match), "");
        const std::string refusal = refusalText(reply);
        done(ok && !refusal.empty(), "", refusal);
    });
}
