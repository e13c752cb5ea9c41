/*
 * Shows one widget per goal in a bar and counts them down along with a copy of the mission.
 * `setMission` clears the old widgets and gives each goal an equal slot, or the whole bar to a
 * sentence. The update methods go through `countDown`, which sets the complete flag once the
 * mission reports it is done; a sentence sets it directly. `resetMissionComplete` clears the flag
 * and plays the coins.
 */
#include "Classes/Node/Play/MissionNode.h"

#include <algorithm>

namespace {

constexpr auto kHorizontal = kv::ScaleSprite::Direction::Horizontal;
// Stones and lightnings have at most one widget each, so the first one found is the right one.
constexpr auto kAnyWidget = [](const TargetNode&) { return true; };

// Letters and colors take a slot per entry, stones and lightnings one slot whatever their count.
// Two letters, one color and five stones make 2 + 1 + 1 = 4.
int slotCount(const Mission& mission) {
    return static_cast<int>(mission.getLetters().size() + mission.getColors().size()) + (mission.getStones() > 0) +
           (mission.getLightnings() > 0);
}

}  // namespace

MissionNode* MissionNode::create() {
    return make<MissionNode>();
}

bool MissionNode::init() {
    setAnchorPoint(kCenter);
    backgroundBar_ = place(
        kv::ScaleSprite::create("mission_bg_left.png", "mission_bg_scale.png", "mission_bg_right.png", kHorizontal),
        this);
    completeBar_ = place(kv::ScaleSprite::create("mission_complete_left.png", "mission_complete_scale.png",
                                                 "mission_complete_right.png", kHorizontal),
                         this, {.opacity = 0});
    contentNode_ = place(Node::create(), this);
    return true;
}

void MissionNode::setContentSize(Size size) {
    Node::setContentSize(size);
    for (Node* layer : getChildren()) fillParent(layer);
}

void MissionNode::setMission(Mission mission) {
    contentNode_->removeAllChildren();
    mission_ = std::move(mission);
    // Every slot's width depends on the total, so it is needed before the first widget is added.
    const int total = slotCount(mission_);
    int slot = 0;
    for (const Mission::Mode mode : mission_.getModes()) {
        switch (mode) {
            case Mission::Mode::Letters:
                setLetters(mission_.getLetters(), slot, total);
                slot += static_cast<int>(mission_.getLetters().size());
                break;
            case Mission::Mode::Colors:
                setColors(mission_.getColors(), slot, total);
                slot += static_cast<int>(mission_.getColors().size());
                break;
            case Mission::Mode::Stones:
                setStones(mission_.getStones(), slot++, total);
                break;
            case Mission::Mode::Lightnings:
                setLightnings(mission_.getLightnings(), slot++, total);
                break;
            case Mission::Mode::Sentence:
                setSentence(mission_.getSentence());
                break;
        }
    }
}

void MissionNode::addInSlot(TargetNode* widget, int slot, int total) {
    // Slots are measured now, so the bar needs its size before `setMission`. In a bar 300 wide,
    // three slots have centres at 50, 150 and 250. The `max` avoids dividing by zero.
    const float slotWidth = contentNode_->width() / static_cast<float>(std::max(total, 1));
    place(widget, contentNode_, {.size = {1, 1}, .at = {(static_cast<float>(slot) + 0.5f) * slotWidth, height() / 2}});
}

void MissionNode::setLetters(const std::map<std::string, int>& letters, int first, int total) {
    for (const auto& [letter, count] : letters) addInSlot(LetterTargetNode::create(letter[0], count), first++, total);
}

void MissionNode::setColors(const std::map<int, int>& colors, int first, int total) {
    for (const auto& [color, count] : colors) addInSlot(ColorTargetNode::create(color, count), first++, total);
}

void MissionNode::setStones(int count, int slot, int total) {
    addInSlot(StoneTargetNode::create(count), slot, total);
}

void MissionNode::setLightnings(int count, int slot, int total) {
    addInSlot(LightningTargetNode::create(count), slot, total);
}

void MissionNode::setSentence(const Sentence& sentence) {
    // A sentence takes no slot and is stretched over the whole content node.
    fillParent(place(SentenceTargetNode::create(sentence), contentNode_));
}

template <class Widget, class Test, class Update>
void MissionNode::countDown(int count, Test test, Update updateMission) {
    // The widget and the mission get the same count, and `isDone` is asked only after both have
    // it. The return keeps a second matching widget from counting too; with no match, nothing
    // changes.
    for (Widget* widget : contentNode_->childrenOfType<Widget>()) {
        if (!test(*widget)) continue;
        widget->updateCount(count);
        updateMission(*widget);
        if (mission_.isDone()) missionIsDone();
        return;
    }
}

void MissionNode::updateLetter(const std::string& letter, int count) {
    // The mission counts under the goal's own spelling, or a goal in the other case would never be met.
    countDown<LetterTargetNode>(
        count, [&](const LetterTargetNode& widget) { return Mission::sameLetter(widget.getChar(), letter[0]); },
        [&](const LetterTargetNode& widget) { mission_.updateLetter({widget.getChar()}, count); });
}

void MissionNode::updateColor(int color, int count) {
    countDown<ColorTargetNode>(
        count, [&](const ColorTargetNode& widget) { return widget.getColorNumber() == color; },
        [&](const TargetNode&) { mission_.updateColor(color, count); });
}

void MissionNode::updateStone(int count) {
    countDown<StoneTargetNode>(count, kAnyWidget, [&](const TargetNode&) { mission_.updateStone(count); });
}

void MissionNode::updateLightning(int count) {
    countDown<LightningTargetNode>(count, kAnyWidget, [&](const TargetNode&) { mission_.updateLightning(count); });
}

void MissionNode::updateSentence(const std::string& word) {
    // The word must equal the keyword exactly. One match completes the goal, so there is no count
    // to check.
    if (word != mission_.getSentence().keyword) return;
    mission_.updateSentence();
    missionIsDone();
}

void MissionNode::resetMissionComplete(const Callback& onDone) {
    constexpr float kStagger = 0.15f;
    missionComplete_ = false;
    const std::vector<TargetNode*> widgets = getTargets();
    // An empty bar calls back at once, and `widgets.back()` below needs at least one widget.
    if (widgets.empty()) return onDone();

    float wait = 0;
    for (TargetNode* widget : widgets) {
        // Only the last widget carries `onDone`, as it starts last and its coin arrives last. With
        // three widgets it starts at 0.3 seconds, shrinks for 0.4, and its coin takes 1 more, so
        // the callback comes at 1.7.
        const Callback onArrival = widget == widgets.back() ? onDone : Callback();
        widget->runAction(sequence(delay(wait), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 0),
                                   call([this, widget, onArrival] { turnIntoCoin(*widget, onArrival); })));
        wait += kStagger;
    }
    // `wait` is now one stagger past the last start. With three widgets it is 0.45, so the bar
    // starts to fade at 2 seconds, 0.3 after the callback.
    completeBar_->runAction(sequence(delay(0.55f), fadeIn(0.2f), delay(wait + 0.8f), fadeOut(1)));
}

void MissionNode::turnIntoCoin(const TargetNode& widget, const Callback& onArrival) {
    // The coin starts where the widget shrank away. Subtracting the bar's own position makes the
    // target independent of where the bar stands. Coins and shrunken widgets stay in the content
    // node until the next `setMission` clears it.
    place(picture("currency_mini.png"), contentNode_, {.at = widget.getPosition(), .scale = 0})
        ->runAction(sequence(scaleTo(0.2f, 0.5f), delay(0.5f), moveTo(0.3f, {width() / 2 - x(), height() - y()}),
                             call(onArrival)));
}
