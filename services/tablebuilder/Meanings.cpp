#include "Meanings.h"

#include <algorithm>
#include <cmath>

namespace services {
namespace {

/// The commonest words serve as columns: as many as 16 bits can number.
constexpr int kColumns = 1 << 16;
constexpr float kSpeechWeight = 0.7f;

/// Players think in everyday words, so a column counts for less the further it ranks below these.
constexpr float kEverydayWords = 3000;
constexpr float kRarityExponent = -0.1f;

/// A word also takes on the strongest associations of its closest associates.
constexpr size_t kAssociates = 30;
constexpr size_t kEntriesPerAssociate = 100;
constexpr float kAssociatesWeight = 0.4f;

/// The weight of a word's own column, through which it scores with the words that name it.
constexpr float kOwnWeight = 0.45f;

/// Long rows for the words that are typed often, short ones to keep the table small.
size_t rowLength(int word) {
    if (word < 7000) return 512;
    if (word < 16000) return 192;
    return word < 30000 ? 64 : 24;
}

SparseRow favouringEverydayWords(SparseRow row) {
    std::erase_if(row, [](const Entry& entry) { return entry.column >= kColumns; });
    for (Entry& entry : row) entry.value *= std::pow(std::max(entry.column / kEverydayWords, 1.0f), kRarityExponent);
    return normalised(std::move(row));
}

SparseRow throughAssociates(const SparseRow& row, const SparseMatrix& strongest, RowSum& sum) {
    for (const Entry& associate : largest(row, kAssociates)) sum.add(strongest[associate.column], associate.value);
    return normalised(sum.take());
}

}  // namespace

SparseMatrix blendMeanings(const SparseMatrix& dictionary, const SparseMatrix& speech, const Vocabulary& vocabulary) {
    RowSum sum(vocabulary.size());
    const auto blend = [&sum](const SparseRow& first, const SparseRow& second, float secondWeight) {
        sum.add(first);
        sum.add(second, secondWeight);
        return normalised(sum.take());
    };

    SparseMatrix direct;
    SparseMatrix strongest;
    for (int word = 0; word < vocabulary.size(); ++word) {
        direct.push_back(
            blend(favouringEverydayWords(dictionary[word]), favouringEverydayWords(speech[word]), kSpeechWeight));
        strongest.push_back(largest(direct.back(), kEntriesPerAssociate));
    }

    SparseMatrix meanings;
    for (int word = 0; word < vocabulary.size(); ++word) {
        // "glasses" means what it means by itself and what "glass" means.
        const int base = vocabulary.forms().at(vocabulary.spelling(word)).base;
        SparseRow row = blend(direct[word], direct[base], 1);
        row = blend(row, throughAssociates(row, strongest, sum), kAssociatesWeight);

        for (int column : {word, base}) {
            if (column < kColumns) sum.add(column, 1);
        }
        const SparseRow ownColumns = normalised(sum.take());
        meanings.push_back(blend(normalised(largest(row, rowLength(word))), ownColumns, kOwnWeight));
    }
    return meanings;
}

}  // namespace services
