#pragma once

#include <filesystem>

#include "Sparse.h"
#include "Vocabulary.h"

namespace services {

/// Writes the file that words/TableFormat.h describes. Every column must fit 16 bits.
void writeTable(const std::filesystem::path& path, const Vocabulary& vocabulary, const SparseMatrix& meanings);

}  // namespace services
