/*
 * Answers the two word requests from one table. A request's word is looked up and laid out once as
 * a clue, against which the board's words or the stored tips are then scored. Nothing changes
 * after construction, so the handlers share only data that they read.
 */
#include "words/WordService.h"

#include <algorithm>

namespace services {
namespace {

constexpr int kBoardWordError = 100;
constexpr int kUnknownWordError = 101;
constexpr size_t kMaxBoardWords = 256;
constexpr size_t kMaxTips = 8;

}  // namespace

WordService::WordService(WordTable table, const std::vector<std::string>& cleanWords, float threshold)
    : table_(std::move(table)), threshold_(threshold) {
    for (const std::string& spelling : cleanWords) {
        // Words that the table lacks are dropped here, so each tip has a row to score.
        if (const auto word = table_.find(spelling)) tips_.push_back({spelling, *word});
    }
}

std::vector<Route> WordService::routes() const {
    return {{Method::Post, "/4", std::bind_front(&WordService::match, this)},
            {Method::Get, "/prompt", std::bind_front(&WordService::prompt, this)}};
}

Json WordService::match(const Request& request) const {
    const std::vector<std::string_view> board = request.texts("words", kMaxBoardWords);
    const auto typed = table_.find(request.text("word"));
    if (!typed) return {{"error", kUnknownWordError}, {"msg", "No this word"}};

    const WordTable::Clue clue(table_, *typed);
    Json reply;
    Json& scores = reply["match"]["word2vec"] = Json::array();
    for (std::string_view spelling : board) {
        const auto word = table_.find(spelling);
        // One board word that is a form of the typed one turns the whole reply into an error, and
        // the scores gathered so far are discarded.
        if (word && clue.isFormOf(*word)) return {{"error", kBoardWordError}, {"msg", "Petty trick"}};
        // Each word gets an object of its own, in board order, and a word unknown to the table
        // scores 0.
        scores.emplace_back().emplace(spelling, word ? clue.score(*word) : 0);
    }
    return reply;
}

Json WordService::prompt(const Request& request) const {
    Json reply = Json::array();
    const auto wanted = table_.find(request.queryText("word"));
    if (!wanted) return reply;

    const WordTable::Clue clue(table_, *wanted);
    std::vector<std::pair<float, std::string_view>> ranked;
    for (const Tip& tip : tips_) {
        const float score = clue.score(tip.word);
        if (score > threshold_ && !clue.isFormOf(tip.word)) ranked.emplace_back(score, tip.spelling);
    }
    // Pairs compare by score first, so the best come first and equal scores fall back on the
    // spelling.
    std::ranges::sort(ranked, std::greater{});
    // Without the minimum, `resize` would pad a short list with empty tips: 3 hits stay 3, and 20
    // become 8.
    ranked.resize(std::min(ranked.size(), kMaxTips));
    for (const auto& [score, spelling] : ranked) reply.push_back({{"word", spelling}});
    return reply;
}

}  // namespace services
