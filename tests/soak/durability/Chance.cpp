/*
 * Damages bytes and text by random draws, and runs test rounds that each get a Chance with its own
 * seed. The draws come from that seed in a fixed order, so the same seed gives the same damage to
 * the same input. damageText() falls back on damageBytes() when it picks neither a number nor a
 * name.
 */
#include "Chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "seeds/Seeds.h"

namespace {

constexpr int kMostChanges = 3;
constexpr char kAwkwardBytes[] = {0, 1, 2, 3, 6, 7, '\x7f', '\x80', '\xff'};
constexpr const char* kAwkwardValues[] = {"0",     "-1",     "1",          "3",    "72",  "1e-30", "1e-45", "999",
                                          "99999", "-99999", "2147483647", "1e39", "nan", "null",  "[]",    "{}"};

struct Span {
    std::size_t start;
    std::size_t length;
};

// Finds the longest stretches made only of the alphabet's characters. With the number alphabet,
// "a12,-3" gives start 1, length 2 and start 4, length 2.
std::vector<Span> runsOf(std::string_view alphabet, std::string_view text) {
    std::vector<Span> runs;
    for (std::size_t start = text.find_first_of(alphabet); start != text.npos;) {
        // A run that reaches the end of the text gives npos, which min() turns into the size.
        const std::size_t end = std::min(text.find_first_not_of(alphabet, start), text.size());
        runs.push_back({start, end - start});
        start = text.find_first_of(alphabet, end);
    }
    return runs;
}

}  // namespace

std::string Chance::damageBytes(std::string bytes) {
    // below(0) would divide by zero.
    if (bytes.empty()) return bytes;
    // Keeps at least one byte fewer than before, and perhaps none.
    if (oneIn(10)) return bytes.substr(0, below(bytes.size()));
    for (int left = 1 + below(kMostChanges); left > 0; --left) {
        const int place = below(bytes.size());
        bytes[place] = oneIn(2) ? among(kAwkwardBytes) : static_cast<char>(random_());
    }
    return bytes;
}

std::string Chance::damageText(std::string text) {
    for (int left = 1 + below(kMostChanges); left > 0; --left) {
        // Searched afresh for each change, because the last one may have moved or removed the
        // spans.
        const std::vector<Span> numbers = runsOf("-.0123456789", text);
        const std::vector<Span> names = runsOf("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_", text);
        // With numbers and names both present, a change hits a number 3 times in 4, a name 1 in 8
        // and raw bytes 1 in 8.
        if (!numbers.empty() && !oneIn(4)) {
            const Span number = among(numbers);
            text.replace(number.start, number.length, among(kAwkwardValues));
        } else if (!names.empty() && oneIn(2)) {
            const Span name = among(names), other = among(names);
            text.replace(name.start, name.length, text.substr(other.start, other.length));
        } else {
            text = damageBytes(text);
        }
    }
    return text;
}

void forEachRound(int usualCount, const std::function<void(Chance&)>& round) {
    const int first = support::firstSeed(), count = support::setting("QUORLIX_ROUNDS", usualCount);
    // A failure ends the loop, so the last seed printed is that of the failed round.
    for (int seed = first; seed < first + count && !testing::Test::HasFailure(); ++seed) {
        // Said first, because a sanitizer's report ends the process.
        std::cerr << "QUORLIX_SEED=" << seed << '\n';
        Chance chance(seed);
        round(chance);
    }
}
