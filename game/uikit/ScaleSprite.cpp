#include "uikit/ScaleSprite.h"

#include "uikit/Widgets.h"

namespace kv {

ScaleSprite* ScaleSprite::create(std::string_view startFile, std::string_view middleFile, std::string_view endFile,
                                 Direction direction) {
    return make<ScaleSprite>(startFile, middleFile, endFile, direction);
}

bool ScaleSprite::init(std::string_view startFile, std::string_view middleFile, std::string_view endFile,
                       Direction direction) {
    setAnchorPoint(kCenter);
    direction_ = direction;
    startSprite_ = place(picture(startFile), this);
    endSprite_ = place(picture(endFile), this);
    middleSprite_ = place(picture(middleFile), this, {.anchor = kBottomLeft});
    return true;
}

void ScaleSprite::setContentSize(Size size) {
    Node::setContentSize(size);
    if (direction_ == Direction::Vertical) {
        layOutVertically();
    } else {
        layOutHorizontally();
    }
}

void ScaleSprite::layOutVertically() {
    const Size start = sizeForWidth(startSprite_, width());
    const Size end = sizeForWidth(endSprite_, width());
    arrange(startSprite_, {.size = start, .anchor = kTopLeft, .at = {0, height()}});
    arrange(endSprite_, {.size = end, .anchor = kBottomLeft});
    arrange(middleSprite_, {.size = {width(), height() - end.height - start.height}, .at = {0, end.height}});
}

void ScaleSprite::layOutHorizontally() {
    const Size start = sizeForHeight(startSprite_, height());
    const Size end = sizeForHeight(endSprite_, height());
    arrange(startSprite_, {.size = start, .anchor = kBottomLeft});
    arrange(endSprite_, {.size = end, .anchor = kBottomRight, .at = {width(), 0}});
    arrange(middleSprite_, {.size = {width() - end.width - start.width, height()}, .at = {start.width, 0}});
}
}  // namespace kv
