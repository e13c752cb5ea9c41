#pragma once

#include <cstddef>
#include <vector>

namespace services {

struct Entry {
    int column;
    float value;
};

/// Entries in no particular order.
using SparseRow = std::vector<Entry>;
using SparseMatrix = std::vector<SparseRow>;

/// Sums positive entries column by column.
class RowSum {
public:
    explicit RowSum(size_t columns) : values_(columns) {}

    void add(int column, float value);
    void add(const SparseRow& row, float factor = 1);
    /// The sum so far; the next one starts from nothing.
    SparseRow take();

private:
    std::vector<float> values_;
    std::vector<int> usedColumns_;
};

SparseRow scaled(SparseRow row, float factor);
/// Scaled to length 1.
SparseRow normalised(SparseRow row);
/// The `count` largest entries.
SparseRow largest(SparseRow row, size_t count);

/// A square matrix plus its transpose, without the diagonal.
SparseMatrix symmetrised(SparseMatrix matrix);

}  // namespace services
