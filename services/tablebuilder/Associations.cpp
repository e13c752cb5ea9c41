/*
 * Builds three matrices that say how strongly each vocabulary word points to others: from
 * dictionary entries, from a language model's word pairs and from shared passages. The dictionary
 * rows sum the words around each meaning and are then weighted by rarity. The other two sources
 * first become symmetric pair weights, and beyondChance then scores both in the same way. All
 * three end with their rows normalised.
 */
#include "Associations.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace services {
namespace {

// These scale a source relative to a synset's own lemmas and definition. They multiply: a linked
// synset's definition counts 0.5 * 0.5 = 0.25 of the meaning's weight, before the division by the
// root of the link count.
constexpr float kExampleWeight = 0.5f;
constexpr float kLinkWeight = 0.5f;
constexpr float kLinkedDefinitionWeight = 0.5f;
// The higher the exponent, the more a frequent pair gains. One that is 16 times as frequent gains
// a factor of about 1.5 at 0.15, and about 3 at 0.4.
constexpr double kSpeechMassExponent = 0.15;
constexpr double kPassageMassExponent = 0.4;
/// The rest of a long passage has strayed from its subject.
constexpr size_t kPassageWords = 60;

// The three sources are kept apart because describe weights them differently, and takes no
// examples from linked synsets.
struct SynsetWords {
    SparseRow lemmas;
    SparseRow definition;
    SparseRow examples;
};

SparseRow countWords(const Vocabulary& vocabulary, std::string_view text) {
    SparseRow row;
    // A word that occurs twice gets two entries of 1; they are not merged here.
    for (int word : vocabulary.basesIn(text)) row.push_back({word, 1});
    return row;
}

SynsetWords wordsOf(const WordNet::Synset& synset, const Vocabulary& vocabulary) {
    SynsetWords words{{}, countWords(vocabulary, synset.definition), countWords(vocabulary, synset.examples)};
    for (const std::string& lemma : synset.lemmas) {
        const std::vector<int> parts = vocabulary.basesIn(lemma);
        // A lemma counts 1 in total however many words it has: the two parts of a compound get 0.5
        // each. One without known parts adds nothing.
        for (int part : parts) words.lemmas.push_back({part, 1.0f / parts.size()});
    }
    return words;
}

void addOwnWords(RowSum& sum, const SynsetWords& words, float weight) {
    sum.add(words.lemmas, weight);
    sum.add(words.definition, weight);
    sum.add(words.examples, weight * kExampleWeight);
}

/// The words of a lemma's meanings and of their neighbours, the common meanings weighing most.
SparseRow describe(const WordNet::Lemma& lemma, const WordNet& wordNet, const std::vector<SynsetWords>& words,
                   RowSum& sum) {
    float totalWeight = 0;
    for (const auto& senses : lemma.senses) {
        for (size_t rank = 0; rank < senses.size(); ++rank) {
            // The first sense with a tag count of 8 weighs sqrt(9) / 1 = 3, the second with 3
            // weighs sqrt(4) / 2 = 1. Adding 1 keeps senses that were never tagged from vanishing.
            const float weight = std::sqrt(senses[rank].tagCount + 1.0f) / (rank + 1);
            totalWeight += weight;
            addOwnWords(sum, words[senses[rank].synset], weight);

            const std::vector<int>& links = wordNet.synsets[senses[rank].synset].links;
            for (int link : links) {
                // Dividing by the root lets well-linked synsets say more, but not in proportion: 4
                // links weigh 0.25 each and 1 together, 16 links 0.125 each and 2 together,
                // relative to the meaning.
                const float linkWeight = weight * kLinkWeight / std::sqrt(static_cast<float>(links.size()));
                sum.add(words[link].lemmas, linkWeight);
                sum.add(words[link].definition, linkWeight * kLinkedDefinitionWeight);
            }
        }
    }
    // Dividing by the total weight keeps a lemma with many senses comparable to one with few. The
    // caller passes the same sum for every word, so each call relies on take to leave it empty.
    return scaled(sum.take(), 1 / totalWeight);
}

/// For each word, how few synsets use it: its inverse document frequency.
std::vector<float> rarities(const std::vector<SynsetWords>& synsets, int wordCount) {
    // Counts start at 1, so a word that no synset uses does not lead to a division by zero below.
    std::vector<float> rarity(wordCount, 1);
    RowSum sum(wordCount);
    for (const SynsetWords& words : synsets) {
        addOwnWords(sum, words, 1);
        // Only the presence of an entry counts here, not its weight.
        for (const Entry& entry : sum.take()) ++rarity[entry.column];
    }
    // Among 1000 synsets, a word used by 9 has the count 10 and gets log(100), about 4.6; one used
    // by 99 gets log(10), about 2.3.
    for (float& value : rarity) value = std::log(synsets.size() / value);
    return rarity;
}

SparseMatrix pairProbabilities(const LanguageModel& model, const Vocabulary& vocabulary) {
    std::vector<std::optional<int>> bases;
    // Filled in the order of the model's words, so that the word numbers passed to the callback
    // below index it directly.
    for (const LanguageModel::Word& word : model.words()) bases.push_back(vocabulary.baseOf(word.spelling));

    SparseMatrix pairs(vocabulary.size());
    model.forEachPair([&](uint32_t first, uint32_t second, double probability) {
        // A pair counts only if both of its words have a base in the vocabulary.
        if (!bases[first] || !bases[second]) return;
        pairs[*bases[first]].push_back({*bases[second], static_cast<float>(probability)});
    });
    return symmetrised(std::move(pairs));
}

/// How often two words share a passage. A repeated passage counts once, and a long one counts for less.
SparseMatrix pairCounts(const Passages& passages, const Vocabulary& vocabulary) {
    std::set<std::set<int>> distinctPassages;
    for (const std::string& passage : passages) {
        std::vector<int> words = vocabulary.basesIn(passage);
        // The cut must precede the set below, which sorts the words and so loses their order in
        // the text.
        words.resize(std::min(words.size(), kPassageWords));
        // Passages are compared by their sets of base words, so two that differ only in word order
        // or repetition are one.
        distinctPassages.emplace(words.begin(), words.end());
    }

    SparseMatrix pairs(vocabulary.size());
    for (const std::set<int>& words : distinctPassages) {
        for (int first : words) {
            for (int second : words) {
                // Each pair is entered once, under its lower number, and symmetrised supplies the
                // other direction. In a passage of 4 distinct words each of the 6 pairs gets 0.25;
                // in one of 50, each gets 0.02.
                if (first < second) pairs[first].push_back({second, 1.0f / words.size()});
            }
        }
    }
    return symmetrised(std::move(pairs));
}

/// Keeps the pairs that occur more often than by chance, weighted by their mutual information. That favours rare
/// pairs; the power `massExponent` of a pair's frequency leans back towards common ones.
SparseMatrix beyondChance(SparseMatrix rows, double massExponent) {
    // A word's mass is the sum of its row. As the rows are symmetric, it serves for the word as a
    // column too.
    std::vector<double> masses(rows.size());
    double totalMass = 0;
    for (size_t word = 0; word < rows.size(); ++word) {
        for (const Entry& entry : rows[word]) masses[word] += entry.value;
        totalMass += masses[word];
    }

    // A separate pass, because an entry needs the mass of its column's word as well, and that row
    // may come later.
    for (size_t word = 0; word < rows.size(); ++word) {
        for (Entry& entry : rows[word]) {
            // With a total of 100 and masses of 10 and 5, chance alone would give 0.5. A pair at 2
            // scores log(4), about 1.39, and one at 0.5 scores 0.
            const double information = std::log(entry.value * totalMass / (masses[word] * masses[entry.column]));
            entry.value = static_cast<float>(information * std::pow(entry.value, massExponent));
        }
        // Pairs at or below chance have a logarithm of zero or less and go here, before the
        // normalisation, so that they have no part in it.
        std::erase_if(rows[word], [](const Entry& entry) { return entry.value <= 0; });
        rows[word] = normalised(std::move(rows[word]));
    }
    return rows;
}

}  // namespace

SparseMatrix dictionaryAssociations(const WordNet& wordNet, const Vocabulary& vocabulary) {
    std::vector<SynsetWords> words;
    // Stays parallel to wordNet.synsets, since senses and links refer to synsets by their index.
    for (const WordNet::Synset& synset : wordNet.synsets) words.push_back(wordsOf(synset, vocabulary));

    SparseMatrix rows(vocabulary.size());
    RowSum sum(vocabulary.size());
    for (int word = 0; word < vocabulary.size(); ++word) {
        const auto lemma = wordNet.lemmas.find(vocabulary.spelling(word));
        // A word that the dictionary lacks starts with an empty row, but can still gain entries
        // from the rows that mention it.
        if (lemma != wordNet.lemmas.end()) rows[word] = describe(lemma->second, wordNet, words, sum);
    }

    // Must come before the rarity weighting, which depends on the column alone and makes the two
    // directions of a pair differ.
    rows = symmetrised(std::move(rows));
    const std::vector<float> rarity = rarities(words, vocabulary.size());
    for (SparseRow& row : rows) {
        // The root narrows the gaps: 0.04 and 0.01 become 0.2 and 0.1, so a fourfold lead shrinks
        // to a twofold one. Rarity then holds back words that turn up in many definitions.
        for (Entry& entry : row) entry.value = std::sqrt(entry.value) * rarity[entry.column];
        row = normalised(std::move(row));
    }
    return rows;
}

SparseMatrix speechAssociations(const LanguageModel& model, const Vocabulary& vocabulary) {
    // Speech gets the smaller exponent, so its scores rest more on mutual information than on
    // frequency.
    return beyondChance(pairProbabilities(model, vocabulary), kSpeechMassExponent);
}

SparseMatrix passageAssociations(const Passages& passages, const Vocabulary& vocabulary) {
    return beyondChance(pairCounts(passages, vocabulary), kPassageMassExponent);
}

}  // namespace services
