#pragma once

#include "uikit/Engine.h"

/// Fills a scene with the night sky of the play and game-over screens.
void addBackdrop(Node* scene);
/// Adds the girders along the top and the bottom of the screen.
void addDecorations(Node* scene);
