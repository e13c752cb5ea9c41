#pragma once

#include <functional>
#include <string_view>

#include "uikit/Engine.h"

namespace kv {

/// An on/off switch of two pictures. It starts off.
class Switch : public Node {
public:
    static Switch* create(std::string_view offFile, std::string_view onFile);
    using Node::init;
    bool init(std::string_view offFile, std::string_view onFile);

    void setContentSize(Size size) override;

    bool isOn() const { return on_; }
    /// Does not call back.
    void setOn(bool on);
    /// Sets what a tap calls with the new state.
    virtual void switchDidTap(std::function<void(bool)> callback) { switchCallback_ = std::move(callback); }
    void changeButtonDidTap();

private:
    bool on_ = false;
    Sprite* onSprite_ = nullptr;
    Sprite* offSprite_ = nullptr;
    engine::Button* changeButton_ = nullptr;
    std::function<void(bool)> switchCallback_;
};

}  // namespace kv
