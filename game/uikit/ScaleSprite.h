#pragma once

#include <string_view>

#include "uikit/FadesChildren.h"

namespace kv {

/// A bar of three slices: two caps that keep their shape at any length, and a middle that stretches.
class ScaleSprite : public FadesChildren<Node> {
public:
    /// The start cap is at the top, or on the left.
    enum class Direction { Vertical, Horizontal };

    /// An empty name leaves that cap out.
    static ScaleSprite* create(std::string_view startFile, std::string_view middleFile, std::string_view endFile,
                               Direction direction);
    using Node::init;
    bool init(std::string_view startFile, std::string_view middleFile, std::string_view endFile, Direction direction);

    void setContentSize(Size size) override;

private:
    void layOutVertically();
    void layOutHorizontally();

    Sprite* startSprite_ = nullptr;
    Sprite* middleSprite_ = nullptr;
    Sprite* endSprite_ = nullptr;
    Direction direction_ = Direction::Vertical;
};

}  // namespace kv
