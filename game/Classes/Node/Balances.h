#pragma once

// The two ways in which a screen shows the player's balances along its top.

#include "uikit/Widgets.h"

/// A balance and its icon, which meet at the node's position.
struct BalanceCounter {
    Node* node = nullptr;
    engine::Label* label = nullptr;
    Sprite* icon = nullptr;
};

/// Where the counters go, on the home screen and over a window.
Vec2 coinCounterPosition();
Vec2 gemCounterPosition();

BalanceCounter addCoinCounter(Node* parent);
BalanceCounter addGemCounter(Node* parent);

/// The bar of a won or lost level: a back button, and the coins, gems and dollars.
void addResultBar(Node* parent, Callback onBack);
