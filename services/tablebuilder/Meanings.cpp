#include "Meanings.h"
namespace services {
namespace {
constexpr int kColumns = 40000;
constexpr size_t kEntriesPerRow = 512;
}  // namespace
SparseMatrix blendMeanings(const SparseMatrix& dictionary, const SparseMatrix& speech, const Vocabulary& vocabulary) {
    SparseMatrix rows(vocabulary.size());
    RowSum sum(vocabulary.size());
    for (int word = 0; word < vocabulary.size(); ++word) {
        const int base = vocabulary.forms().at(vocabulary.spelling(word)).base;
        for (int w : {word, base}) {
            sum.add(dictionary[w]);
            sum.add(speech[w], 0.6f);
        }
        SparseRow row = sum.take();
        std::erase_if(row, [](const Entry& e) { return e.column >= kColumns; });
        keepLargest(row, kEntriesPerRow);
        normalise(row);
        sum.add(row);
        for (int w : {word, base})
            if (w < kColumns) sum.add(w, 0.35f);
        rows[word] = sum.take();
        normalise(rows[word]);
    }
    return rows;
}
}  // namespace services
