#pragma once

#include "LanguageModel.h"
#include "Passages.h"
#include "Sparse.h"
#include "Vocabulary.h"
#include "WordNet.h"

/// Views of which words go together. Each has a row of length 1 and a column for every word of the vocabulary.
namespace services {

/// Words that explain one another: synonyms, definitions, examples and those of related meanings.
SparseMatrix dictionaryAssociations(const WordNet& wordNet, const Vocabulary& vocabulary);

/// Words that are spoken together more often than by chance.
SparseMatrix speechAssociations(const LanguageModel& model, const Vocabulary& vocabulary);

/// Words that share a passage more often than by chance.
SparseMatrix passageAssociations(const Passages& passages, const Vocabulary& vocabulary);

}  // namespace services
