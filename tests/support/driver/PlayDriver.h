#pragma once

#include <string>
#include <vector>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Scene/GameScene.h"
#include "driver/Driver.h"

namespace support {

/// A block to put on the board.
struct Block {
    int row;
    int column;
    int length;
    int color;
    /// A word makes it a word block.
    std::string word = {};
    qx::Group::Type type = qx::Group::Type::Plain;
};

/// The driver, with the moves of the play screen.
class PlayDriver : public Driver {
public:
    /// The seed fixes what the game draws its luck from: rand() and the wall clock.
    explicit PlayDriver(const Options& options = {}, int seed = 1);

    // Starting. Each ends with the board at rest.

    /// Signs in and starts level 2, with the goals of `rule` when one is given.
    GameScene* startMission(const std::string& rule = {});
    GameScene* startSurvival();
    void closeIntro();
    /// From the tutorial's intro to its level-complete screen.
    void playTutorial();
    /// Replaces what is on the board. None of these blocks carries a reward.
    void setBoard(const std::vector<Block>& blocks);

    // Playing.

    void typeWord(const std::string& word);
    /// Holds the delete key until the field is empty.
    void clearField();
    void submit(const std::string& word);
    /// Has the word service name this word, whatever is typed; an empty one is a miss.
    void scriptMatch(const std::string& word);
    /// Submits a word that the service takes for this one, and waits for the turn to end.
    void playTurnMatching(const std::string& word);
    /// Opens the menu first where the props are in it.
    void tapProp(const std::string& picture);
    void waitForRest();

    // Looking.

    static GameScene& playScreen();
    static BoardNode& board();
    static TileNode* tileWith(const std::string& word);
    std::string typedWord() const;
    /// What is wrong with the board at rest; empty when there is one tile for each block, on its centre.
    static std::string boardFault();
};

}  // namespace support
