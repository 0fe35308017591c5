#pragma once
// Registers the settings, rating and save-slot dialogs with the fields data
// may set and the methods buttons and delayed calls may call by name.

namespace game {

void registerSettingsDialogTypes();

} // namespace game
