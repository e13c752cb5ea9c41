#pragma once

#include "LanguageModel.h"
#include "Sparse.h"
#include "Vocabulary.h"
#include "WordNet.h"

/// Two views of which words go together. Each has a row of length 1 and a column for every word of the vocabulary.
namespace services {

/// Words that explain one another: synonyms, definitions, examples and those of related meanings.
SparseMatrix dictionaryAssociations(const WordNet& wordNet, const Vocabulary& vocabulary);

/// Words that are spoken together more often than by chance.
SparseMatrix speechAssociations(const LanguageModel& model, const Vocabulary& vocabulary);

}  // namespace services
