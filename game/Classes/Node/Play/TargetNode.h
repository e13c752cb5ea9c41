#pragma once

// The goal widgets of the mission bar.

#include <string_view>

#include "data/Sentence.h"
#include "uikit/Engine.h"
#include "uikit/FadesChildren.h"

/// A goal widget, anchored at its centre. Its parts fade with it.
class TargetNode : public kv::FadesChildren<Node> {
public:
    TargetNode() { setAnchorPoint(kCenter); }
};

/// A goal that counts down, and then shows a check in place of its count.
class CountingTargetNode : public TargetNode {
public:
    void updateCount(int done);

protected:
    void addCount(int count, engine::Label* countLabel, Vec2 anchor);
    void placeCount(Vec2 position);

private:
    void showCountOrCheck();

    int count_ = 0;
    engine::Label* countLabel_ = nullptr;
    Sprite* check_ = nullptr;
};

class LetterTargetNode : public CountingTargetNode {
public:
    static LetterTargetNode* create(char letter, int count);
    using Node::init;
    bool init(char letter, int count);

    void setContentSize(Size size) override;
    char getChar() const { return letter_; }

private:
    char letter_ = 0;
    engine::Label* letterLabel_ = nullptr;
};

/// An icon with the count at its lower right corner.
class IconTargetNode : public CountingTargetNode {
public:
    using Node::init;
    bool init(std::string_view iconFile, int count);
    void setContentSize(Size size) override;

private:
    Sprite* icon_ = nullptr;
};

class ColorTargetNode : public IconTargetNode {
public:
    static ColorTargetNode* create(int color, int count);
    int getColorNumber() const { return color_; }

private:
    int color_ = 0;
};

class StoneTargetNode : public IconTargetNode {
public:
    static StoneTargetNode* create(int count);
};

class LightningTargetNode : public IconTargetNode {
public:
    static LightningTargetNode* create(int count);
};

/// The proverb, with its keyword blanked.
class SentenceTargetNode : public TargetNode {
public:
    static SentenceTargetNode* create(const Sentence& sentence);
    using Node::init;
    bool init(const Sentence& sentence);

    void setContentSize(Size size) override;

private:
    engine::Label* label_ = nullptr;
};
