#include "Meanings.h"

#include <algorithm>
#include <cmath>

#include "Parallel.h"

namespace services {
namespace {

/// The commonest words serve as columns: as many as 16 bits can number.
constexpr int kColumns = 1 << 16;

/// A word also takes on the strongest associations of its closest associates.
constexpr size_t kAssociates = 30;
constexpr size_t kEntriesPerAssociate = 100;
constexpr float kAssociatesWeight = 0.4f;

/// The weight of a word's own column, through which it scores with the words that name it.
constexpr float kOwnWeight = 0.55f;

/// A word's crowding is its score with the last of its nearest neighbours among the everyday words.
constexpr int kEverydayWords = 3000;
constexpr size_t kNeighbours = 12;
constexpr float kLeastCrowding = 0.07f;
constexpr float kCrowdingExponent = -0.35f;

/// Long rows for the words that are typed often, short ones to keep the table small.
size_t rowLength(int word) {
    if (word < 7000) return 384;
    if (word < 16000) return 192;
    return word < 30000 ? 64 : 24;
}

/// Makes one scratch sum for each thread of a parallel loop.
auto rowSum(size_t columns) {
    return [columns] { return RowSum(columns); };
}

SparseRow blend(const SparseRow& first, const SparseRow& second, float secondWeight, RowSum& sum) {
    sum.add(first);
    sum.add(second, secondWeight);
    return normalised(sum.take());
}

SparseRow directAssociations(std::span<const View> views, int word, RowSum& sum) {
    for (const View& view : views) sum.add(view.associations[word], view.weight);
    SparseRow row = sum.take();
    std::erase_if(row, [](const Entry& entry) { return entry.column >= kColumns; });
    return normalised(std::move(row));
}

SparseRow throughAssociates(const SparseRow& row, const SparseMatrix& strongest, RowSum& sum) {
    for (const Entry& associate : largest(row, kAssociates)) sum.add(strongest[associate.column], associate.value);
    return normalised(sum.take());
}

/// Every food resembles every other food, while "anchor" resembles little. Damps the words that have many close
/// neighbours, so that one threshold suits them all.
SparseMatrix dampCrowdedWords(SparseMatrix meanings) {
    SparseMatrix everydayWordsByColumn(kColumns);
    for (int word = 0; word < kEverydayWords; ++word) {
        for (const Entry& entry : meanings[word]) everydayWordsByColumn[entry.column].push_back({word, entry.value});
    }
    forEachIndex(std::ssize(meanings), rowSum(meanings.size()), [&](int word, RowSum& sum) {
        SparseRow& row = meanings[word];
        for (const Entry& entry : row) sum.add(everydayWordsByColumn[entry.column], entry.value);
        const SparseRow neighbours = largest(sum.take(), kNeighbours);
        if (neighbours.size() < kNeighbours) return;
        const float crowding = std::max(std::ranges::min(neighbours, {}, &Entry::value).value, kLeastCrowding);
        row = scaled(std::move(row), std::pow(crowding / kLeastCrowding, kCrowdingExponent));
    });
    return meanings;
}

}  // namespace

SparseMatrix blendMeanings(std::span<const View> views, const Vocabulary& vocabulary) {
    const int words = vocabulary.size();
    SparseMatrix direct(words);
    SparseMatrix strongest(words);
    forEachIndex(words, rowSum(words), [&](int word, RowSum& sum) {
        direct[word] = directAssociations(views, word, sum);
        strongest[word] = largest(direct[word], kEntriesPerAssociate);
    });

    SparseMatrix meanings(words);
    forEachIndex(words, rowSum(words), [&](int word, RowSum& sum) {
        // "glasses" means what it means by itself and what "glass" means.
        const int base = vocabulary.forms().at(vocabulary.spelling(word)).base;
        SparseRow row = blend(direct[word], direct[base], 1, sum);
        row = blend(row, throughAssociates(row, strongest, sum), kAssociatesWeight, sum);

        for (int column : {word, base}) {
            if (column < kColumns) sum.add(column, 1);
        }
        const SparseRow ownColumns = normalised(sum.take());
        meanings[word] = blend(normalised(largest(row, rowLength(word))), ownColumns, kOwnWeight, sum);
    });
    return dampCrowdedWords(std::move(meanings));
}

}  // namespace services
