/*
 * Adds up, scales, trims and mirrors sparse rows. RowSum keeps one dense slot a column plus a list
 * of the slots in use, so one object can serve many rows in turn, provided take() ends each sum.
 */
#include "Sparse.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace services {

void RowSum::add(int column, float value) {
    if (value <= 0) return;
    // Zero marks an unused slot. Letting in negative values could bring a sum back to zero and
    // list its column twice.
    if (values_[column] == 0) usedColumns_.push_back(column);
    values_[column] += value;
}

void RowSum::add(const SparseRow& row, float factor) {
    for (const Entry& entry : row) add(entry.column, entry.value * factor);
}

SparseRow RowSum::take() {
    SparseRow row;
    row.reserve(usedColumns_.size());
    // Clears only the slots in use, which is far cheaper than wiping every column.
    for (int column : usedColumns_) row.push_back({column, std::exchange(values_[column], 0)});
    usedColumns_.clear();
    return row;
}

SparseRow scaled(SparseRow row, float factor) {
    for (Entry& entry : row) entry.value *= factor;
    return row;
}

SparseRow normalised(SparseRow row) {
    double squares = 0;
    for (const Entry& entry : row) squares += double{entry.value} * entry.value;
    // An empty row stays empty, as the infinite factor meets no entry.
    return scaled(std::move(row), static_cast<float>(1 / std::sqrt(squares)));
}

SparseRow largest(SparseRow row, size_t count) {
    if (row.size() <= count) return row;
    std::ranges::nth_element(row, row.begin() + count, std::greater{}, &Entry::value);
    return {row.begin(), row.begin() + count};
}

SparseMatrix symmetrised(SparseMatrix matrix) {
    SparseMatrix transpose(matrix.size());
    for (int row = 0; row < std::ssize(matrix); ++row) {
        // Must come before the transpose is filled, or the diagonal would return through it.
        std::erase_if(matrix[row], [row](const Entry& entry) { return entry.column == row; });
        for (const Entry& entry : matrix[row]) transpose[entry.column].push_back({row, entry.value});
    }
    RowSum sum(matrix.size());
    for (size_t row = 0; row < matrix.size(); ++row) {
        sum.add(matrix[row]);
        // Entries of 2 at (0, 1) and 3 at (1, 0) both become 5.
        sum.add(std::exchange(transpose[row], {}));
        matrix[row] = sum.take();
    }
    return matrix;
}

}  // namespace services
