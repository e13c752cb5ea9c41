/*
 * Reads missions page by page from the configuration endpoint and checks their goals, their growth
 * and their keywords. page() turns a reply into rules sorted by level, and demand() adds up their
 * counts, so that whole pages can be compared by one number.
 */
#include <set>

#include "Endpoints.h"

namespace services {
namespace {

class Missions : public Endpoints {
protected:
    std::map<int, Json> page(int number, int size) {
        std::map<int, Json> rules;
        const Request::Query query = {{"pageNum", std::to_string(number)}, {"pageSize", std::to_string(size)}};
        for (const Json& entry : get("/gameLevel/config", query)) {
            // The rule is JSON text inside a JSON string, so it needs parsing a second time.
            rules[entry["gameLevel"]] = Json::parse(entry["rule"].get<std::string>());
        }
        return rules;
    }

    /// The sum of all counts on a page.
    int demand(int number, int size) {
        int total = 0;
        for (const auto& [level, rule] : page(number, size)) {
            // Flattening leaves one entry for each innermost value, so {"2":{"0":3}} adds 3. An
            // empty object becomes null there and adds 0.
            for (const Json& count : rule.flatten()) total += count.is_number() ? count.get<int>() : 0;
        }
        return total;
    }
};

TEST_F(Missions, TheFirstIsTheTutorialsAndTwentyShowEveryGoal) {
    const auto rules = page(1, 20);
    EXPECT_EQ(rules.at(1).dump(), R"({"2":{"0":3}})");

    std::set<std::string> kinds;
    for (const auto& [level, rule] : rules) {
        for (const auto& goal : rule.items()) kinds.insert(goal.key());
    }
    EXPECT_THAT(kinds, testing::ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(Missions, TheyGrowOnAnyPageButOnlyUpToALimit) {
    const auto far = page(20'000'000, 100);
    EXPECT_EQ(far.size(), 100u);
    // (20,000,000 - 1) * 100 + 1. The page ends at level 2,000,000,000, which still fits a 32-bit
    // int.
    EXPECT_EQ(far.begin()->first, 1'999'999'901);

    // Counts the levels from repeatFrom to the last, both included: 50 levels with repeatFrom 11
    // would give 40.
    const int lap = content.missions["levels"].size() - content.missions["repeatFrom"].get<int>() + 1;
    EXPECT_LT(demand(1, lap), demand(2, lap));
    EXPECT_LT(demand(2, lap), demand(3, lap));
    EXPECT_EQ(demand(100, lap), demand(1000, lap));
}

TEST_F(Missions, EveryKeywordIsABoardWordOfItsProverb) {
    for (const Json& set : content.missions["sentenceSets"]) {
        for (const Json& sentence : set) {
            const std::string keyword = sentence["keyword"];
            EXPECT_THAT(content.boardWords, testing::Contains(keyword));
            // The keyword must follow a blank and end at a blank or at the end, so it can't open
            // the proverb or touch a punctuation mark.
            EXPECT_THAT(sentence["proverb"].get<std::string>(), testing::ContainsRegex(" " + keyword + "( |$)"));
        }
    }
    EXPECT_NE(MissionBook(content.missions, 0).keywords(), MissionBook(content.missions, 1).keywords());
}

}  // namespace
}  // namespace services
