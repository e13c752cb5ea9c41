/*
 * Shows the search for a word's block as a wandering highlight, then lands on the block and clears
 * it. `playMatchAnimation` starts the wandering, and `clearMatchGroup` ends it on a given block;
 * `unmatch` gives up without a result. The whole match is one board operation, and `matching_`
 * records whether it has begun, so that it is begun and ended once whichever method comes first.
 */
#include <algorithm>

#include "Classes/Node/Board/BoardNode.h"
#include "data/Shuffle.h"
#include "engine/base/Clock.h"

namespace {

constexpr float kBeat = 0.15f;
constexpr int kPasses = 30;
constexpr float kShortestSearch = 2;
constexpr int kBlinks = 3;

std::int64_t nowInMilliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::Clock::now().time_since_epoch()).count();
}

}  // namespace

// Tiles that show a reward report an empty word, so an empty search must not match them. If two
// tiles share a word, the first one wins.
int BoardNode::findGroupIdByWord(const std::string& word) const {
    for (const TileNode* tile : tiles()) {
        if (!word.empty() && tile->getWord() == word) return tile->getGroupId();
    }
    return qx::kNoGroup;
}

void BoardNode::highlightTile(const TileNode& tile) {
    constexpr float kInset = 4;
    arrange(highlight_, {.size = {tile.width() - kInset, tile.height() - kInset}, .at = tile.getPosition()});
}

void BoardNode::playMatchAnimation() {
    // A repeated call restarts the search clock but doesn't begin a second operation, which
    // nothing would end.
    if (!std::exchange(matching_, true)) operations_.begin();
    matchStart_ = nowInMilliseconds();

    std::vector<TileNode*> candidates = tiles();
    std::erase_if(candidates, [](const TileNode* tile) { return tile->getWord().empty(); });
    if (candidates.empty()) return;
    shuffleByClock(candidates);

    if (!highlight_) highlight_ = place(picture("highlight_mask.png"), this, {.z = board_z::kHighlight});
    highlightTile(*candidates.front());
    highlight_->setVisible(true);
    std::vector<ActionPtr> hops;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Each hop holds a counted reference, so its tile stays valid until the hop has run. With
        // four candidates a pass takes 0.6 seconds, and all thirty take 18.
        for (const engine::RefPtr<TileNode> tile : candidates) {
            hops.push_back(call([this, tile] { highlightTile(*tile); }));
            hops.push_back(delay(kBeat));
        }
    }
    highlight_->runAction(sequence(std::move(hops)));
}

/// The search lasts two seconds at least; once they are up, the highlight lands in the same frame.
void BoardNode::stopMatchAnimation(int id, Callback next) {
    const float searched = static_cast<float>(nowInMilliseconds() - matchStart_) / 1000;
    // After 0.5 seconds of search 1.5 remain, and after 2.3 none do. The upper bound matters if
    // the clock was set back: the wait still isn't longer than two seconds.
    const float wait = std::min(kShortestSearch - searched, kShortestSearch);
    if (wait <= 0) return blinkOn(id, std::move(next));
    runAction(after(wait, [this, id, next = std::move(next)] { blinkOn(id, next); }));
}

void BoardNode::blinkOn(int id, Callback next) {
    const TileNode* tile = tileNodeWithGroupId(id);
    // Without a highlight or a tile there is nothing to blink on, but the match must still go on
    // to its end.
    if (!highlight_ || !tile) return next();
    highlight_->stopAllActions();
    highlightTile(*tile);
    std::vector<ActionPtr> blinking;
    for (int blink = 0; blink < kBlinks; ++blink) {
        blinking.push_back(sequence(delay(kBeat), engine::hide(), delay(kBeat), engine::show()));
    }
    // Three blinks of 0.3 seconds and a last beat of 0.15 put `next` 1.05 seconds after landing.
    highlight_->runAction(sequence(sequence(std::move(blinking)), delay(kBeat), engine::hide(), call(std::move(next))));
}

void BoardNode::clearMatchGroup(int id, Callback done) {
    const auto finish = [this, done = std::move(done)](const Callback& settle) {
        cancelAllProps();
        // What settles the board runs inside the match. If it starts a refill, `done` waits for
        // that as well.
        settle();
        endMatch(done);
    };
    if (!std::exchange(matching_, true)) operations_.begin();
    stopMatchAnimation(id, [this, id, finish] {
        // The block may be gone by now; the turn then ends with a plain `drop`.
        if (!tileNodeWithGroupId(id)) return finish([this] { drop(); });
        clearUnionGroup(id, [this, finish](const qx::Group& group, const Callback& continuation) {
            playTileBoomDB(group, [finish, continuation] {
                // Only the effect that was given a continuation ends the match; for the others
                // there is nothing to do.
                if (continuation) finish(continuation);
            });
        });
    });
}

void BoardNode::unmatch() {
    endMatch({});
}

void BoardNode::endMatch(Callback then) {
    stopHighlight();
    // If the match has already ended, `then` is dropped and the count of operations stays right.
    if (std::exchange(matching_, false)) operations_.end(std::move(then));
}

void BoardNode::stopHighlight() {
    if (!highlight_) return;
    highlight_->stopAllActions();
    highlight_->setVisible(false);
}
