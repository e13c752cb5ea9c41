/*
 * Serves word lookups and similarity scores straight from a read-only mapping of the table file.
 * The constructor cuts the mapping into typed sections without copying them; `find` searches the
 * forms, and a clue combines the rows that two forms point to.
 */
#include "words/WordTable.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace services {
namespace {

std::shared_ptr<void> mapFile(const std::filesystem::path& path, size_t size) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A failed `open` needs no check of its own: its -1 makes `mmap` fail too. The mapping
    // outlives the descriptor, which can be closed at once.
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (address == MAP_FAILED) throw std::runtime_error("cannot map " + path.string());
    return {address, [size](void* mapping) { munmap(mapping, size); }};
}

/// Cuts a section off the front of `bytes`.
template <class T>
std::span<const T> take(std::span<const std::byte>& bytes, size_t count) {
    if (bytes.size() < count * sizeof(T)) throw std::runtime_error("the word table is cut short");
    const std::span section(reinterpret_cast<const T*>(bytes.data()), count);
    bytes = bytes.subspan(section.size_bytes());
    return section;
}

}  // namespace

WordTable::WordTable(const std::filesystem::path& path) {
    const size_t size = std::filesystem::file_size(path);
    mapping_ = mapFile(path, size);
    std::span bytes(static_cast<const std::byte*>(mapping_.get()), size);

    const table::Header header = take<table::Header>(bytes, 1).front();
    // Checked before the header's counts are used to cut the sections.
    if (header.magic != table::kMagic) throw std::runtime_error(path.string() + " is no word table");
    // The order is that of the file. Elements shrink from 4-byte fields to 2 bytes and then 1, so
    // every section starts aligned without padding.
    forms_ = take<table::Form>(bytes, header.formCount);
    rows_ = take<table::Row>(bytes, header.rowCount);
    columns_ = take<uint16_t>(bytes, header.entryCount);
    weights_ = take<uint8_t>(bytes, header.entryCount);
    spellings_ = take<char>(bytes, header.spellingBytes);
}

std::optional<WordTable::Word> WordTable::find(std::string_view spelling) const {
    std::string wanted(spelling);
    std::ranges::transform(wanted, wanted.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto spellingOf = [this](const table::Form& form) { return std::string_view(&spellings_[form.spelling]); };
    // The binary search relies on the forms being sorted by their lower-case spellings.
    const auto form = std::ranges::lower_bound(forms_, std::string_view(wanted), {}, spellingOf);
    // The search gives the first form that is not smaller, so "mous" may land on "mouse" and has
    // to be compared.
    if (form == forms_.end() || spellingOf(*form) != wanted) return std::nullopt;
    return *form;
}

// One weight for each value that a uint16 column can take, so `score` can index it unchecked;
// columns that the word lacks stay 0.
WordTable::Clue::Clue(const WordTable& table, Word word) : table_(table), word_(word), weightByColumn_(UINT16_MAX + 1) {
    const table::Row& row = table.rows_[word.row];
    for (uint32_t i = row.firstEntry; i < row.firstEntry + row.entryCount; ++i) {
        weightByColumn_[table.columns_[i]] = table.weights_[i];
    }
}

float WordTable::Clue::score(Word other) const {
    const table::Row& row = table_.rows_[other.row];
    const uint16_t* columns = table_.columns_.data() + row.firstEntry;
    const uint8_t* weights = table_.weights_.data() + row.firstEntry;
    const uint8_t* ownWeights = weightByColumn_.data();
    // The sum fits in 32 bits as long as a row names no column twice: 65536 * 255 * 255 is
    // 4261478400.
    uint32_t product = 0;
    for (uint32_t i = 0; i < row.entryCount; ++i) product += weights[i] * ownWeights[columns[i]];
    // The scales are factored out of the sum: weights 100 and 50 in one shared column, both scaled
    // by 0.01, give 5000 * 0.0001 = 0.5.
    return product * row.scale * table_.rows_[word_.row].scale;
}

bool WordTable::Clue::isFormOf(Word other) const {
    // A form without a second word repeats its row in `otherRow`, so it needs no special case.
    const auto canBe = [this](uint32_t row) { return word_.row == row || word_.otherRow == row; };
    return canBe(other.row) || canBe(other.otherRow);
}

}  // namespace services
