#pragma once

#include <string>
#include <vector>

#include "http/Request.h"
#include "words/WordTable.h"

namespace services {

/// Scores a typed word against the board, and suggests words to type.
class WordService {
public:
    /// Tips are drawn from `cleanWords` alone. The game clears a word that scores above `threshold`.
    WordService(WordTable table, const std::vector<std::string>& cleanWords, float threshold);

    /// POST /4 and GET /prompt. The service must outlive them.
    std::vector<Route> routes() const;

private:
    struct Tip {
        std::string spelling;
        WordTable::Word word;
    };

    Json match(const Request& request) const;
    Json prompt(const Request& request) const;

    WordTable table_;
    std::vector<Tip> tips_;
    float threshold_;
};

}  // namespace services
