#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/Node/Board/BoardLayers.h"
#include "Classes/Node/Board/BoardOperations.h"
#include "Classes/Node/Board/TileNode.h"
#include "board/Board.h"
#include "data/Prop.h"
#include "server/ActionKey.h"
#include "uikit/Mask.h"

class BadgeButton;
class GameScene;
class lightningNode;

/// Shows the board and drives it: one tile for each block of the model, new lines, drags, clears and props.
///
/// A match, a prop and a refill each take time; such an *operation* (BoardOperations.h) locks the input, and none
/// starts while another runs. A new game abandons it, with every step that it had left.
///
/// Outside a play screen the board plays level 1 of a survival game and reports to no one.
class BoardNode : public Live<Node> {
public:
    /// Shows one cleared block going. Only the last call of a clear gets a continuation, which settles the board.
    using Effect = std::function<void(qx::Group group, const Callback& continuation)>;
    /// A lightning block and the blocks that it strikes.
    using Strike = std::pair<int, qx::GroupIdSet>;

    static BoardNode* create();
    bool init() override;
    void setContentSize(Size size) override;
    void setPosition(Vec2 position) override;

    // Queries and geometry (BoardNode.cpp).

    int getRows() const { return kBoardRows; }
    int getCols() const { return kBoardCols; }
    int getCurrentLines() const { return model_.getCurrentLines(); }
    int getTileNodesCount() const { return model_.getGroupsCount(); }
    int getRandomGroupId() const { return model_.getRandomGroupId(); }
    const qx::Board& getModel() const { return model_; }
    std::vector<TileNode*> tiles() const { return childrenOfType<TileNode>(); }
    TileNode* tileNodeWithGroupId(int id) const;
    std::vector<std::string> getAllWords() const;
    bool isEmptyTileNodes() const { return getAllWords().empty(); }
    Size getGroupSize(const qx::Group& group) const;
    Size getGroupSize(int id) const { return getGroupSize(*model_.getGroup(id)); }
    Vec2 getGroupPosition(const qx::Group& group) const;
    Vec2 getGroupPosition(int id) const { return getGroupPosition(*model_.getGroup(id)); }

    // The lock (BoardNode.cpp).

    /// The play screen's own lock. It holds apart from the operations', and neither undoes the other.
    void setUserInterfaceEnabled(bool enabled) { operations_.setEnabled(enabled); }
    bool isLocked() const { return operations_.isLocked(); }
    bool isBusy() const { return operations_.isBusy(); }
    /// Runs `work` once no operation runs; now, if none does.
    void whenIdle(Callback work) { operations_.whenIdle(std::move(work)); }
    /// Empties the board, and abandons the running operation and all that waits for it.
    void removeAll();

    // Lines, drops and rewards (BoardNodeLines.cpp).

    /// Adds lines at the bottom, as many of them as there is room for.
    void fillRows(int count);
    /// An operation: adds the lines one by one, then settles.
    void refill(int lines);
    void createTilesWithGroupIds(const std::vector<int>& ids);
    /// Settles the board after a move, a fill or a clear. False when it is full.
    bool drop();
    void dropImpl(bool missionDone);
    void updateTilesWithGroupIds();
    void resetMission();
    /// Lets the next drop ask again whether the level is won.
    void nextMission() { missionDone_ = false; }
    void moveUp(int lines);
    void moveDown(int lines) { moveUp(-lines); }
    /// Moves the block in the model only.
    void translate(int id, int offset);
    bool raise() { return false; }

    // Matching (BoardNodeMatch.cpp).

    /// qx::kNoGroup when no tile offers the word.
    int findGroupIdByWord(const std::string& word) const;
    /// Starts an operation, which `clearMatchGroup` or `unmatch` ends.
    void playMatchAnimation();
    void stopMatchAnimation(int id, Callback next);
    /// `done` runs when the board has settled, after any refill that this set off.
    void clearMatchGroup(int id, Callback done);
    void unmatch();

    // The saved game (BoardNodeStorage.cpp).

    void storeGame();
    /// False, with the board left empty, when there is no saved game or its parts disagree.
    bool restoreGame();

    // Clears (BoardNodeClears.cpp). Their callers hold the lock.

    void clearUnionGroup(int id, const Effect& effect);
    void clearGroup(int id, const Effect& effect);
    void clearColorGroup(int id, const Effect& effect);
    void clearAllGroup(const Callback& done);
    /// Scores, reports and removes a tile; the model keeps its block.
    void removeTileNode(int id, bool byLightning);
    void showlightningNode(int lightningGroupId, const qx::GroupIdSet& hitGroupIds);
    void hidelightningNode();

    // Props (BoardNodeProps.cpp). Each is ignored while an operation runs.

    void useHammer();
    void hammerGroup(int id, std::function<void(bool ok)> callback);
    void useMagicWand();
    void magicWandGroup(int id);
    /// The free wand, which asks no server.
    void playMagicWand(int id);
    void useRefresh();
    void cancelAllProps();
    void updateBoardNodeHammerBadge();
    void selectTileNode(int id);
    void selectTileNodes(const std::vector<int>& ids);
    void selectAllTileNodes() { selectTileNodes(model_.getAllGroupIds()); }
    void deselectAllTileNodes();

    // Effects (BoardNodeEffects.cpp, BoardNodeBlackHole.cpp).

    static SkeletonFactory* getSkeletonFactory();
    void playTileBoomDB(const qx::Group& group, const Callback& done);
    void playTileBoomPropDB(const qx::Group& group, const Callback& done);
    void playHammerDB(const qx::Group& group, Callback done);
    void playMagicWandDB(Callback done);
    void playRefreshDB(Callback done);
    /// One star of the wand. It sets off after the `index` earlier ones, and the strikes of `lightningIndex` of them.
    void playMagicWandTraceAnimation(int id, int index, int lightningIndex, const Strike& strike, Callback done);
    Size getExpandGroupSize(const qx::Group& group) const;
    Vec2 getExpandGroupPosition(const qx::Group& group) const;
    /// Sweeps the tiles away without removing them.
    void removeAllTileNodesByBlackHole(Callback done);

    // The beginner's guide (BoardNodeGuide.cpp).

    void fillNoobTiles();
    void fillNoobLine(int number);
    void fillNoobEndLine();
    void noobFocus();
    void playGuideDB(const std::string& word);
    void playGuideFlow(int steps);
    kv::Mask* getNoobBg() const { return noobBg_; }
    void addNoobGuideUI();
    void removeNoobGuideUI() { discard(noobBg_); }

private:
    /// Each display, and whether it is in use.
    using BurstPool = std::map<ArmatureDisplay*, bool>;

    GameScene* playScreen() const;
    int currentLevel() const;
    bool isMissionMode() const;
    float cellSize() const { return width() / kBoardCols; }
    kv::Mask* addScreenMask(Color color, int z);
    void layOutScreenMasks();

    void showLock(bool locked);
    /// Only the tiles and the model's blocks go; the running operation goes on.
    void removeBlocksOnly();

    TileNode* addTile(int id, int z = board_z::kTile);
    bool countTowardsGift(const qx::Group& group);
    void placeLevelReward(const std::vector<int>& ids);
    void fall();
    void explodeAndRefill();
    void handOutRewards();

    // Touches (BoardNodeTouch.cpp).
    void listenForTouches();
    bool touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded();
    TileNode* tileAt(Vec2 point) const;
    bool beginDrag(TileNode& tile);
    void refuseDrag(TileNode& tile, const qx::Translate& room);
    void endDrag();
    void lightTile(TileNode* tile);
    void releaseTouchedTiles();
    /// Back on its block, with its column no longer lit.
    void restTile(TileNode& tile);

    void highlightTile(const TileNode& tile);
    void blinkOn(int id, Callback next);
    void stopHighlight();
    /// Ends the match's operation; `then` runs ahead of all that waits for it.
    void endMatch(Callback then);

    /// Takes a block off the screen and out of the model, and gives its record.
    qx::Group removeBlock(int id, bool byLightning);
    void removeWithEffect(const qx::GroupIdSet& ids, std::size_t byLightningCount, const Effect& effect);
    void strikeThenRemove(const qx::Clear& clear, bool allByLightning, const Effect& effect);
    void showScore(int points, Vec2 position);
    Callback settling(bool last);

    void payForProp(Prop::Type prop, std::function<void(bool ok)> then);
    Effect propEffect();
    void sweepColorOf(int id);
    void landStar(int id, const Strike& strike, const Callback& done);

    ArmatureDisplay* getTileBoomDBFromDBMap() { return takeBurst(tileBoomPool_, "TileBoom"); }
    ArmatureDisplay* getTileBoomPropDBFromDBMap() { return takeBurst(tileBoomPropPool_, "TileBoomProp"); }
    void resetTileBoomDBInDMMap(ArmatureDisplay* display) { returnBurst(tileBoomPool_, display); }
    void resetTileBoomPropDBInDMMap(ArmatureDisplay* display) { returnBurst(tileBoomPropPool_, display); }
    ArmatureDisplay* takeBurst(BurstPool& pool, const char* armature);
    static void returnBurst(BurstPool& pool, ArmatureDisplay* display);
    void burst(const qx::Group& group, bool byProp, const Callback& done);
    void playEffect(ArmatureDisplay*& display, const char* name, Vec2 position, float scale, Callback done);
    float effectScale(float factor) const { return width() * factor / DesignedBoardNodeWidth; }
    Vec2 magicWandButtonPoint() const;

    qx::Board model_;

    BoardOperations operations_{[this](bool locked) { showLock(locked); }};

    int fillCount_ = 0;
    bool missionDone_ = false;
    std::vector<Level::Reward> collectedRewards_;
    bool giftPending_ = false;
    int giftsPlaced_ = 0;
    int wordsSinceGift_ = 0;

    bool matching_ = false;
    /// Milliseconds since the epoch.
    std::int64_t matchStart_ = 0;
    bool hammerMode_ = false;
    bool magicWandMode_ = false;
    TileNode* movingTile_ = nullptr;
    TileNode* litTile_ = nullptr;

    kv::Mask* propMask_ = nullptr;
    kv::Mask* inputLock_ = nullptr;
    engine::Button* boardButton_ = nullptr;
    BadgeButton* hammerBadge_ = nullptr;
    Node* tilesContainer_ = nullptr;
    Node* stars_ = nullptr;
    Sprite* highlight_ = nullptr;
    lightningNode* lightning_ = nullptr;

    BurstPool tileBoomPool_;
    BurstPool tileBoomPropPool_;
    ArmatureDisplay* hammerDisplay_ = nullptr;
    ArmatureDisplay* magicWandDisplay_ = nullptr;
    ArmatureDisplay* refreshDisplay_ = nullptr;

    kv::Mask* noobBg_ = nullptr;
    bool noobFocused_ = false;
    /// The use of each prop, which the player's next use repeats after a failure.
    std::map<Prop::Type, ActionKey> propUses_;
};
