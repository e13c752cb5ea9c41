#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace services {

/// A trigram model of everyday English, read from a speech recogniser's packed trie.
class LanguageModel {
public:
    struct Word {
        std::string spelling;
        double probability;
    };

    /// Takes two indexes into words() and the probability of finding them so.
    using PairVisitor = std::function<void(uint32_t first, uint32_t second, double probability)>;

    explicit LanguageModel(const std::filesystem::path& path);

    const std::vector<Word>& words() const { return words_; }

    /// Visits every pair of neighbours, and the two outer words of every trigram.
    void forEachPair(const PairVisitor& visit) const;

private:
    struct Unigram {
        float logProbability;
        float logBackOff;
        uint32_t firstBigram;
    };

    /// The trie runs backwards: a word's bigrams hold the words that come before it.
    struct Bigram {
        uint32_t earlierWord;
        double probability;  ///< Of the later word, given the earlier one.
        uint32_t firstTrigram;
    };

    template <class T>
    T read(size_t offset) const;
    uint32_t readBits(size_t offset, uint64_t firstBit, int count) const;
    Unigram unigram(uint32_t word) const;
    Bigram bigram(uint32_t index) const;
    double probabilityOfPair(uint32_t first, uint32_t second) const;

    std::string bytes_;
    std::vector<Word> words_;
    int wordBits_;
    int trigramIndexBits_;
    int bigramBits_;
    int trigramBits_;
    size_t bigramsOffset_;
    size_t trigramsOffset_;
};

}  // namespace services
