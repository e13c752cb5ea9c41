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
    /// What one spelling stands for. "mice" has a stem only, "mouse" a word only, "glasses" both.
    struct Form {
        std::optional<int> word;
        std::optional<int> stem;
        int base;  ///< The commoner of the two.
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
