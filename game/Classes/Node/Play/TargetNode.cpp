/*
 * Builds the goal widgets and keeps their counts. A counting goal places its own letter or icon
 * first and then calls `addCount`, which puts a check beside the count label, with one of the two
 * visible at a time. `updateCount` lowers the count and chooses between them again. Positions are
 * set in `setContentSize`, since they follow from the widget's size.
 */
#include "Classes/Node/Play/TargetNode.h"

#include "Classes/Node/Board/TileNode.h"
#include "data/Numbers.h"

namespace {

constexpr Color kCountColor{88, 143, 255};

}  // namespace

// Must run before `placeCount` and `updateCount`, which use both nodes without a check. The label
// arrives with its first text already set.
void CountingTargetNode::addCount(int count, engine::Label* countLabel, Vec2 anchor) {
    count_ = count;
    countLabel_ = place(countLabel, this, {.anchor = anchor});
    check_ = place(picture("mission_done.png"), this, {.size = {15, 12}, .anchor = anchor});
    showCountOrCheck();
}

void CountingTargetNode::placeCount(Vec2 position) {
    countLabel_->setPosition(position);
    check_->setPosition(position);
}

void CountingTargetNode::updateCount(int done) {
    // `done` is widened before it is negated, so that the negation cannot overflow. The count may
    // pass zero: 2 left and 3 done give -1, which shows the check just as 0 does.
    count_ = saturatedSum(count_, -std::int64_t{done});
    countLabel_->setString("x" + std::to_string(count_));
    showCountOrCheck();
}

void CountingTargetNode::showCountOrCheck() {
    countLabel_->setVisible(count_ > 0);
    check_->setVisible(count_ <= 0);
}

LetterTargetNode* LetterTargetNode::create(char letter, int count) {
    return make<LetterTargetNode>(letter, count);
}

bool LetterTargetNode::init(char letter, int count) {
    letter_ = letter;
    letterLabel_ = place(numberText(capitalised({letter}), 20), this, {.anchor = kRight});
    addCount(count, numberText(" x" + std::to_string(count), 14, kCountColor), kLeft);
    return true;
}

void LetterTargetNode::setContentSize(Size size) {
    Node::setContentSize(size);
    // The letter is anchored at its right and the count at its left, so one shared point makes
    // them meet there whatever their widths.
    letterLabel_->setPosition(middle() - Vec2{0, 1});
    placeCount(letterLabel_->getPosition());
}

bool IconTargetNode::init(std::string_view iconFile, int count) {
    icon_ = place(picture(iconFile), this, {.size = {26, 26}});
    engine::Label* countLabel = numberText("x" + std::to_string(count), 12, kCountColor);
    countLabel->enableOutline(kWhite, 1);
    addCount(count, countLabel, kBottom);
    return true;
}

void IconTargetNode::setContentSize(Size size) {
    Node::setContentSize(size);
    icon_->setPosition(middle());
    // Reads the icon's box, so the icon must have been moved first. The count is centred on the
    // icon's right edge.
    placeCount({icon_->getBoundingBox().right(), bottomOf(icon_) - 1});
}

ColorTargetNode* ColorTargetNode::create(int color, int count) {
    auto* node = make<ColorTargetNode>(blockPicture(color, 1), count);
    // Set after `init` has run, so `init` cannot rely on it. The picture was chosen from the
    // argument.
    node->color_ = color;
    return node;
}

StoneTargetNode* StoneTargetNode::create(int count) {
    return make<StoneTargetNode>("sapphire.png", count);
}

LightningTargetNode* LightningTargetNode::create(int count) {
    return make<LightningTargetNode>("mission_lightning.png", count);
}

SentenceTargetNode* SentenceTargetNode::create(const Sentence& sentence) {
    return make<SentenceTargetNode>(sentence);
}

bool SentenceTargetNode::init(const Sentence& sentence) {
    label_ = place(centered(systemText(sentence.getShowSentence(), 14)), this);
    return true;
}

void SentenceTargetNode::setContentSize(Size size) {
    Node::setContentSize(size);
    // Leaves 5 free on either side of the centred text.
    label_->setWrapWidth(size.width - 10);
    label_->setPosition(middle());
}
