#pragma once

#include "uikit/Engine.h"

/// The height of the middle of the row of props.
float propRowY();

/// Adds the coin button at the left end of that row, with the player's coins beside it.
void addCoinPurse(Node* parent, engine::Button* currencyButton, engine::Label* currencyLabel);
