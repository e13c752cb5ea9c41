/*
 * Reads the dictionary's text files into one WordNet, in which a synset is named by its position
 * in a single vector. The data files come first and yield an index from part of speech and file
 * offset to that position. The sense files need this index to turn their offsets into positions,
 * and the tag counts come last because they only add to lemmas and senses that are already there.
 * All the readers share one line loop, which puts the text in lower case.
 */
#include "WordNet.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Files.h"

namespace services {
namespace {

const std::array<std::string, kPartsOfSpeech> kFileNames = {"noun", "verb", "adj", "adv"};

/// The files name a synset by its part of speech and its offset in that part's data file.
using SynsetKey = std::pair<int, int>;
using SynsetIndex = std::map<SynsetKey, int>;
using Fields = std::vector<std::string_view>;

// Reads the digits at the front and ignores what follows, so "00001740" gives 1740. Text that
// starts with no number, or with one too large for an int, leaves 0.
int number(std::string_view text, int base = 10) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    return value;
}

/// The data files give a letter, sense keys a digit.
PartOfSpeech partOfSpeech(char code) {
    if (code == 'n' || code == '1') return kNoun;
    if (code == 'v' || code == '2') return kVerb;
    // Adjectives take all that is left: 'a' and '3', and also 's' and '5', which WordNet uses for
    // satellite adjectives.
    return code == 'r' || code == '4' ? kAdverb : kAdjective;
}

/// Calls back with each line in lower case, but those of the licence, which are indented.
void forEachRecord(const std::filesystem::path& path, auto visit) {
    // The lines handed to `visit` are views into this string, which is gone on return, so a
    // visitor must copy what it keeps.
    std::string content = readFile(path);
    std::ranges::transform(content, content.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view line : split(content, "\n")) {
        if (line.front() != ' ') visit(line);
    }
}

/// Fields: offset, file, type, lemma count, (lemma, id)..., link count, (relation, offset, type, lemmas)...
WordNet::Synset parseSynset(const Fields& fields, std::string_view gloss, std::vector<SynsetKey>& links) {
    WordNet::Synset synset;
    size_t at = 3;
    // The lemma count is hexadecimal, so "0a" announces ten, while the link count further down is
    // decimal. A lemma takes two fields, of which the second, its id, is skipped.
    for (int left = number(fields.at(at++), 16); left > 0; --left, at += 2) {
        // An adjective can carry a marker such as "(p)", which is cut off. Without a bracket
        // `find` gives npos and the whole lemma stays.
        synset.lemmas.emplace_back(fields.at(at).substr(0, fields.at(at).find('(')));
    }
    for (int left = number(fields.at(at++)); left > 0; --left, at += 4) {
        // Only the type and the offset are kept. The target may stand later in this file or in one
        // not read yet, so it cannot become a position here.
        links.emplace_back(partOfSpeech(fields.at(at + 2).front()), number(fields.at(at + 1)));
    }
    // A gloss without a quotation is all definition: npos is brought down to the gloss's size, and
    // the examples stay empty.
    const size_t firstQuote = std::min(gloss.find('"'), gloss.size());
    synset.definition = gloss.substr(0, firstQuote);
    synset.examples = gloss.substr(firstQuote);
    return synset;
}

SynsetIndex readSynsets(WordNet& wordNet, const std::filesystem::path& directory) {
    SynsetIndex index;
    std::vector<std::vector<SynsetKey>> links;
    for (int part = 0; part < kPartsOfSpeech; ++part) {
        forEachRecord(directory / ("data." + kFileNames[part]), [&](std::string_view line) {
            const size_t bar = line.find('|');
            const Fields fields = split(line.substr(0, bar), " ");
            // The size before the push is the position that the synset is about to take, so this
            // must come before `push_back`.
            index[{part, number(fields.at(0))}] = std::ssize(wordNet.synsets);
            // `links` grows in step with the synsets, so that links[i] belongs to synsets[i] in
            // the pass below.
            wordNet.synsets.push_back(parseSynset(fields, line.substr(bar + 1), links.emplace_back()));
        });
    }
    // Links cross between parts of speech, so they are resolved only when all data files are in
    // the index. An offset that no synset has makes `at` throw.
    for (size_t i = 0; i < links.size(); ++i) {
        for (const SynsetKey& key : links[i]) wordNet.synsets[i].links.push_back(index.at(key));
    }
    return index;
}

/// Fields: lemma, type, sense count, ..., then the senses' offsets.
void readSenses(WordNet& wordNet, const std::filesystem::path& directory, int part, const SynsetIndex& index) {
    forEachRecord(directory / ("index." + kFileNames[part]), [&](std::string_view line) {
        const Fields fields = split(line, " ");
        auto& senses = wordNet.lemmas[std::string(fields.at(0))].senses[part];
        // The number of fields in the middle varies, so the offsets are counted from the end: with
        // 12 fields and 3 senses, fields 9 to 11 are read.
        for (size_t at = fields.size() - number(fields.at(2)); at < fields.size(); ++at) {
            // The file's order is kept, because the tag counts find sense number n at position n -
            // 1.
            senses.push_back({index.at({part, number(fields[at])})});
        }
    });
}

void readIrregularForms(WordNet& wordNet, const std::filesystem::path& directory, int part) {
    forEachRecord(directory / (kFileNames[part] + ".exc"), [&](std::string_view line) {
        const Fields fields = split(line, " ");
        wordNet.irregularForms[part][std::string(fields.at(0))].assign(fields.begin() + 1, fields.end());
    });
}

/// Fields: lemma, the rest of the sense key, sense number, count.
void readTagCounts(WordNet& wordNet, const std::filesystem::path& directory) {
    forEachRecord(directory / "cntlist.rev", [&](std::string_view line) {
        const Fields fields = split(line, "% ");
        const auto lemma = wordNet.lemmas.find(fields.at(0));
        if (lemma == wordNet.lemmas.end()) return;
        auto& senses = lemma->second.senses[partOfSpeech(fields.at(1).front())];
        // Sense numbers start at 1. A 0 wraps round to a huge value, which the bounds check below
        // turns away.
        const size_t sense = number(fields.at(2)) - 1;
        // The lemma's total also takes in counts whose sense number is out of range.
        lemma->second.tagCount += number(fields.at(3));
        if (sense < senses.size()) senses[sense].tagCount = number(fields.at(3));
    });
}

}  // namespace

WordNet WordNet::load(const std::filesystem::path& directory) {
    WordNet wordNet;
    const SynsetIndex index = readSynsets(wordNet, directory);
    for (int part = 0; part < kPartsOfSpeech; ++part) {
        readSenses(wordNet, directory, part, index);
        readIrregularForms(wordNet, directory, part);
    }
    readTagCounts(wordNet, directory);
    return wordNet;
}

}  // namespace services
