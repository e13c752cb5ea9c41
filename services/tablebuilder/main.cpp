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
    const View views[] = {
        {dictionaryAssociations(wordNet, vocabulary), 1},
        {speechAssociations(model, vocabulary), 0.7f},
        {passageAssociations(loadJapaneseGlosses(share / "edict/edict"), vocabulary), 0.45f},
        {passageAssociations(loadGermanGlosses(share / "trans/de-en"), vocabulary), 0.3f},
        {passageAssociations(loadSayings(share / "games/fortunes"), vocabulary), 0.25f},
    };
    writeTable(argv[3], vocabulary, blendMeanings(views, vocabulary));
} catch (const std::exception& error) {
    std::cerr << "build-word-table: " << error.what() << '\n';
    return 1;
}
