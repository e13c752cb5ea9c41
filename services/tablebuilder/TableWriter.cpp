/*
 * Turns the vocabulary and its meaning vectors into flat arrays and writes them one after another
 * behind a header with their sizes. Forms refer to rows by index, and rows refer to a stretch of
 * columns and weights, so the order in which sections are filled fixes what those numbers mean.
 */
#include "TableWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include "words/TableFormat.h"

namespace services {
namespace {

// Columns and weights run in parallel: the same index in both describes one entry.
struct Sections {
    std::vector<table::Form> forms;
    std::vector<table::Row> rows;
    std::vector<uint16_t> columns;
    std::vector<uint8_t> weights;
    std::string spellings;
};

uint32_t sizeOf(const auto& section) {
    return static_cast<uint32_t>(section.size());
}

void addForm(Sections& sections, const std::string& spelling, const Vocabulary::Form& form) {
    const uint32_t row = form.readings.front();
    // A form has room for two rows. With a single reading both are the same, and readings beyond
    // the second are left out.
    const uint32_t otherRow = form.readings.size() > 1 ? form.readings[1] : row;
    // The offset is taken before the spelling is appended, so it points at its first letter.
    sections.forms.push_back({sizeOf(sections.spellings), row, otherRow});
    sections.spellings.append(spelling).push_back('\0');
}

void addRow(Sections& sections, SparseRow row) {
    // The largest entry becomes 255. If it is 0.51, the scale is 0.002 and an entry of 0.1 is
    // stored as 50. An empty row gets scale 0, but then nothing is divided by it.
    const float scale = row.empty() ? 0 : std::ranges::max(row, {}, &Entry::value).value / UINT8_MAX;
    sections.rows.push_back({sizeOf(sections.columns), sizeOf(row), scale});
    std::ranges::sort(row, {}, &Entry::column);
    for (const Entry& entry : row) {
        sections.columns.push_back(static_cast<uint16_t>(entry.column));
        sections.weights.push_back(static_cast<uint8_t>(std::lround(entry.value / scale)));
    }
}

void write(std::ostream& out, const auto& section) {
    out.write(reinterpret_cast<const char*>(std::data(section)), std::size(section) * sizeof(section[0]));
}

}  // namespace

void writeTable(const std::filesystem::path& path, const Vocabulary& vocabulary, const SparseMatrix& meanings) {
    Sections sections;
    // The map puts the forms in order of spelling.
    for (const auto& [spelling, form] : std::map(vocabulary.forms().begin(), vocabulary.forms().end())) {
        addForm(sections, spelling, form);
    }
    // Rows keep the order of the word indexes, which the forms already refer to.
    for (const SparseRow& row : meanings) addRow(sections, row);
    const table::Header header[] = {{table::kMagic, sizeOf(sections.forms), sizeOf(sections.rows),
                                     sizeOf(sections.columns), sizeOf(sections.spellings)}};

    // A running service may have the old table mapped, so replace the file rather than its bytes.
    const std::filesystem::path draft = path.string() + ".new";
    std::ofstream out(draft, std::ios::binary);
    write(out, header);
    write(out, sections.forms);
    write(out, sections.rows);
    write(out, sections.columns);
    write(out, sections.weights);
    write(out, sections.spellings);
    // A stream stays failed after an error, so this one check covers all the writes above, and a
    // failed draft never replaces the table.
    if (!out.flush()) throw std::runtime_error("cannot write " + draft.string());
    std::filesystem::rename(draft, path);
}

}  // namespace services
