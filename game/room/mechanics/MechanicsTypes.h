#pragma once
// Registers the room mechanics' types (keypads, puzzles, movers) with the
// fields and methods data may name.

namespace game {

void registerMechanicsTypes();

} // namespace game
