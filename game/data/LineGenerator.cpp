#include <algorithm>
#include <numeric>

#include "data/Config.h"
#include "data/File.h"
#include "data/Numbers.h"
#include "data/Shuffle.h"
#include "data/StylesConfig.h"

namespace {

using Type = qx::Group::Type;

constexpr int kGap = -1;
constexpr int kNoBlock = -1;
constexpr int kLinesPerStone = 3;
constexpr std::int64_t kLightningSpread = 3;

/// The block lengths of a pattern drawn for the level; none when the draw picks nothing.
std::vector<int> drawPattern(const StylesConfig& styles, int level) {
    auto bracket = std::ssize(styles.levels) - 1;
    while (bracket >= 0 && styles.levels[bracket] >= level) --bracket;
    if (bracket < 0) return {};

    const int draw = std::rand() % 100;
    std::int64_t percent = 0;
    for (std::size_t pattern = 0; pattern < styles.combinations.size(); ++pattern) {
        percent += truncated<int>(styles.chances[bracket][pattern] * 100);
        if (percent > draw) return styles.combinations[pattern];
    }
    return {};
}

/// Scatters the blocks and the row's free cells, and colours the blocks from left to right.
qx::Line layOut(std::vector<int> pieces, bool missionMode) {
    pieces.insert(pieces.end(), kBoardCols - std::reduce(pieces.begin(), pieces.end()), kGap);
    shuffleByClock(pieces);

    qx::Line line;
    int column = 0;
    for (int length : pieces) {
        if (length == kGap) {
            ++column;
            continue;
        }
        const int color = missionMode ? Mission::currenMissionColorRandom() : std::rand() % pBoardColorCount;
        line.addStyle({column, length, color, Type::Plain});
        column += length;
    }
    return line;
}

/// The draw is made even when there is nothing to choose from, so that later draws keep their order.
int drawBlock(std::int64_t choices) {
    const int draw = std::rand();
    return choices < 1 ? kNoBlock : static_cast<int>(draw % choices);
}

bool takesStone(bool firstFill) {
    static int linesSinceFirstFill = 0;
    if (firstFill) linesSinceFirstFill = 0;
    return linesSinceFirstFill++ % kLinesPerStone == 0 && Mission::currenMissionIsStoneMission();
}

void assignTypes(std::vector<qx::Style>& blocks, bool firstFill) {
    const int drawn = drawBlock(std::ssize(blocks));
    const int lightning = drawBlock(kLightningSpread * Config::getConfig()->lightningChance);
    const int stone = takesStone(firstFill) ? drawBlock(std::ssize(blocks)) : kNoBlock;
    // One-cell blocks are plain. In a line without one, the drawn block is plain if it has two cells.
    const bool hasSingleCell = std::ranges::count(blocks, 1, &qx::Style::length) > 0;

    for (int i = 0; i < std::ssize(blocks); ++i) {
        const int length = blocks[i].length;
        const bool plain = i == drawn && !hasSingleCell ? length != 3 && length != 4 : length == 1;
        blocks[i].type = plain ? Type::Plain : Type::Word;
        if (i == lightning) blocks[i].type = Type::Lightning;
        if (i == stone) blocks[i].type = Type::Stone;
    }
}

}  // namespace

qx::Line StylesConfig::stylesWithLevel(int level, bool missionMode, bool firstFill) {
    if (level < 1) throw "level out of bounds";
    qx::Line line = layOut(drawPattern(File::getFile()->getStylesConfig(), level), missionMode);
    assignTypes(line.getStyles(), firstFill);
    return line;
}
