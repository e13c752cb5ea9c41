#pragma once

#include "data/Prop.h"
#include "uikit/Window.h"

/// Offers one, two or three of a prop for coins.
class PropsWindow : public Window {
public:
    explicit PropsWindow(const Prop& prop) : prop_(prop) {}

    static PropsWindow* create(const Prop& prop);
    bool init() override;

    static Vec2 propsButtonPositionAtReverseIndex(int index);
    void currencyButtonDidTap() {}

private:
    Prop prop_;
};
