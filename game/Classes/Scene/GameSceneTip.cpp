/*
 * Gives the player a word to try in return for a rewarded advertisement. tipButtonDidTap requests
 * prompts for one random word of the board and the advertisement side by side, and both callbacks
 * report to tipResult through a shared Tip. The second report either types the word letter by
 * letter or gives up. tipBusy_ is held until then, so two tips never overlap.
 */
#include <algorithm>
#include <cctype>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/HostActions.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Numbers.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/Alert.h"

/// A tip needs two results, in either order: the server's word and a watched advertisement.
struct GameScene::Tip {
    std::vector<std::string> boardWords;
    std::string word;
    int awaited = 2;
    // Stays set once either result is bad. The other result is still awaited before tipBusy_ is
    // released.
    bool failed = false;
};

void GameScene::tipButtonDidTap() {
    AppEvent::report("game_point");
    const auto tip = std::make_shared<Tip>(Tip{boardNode_->getAllWords()});
    if (tip->boardWords.empty()) {
        kv::Alert::alert("No word", boardNode_);
        return;
    }
    // Taken after the check for an empty board, whose early return would otherwise leave the flag
    // set for good.
    if (std::exchange(tipBusy_, true)) return;

    Server::getServer()->fetchPrompts(randomElement(tip->boardWords),
                                      inThisGame([this, tip](bool ok, const std::vector<std::string>& prompts) {
                                          promptsDidArrive(tip, ok, prompts);
                                      }));
    showRewardedAd(inThisGame([this, tip](bool watched) {
        tipResult(*tip, watched);
        if (!watched) kv::Alert::alert(kNotWatchedText, this);
    }));
}

void GameScene::promptsDidArrive(const std::shared_ptr<Tip>& tip, bool ok, const std::vector<std::string>& prompts) {
    if (!ok) {
        tipResult(*tip, false);
        kv::Alert::alert(kFailureText, this);
        return AppEvent::report("API: FetchPrompts failed");
    }
    // A prompt that stands on the board itself is passed over: with "cat" on the board, the
    // prompts "cat" and "pet" yield "pet".
    const auto usable = std::ranges::find_if(
        prompts, [&](const std::string& prompt) { return std::ranges::count(tip->boardWords, prompt) == 0; });
    if (usable == prompts.end()) {
        AppEvent::report("API: FetchPrompts unexpected");
    } else {
        // Must be set before tipResult, which types it at once if the advertisement is already
        // over.
        tip->word = *usable;
    }
    tipResult(*tip, usable != prompts.end());
}

void GameScene::tipResult(Tip& tip, bool ok) {
    tip.failed |= !ok;
    if (--tip.awaited > 0) return;
    if (tip.failed) {
        tipBusy_ = false;
    } else {
        typeTip(tip.word);
    }
}

void GameScene::typeTip(const std::string& word) {
    constexpr float kSecondsPerLetter = 0.25f;
    fieldNode_->deleteAll();
    std::vector<ActionPtr> keystrokes;
    for (const char character : word) {
        // The cast keeps std::tolower defined for negative char values. A character without a key
        // is still typed, just without the indicator.
        LetterButton* key = keyboardNode_->getLetterButton(std::tolower(static_cast<unsigned char>(character)));
        if (key) keystrokes.push_back(call([key] { key->getLetterIndicator()->showIndicator(kSecondsPerLetter); }));
        keystrokes.push_back(after(kSecondsPerLetter, [this, character] { fieldNode_->insertWord({character}); }));
    }
    keystrokes.push_back(call([this] { tipBusy_ = false; }));
    runAction(sequence(std::move(keystrokes)), kGameTag);
}
