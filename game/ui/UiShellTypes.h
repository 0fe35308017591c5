#pragma once
// Registers the ui types that data may name, with the fields data may
// set and the methods data and delayed calls may call by name. Calling it
// again is harmless.

namespace game {

void registerUiShellTypes();
// The main menu, level-done and story-switch screens (MenuScreenTypes.cpp).
void registerMenuScreenTypes();
// The book menu, level list and cross promotion (book/BookTypes.cpp).
void registerBookTypes();
// Fades, screen fitting, scene scripts, animation and rendering helpers
// (presentation/PresentationTypes.cpp).
void registerPresentationTypes();

} // namespace game
