#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace services {

enum PartOfSpeech { kNoun, kVerb, kAdjective, kAdverb, kPartsOfSpeech };

/// The dictionary, read from its database files. All text is in lower case.
struct WordNet {
    /// One meaning, shared by its synonyms.
    struct Synset {
        std::vector<std::string> lemmas;  ///< Phrases are joined by underscores.
        std::string definition;
        std::string examples;
        std::vector<int> links;  ///< Related synsets, by any relation.
    };

    struct Sense {
        int synset;
        int tagCount = 0;  ///< How often a hand-tagged corpus used the lemma in this sense.
    };

    struct Lemma {
        std::array<std::vector<Sense>, kPartsOfSpeech> senses;  ///< The commonest first.
        int tagCount = 0;
    };

    static WordNet load(const std::filesystem::path& directory);

    std::vector<Synset> synsets;
    std::map<std::string, Lemma, std::less<>> lemmas;
    /// Inflections that follow no suffix rule, with their stems.
    std::array<std::unordered_map<std::string, std::vector<std::string>>, kPartsOfSpeech> irregularForms;
};

}  // namespace services
