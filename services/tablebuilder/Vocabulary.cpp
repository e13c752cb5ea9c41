/*
 * Decides which words get an index and which spellings lead to them. Spellings are gathered from
 * the dictionary and the language model, traced back to their stems, and ranked by how often they
 * are spoken. Only then can inflections be linked, because their readings are the indexes of their
 * stems. Lookups afterwards go through the finished forms, leaving out stop words.
 */
#include "Vocabulary.h"

#include <algorithm>
#include <map>
#include <set>

#include "Files.h"

namespace services {
namespace {

struct SuffixRule {
    PartOfSpeech part;
    std::string_view inflected;
    std::string_view plain;
};

// Where tag counts do not decide, the order of the rules does: "hoping" gives "hope" before "hop".
constexpr SuffixRule kSuffixRules[] = {
    {kNoun, "s", ""},        {kNoun, "ses", "s"},     {kNoun, "xes", "x"},      {kNoun, "zes", "z"},
    {kNoun, "ches", "ch"},   {kNoun, "shes", "sh"},   {kNoun, "men", "man"},    {kNoun, "ies", "y"},
    {kVerb, "s", ""},        {kVerb, "ies", "y"},     {kVerb, "es", ""},        {kVerb, "ed", "e"},
    {kVerb, "ed", ""},       {kVerb, "ing", "e"},     {kVerb, "ing", ""},       {kAdjective, "er", ""},
    {kAdjective, "est", ""}, {kAdjective, "er", "e"}, {kAdjective, "est", "e"},
};

/// Shorter stems are accidents: "gas" is no plural of "ga".
constexpr size_t kShortestRegularStem = 3;

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isPlainWord(std::string_view text) {
    return text.size() > 1 && std::ranges::all_of(text, isLetter);
}

// Unknown words get -1, which ranks them below a dictionary word with a count of 0.
int tagCount(const WordNet& wordNet, const std::string& word) {
    const auto lemma = wordNet.lemmas.find(word);
    return lemma == wordNet.lemmas.end() ? -1 : lemma->second.tagCount;
}

std::vector<std::string> possibleStems(const WordNet& wordNet, const std::string& token, int part) {
    const auto irregular = wordNet.irregularForms[part].find(token);
    // A listed irregular form settles the matter for this part of speech, and the suffix rules are
    // not tried.
    if (irregular != wordNet.irregularForms[part].end()) return irregular->second;

    std::vector<std::string> stems;
    for (const SuffixRule& rule : kSuffixRules) {
        if (rule.part != part || !token.ends_with(rule.inflected) || token.ends_with("ss")) continue;
        // Stems may be nonsense at this point: the noun "boxes" gives both "boxe" and "box". The
        // caller keeps those that the dictionary has under the same part of speech.
        std::string stem = token.substr(0, token.size() - rule.inflected.size()).append(rule.plain);
        if (stem.size() >= kShortestRegularStem) stems.push_back(std::move(stem));
    }
    return stems;
}

/// The dictionary words of which `token` is an inflection, the likeliest first.
std::vector<std::string> stemsOf(const WordNet& wordNet, const std::string& token) {
    std::vector<std::string> stems;
    for (int part = 0; part < kPartsOfSpeech; ++part) {
        for (const std::string& stem : possibleStems(wordNet, token, part)) {
            const auto lemma = wordNet.lemmas.find(stem);
            if (lemma == wordNet.lemmas.end() || lemma->second.senses[part].empty()) continue;
            if (stem != token && isPlainWord(stem) && std::ranges::count(stems, stem) == 0) stems.push_back(stem);
        }
    }
    // Whoever types "leaves" or "lives" means the noun, which came first, although the verb is commoner.
    if (!token.ends_with("ves")) {
        // The sort is stable, so equal counts keep the order of the parts of speech.
        std::ranges::stable_sort(stems, std::greater{}, [&](const auto& stem) { return tagCount(wordNet, stem); });
    }
    return stems;
}

/// Every spelling worth knowing, with how often it is spoken.
std::map<std::string, double> collectSpellings(const WordNet& wordNet, const LanguageModel& model) {
    std::map<std::string, double> spellings;
    for (const auto& [spelling, lemma] : wordNet.lemmas) {
        // Indexing alone adds a spelling with frequency 0 and leaves a known one as it is. Only
        // the language model's words bring a frequency.
        spellings[spelling];
        if (lemma.tagCount > 0 && !spelling.ends_with('s') && !lemma.senses[kNoun].empty()) spellings[spelling + 's'];
    }
    for (const auto& irregularForms : wordNet.irregularForms) {
        for (const auto& [spelling, stems] : irregularForms) spellings[spelling];
    }
    for (const LanguageModel::Word& word : model.words()) spellings[word.spelling] = word.probability;
    // Drops single letters and whatever holds anything but a to z, such as hyphens or capitals.
    std::erase_if(spellings, [](const auto& entry) { return !isPlainWord(entry.first); });
    return spellings;
}

}  // namespace

Vocabulary::Vocabulary(const WordNet& wordNet, const LanguageModel& model, std::string_view stopWords) {
    for (std::string_view word : split(stopWords, " \n")) stopWords_.emplace(word);

    std::map<std::string, std::vector<std::string>> inflections;
    std::unordered_map<std::string, double> frequencies;
    for (const auto& [spelling, frequency] : collectSpellings(wordNet, model)) {
        const auto& stems = inflections[spelling] = stemsOf(wordNet, spelling);
        // An inflection counts towards its likeliest stem, and also towards itself if it is a
        // dictionary word. A spelling with neither stem nor dictionary entry gets an index only if
        // it is spoken.
        if (!stems.empty()) frequencies[stems.front()] += frequency;
        if (wordNet.lemmas.contains(spelling) || (stems.empty() && frequency > 0)) frequencies[spelling] += frequency;
    }

    // Negated frequencies put the commonest word first, at index 0. Ties go by spelling, so the
    // numbering does not depend on the hash map's order.
    std::set<std::pair<double, std::string>> ranked;
    for (const auto& [word, frequency] : frequencies) ranked.emplace(-frequency, word);
    for (const auto& [rank, word] : ranked) {
        // A ranked word reads as itself first. Readings of its stems are added behind that, so the
        // front stays its own index.
        forms_[word] = {.readings = {size()}, .base = size()};
        words_.push_back(word);
    }

    for (const auto& [spelling, stems] : inflections) {
        if (stems.empty()) continue;
        // Creates the form of an inflection that has no index of its own. Its first reading is
        // then its likeliest stem.
        Form& form = forms_[spelling];
        // Every stem is a plain dictionary word, so it was ranked above and the lookup finds it.
        for (const std::string& stem : stems) form.readings.push_back(forms_.at(stem).readings.front());
        const int likeliestStem = forms_.at(stems.front()).readings.front();
        // A spelling counted 5 times stays its own base against a stem counted 3 times. One that
        // the dictionary lacks counts as -1 and yields even to 0.
        if (tagCount(wordNet, stems.front()) > tagCount(wordNet, spelling)) form.base = likeliestStem;
    }
}

std::optional<int> Vocabulary::baseOf(const std::string& token) const {
    const auto form = forms_.find(token);
    if (form == forms_.end() || stopWords_.contains(token)) return std::nullopt;
    return form->second.base;
}

// Expects lower case, as any other character ends a word: "don't" is looked up as "don" and "t".
// Bases come in text order, repeats included.
std::vector<int> Vocabulary::basesIn(std::string_view text) const {
    std::vector<int> bases;
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if_not(start, text.end(), isLetter);
        // The token is empty if the text starts with something other than a letter. No form has an
        // empty spelling, so it adds nothing.
        if (const auto base = baseOf({start, end})) bases.push_back(*base);
        start = std::find_if(end, text.end(), isLetter);
    }
    return bases;
}

}  // namespace services
