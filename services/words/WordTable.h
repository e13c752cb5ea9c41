#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "words/TableFormat.h"

namespace services {

/// The meanings of English words, mapped from the file that the build makes. Any thread may read it.
class WordTable {
public:
    using Word = table::Form;

    /// One word, laid out to be scored against many. The table must outlive it.
    class Clue {
    public:
        Clue(const WordTable& table, Word word);

        /// About 0.005 for unrelated words, 0.07 and more for close ones.
        float score(Word other) const;
        /// Whether the two are one word, or inflections of one.
        bool isFormOf(Word other) const;

    private:
        const WordTable& table_;
        Word word_;
        std::vector<uint8_t> weightByColumn_;
    };

    /// Throws when the file is missing or is no table.
    explicit WordTable(const std::filesystem::path& path);

    /// Letter case is ignored.
    std::optional<Word> find(std::string_view spelling) const;

private:
    std::shared_ptr<void> mapping_;
    std::span<const table::Form> forms_;
    std::span<const table::Row> rows_;
    std::span<const uint16_t> columns_;
    std::span<const uint8_t> weights_;
    std::span<const char> spellings_;
};

}  // namespace services
