#include <iostream>

#include "Associations.h"
#include "Files.h"
#include "Meanings.h"
#include "TableWriter.h"

int main(int argc, char** argv) try {
    using namespace services;
    if (argc != 5) throw std::invalid_argument("expected WORDNET_DIR LANGUAGE_MODEL STOP_WORDS OUTPUT");

    const WordNet wordNet = WordNet::load(argv[1]);
    const LanguageModel model(argv[2]);
    const Vocabulary vocabulary(wordNet, model, readFile(argv[3]));
    const SparseMatrix dictionary = dictionaryAssociations(wordNet, vocabulary);
    const SparseMatrix speech = speechAssociations(model, vocabulary);
    writeTable(argv[4], vocabulary, blendMeanings(dictionary, speech, vocabulary));
} catch (const std::exception& error) {
    std::cerr << "build-word-table: " << error.what() << '\n';
    return 1;
}
