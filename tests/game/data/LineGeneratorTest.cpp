/*
 * Generates lines of blocks from a small styles.json written by each test and checks their number,
 * places, colours and types. Several tests foretell the generator's random draws: foresee()
 * records what rand() will return for a seed and then rewinds it, so the number and order of the
 * draws are part of what is tested. The others vary the clock or the mission, and the last one
 * covers resources that cannot be loaded.
 */
#include <set>

#include "DataFixture.h"
#include "data/File.h"
#include "engine/base/Clock.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using enum qx::Group::Type;

class LineGenerator : public DataFixture {
protected:
    // Turns lightning off so that the block types in the other tests depend on fewer draws; a test
    // that wants it sets its own chance.
    LineGenerator() { config.lightningChance = 0; }

    // The arguments are JSON arrays: the block lengths of each pattern, one row of chances per
    // bracket, and the level bounds of the brackets.
    void useStyles(const std::string& combinations, const std::string& chances, const std::string& levels) {
        writeResource("styles.json", R"({"combinations":)" + combinations + R"(,"chances":)" + chances +
                                         R"(,"levels":)" + levels + "}");
    }

    static std::vector<qx::Style> line(int level = 1, bool missionMode = false, bool firstFill = false) {
        return StylesConfig::stylesWithLevel(level, missionMode, firstFill).getStyles();
    }

    /// Seeds rand() and tells its next draws.
    static std::vector<int> foresee(unsigned seed) {
        std::vector<int> draws(10);
        std::srand(seed);
        std::ranges::generate(draws, std::rand);
        std::srand(seed);
        return draws;
    }
};

TEST_F(LineGenerator, ABracketAppliesAboveItsBound) {
    // With bounds 1 and 10, level 1 is above neither and gets an empty line. Level 10 is still in
    // the first bracket, whose chances pick the single block, and level 11 falls in the second,
    // which picks the pair.
    useStyles("[[4],[2,2]]", "[[1,0],[0,1]]", "[1,10]");
    EXPECT_THAT(line(1), IsEmpty());
    EXPECT_EQ(line(10).size(), 1);
    EXPECT_EQ(line(11).size(), 2);
    EXPECT_THROW(line(0), const char*);
}

TEST_F(LineGenerator, ChancesAreTruncatedPercentagesAndAnEmptyLineStillMakesItsDraws) {
    useStyles("[[4],[2,2]]", "[[0.53,0.47]]", "[0]");
    playMission(R"({"3":1})");
    std::set<std::size_t> sizes;
    for (unsigned seed = 1; seed < 600; ++seed) {
        const auto draws = foresee(seed);
        // 0.53 counts as 52 percent and 0.47 as 47, so the patterns cover the draws 0 to 98. A
        // draw of 99 picks no pattern and the line stays empty.
        const std::size_t blocks = draws[0] % 100 < 52 ? 1 : draws[0] % 100 < 99 ? 2 : 0;
        ASSERT_EQ(line(1, false, true).size(), blocks);
        // The pattern, the colours, the word candidate, the lightning and the stone.
        ASSERT_EQ(std::rand(), draws[1 + blocks + 3]);
        sizes.insert(blocks);
    }
    EXPECT_THAT(sizes, ElementsAre(0, 1, 2));
}

TEST_F(LineGenerator, DrawsColoursThenThePlainBlockThenTheLightning) {
    useStyles("[[2,2,2,2]]", "[[1]]", "[0]");
    config.lightningChance = 2;
    for (unsigned seed = 1; seed < 50; ++seed) {
        const auto draws = foresee(seed);
        const auto blocks = line();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(blocks[i].color, draws[1 + i] % 4);
            // Draw 0 went to the pattern and 1 to 4 to the colours. Lightning overrides Plain when
            // both fall on one block, and a remainder of 4 or 5 strikes no block.
            EXPECT_EQ(blocks[i].type, i == draws[6] % 6 ? Lightning : i == draws[5] % 4 ? Plain : Word);
        }
    }
    config.lightningChance = std::numeric_limits<int>::max();
    EXPECT_EQ(line().size(), 4);
}

TEST_F(LineGenerator, TheClockScattersBlocksAndGapsAndOnlySingleCellsArePlain) {
    useStyles("[[1,2,3]]", "[[1]]", "[0]");
    std::set<std::string> layouts;
    for (int tick = 0; tick < 2000; ++tick) {
        // Each step of 16,667 microseconds gives the generator a new time, which is what varies
        // the layout here.
        engine::Clock::set(engine::Clock::TimePoint(std::chrono::microseconds(16'667LL * tick)));
        std::string row(kBoardCols, '.');
        for (const qx::Style& block : line()) {
            // Writes the block's length over its cells, so the row keeps its width and an overlap
            // would show up as missing digits in the check below.
            row.replace(block.col, block.length, block.length, static_cast<char>('0' + block.length));
            ASSERT_EQ(block.type, block.length == 1 ? Plain : Word);
        }
        ASSERT_THAT(row, UnorderedElementsAre('1', '2', '2', '3', '3', '3', '.', '.'));
        layouts.insert(row);
    }
    // Three different blocks and two equal gaps can be ordered in 5! / 2! = 60 ways, and all of
    // them must turn up.
    EXPECT_EQ(layouts.size(), 60);
}

TEST_F(LineGenerator, AMissionGetsItsColoursAndAStoneEveryThirdLine) {
    useStyles("[[4,3]]", "[[1]]", "[0]");
    playMission(R"({"2":{"1":5},"3":2})");
    config.missionColorChance = 100;
    std::vector<long> stones;
    for (bool firstFill : {true, false, false, false, false, true}) {
        const auto blocks = line(1, true, firstFill);
        EXPECT_EQ(std::ranges::count(blocks, qx::kPink, &qx::Style::color), 2);
        stones.push_back(std::ranges::count(blocks, Stone, &qx::Style::type));
    }
    // A first fill gets a stone at once and restarts the count, so the next one comes three lines
    // later. The last line is a first fill again and does not wait its turn.
    EXPECT_THAT(stones, ElementsAre(1, 0, 0, 1, 0, 1));
}

using DataFiles = DataFixture;

auto failsWith(const char* line) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(line));
}

TEST_F(DataFiles, AMissingOrMalformedOneIsNamedInOneLine) {
    // Among the cases are a pattern 9 cells wide on a board of 8, a block of no length, a bracket
    // without chances and a row with one chance for two patterns. Each getFile must load afresh,
    // so a failed load may not be kept.
    for (const char* text :
         {"", "[]", R"({"levels":["1"]})", R"({"combinations":[[5,4]]})", R"({"combinations":[[0]]})",
          R"({"levels":[0]})", R"({"combinations":[[4],[3]],"chances":[[1]],"levels":[0]})"}) {
        writeResource("styles.json", text);
        EXPECT_THAT(File::getFile, failsWith("the resource styles.json is malformed")) << text;
    }
    writeResource("words.list", "\n");
    EXPECT_THAT(File::getFile, failsWith("the resource words.list is malformed"));
    std::filesystem::remove(folder.path() / "words.list");
    EXPECT_THAT(File::getFile, failsWith("the resource words.list is missing"));
}

}  // namespace
