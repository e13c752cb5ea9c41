#pragma once

#include "Sparse.h"
#include "Vocabulary.h"

namespace services {

/// Blends the two views into one short vector a word. The dot product of two vectors is the score of their words.
SparseMatrix blendMeanings(const SparseMatrix& dictionary, const SparseMatrix& speech, const Vocabulary& vocabulary);

}  // namespace services
