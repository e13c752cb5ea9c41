/*
 * Keeps the whole model file in memory and decodes entries from its bytes on demand. The
 * constructor works out bit widths and level offsets from the counts in the header, and every
 * later lookup depends on them. A walk over all pairs goes from a word to its bigrams and on to
 * their trigrams, each entry's range ending where the next entry's begins.
 */
#include "LanguageModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <ranges>
#include <stdexcept>

#include "Files.h"

namespace services {
namespace {

// An n-gram's probability is an index into a table of floats: logarithms to the base 1.0001.
constexpr int kIndexBits = 16;
// 65,536 floats of four bytes, or 262,144 bytes a table.
constexpr size_t kTableBytes = sizeof(float) << kIndexBits;

constexpr size_t kCountsOffset = 20;
constexpr size_t kBigramTableOffset = 36;
// Two tables lie between these offsets, but only the first, with the probabilities, is read here.
constexpr size_t kTrigramTableOffset = kBigramTableOffset + 2 * kTableBytes;
constexpr size_t kUnigramsOffset = kTrigramTableOffset + kTableBytes;

// Raises 1.0001 to the given power: 0 gives 1, and -10000 gives about 0.37.
double fromLogarithm(float logarithm) {
    return std::exp(logarithm * std::log(1.0001));
}

/// Each level ends in a closing entry and eight bytes of padding.
size_t levelBytes(uint64_t entries, int bitsPerEntry) {
    // Rounds the bits up to whole bytes: 3 entries of 10 bits take 40 bits with the closing one,
    // so 5 bytes and 8 of padding.
    return ((entries + 1) * bitsPerEntry + 7) / 8 + 8;
}

}  // namespace

template <class T>
T LanguageModel::read(size_t offset) const {
    // Packed data need not be aligned for T, hence the copy below instead of a cast pointer.
    if (offset + sizeof(T) > bytes_.size()) throw std::runtime_error("the language model is cut short");
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
}

LanguageModel::LanguageModel(const std::filesystem::path& path) : bytes_(readFile(path)) {
    if (!bytes_.starts_with("Trie Language Model\3")) throw std::runtime_error(path.string() + " is no trigram trie");
    const auto wordCount = read<uint32_t>(kCountsOffset);
    const auto bigramCount = read<uint32_t>(kCountsOffset + 4);
    const auto trigramCount = read<uint32_t>(kCountsOffset + 8);

    // Wide enough for the count itself, not just the last index, because a closing entry points
    // one past the end. A count of 8 needs 4 bits.
    wordBits_ = std::bit_width(wordCount);
    trigramIndexBits_ = std::bit_width(trigramCount);
    bigramBits_ = wordBits_ + 2 * kIndexBits + trigramIndexBits_;
    trigramBits_ = wordBits_ + kIndexBits;
    bigramsOffset_ = kUnigramsOffset + (wordCount + 1) * sizeof(Unigram);
    trigramsOffset_ = bigramsOffset_ + levelBytes(bigramCount, bigramBits_);

    const size_t spellingsOffset = trigramsOffset_ + levelBytes(trigramCount, trigramBits_) + sizeof(uint32_t);
    // The separator's length is spelled out, since a bare literal would end at its zero byte.
    // Pieces come in word order, so the number of words so far is the index of the next one's
    // unigram.
    for (std::string_view spelling : split(std::string_view(bytes_).substr(spellingsOffset), {"\0", 1})) {
        words_.push_back({std::string(spelling), fromLogarithm(unigram(words_.size()).logProbability)});
    }
    if (words_.size() != wordCount) throw std::runtime_error("the language model's word list is damaged");
}

void LanguageModel::forEachPair(const PairVisitor& visit) const {
    for (uint32_t last = 0; last < words_.size(); ++last) {
        // For the last word, the range ends at the closing unigram.
        for (uint32_t index : std::views::iota(unigram(last).firstBigram, unigram(last + 1).firstBigram)) {
            const auto [middle, lastGivenMiddle, firstTrigram] = bigram(index);
            visit(middle, last, words_[middle].probability * lastGivenMiddle);

            for (uint64_t trigram : std::views::iota(firstTrigram, bigram(index + 1).firstTrigram)) {
                const uint32_t first = readBits(trigramsOffset_, trigram * trigramBits_, wordBits_);
                const uint32_t slot = readBits(trigramsOffset_, trigram * trigramBits_ + wordBits_, kIndexBits);
                const double lastGivenBoth = fromLogarithm(read<float>(kTrigramTableOffset + slot * sizeof(float)));
                // The same outer pair comes up once for each middle word, so a visitor that wants
                // the total must add up. The probability is 0 when the first two words have no
                // bigram.
                visit(first, last, probabilityOfPair(first, middle) * lastGivenBoth);
            }
        }
    }
}

uint32_t LanguageModel::readBits(size_t offset, uint64_t firstBit, int count) const {
    // Up to 7 bits are shifted out of the 64 read, which leaves plenty for a count below 32. Near
    // the end of a level the read runs into its padding.
    return (read<uint64_t>(offset + firstBit / 8) >> (firstBit % 8)) & ((1u << count) - 1);
}

LanguageModel::Unigram LanguageModel::unigram(uint32_t word) const {
    return read<Unigram>(kUnigramsOffset + word * sizeof(Unigram));
}

/// Packed as: earlier word, back-off index, probability index, first trigram.
LanguageModel::Bigram LanguageModel::bigram(uint32_t index) const {
    const uint64_t start = uint64_t{index} * bigramBits_;
    const uint32_t slot = readBits(bigramsOffset_, start + wordBits_ + kIndexBits, kIndexBits);
    return {readBits(bigramsOffset_, start, wordBits_),
            fromLogarithm(read<float>(kBigramTableOffset + slot * sizeof(float))),
            readBits(bigramsOffset_, start + wordBits_ + 2 * kIndexBits, trigramIndexBits_)};
}

double LanguageModel::probabilityOfPair(uint32_t first, uint32_t second) const {
    const auto earlierWord = [this](uint64_t index) {
        return readBits(bigramsOffset_, index * bigramBits_, wordBits_);
    };
    const auto bigrams = std::views::iota(unigram(second).firstBigram, unigram(second + 1).firstBigram);
    // The binary search relies on a word's bigrams being sorted by their earlier word.
    const auto found = std::ranges::lower_bound(bigrams, first, {}, earlierWord);
    if (found == bigrams.end() || earlierWord(*found) != first) return 0;
    return words_[first].probability * bigram(*found).probability;
}

}  // namespace services
