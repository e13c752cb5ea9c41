#pragma once

// The two ways in which a screen shows the player's balances along its top.

#include "engine/base/EventDispatcher.h"
#include "uikit/NodeAvailable.h"
#include "uikit/Widgets.h"

class ContainerScene;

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

/// Each time a reply changes the records with no screen to show it, as that of an action decided after its screen
/// had gone, this shows the balances again and calls `refresh` for what else the scene shows of the account, while
/// the scene is running. It listens while the listener is held.
[[nodiscard]] engine::EventDispatcher::Listener showingUnseenChanges(const Live<ContainerScene>* scene,
                                                                     Callback refresh);

/// The bar of a won or lost level: a back button, and the coins, gems and dollars.
void addResultBar(Node* parent, Callback onBack);
