#pragma once
// Registers the code-entry puzzles (the scale's digit row and the element
// lockbox) with the type registry.

namespace game {

void registerEntryTypes();

} // namespace game
