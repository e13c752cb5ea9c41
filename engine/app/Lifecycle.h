#pragma once

#include "engine/app/Application.h"

/// The stages of an application's life, the same with a window and without.
namespace engine::lifecycle {

bool launch(Application& application);
void enterBackground(Application& application);
void enterForeground(Application& application);
/// Drops every scene, saves the settings and stops the engine's threads.
void shutDown();

}  // namespace engine::lifecycle
