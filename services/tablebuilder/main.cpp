/*
 * Builds the word table from the dictionary, a language model and several text collections. The
 * vocabulary is made first because every view is expressed in its words; the views are then
 * computed in parallel, blended by weight and written out.
 */
#include <future>
#include <iostream>

#include "Associations.h"
#include "Files.h"
#include "Meanings.h"
#include "TableWriter.h"

int main(int argc, char** argv) try {
    using namespace services;
    if (argc != 4) throw std::invalid_argument("expected SHARE_DIR STOP_WORDS OUTPUT");

    const std::filesystem::path share = argv[1];
    const WordNet wordNet = WordNet::load(share / "wordnet");
    const LanguageModel model(share / "pocketsphinx/model/en-us/en-us.lm.bin");
    const Vocabulary vocabulary(wordNet, model, readFile(argv[2]));

    // The views are independent, and each is a long pass of its own: work them out side by side.
    const auto inBackground = [](auto work) { return std::async(std::launch::async, std::move(work)); };
    // The tasks refer to the locals above. A future from std::async waits for its task when
    // destroyed, and these go before those locals, even when an exception unwinds.
    auto dictionary = inBackground([&] { return dictionaryAssociations(wordNet, vocabulary); });
    auto speech = inBackground([&] { return speechAssociations(model, vocabulary); });
    auto japanese =
        inBackground([&] { return passageAssociations(loadJapaneseGlosses(share / "edict/edict"), vocabulary); });
    auto german =
        inBackground([&] { return passageAssociations(loadGermanGlosses(share / "trans/de-en"), vocabulary); });
    auto sayings = inBackground([&] { return passageAssociations(loadSayings(share / "games/fortunes"), vocabulary); });
    // `get` rethrows what a task threw, so a failed view ends the build before the table is
    // written.
    const View views[] = {
        {dictionary.get(), 1}, {speech.get(), 0.7f},   {japanese.get(), 0.45f},
        {german.get(), 0.3f},  {sayings.get(), 0.25f},
    };
    writeTable(argv[3], vocabulary, blendMeanings(views, vocabulary));
} catch (const std::exception& error) {
    std::cerr << "build-word-table: " << error.what() << '\n';
    return 1;
}
