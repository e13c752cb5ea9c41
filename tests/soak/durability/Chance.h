#pragma once

#include <functional>
#include <iterator>
#include <random>
#include <string>

/// The luck of one round, all drawn from its seed.
class Chance {
public:
    explicit Chance(int seed) : seed_(seed), random_(seed) {}

    int seed() const { return seed_; }
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int count) { return below(count) == 0; }
    auto among(const auto& choices) { return choices[below(std::size(choices))]; }

    /// The bytes with a few of them changed, or now and then cut short.
    std::string damageBytes(std::string bytes);
    /// The text with a few changes, most of which keep its syntax and so get past the parser.
    std::string damageText(std::string text);

private:
    int seed_;
    std::mt19937 random_;
};

/// Plays QUORLIX_ROUNDS rounds, or else the usual number, with seeds counted from QUORLIX_SEED. Stops at a failure.
void forEachRound(int usualCount, const std::function<void(Chance&)>& round);
