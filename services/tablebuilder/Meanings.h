#pragma once

#include <span>

#include "Sparse.h"
#include "Vocabulary.h"

namespace services {

/// What one source says of which words go together, and how much it counts.
struct View {
    SparseMatrix associations;
    float weight;
};

/// Blends the views into one short vector a word. The dot product of two vectors is the score of their words.
SparseMatrix blendMeanings(std::span<const View> views, const Vocabulary& vocabulary);

}  // namespace services
