#pragma once
// The running engine's services as the game code reaches them.

#include "engine/content/Catalogue.h"
#include "engine/services/SettingsStore.h"

#include <optional>
#include <string>

namespace game {

// The running engine's settings store. Without a running engine: a store in
// memory only (logged once), so callers never dereference nothing.
engine::SettingsStore& settingsStore();

// The running engine's content catalogue, or null without a running engine.
engine::Catalogue* catalogue();

// The text of a content entry read at once (a built-in resource); nullopt
// with `error` set when there is no engine, no such entry or no readable file.
std::optional<std::string> readContentText(const std::string& address, std::string& error);

} // namespace game
