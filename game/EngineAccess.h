#pragma once
// The running engine's services as the game code reaches them.

#include "engine/content/Catalogue.h"
#include "engine/services/SettingsStore.h"

namespace game {

// The running engine's settings store. Without a running engine: a store in
// memory only (logged once), so callers never dereference nothing.
engine::SettingsStore& settingsStore();

// The running engine's content catalogue, or null without a running engine.
engine::Catalogue* catalogue();

} // namespace game
