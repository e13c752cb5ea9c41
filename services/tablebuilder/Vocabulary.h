#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "LanguageModel.h"
#include "WordNet.h"

namespace services {

/// The words that get a meaning, numbered from the commonest down, and the inflections that lead to them.
class Vocabulary {
public:
    struct Form {
        /// The words that a spelling can be: itself if it is one, then those that it inflects, the likeliest first.
        std::vector<int> readings;
        int base;  ///< The reading that it gets in running text.
    };

    Vocabulary(const WordNet& wordNet, const LanguageModel& model, std::string_view stopWords);

    int size() const { return std::ssize(words_); }
    const std::string& spelling(int word) const { return words_[word]; }
    const std::unordered_map<std::string, Form>& forms() const { return forms_; }

    /// Nothing for a stop word or an unknown one.
    std::optional<int> baseOf(const std::string& token) const;
    /// The bases of the words in running text.
    std::vector<int> basesIn(std::string_view text) const;

private:
    std::vector<std::string> words_;
    std::unordered_map<std::string, Form> forms_;
    std::unordered_set<std::string> stopWords_;
};

}  // namespace services
