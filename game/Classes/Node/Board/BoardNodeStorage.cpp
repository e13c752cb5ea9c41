/*
 * Saves the running game to the store and builds it up again. Cells and groups are stored as
 * encoded model data, while words and rewards are read from the tiles and kept by group id. On the
 * way back the model is restored and checked as a whole before any tile is made; if a check fails,
 * the board is left empty.
 */
#include <algorithm>
#include <span>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Store.h"

namespace {

/// Whether the cells, the group table and the cell lists tell of the same blocks.
bool holdsTogether(qx::Board& model, const qx::Board::CellLists& cellLists) {
    const std::vector<int> ids = model.getAllGroupIds();
    std::ptrdiff_t listedCells = 0;
    for (const int id : ids) {
        const qx::Group& group = *model.getGroup(id);
        if (group.tiles.empty() || group.getGroupId() != id || !qx::isColor(group.getColor())) return false;
        listedCells += std::ssize(group.tiles);
    }
    const auto savedCells = qx::Board::encodeTilesData();
    model.flushTiles();
    const std::span cells(qx::Board::getTilesData(), qx::kCellCount);
    // Encoding before and after `flushTiles` must give the same cells. The count finds overlaps:
    // blocks of two and three cells need five held cells, and if they share one, only four are
    // held.
    return cellLists.size() == ids.size() && savedCells == qx::Board::encodeTilesData() &&
           std::ranges::count_if(cells, &qx::Tile::isHold) == listedCells;
}

bool isShowable(const std::pair<const int, Level::Reward>& entry) {
    // Compares by the order of the enumerators, so that order matters to saved games.
    return entry.second >= Level::Reward::Hammer && entry.second <= Level::Reward::GiftBox;
}

bool restoreModel(qx::Board& model, const Store& store) {
    // Each check relies on those before it, and the first failure stops the rest. The model may
    // then be half restored, so the caller has to reset it.
    return qx::Board::restoreTilesData(store.tilesData.data(), store.tilesData.size()) &&
           qx::Board::restoreGroupsData(store.groupsData.data(), store.groupsData.size(), store.groupIdIndexsMap) &&
           holdsTogether(model, store.groupIdIndexsMap) && std::ranges::all_of(store.groupIdRewardMap, isShowable);
}

}  // namespace

void BoardNode::storeGame() {
    Store& store = *Store::getStore();
    if (store.isNoob()) return;
    store.hasGameState = true;
    store.tilesData = qx::Board::encodeTilesData();
    store.groupsData = qx::Board::encodeGroupsData();
    if (const GameScene* screen = playScreen()) {
        store.steps = screen->getCurrentStep();
        store.score = screen->getCurrentScore();
    }

    // Ids from an earlier save must not linger, as `holdsTogether` compares the number of lists
    // with the number of groups.
    store.groupIdIndexsMap.clear();
    store.groupIdRewardMap.clear();
    store.groupIdWordsMap.clear();
    for (const TileNode* tile : tiles()) {
        const int id = tile->getGroupId();
        store.groupIdIndexsMap[id] = tile->getGroup().tiles;
        // The reward is asked for first, because a tile that shows one reports an empty word.
        if (tile->getReward() != Level::Reward::None) {
            store.groupIdRewardMap[id] = tile->getReward();
        } else if (tile->getGroup().getType() == qx::Group::Type::Word) {
            store.groupIdWordsMap[id] = tile->getWord();
        }
    }
    store.synchronize();
}

bool BoardNode::restoreGame() {
    const Store& store = *Store::getStore();
    if (!store.hasGameState) return false;
    // Tiles refer to the model's groups, so they go before the model is overwritten.
    removeAll();
    if (!restoreModel(model_, store)) {
        model_.resetBoard();
        return false;
    }
    if (GameScene* screen = playScreen()) {
        screen->setGameStateScore(store.score);
        screen->setGameStateStep(store.steps);
    }
    createTilesWithGroupIds(model_.getAllGroupIds());
    for (const auto& [id, word] : store.groupIdWordsMap) {
        // A new word block has drawn a random word, which the saved one replaces here.
        if (TileNode* tile = tileNodeWithGroupId(id)) tile->changeWord(word);
    }
    for (const auto& [id, reward] : store.groupIdRewardMap) {
        if (TileNode* tile = tileNodeWithGroupId(id)) tile->showTileReawrd(reward);
    }
    // A game that was saved in the middle of a refill has nothing to match.
    if (isEmptyTileNodes()) dropImpl(false);
    return true;
}
